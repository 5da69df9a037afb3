#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"
#include "Model/eRotationAngles.h"

#include <QColor>
#include <QList>
#include <QString>

class ISHItem;
class QAction;
class QModelIndex;
class SHEditDelegate;
class SpreadsheetForm;

// What the form, the cell editing, the dock and the main window's context menu ask of a
// spreadsheet view; the tree and the table views implement it.
class ISHView
{
public:
    virtual SHEditDelegate* getEditDelegate() const = 0;
    virtual void setOriginChechboxesEnabled(bool enabled) = 0;
    virtual void closeEditor() = 0;
    virtual void itemDeleteAction() = 0;
    virtual void itemCloneAction() = 0;
    virtual void itemCloneAndSpaceAction() = 0;
    virtual void itemCloneAndMirrorAction() = 0;
    virtual void itemAssemblyMergeAction() = 0;
    virtual void itemRotateAction(eRotationAngles angle) = 0;
    virtual void itemOrientationAction(eDimensionNames orientation) = 0;
    virtual void itemShrinkStretchAssemblyAction() = 0;
    virtual void itemHideAction() = 0;
    virtual void itemShowOriginAction() = 0;
    virtual void itemUnHideAction() = 0;
    virtual void colorBoardAction(const QColor& color) = 0;
    virtual void contextDynamicTextureAction() = 0;
    virtual void insertItem(QAction* action) = 0;
    virtual void showHideRows() = 0;
    virtual void filterSingleItem(ISHItem* row, bool withRowsBelow) = 0;
    virtual int selectedItemsCount() const = 0;
    virtual int selectedBoardsCount() const = 0;
    virtual int selectedHiddenBoardsCount() const = 0;
    virtual int selectedHiddenItemsCount() const = 0;
    virtual int assembliesSelected() const = 0;
    virtual int assembliesOriginShownSelected() const = 0;
    virtual void updateViewPort() = 0;
    virtual void deselectAllItems() = 0;
    virtual void updateViewSelectionSilently(QList<ItemIdentifier> identifiers) = 0;
    virtual void connectToParent(SpreadsheetForm* form) = 0;
    virtual void setConnectionWithModelActive(bool active) = 0;
    virtual void setSilent(bool silent) = 0;
    virtual bool isSilent() const = 0;
    virtual void setCurrent(const QModelIndex& index) = 0;
    // Always a row, or null.
    virtual ISHItem* getCurrent() const = 0;
    virtual void resizeHeaderToContent() = 0;
    // Widens the columns that the row's cells need, never narrowing one.
    virtual void widenColumnsFor(const QModelIndex& row) = 0;
    // The open cell editor commits what it holds as Return does and closes. False, with the
    // field's reason and the editor left open, when the field refuses its text; true without
    // an open editor.
    virtual bool commitOpenEditor(QString& /*reason*/) { return true; }
    virtual bool hasOpenEditor() const { return false; }
    // A translucent grey.
    virtual QColor selectedRowColor() const { return QColor(170, 170, 170, 100); }

protected:
    // Views are never deleted through the interface.
    ~ISHView() = default;
};
