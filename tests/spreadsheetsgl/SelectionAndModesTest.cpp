// Selection between the sheet and the model, header clicks that sort and check, check-box
// cells, the modes that disable a page, and the dock itself.

#include "SheetsFixture.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/DimLineActionDetails.h"
#include "commands/ProjectEditModes.h"


using namespace sheets;

namespace {


// Reads one column of the parent's direct children in the order the view's model holds them now,
// so the list shows the effect of a sort. Grandchildren are left out, and a parent without
// children gives an empty list.
QStringList childTexts(QAbstractItemView* view, const QModelIndex& parent, int column)
{
    QStringList result;
    for (int row = 0; row < view->model()->rowCount(parent); ++row)
        result << view->model()->index(row, column, parent).data().toString();
    return result;
}

QStringList childNames(QAbstractItemView* view, const QModelIndex& parent)
{
    return childTexts(view, parent, col::name);
}

} // namespace

TEST_F(SheetsFixture, AClickMakesTheCellsItemTheModelsSelection)
{
    openShop();
    const int before = steps();
    // The click lands on a width cell, yet what gets selected in the model is the item of the
    // whole row.
    click(tree(), kTop, col::width);
    EXPECT_EQ(steps(), before + 1) << "one selection command";
    ASSERT_EQ(model()->getCurrentSelection().size(), 1u);
    EXPECT_EQ(model()->getCurrentSelection()[0], kTop);
}

TEST_F(SheetsFixture, TheModelsSelectionSelectsTheNameCellsWithoutACommand)
{
    openShop();
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create({kSide, kShelf}, false), nullptr));
    // Counted after the test's own command, so a selection command sent back by the sheet would be
    // the one thing to raise it. The events are run before the comparison so that a queued one
    // counts too.
    const int before = steps();
    QCoreApplication::processEvents();
    const QModelIndexList selected = tree()->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 2);
    EXPECT_TRUE(selected.contains(cellOf(tree(), kSide, col::name)));
    EXPECT_TRUE(selected.contains(cellOf(tree(), kShelf, col::name)));
    EXPECT_EQ(steps(), before) << "the sheet sends nothing back";
}

TEST_F(SheetsFixture, ShiftClicksSortAndAPlainHeightClickOnlyChecks)
{
    openShop();
    // Sorting moves rows, and a plain QModelIndex is not kept up to date across that. The
    // persistent one goes on pointing at the assembly through all the sorts below.
    const QPersistentModelIndex base = rowOf(tree(), kBase)->index();
    clickHeader(tree(), col::name, Qt::ShiftModifier);
    EXPECT_EQ(childNames(tree(), base), QStringList({"Top", "Side", "Hinge", "Front", "Box"})) << "names first down";
    // The order is by number: compared as text, "400" would come before "50". The same holds for
    // the heights below, where "200" would come before "50".
    const QStringList up{"18", "18", "50", "400", "400"};
    const QStringList down{"400", "400", "50", "18", "18"};
    clickHeader(tree(), col::width, Qt::ShiftModifier);
    EXPECT_EQ(childTexts(tree(), base, col::width), up);
    clickHeader(tree(), col::width, Qt::ShiftModifier);
    EXPECT_EQ(childTexts(tree(), base, col::width), down);
    clickHeader(tree(), col::width, Qt::ShiftModifier);
    EXPECT_EQ(childTexts(tree(), base, col::width), up);
    // The third width click left the sort ascending, so merely flipping the last direction would
    // sort the heights downwards. Ascending heights show that a change of column starts the
    // direction anew.
    clickHeader(tree(), col::height, Qt::ShiftModifier);
    EXPECT_EQ(childTexts(tree(), base, col::height), QStringList({"50", "200", "500", "500", "500"}))
        << "another column starts up";

    std::vector<SHCell::eCellType> checks;
    QObject::connect(tree(), &SHTreeView::checkCell, window.get(),
                     [&checks](SHCell::eCellType type) { checks.push_back(type); });
    // The selection is emptied first, so whatever is selected after the plain click could come
    // from that click alone.
    tree()->selectionModel()->clearSelection();
    clickHeader(tree(), col::height);
    EXPECT_EQ(checks, std::vector<SHCell::eCellType>({SHCell::eHeightCell}));
    EXPECT_TRUE(tree()->selectionModel()->selectedIndexes().isEmpty());
}

// A click on the Notes title selects the rows of the container, by their names, and they become
// the model's selection; the press on the title selects no column of its own.
TEST_F(SheetsFixture, AClickOnATitleSelectsTheContainersRowsByTheirNames)
{
    openShop();
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
    // Starts from a single selected cell, so the full selection expected below has to come from
    // the click on the title.
    click(table(), kSide, col::name);
    clickHeader(table(), col::notes);
    const QModelIndexList selected = table()->selectionModel()->selectedIndexes();
    // As many indexes as rows, each in the name column, means one name cell for every row and
    // nothing else.
    EXPECT_EQ(selected.size(), sheetOf(table())->rowCount());
    for (const QModelIndex& cell : selected)
        EXPECT_EQ(cell.column(), col::name) << "a cell of the title's column is selected";
    EXPECT_EQ(static_cast<int>(model()->getCurrentSelection().size()), sheetOf(table())->rowCount());
}

