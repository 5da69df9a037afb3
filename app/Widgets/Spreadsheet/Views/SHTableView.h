#pragma once

#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHCell.h"
#include "Widgets/Spreadsheet/Views/SHViewCore.h"

class SHItemActions;

#include <QTableView>

class SHHeaderView;
class SHModel;

// A flat list of rows: the view of the level and object spreadsheets.
// Single cells are selected; an edit goes through the editing controller into every selected
// cell of its kind, and every model data change reaches the form as SHdataChanged.
class SHTableView : public QTableView, public ISHView
{
    Q_OBJECT

public:
    SHTableView(SHModel* model, QWidget* parent);

    SHEditDelegate* getEditDelegate() const override;
    void setOriginChechboxesEnabled(bool enabled) override;
    void closeEditor() override;
    void itemDeleteAction() override;
    void itemCloneAction() override;
    void itemCloneAndSpaceAction() override;
    void itemCloneAndMirrorAction() override;
    void itemAssemblyMergeAction() override;
    void itemRotateAction(eRotationAngles angle) override;
    void itemOrientationAction(eDimensionNames orientation) override;
    void itemShrinkStretchAssemblyAction() override;
    void itemHideAction() override;
    void itemShowOriginAction() override;
    void itemUnHideAction() override;
    void colorBoardAction(const QColor& color) override;
    void contextDynamicTextureAction() override;
    void insertItem(QAction* action) override;
    void showHideRows() override;
    void filterSingleItem(ISHItem* row, bool withRowsBelow) override;
    int selectedItemsCount() const override;
    int selectedBoardsCount() const override;
    int selectedHiddenBoardsCount() const override;
    int selectedHiddenItemsCount() const override;
    int assembliesSelected() const override;
    int assembliesOriginShownSelected() const override;
    void updateViewPort() override;
    void deselectAllItems() override;
    void updateViewSelectionSilently(QList<ItemIdentifier> identifiers) override;
    void connectToParent(SpreadsheetForm* form) override;
    void setConnectionWithModelActive(bool active) override;
    void setSilent(bool silent) override;
    bool isSilent() const override;
    void setCurrent(const QModelIndex& index) override;
    ISHItem* getCurrent() const override;
    void resizeHeaderToContent() override;

    SHModel* castedModel() const;
    ISHItem* currentItem() const;
    SHItemActions* actions() const { return m_actions; }
    // Every column but the last, which stretches.
    void resizeColumnsToContents();
    // Widens the columns that the row's cells need, never narrowing one.
    void widenColumnsFor(const QModelIndex& row);

signals:
    void SHdataChanged(ISHItem* topLeft, ISHItem* topRight);
    void checkCell(SHCell::eCellType type);
    void multipleSelect(QList<ItemIdentifier> selList);
    void requestCommitData(QWidget* editor);

public slots:
    void HookDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void selectionChangedHandler(const QItemSelection& selected, const QItemSelection& deselected);
    void onSectionClicked(int sectionId);
    void onDefaultSort(int column);
    void onShowHideHeaderViewSections();

protected slots:
    void commitData(QWidget* editor) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void stepRow(int step);
    void setUpCommon();
    // The grid as one-pixel fills over the cells' last row and column of pixels.
    void paintGrid(QPainter& painter, const QRect& area);
    void connectCommon(SpreadsheetForm* form);

    SHHeaderView* m_header = nullptr;
    QHeaderView* m_headerView = nullptr;
    SHEditDelegate* m_editDelegate = nullptr;
    SHViewCore m_core;
    SHItemActions* m_actions = nullptr;
    bool m_modelConnected = false;
};
