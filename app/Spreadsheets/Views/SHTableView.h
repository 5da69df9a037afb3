#pragma once

#include "Spreadsheets/Views/SHViewBase.h"

#include <QTableView>

class SHHeaderView;
class SHModel;

// A flat list of rows: the view of the level and object spreadsheets.
// Single cells are selected; an edit goes through the editing controller into every selected
// cell of its kind, and every model data change reaches the form as SHdataChanged.
class SHTableView : public SHViewBase<QTableView, SHTableView>
{
    Q_OBJECT

public:
    SHTableView(SHModel* model, QWidget* parent);

    void setOriginChechboxesEnabled(bool enabled) override;
    void showHideRows() override;
    void filterSingleItem(ISHItem* row, bool withRowsBelow) override;
    void connectToParent(SpreadsheetForm* form) override;
    void resizeHeaderToContent() override;

    // Every column but the last, which stretches.
    void resizeColumnsToContents();

signals:
    void SHdataChanged(ISHItem* topLeft, ISHItem* topRight);
    void checkCell(SHCell::eCellType type);
    void multipleSelect(QList<ItemIdentifier> selList);
    void requestCommitData(QWidget* editor);

public slots:
    void selectionChangedHandler(const QItemSelection& selected, const QItemSelection& deselected);
    void onShowHideHeaderViewSections();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // The grid as one-pixel fills over the cells' last row and column of pixels.
    void paintGrid(QPainter& painter, const QRect& area);

    SHHeaderView* m_header = nullptr;
};
