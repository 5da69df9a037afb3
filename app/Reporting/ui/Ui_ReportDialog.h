/*
 * Gives the owner of the report form direct access to its controls. The pointers are null until
 * setupUi creates the controls and fills them all; from then on the widget passed in owns the
 * controls, and this class deletes nothing.
 */
#pragma once

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QWidget;

// The report wizard's form: column lists, order-by slots, filter builder, configuration
// controls and the button row. Every control carries its style role as its accessible name.
class Ui_ReportDialog
{
public:
    // Sizes both sort arrays and bounds the loop that fills them, so the two cannot drift apart.
    static constexpr int kSlots = 4;

    void setupUi(QWidget* widget);

    QListWidget* availableColumnsList = nullptr;
    QListWidget* selectedColumnsList = nullptr;
    QPushButton* addSelectedButton = nullptr;
    QPushButton* removeSelectedButton = nullptr;
    // Entry i here and entry i of sortOrderButton form one sort slot, side by side on the form.
    QComboBox* sortFieldCbox[kSlots] = {};
    QPushButton* sortOrderButton[kSlots] = {};
    QPushButton* selectAllAvailableButton = nullptr;
    QPushButton* unselectAllAvailableButton = nullptr;
    QPushButton* selectAllSelectedButton = nullptr;
    QPushButton* unselectAllSelectedButton = nullptr;
    QPushButton* openBracketButton = nullptr;
    QPushButton* closeBracketButton = nullptr;
    QPushButton* logicalAndButton = nullptr;
    QPushButton* logicalOrButton = nullptr;
    QPushButton* clearExpression = nullptr;
    QComboBox* fieldBox = nullptr;
    QTextEdit* expressionsEditor = nullptr;
    QPushButton* addExpressionButton = nullptr;
    QComboBox* operatorBox = nullptr;
    QComboBox* valueBox = nullptr;
    QComboBox* configurationChooser = nullptr;
    QPushButton* saveConfiguration = nullptr;
    QPushButton* newConfiguration = nullptr;
    QPushButton* deleteConfiguration = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* generateButton = nullptr;
};
