#pragma once

#include "ui/dialogs/BaseDialog.h"

class DrawingsTableView;
class QPushButton;

// "Drawing List": the current container's drawings, one of which is picked for editing.
class DrawingListDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit DrawingListDialog(QWidget* parent = nullptr);

    int getDrawingCount() const;
    // The checked drawing's id; an accepted dialog always has one.
    int getSelectedDrawingID() const;
    DrawingsTableView* tableView() const { return m_table; }

public slots:
    void onEdit();

private:
    DrawingsTableView* m_table;
    QPushButton* m_edit;
    QPushButton* m_cancel;
};
