#pragma once

#include "Model/eDimensionNames.h"
#include "Model/eHierarchyLevelType.h"
#include "Model/eRotationAngles.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class ISHItem;
class ISHView;
class QAbstractItemView;
class QAction;
class QContextMenuEvent;
class QMenu;
class SHItem;
class SHViewCore;
class SpreadsheetForm;

// The context menu of a spreadsheet view and the actions behind it, alike for the tree and the
// table: an action collects the selected rows and hands them to the page's form, which turns
// them into commands; hiding, highlighting, sorting, inserting and the export stay here.
class SHItemActions : public QObject
{
    Q_OBJECT

public:
    // The tree offers the hide and show entries, the board copy and the conversion; resize
    // fits the view's columns after rows were hidden or added.
    SHItemActions(QAbstractItemView& view, ISHView& sheetView, SHViewCore& core, bool tree,
                  std::function<void()> resize);

    void connectToForm(SpreadsheetForm* form);
    void contextMenu(QContextMenuEvent* event);
    // A selection change closes an open menu.
    void closeMenu();

    // The row list of an action: each row once, in the selection's order; top rows drop the
    // rows whose parent row is listed too.
    std::vector<SHItem*> collectRows(bool topRowsOnly);
    bool hasHiddenChildRow(const ISHItem* row) const;

public slots:
    void onItemDeleteAction();
    void onItemCloneAction();
    void onItemCloneAndSpaceAction();
    void onItemCloneAndMirrorAction();
    void onItemAssemblyMergeAction();
    void onItemShrinkStretchAssemblyAction();
    void onItemRotateAction(eRotationAngles angle);
    void onItemOrientationAction(eDimensionNames orient);
    void onItemDynamicTextureAction();
    void onBoardCopyToContainerAction();
    void onItemHideAction();
    void onItemShowOriginAction();
    void onItemUnHideAction();
    void onColorBoardAction(const QColor& color);
    void onInsertItem(QAction* action);
    void onExportAction();
    void onHideRow();
    void onUnhideRow(QAction* action);
    void onUnhideAllRows();
    void onHighlightRow(bool highlight);
    void onSortHighlighted();
    void onUnsortHighlighted();

signals:
    void onItemsDelete(std::vector<SHItem*> rows);
    void onItemsClone(std::vector<SHItem*> rows);
    void onItemsCloneAndSpace(std::vector<SHItem*> rows);
    void onItemsCloneAndMirror(std::vector<SHItem*> rows);
    void onItemsAssemblyMerge(std::vector<SHItem*> rows);
    void onCopyBoardToContainer(std::vector<SHItem*> rows);
    void onItemsRotate(std::vector<SHItem*> rows, eRotationAngles angle);
    void onItemsOrientation(std::vector<SHItem*> rows, eDimensionNames orient);
    void onItemsHide(std::vector<SHItem*> rows);
    void onItemsShowOriginToggled(std::vector<SHItem*> rows);
    void onItemsUnHide(std::vector<SHItem*> rows);
    void onShrinkStretchAssemblyItem(SHItem* row);
    void onColorBoard(std::vector<SHItem*> rows, const QColor& color);
    void onItemsDynamicTexture(std::vector<SHItem*> rows);

private:
    bool includeItemInAction(ISHItem* item);
    bool menuAllowed() const;
    void addItemEntries(QMenu& menu, bool projectRowCurrent, eHierarchyLevelType level);
    void addRotateMenu(QMenu& menu, const QString& title, const char* iconKind);
    void addBoardEntries(QMenu& menu);
    void addShowEntries(QMenu& menu);
    void addInsertMenus(QMenu& menu, eHierarchyLevelType level);
    void addHighlightMenu(QMenu& menu);
    SHItem* currentRow() const;
    SpreadsheetForm* form() const;

    QAbstractItemView& m_view;
    ISHView& m_sheetView;
    SHViewCore& m_core;
    const bool m_tree;
    std::function<void()> m_resize;
    QPointer<QMenu> m_contextMenu;
};