TEST_F(SheetsFixture, AClickOnABoardsHiddenCellHidesItInOneCommand)
{
    openShop();
    click(tree(), kTop, col::width);
    const int before = steps();
    click(tree(), kTop, col::hidden);
    EXPECT_TRUE(boardOf(kTop)->isHidden());
    // The row was already selected by the click on its width, but the click on the hidden cell
    // still counts as a selection command. From a count of 7, say, the selection makes 8 and the
    // hide 9, and one Undo then takes back the hide alone.
    EXPECT_EQ(steps(), before + 2) << "the click's selection, then the hide";
    controller->Undo(false);
    EXPECT_FALSE(boardOf(kTop)->isHidden());
}

TEST_F(SheetsFixture, AHiddenCellTheRowHasNoBoxForIgnoresClicks)
{
    openShop();
    click(tree(), kHinge, col::width);
    const int before = steps();
    click(tree(), kHinge, col::hidden);
    EXPECT_EQ(steps(), before) << "a disabled cell is not even selected";
    // A cell without a check state gives an invalid QVariant, whose toInt() is 0, the value of
    // Qt::Unchecked. The line therefore holds for a missing box as well as for an empty one.
    EXPECT_NE(cellOf(tree(), kHinge, col::hidden).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// One mode that disables the pages: the flag to set, as a pointer to member so that one test body
// serves all the modes, and the change source that announces it. The name becomes part of the
// test's name, so googletest needs it unique and made of letters, digits and underscores.
struct ModeRow
{
    const char* name;
    bool ProjectEditModes::Flags::*flag;
    eElementChangeSource source;
};

class DisablingModes : public SheetsFixture, public ::testing::WithParamInterface<ModeRow>
{
};

TEST_P(DisablingModes, DisableEveryPage)
{
    openShop();
    ProjectEditModes::of(*project()).*(GetParam().flag) = true;
    // Setting the flag is a plain assignment that tells nobody, so the test sends the change
    // notice itself, both here and after clearing the flag.
    controller->emitModelChanged({CActionInfo(GetParam().source, nullptr)});
    EXPECT_FALSE(page(eGeneralSpreadsheet)->isEnabled());
    EXPECT_FALSE(page(eLevelSpreadsheet)->isEnabled());
    ProjectEditModes::of(*project()).*(GetParam().flag) = false;
    controller->emitModelChanged({CActionInfo(GetParam().source, nullptr)});
    EXPECT_TRUE(page(eGeneralSpreadsheet)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, DisablingModes,
    ::testing::Values(ModeRow{"SurfaceEdit", &ProjectEditModes::Flags::surfaceEditMode, eSurfaceEditMode},
                      ModeRow{"Slanting", &ProjectEditModes::Flags::slantingEditMode, eSlantingEditMode},
                      ModeRow{"ShrinkStretch", &ProjectEditModes::Flags::shrinkStretchMode, eShrinkStretchMode}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetsFixture, ExplodeAndAnOpenDrawingDisableThePages)
{
    openShop();
    // Explode mode is set on the current assembly, so Base has to become the current level before
    // getCurrentAssembly() is used.
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
    model()->getCurrentAssembly()->setExplodeMode(true);
    controller->emitModelChanged({CActionInfo(eExplodeMode, nullptr)});
    EXPECT_FALSE(page(eGeneralSpreadsheet)->isEnabled());
    model()->getCurrentAssembly()->setExplodeMode(false);
    controller->emitModelChanged({CActionInfo(eExplodeMode, nullptr)});
    EXPECT_TRUE(page(eGeneralSpreadsheet)->isEnabled());

    getDrawingCollection(model())->openDrawingPerView[1] = 12;
    auto details = std::make_shared<DimLineActionDetails>();
    details->actionType = ActionDetails::eUpdateAction;
    // The details name the same view whose entry in openDrawingPerView was just filled, so the
    // notice and the collection agree on view 1.
    details->viewNumber = 1;
    controller->emitModelChanged({CActionInfo(eDimensionMode, details)});
    EXPECT_FALSE(page(eGeneralSpreadsheet)->isEnabled());
    // The entry goes back to -1 so that the drawing does not stay marked as open after the test.
    getDrawingCollection(model())->openDrawingPerView[1] = -1;
}

TEST_F(SheetsFixture, TheDockStartsAtTheBottomOnTheGeneralPage)
{
    DockWidget* shown = window->findChild<DockWidget*>("SpreadsheetDockWidget");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(window->dockWidgetArea(shown), Qt::BottomDockWidgetArea);
    // Both pages share this one dock widget: showSpreadsheet changes which page it holds, and the
    // page that is not held is hidden.
    EXPECT_EQ(shown->widget(), page(eGeneralSpreadsheet));
    EXPECT_TRUE(shown->isVisible());
    openShop();
    EXPECT_EQ(shown->windowTitle(), "General spreadsheet");

    dock->showSpreadsheet(eLevelSpreadsheet, true);
    EXPECT_EQ(shown->widget(), page(eLevelSpreadsheet));
    EXPECT_EQ(dock->currentSpreadsheetType(), eLevelSpreadsheet);
    EXPECT_TRUE(page(eLevelSpreadsheet)->isVisible());
    EXPECT_FALSE(page(eGeneralSpreadsheet)->isVisible());
}

TEST_F(SheetsFixture, ShowingThePageAlreadyShownDoesNotReloadIt)
{
    openShop();
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    SHItem* base = rowOf(table(), kBase);
    // The text is set on the item itself and serves as a marker: if showing the same page again
    // filled the rows anew from the model, it would be lost.
    base->setText("Typed");
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    EXPECT_EQ(textOf(table(), kBase, col::name), "Typed");
}
