#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

// The drawing name's form: the name, Ok, and a red line that says why a name is refused.
class Ui_GetDimNameClass
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QLineEdit* nameEdit = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* errorLabel = nullptr;
};
