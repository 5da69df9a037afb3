#pragma once

#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// The form of the two item pickers (containers, assemblies to merge with): a caption, the list
// and Cancel and Ok, built in code under the picker's object name.
class Ui_ItemPickerForm
{
public:
    void setupUi(QWidget* form, const QString& objectName, const QString& caption);

    QLabel* label = nullptr;
    QListWidget* listWidget = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;
};
