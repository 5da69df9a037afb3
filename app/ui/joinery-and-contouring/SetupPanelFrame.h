#pragma once

#include <QString>

#include <vector>

class QPushButton;
class QStackedWidget;
class QWidget;
class TabBar;

// What every setup panel of the dock is made of: a tab bar over a stack of pages (page 0 an
// empty one for "None"), then Save and Cancel.
struct SetupPanelFrame
{
    TabBar* tabBar = nullptr;
    QStackedWidget* stack = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The pages follow the empty one in tab order; each tab's id is its index in the stack.
    static SetupPanelFrame build(QWidget& panel, const QString& stackName, const std::vector<QWidget*>& pages,
                                 const std::vector<QString>& captions);
};
