#pragma once

class GeneralDimLocWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The insert-object dialog's form, built in code with the object names and accessible names
// that the dialog and the common style sheet address. "{{object}}" in its texts stands for the
// kind of item inserted.
class Ui_InsertObjectWidget
{
public:
    void setupUi(QWidget* form);

    QLabel* objectNameLabel = nullptr;
    QLineEdit* objectNameLineEdit = nullptr;
    QWidget* targetContainerSelectionWidget = nullptr;
    QLabel* targetContainerLabel = nullptr;
    QComboBox* targetContainerComboBox = nullptr;
    GeneralDimLocWidget* sizeAndLocationWidget = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* insertButton = nullptr;
};
