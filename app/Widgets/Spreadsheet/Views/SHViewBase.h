#pragma once

#include "Widgets/Spreadsheet/ISHItem.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/Views/SHItemActions.h"
#include "Widgets/Spreadsheet/Views/SHViewCore.h"

#include <QHeaderView>
#include <QItemSelectionModel>

class SHEditDelegate;
class SHModel;

// What the tree and the table view of the spreadsheets do alike: the item actions go to the
// shared actions, the selection counts and queries to the shared core. View is the Qt view
// the spreadsheet view is made of.
template <class View>
class SHViewBase : public View, public ISHView
{
public:
    SHEditDelegate* getEditDelegate() const override { return m_editDelegate; }
    void closeEditor() override
    {
        if (this->currentIndex().isValid())
            this->closePersistentEditor(this->currentIndex());
    }

    void itemDeleteAction() override { m_actions->onItemDeleteAction(); }
    void itemCloneAction() override { m_actions->onItemCloneAction(); }
    void itemCloneAndSpaceAction() override { m_actions->onItemCloneAndSpaceAction(); }
    void itemCloneAndMirrorAction() override { m_actions->onItemCloneAndMirrorAction(); }
    void itemAssemblyMergeAction() override { m_actions->onItemAssemblyMergeAction(); }
    void itemRotateAction(eRotationAngles angle) override { m_actions->onItemRotateAction(angle); }
    void itemOrientationAction(eDimensionNames orientation) override { m_actions->onItemOrientationAction(orientation); }
    void itemShrinkStretchAssemblyAction() override { m_actions->onItemShrinkStretchAssemblyAction(); }
    void itemHideAction() override { m_actions->onItemHideAction(); }
    void itemShowOriginAction() override { m_actions->onItemShowOriginAction(); }
    void itemUnHideAction() override { m_actions->onItemUnHideAction(); }
    void colorBoardAction(const QColor& color) override { m_actions->onColorBoardAction(color); }
    void contextDynamicTextureAction() override { m_actions->onItemDynamicTextureAction(); }
    void insertItem(QAction* action) override { m_actions->onInsertItem(action); }

    int selectedItemsCount() const override { return this->selectionModel()->selectedIndexes().size(); }
    int selectedBoardsCount() const override { return m_core.selectedBoardsCount(); }
    int selectedHiddenBoardsCount() const override { return m_core.selectedHiddenBoardsCount(); }
    int selectedHiddenItemsCount() const override { return m_core.selectedHiddenItemsCount(); }
    int assembliesSelected() const override { return m_core.assembliesSelected(); }
    int assembliesOriginShownSelected() const override { return m_core.assembliesOriginShownSelected(); }
    void updateViewPort() override { this->viewport()->update(); }
    void deselectAllItems() override { m_core.deselectAllItems(); }
    void updateViewSelectionSilently(QList<ItemIdentifier> identifiers) override { m_core.selectSilently(identifiers); }
    void setSilent(bool silent) override { this->blockSignals(silent); }
    bool isSilent() const override { return this->signalsBlocked(); }
    void setCurrent(const QModelIndex& index) override { this->setCurrentIndex(index); }
    ISHItem* getCurrent() const override
    {
        ISHItem* item = currentItem();
        return item ? item->root() : nullptr;
    }

    SHModel* castedModel() const { return m_core.model(); }
    ISHItem* currentItem() const { return m_core.currentItem(); }
    SHItemActions* actions() const { return m_actions; }

protected:
    explicit SHViewBase(QWidget* parent) : View(parent), m_core(*this, m_headerView) {}

    void contextMenuEvent(QContextMenuEvent* event) override { m_actions->contextMenu(event); }

    // Set by the view once its header is made; the core reads it through this reference.
    QHeaderView* m_headerView = nullptr;
    SHEditDelegate* m_editDelegate = nullptr;
    SHViewCore m_core;
    SHItemActions* m_actions = nullptr;
};
