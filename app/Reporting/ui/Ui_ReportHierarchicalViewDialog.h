#pragma once

class QPushButton;
class QVBoxLayout;
class QWidget;

// The hierarchical view's form: room for the tree above a row of "Expand all", "Collapse all"
// and "Ok".
class Ui_ReportHierarchicalViewDialog
{
public:
    void setupUi(QWidget* widget);

    QVBoxLayout* verticalLayout = nullptr;
    QPushButton* expandButton = nullptr;
    QPushButton* collapseButton = nullptr;
    QPushButton* okButton = nullptr;
};
