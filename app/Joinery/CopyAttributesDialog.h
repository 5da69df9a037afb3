#pragma once

#include "Joinery/AttributeCopy.h"

#include "ui/dialogs/BaseDialog.h"

class BDTableWidget;
class CBoard;
class QLabel;
class QPushButton;

// Copies the joinery, edge profile and holes of the current board's current face (an edge or
// a surface) onto the faces ticked in the lower table, as one undo step. It closes only when
// the controller accepts the copy.
class CopyAttributesDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit CopyAttributesDialog(QWidget* parent);

private slots:
    void onBtnOk();
    void onDestItemsChanged();

private:
    void buildForm();
    void initUI();
    AttributeCopy::Kinds tickedKinds() const;

    CBoard* m_board = nullptr;
    AttributeCopy::Source m_source;
    QLabel* m_pasteOnLabel = nullptr;
    BDTableWidget* m_sourceTable = nullptr;
    BDTableWidget* m_destinationTable = nullptr;
    QPushButton* m_okButton = nullptr;
};
