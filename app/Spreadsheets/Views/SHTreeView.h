#pragma once

#include "Spreadsheets/Views/SHViewBase.h"

#include <QTreeView>

class SHHeaderView;
class SHModel;

// The project as a tree: the general spreadsheet's view.
// Single cells are selected; an edit goes through the editing controller into every selected
// cell of its kind, and every model data change reaches the form as SHdataChanged.
class SHTreeView : public SHViewBase<QTreeView, SHTreeView>
{
    Q_OBJECT

public:
    SHTreeView(SHModel* model, QWidget* parent);

    void setOriginChechboxesEnabled(bool enabled) override;
    void showHideRows() override;
    void filterSingleItem(ISHItem* row, bool withRowsBelow) override;
    void connectToParent(SpreadsheetForm* form) override;
    void resizeHeaderToContent() override;


signals:
    void SHdataChanged(ISHItem* topLeft, ISHItem* topRight);
    void checkCell(SHCell::eCellType type);
    void multipleSelect(QList<ItemIdentifier> selList);
    void requestCommitData(QWidget* editor);

public slots:
    void selectionChangedHandler(const QItemSelection& selected, const QItemSelection& deselected);
    void onResizeToContents();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;

private:

    SHHeaderView* m_header = nullptr;
};
