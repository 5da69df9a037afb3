#pragma once

#include "Widgets/Spreadsheet/ISHView.h"

#include <QAction>
#include <QColor>
#include <QString>
#include <QStringList>

// A spreadsheet item view with a chosen selection that writes down every item action asked of it.
class RecordingSheetView : public ISHView
{
public:
    int items = 0;
    int boards = 0;
    int hiddenBoards = 0;
    int hiddenItems = 0;
    int assemblies = 0;
    QStringList calls;

    SHEditDelegate* getEditDelegate() const override { return nullptr; }
    void setOriginChechboxesEnabled(bool) override {}
    void closeEditor() override {}
    void itemDeleteAction() override { calls << "delete"; }
    void itemCloneAction() override { calls << "clone"; }
    void itemCloneAndSpaceAction() override { calls << "clone and space"; }
    void itemCloneAndMirrorAction() override { calls << "clone and mirror"; }
    void itemAssemblyMergeAction() override { calls << "merge"; }
    void itemRotateAction(eRotationAngles angle) override { calls << QStringLiteral("rotate %1").arg(angle); }
    void itemOrientationAction(eDimensionNames axis) override { calls << QStringLiteral("orientation %1").arg(axis); }
    void itemShrinkStretchAssemblyAction() override {}
    void itemHideAction() override { calls << "hide"; }
    void itemShowOriginAction() override {}
    void itemUnHideAction() override {}
    void colorBoardAction(const QColor& color) override { calls << "colour " + color.name(QColor::HexArgb); }
    void contextDynamicTextureAction() override { calls << "dynamic texture"; }
    void insertItem(QAction* action) override { calls << "insert " + action->data().toString(); }
    void showHideRows() override {}
    void filterSingleItem(ISHItem*, bool) override {}
    int selectedItemsCount() const override { return items; }
    int selectedBoardsCount() const override { return boards; }
    int selectedHiddenBoardsCount() const override { return hiddenBoards; }
    int selectedHiddenItemsCount() const override { return hiddenItems; }
    int assembliesSelected() const override { return assemblies; }
    int assembliesOriginShownSelected() const override { return 0; }
    void updateViewPort() override {}
    void deselectAllItems() override {}
    void updateViewSelectionSilently(QList<ItemIdentifier>) override {}
    void connectToParent(SpreadsheetForm*) override {}
    void setConnectionWithModelActive(bool) override {}
    void setSilent(bool) override {}
    bool isSilent() const override { return false; }
    void setCurrent(const QModelIndex&) override {}
    ISHItem* getCurrent() const override { return nullptr; }
    void resizeHeaderToContent() override {}
    void widenColumnsFor(const QModelIndex&) override {}
};
