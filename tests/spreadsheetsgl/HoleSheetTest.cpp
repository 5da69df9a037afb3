// The hole sheet in its window: the rows of a board's holes and what they show, the yellow
// rows of illegal holes, the clicks and the menu with its actions, the dialog's title, its
// edit round trip and the warning on close.

#include "DetailsFixture.h"
#include "KeptNote.h"
#include "Utils/EditLimits.h"

#include "Reporting/reporting_table_widget.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/holes/HoleSheet/HSForm.h"
#include "ui/holes/HoleSheet/HSItem.h"
#include "ui/holes/HoleSheet/HSModel.h"
#include "ui/holes/HoleSheet/HSView.h"
#include "commands/CChangeCurrentAttribute.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CUpdateHoleCommand.h"
#include "ui/holes/CloneHoleDialog.h"
#include "Spreadsheets/spreadsheets/HoleSpreadsheetDialog.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <vector>

using namespace sheets;

namespace {

// The values are the model's column numbers, so their order must match the header list in the
// first test. kFace is 7, the number the export test uses for the face column of the preview.
enum Column { kName, kDepth, kDiameter, kB, kWidth, kA, kHeight, kFace, kNotes };

// Texts are returned raw, so an ampersand that Qt draws once comes back doubled, as in
// "Clone&&Space". Separators are left out, so the lists compare entries and not grouping.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// Works for surfaces and edges alike, since both hold their holes through CHoleMixinCollection.
// The id is an out parameter that the callers have no use for.
CHole* firstHole(CHoleMixinCollection& face)
{
    int id = -1;
    return face.getHoleByNumber(0, id);
}

// A test calls openHoles to build the board and enter its level, then show to put the dialog on
// screen. Clicks and menus need that second step, because they aim at cell rectangles of the
// laid-out view.
class HoleSheet : public DetailsFixture
{
protected:
    // Surface 0 a round cup and (when asked) a round hole far off the board; surface 1 a slot;
    // edge 2 (pointing at 90 degrees) a dowel.
    void openHoles(bool withIllegal, eUnits units = eUnits::eMetric)
    {
        // The holes go in as slot, dowel, cup, while the sheet lists Cup, Slot, Dowel. The row
        // order therefore comes from the faces and not from the order of insertion.
        openDrilled(
            [withIllegal](CBoard& board) {
                addFaceHole(board, *surfaceOf(board, 1), false, 1, eRectangularHole, 50, 60, 10, 6, 5, "Slot");
                addFaceHole(board, *board.getEdgeByIndex(1), true, 1, eRoundHole, 50, 9, 8, 8, 10, "Dowel");
                addFaceHole(board, *surfaceOf(board, 0), false, 0, eRoundHole, 100, 100, 8, 8, 5, "Cup");
                firstHole(*surfaceOf(board, 0))->setNotes("for the hinge");
                if (withIllegal)
                    surfaceOf(board, 0)->insertHole(newHole(eRoundHole, {1000, 1000, 0}, {20, 20, 8}, "Stray"), -1);
            },
            units);
        // The dialog follows the current board, so the board's own level is entered before a test
        // looks at the sheet.
        enter(eBoardInAssemblyLevel, drilledId());
    }

    HoleSpreadsheetDialog* dialog() const { return dock->holeDialog(); }
    HSForm* sheet() const { return dialog()->form(); }
    HSView* view() const { return sheet()->view(); }
    HSModel* rows() const { return sheet()->sheetModel(); }
    QString text(int row, int column) const { return rows()->index(row, column).data().toString(); }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < rows()->rowCount(); ++r)
            texts << text(r, c);
        return texts;
    }
    // Gives the first row with that name, or -1 when there is none; the delete tests rely on the
    // -1 to show that a row is gone.
    int rowNamed(const QString& name) const { return column(kName).indexOf(name); }
    // The notes cell stands for its whole row. With no background data the result would be the
    // opaque black of a default QBrush, so a comparison with transparent holds just when the model
    // hands out a colour itself.
    QColor background(int row) const { return rows()->index(row, kNotes).data(Qt::BackgroundRole).value<QBrush>().color(); }

    void show()
    {
        dock->showSpreadsheet(eHolesSpreadsheet, true);
        QCoreApplication::processEvents();
    }

    void clickCell(int row, int column)
    {
        const QModelIndex index = rows()->index(row, column);
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // view, whose origin is shifted by the headers.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(index).center());
        QCoreApplication::processEvents();
    }

    // The menu a right click on the current cell opens; empty when none opens.
    QStringList menuAt(int row)
    {
        if (row >= 0)
            view()->setCurrentIndex(rows()->index(row, kName));
        // A negative row leaves the current index as it is and aims at a point near the viewport's
        // corner, which is how a sheet without rows is right-clicked.
        const QRect cell = row >= 0 ? view()->visualRect(rows()->index(row, kName)) : QRect(5, 5, 1, 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), view()->viewport()->mapToGlobal(cell.center()));
        // sendEvent delivers at once, so when it returns the view has already decided whether to
        // open its menu.
        QCoreApplication::sendEvent(view()->viewport(), &event);
        QMenu* menu = view()->contextMenu();
        // Visibility is tested as well as the pointer, because the view can still hold a menu that
        // is not open. Such a menu counts as none and gives an empty list.
        QStringList texts = menu && menu->isVisible() ? menuTexts(menu) : QStringList();
        if (menu)
            menu->close();
        return texts;
    }

    // Unlike menuAt this leaves the menu open and hands back one of its actions, so the caller
    // should trigger it before another menu is asked for. The row must be one that opens a menu.
    // An entry that isn't there gives null.
    QAction* menuAction(int row, const QString& text)
    {
        view()->setCurrentIndex(rows()->index(row, kName));
        const QRect cell = view()->visualRect(rows()->index(row, kName));
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), view()->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view()->viewport(), &event);
        for (QAction* action : view()->contextMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

TEST_F(HoleSheet, TheHeadersNameTheNineColumnsWithTheirTooltips)
{
    openHoles(false);
    show();
    const QStringList names{"Name", "Depth", "Diameter", "B", "Width", "A", "Height", "Surface/Edge", "Notes"};
    // Checked before the loop, so that a changed number of columns stops the test instead of
    // comparing shifted headers.
    ASSERT_EQ(rows()->columnCount(), names.size());
    const QStringList tips{"", "Depth means the distance the hole is cut into the material", "For round holes - diameter",
                           "Distance from left", "Width of hole", "Distance from bottom of board", "Height of hole",
                           "", ""};
    for (int c = 0; c < names.size(); ++c) {
        EXPECT_EQ(rows()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), names[c]);
        EXPECT_EQ(rows()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), tips[c]) << c;
    }
}

TEST_F(HoleSheet, RowsComeSurfaceBySurfaceThenEdgesWithTheirFaceValues)
{
    openHoles(false);
    const int before = broadcasts;
    show();
    EXPECT_EQ(broadcasts, before) << "loading runs no command";
    EXPECT_EQ(dialog()->windowTitle(), "Holes for \"Drilled\" board");
    EXPECT_EQ(column(kName), QStringList({"Cup", "Slot", "Dowel"}));
    // Expected texts come from the spin box's own formatter, so the checks are about which value
    // stands in which cell and not about how a number is spelled.
    const auto metric = [](double value) { return FractionSpinBox::s_textFromValue(value, false); };
    EXPECT_EQ(text(0, kA), metric(100));
    EXPECT_EQ(text(0, kB), metric(100));
    EXPECT_EQ(text(0, kDiameter), metric(8));
    EXPECT_EQ(text(0, kDepth), metric(5));
    // A round hole fills the diameter and leaves width and height empty; the rectangular slot
    // below does the reverse.
    EXPECT_EQ(text(0, kWidth), "");
    EXPECT_EQ(text(0, kHeight), "");
    EXPECT_EQ(text(0, kNotes), "for the hinge");
    EXPECT_EQ(text(1, kWidth), metric(10));
    EXPECT_EQ(text(1, kHeight), metric(6));
    EXPECT_EQ(text(1, kDiameter), "");
    EXPECT_EQ(column(kFace), QStringList({"Front Surface", "Back Surface", "Right Edge"}));
    EXPECT_FALSE(text(0, kA).contains('/'));
}

TEST_F(HoleSheet, AnImperialProjectShowsFractions)
{
    openDrilled(
        [](CBoard& board) {
            // The position 2.5 and 3.25 and the depth 0.75 have different fractions, 1/2, 1/4 and
            // 3/4, so a value in the wrong column, even A swapped with B, fails the test.
            addFaceHole(board, *surfaceOf(board, 0), false, 0, eRoundHole, 2.5, 3.25, 0.5, 0.5, 0.75, "Cup");
        },
        eUnits::eImperial);
    enter(eBoardInAssemblyLevel, drilledId());
    show();
    ASSERT_EQ(rows()->rowCount(), 1);
    EXPECT_TRUE(text(0, kA).contains("1/2")) << text(0, kA).toStdString();
    EXPECT_TRUE(text(0, kB).contains("1/4")) << text(0, kB).toStdString();
    EXPECT_TRUE(text(0, kDepth).contains("3/4")) << text(0, kDepth).toStdString();
}

TEST_F(HoleSheet, AnUpdateThatMakesARoundHoleRectangularRewritesItsColumns)
{
    openHoles(false);
    show();
    CHole* cup = firstHole(*surfaceOf(*drilled(), 0));
    // The command gets a changed copy and the cup's identifier. The copy takes over the cup's
    // parent and model id, so it stands for the same hole on the same surface.
    auto* copy = static_cast<CHole*>(cup->clone(true, false));
    copy->setParent(cup->getParent());
    copy->setModelId(cup->modelId());
    copy->setHoleType(eRectangularHole);
    copy->setDimensions({6, 12, 5});
    ASSERT_TRUE(controller->executeCommand(CUpdateHoleCommand::create(identifierOf<AttributeIdentifier>(*cup), copy), nullptr));
    QCoreApplication::processEvents();
    // The diameter cell held a text before the update, so its being empty shows that the old value
    // was cleared and not just that the new cells were filled.
    EXPECT_EQ(text(0, kDiameter), "");
    EXPECT_FALSE(text(0, kWidth).isEmpty());
    EXPECT_FALSE(text(0, kHeight).isEmpty());
    EXPECT_EQ(rows()->rowCount(), 3) << "the row is rewritten in place";
}

TEST_F(HoleSheet, IllegalHolesAreYellowUntilTheLastIsDeletedInOneUndoStep)
{
    openHoles(true);
    show();
    const int stray = rowNamed("Stray");
    ASSERT_GE(stray, 0);
    EXPECT_EQ(background(stray), QColor(Qt::yellow));
    EXPECT_EQ(background(rowNamed("Cup")), QColor(Qt::transparent));

    // The two menus differ in one entry: an illegal hole loses the cloning entry and keeps the
    // other three, in the same order.
    EXPECT_EQ(menuAt(stray), QStringList({"Edit", "Delete", "Export"})) << "no cloning of an illegal hole";
    EXPECT_EQ(menuAt(rowNamed("Cup")), QStringList({"Clone&&Space", "Edit", "Delete", "Export"}));

    QAction* remove = menuAction(stray, "Delete");
    ASSERT_NE(remove, nullptr);
    const int before = controller->undoCount();
    remove->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->undoCount(), before + 1) << "one undo step";
    EXPECT_EQ(rowNamed("Stray"), -1);
    // Goes over the rows that are left, since deleting the last illegal hole must leave no row
    // yellow.
    for (int r = 0; r < rows()->rowCount(); ++r)
        EXPECT_EQ(background(r), QColor(Qt::transparent)) << text(r, kName).toStdString();

    saveAndReopen();
    int id = -1;
    // Surface 0 started with the cup and the stray hole, so a count of 1 means that the cup alone
    // was saved.
    EXPECT_EQ(drilled()->getSurfaceByNumber(0, id)->getHoles().size(), 1) << "gone after the reload";
}

// A drawing of the board measures the cup and the dowel to the board; deleting the cup takes
// its line along.
TEST_F(HoleSheet, DeleteTakesTheDimensionLinesNamingTheHoleAlongInOneUndoStep)
{
    openHoles(false);
    auto* drawing = new CDimensionDrawing;
    drawing->setName("Front view");
    drawing->setViewNumber(4);
    // The carry-over doubles as a tag: 10 marks the cup's line and 20 the dowel's, so the list of
    // carry-overs tells which line is left.
    const auto lineFrom = [this](CHoleMixinCollection& face, double carry) {
        return fixture::dimensionLine(identifierOf<AttributeIdentifier>(*firstHole(face)), drilledId(), carry);
    };
    drawing->insertDimensionLine(lineFrom(*surfaceOf(*drilled(), 0), 10), -1);
    drawing->insertDimensionLine(lineFrom(*drilled()->getEdgeByIndex(1), 20), -1);
    drilled()->insertDimensionDrawing(drawing, -1);
    // The drawing was put straight into the model without a command. Saving and reopening makes
    // the test start from lines read back from the file.
    saveAndReopen();
    enter(eBoardInAssemblyLevel, drilledId());
    show();
    // Looks the drawing up anew on each call, because a reload replaces the model's objects and an
    // old pointer would dangle. Without a drawing the cast gives null and the list stays empty.
    const auto carries = [this] {
        int id = -1;
        const auto* lines = dynamic_cast<CDimensionDrawing*>(drilled()->getDimensionDrawingByNumber(0, id));
        std::vector<double> found;
        for (int n = 0; lines && n < lines->dimensionLines().size(); ++n)
            found.push_back(lines->getDimensionLineByNumber(n, id)->getCarryOver());
        return found;
    };
    ASSERT_EQ(carries(), (std::vector<double>{10, 20}));

    QAction* remove = menuAction(rowNamed("Cup"), "Delete");
    ASSERT_NE(remove, nullptr);
    const int before = controller->undoCount();
    remove->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->undoCount(), before + 1) << "one undo step";
    EXPECT_EQ(rowNamed("Cup"), -1);
    EXPECT_EQ(carries(), (std::vector<double>{20}));

    saveAndReopen();
    EXPECT_EQ(surfaceOf(*drilled(), 0)->getHoles().size(), 0) << "gone after the reload";
    EXPECT_EQ(carries(), (std::vector<double>{20}));
}

TEST_F(HoleSheet, AClickInAnotherRowMakesItsHoleCurrentAndTheSameRowDoesNothing)
{
    openHoles(false);
    show();
    const int cup = rowNamed("Cup");
    // If the cup's row were current already, the click would change nothing and the count below
    // could not tell a working click from a dead one.
    ASSERT_NE(view()->currentIndex().row(), cup) << "the board's current hole is another";
    const int before = broadcasts;
    clickCell(cup, kDepth);
    EXPECT_EQ(broadcasts, before + 1) << "one command";
    int id = -1;
    ASSERT_NE(surfaceOf(*drilled(), 0)->getCurrentHole(id), nullptr);
    EXPECT_EQ(surfaceOf(*drilled(), 0)->getCurrentHole(id)->getHoleName(), "Cup");
    clickCell(cup, kNotes);
    // The count still stands at one above the start: moving from the depth cell to the notes cell
    // changes the current index but not the row.
    EXPECT_EQ(broadcasts, before + 1) << "another cell of the same row runs none";
}

TEST_F(HoleSheet, TheRowOfTheBoardsCurrentHoleIsCurrentAfterALoad)
{
    openHoles(false);
    CSurface* back = surfaceOf(*drilled(), 1);
    FaceIdentifier face = identifierOf<FaceIdentifier>(*back);
    // The face is made current first, then the hole on it, so that the board's current hole is the
    // slot on the back surface.
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentFace::create(face), nullptr));
    ASSERT_TRUE(controller->executeCommand(
        CChangeCurrentAttribute::create(identifierOf<AttributeIdentifier>(*firstHole(*back))), nullptr));
    sheet()->loadHolesFromBoard(drilled(), true);
    EXPECT_EQ(view()->currentIndex().row(), rowNamed("Slot"));
}

TEST_F(HoleSheet, AnEmptySheetOpensNoMenu)
{
    openDrilled(nullptr);
    enter(eBoardInAssemblyLevel, drilledId());
    show();
    EXPECT_EQ(rows()->rowCount(), 0);
    EXPECT_EQ(rows()->columnCount(), 9);
    // With no row to aim at, the right click lands on the bare viewport.
    EXPECT_TRUE(menuAt(-1).isEmpty());
}

TEST_F(HoleSheet, ExportShowsTheRowsInTheExportPreview)
{
    openHoles(false);
    show();
    QStringList exported;
    // Queued before the action is triggered, because the preview holds up the trigger call until
    // it is closed. The timer then fires inside the dialog's own event loop. menuAction calls no
    // processEvents, which would fire it too early.
    QTimer::singleShot(0, [&exported] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* preview = qobject_cast<reporting::ReportVisualizerDialog*>(top);
            if (!preview || !preview->isVisible())
                continue;
            reporting::reporting_table_widget* sheetTable = preview->table();
            for (int r = 0; r < sheetTable->rowCount(); ++r)
                exported << (sheetTable->item(r, 0) ? sheetTable->item(r, 0)->text() : QString()) + "|"
                                + (sheetTable->item(r, 7) ? sheetTable->item(r, 7)->text() : QString());
            // Ends the preview so that trigger returns; the texts have been copied out by then.
            preview->reject();
        }
    });
    QAction* exportAction = menuAction(0, "Export");
    ASSERT_NE(exportAction, nullptr);
    exportAction->trigger();
    // Three holes and the header row make four; index 0 is the header, so Cup is at 1 and Dowel at
    // 3.
    ASSERT_EQ(exported.size(), 4);
    EXPECT_EQ(exported[1], "Cup|Front Surface");
    EXPECT_EQ(exported[3], "Dowel|Right Edge");
}

TEST_F(HoleSheet, CloneAndSpaceOpensTheCloneDialogForTheHole)
{
    openHoles(false);
    show();
    QString title;
    // Same arrangement as for the export: the timer is waiting when the dialog starts and closes
    // it from within. The title stays null if no visible clone dialog was found.
    QTimer::singleShot(0, [&title] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* clone = qobject_cast<CloneHoleDialog*>(top); clone && clone->isVisible()) {
                title = clone->windowTitle();
                clone->reject();
            }
        }
    });
    QAction* cloneAction = menuAction(0, "Clone&&Space");
    ASSERT_NE(cloneAction, nullptr);
    cloneAction->trigger();
    EXPECT_FALSE(title.isNull()) << "the clone-and-space dialog ran";
}

TEST_F(HoleSheet, EditClosesTheDialogAndTheEndOfEditingShowsItAgain)
{
    openHoles(false);
    show();
    QSignalSpy edits(dock, &SpreadsheetController::editHole);
    QAction* edit = menuAction(rowNamed("Slot"), "Edit");
    ASSERT_NE(edit, nullptr);
    edit->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog()->isVisible());
    ASSERT_EQ(edits.size(), 1);
    // The signal carries the hole's identifier and not a pointer, so the hole is looked up in the
    // model again to read its name.
    const auto hole = edits[0][0].value<AttributeIdentifier>();
    EXPECT_EQ(dynamic_cast<CHole*>(model()->getEntityFromId(hole))->getHoleName(), "Slot");

    // Stands in for the editor reporting that it is done, which is what brings the dialog back.
    dock->onHoleEditingFinished();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(rows()->rowCount(), 3);
}

TEST_F(HoleSheet, TheTitleFollowsTheCurrentBoardWhileHidden)
{
    openHoles(false);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Holes for \"Drilled\" board") << "refreshed while hidden";
    enter(eAssemblyLevel, kBase);
    // Leaving the board's level is followed by clearing the selection, so that no board is left to
    // name and the title falls back to the bare "Holes".
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>(), false), nullptr));
    dialog()->updateCurrentSource();
    EXPECT_EQ(dialog()->windowTitle(), "Holes");
}

TEST_F(HoleSheet, ASmallDialogGrowsToTheSheet)
{
    openHoles(false);
    dialog()->resize(50, 40);
    show();
    // Runs the event loop for a while, so that a resize done after the show has taken place before
    // the width is read.
    QTest::qWait(300);
    EXPECT_GE(dialog()->width(), sheet()->sizeHint().width());
}

TEST_F(HoleSheet, ItOpensTallEnoughForFiveRows)
{
    openHoles(false);
    ASSERT_EQ(rows()->rowCount(), 3);
    show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog()));
    // The sheet holds three rows, so a viewport of five row heights cannot come from fitting the
    // contents. With rows 30 high it would have to be at least 150.
    const int fiveRows = 5 * view()->verticalHeader()->defaultSectionSize();
    EXPECT_GE(view()->viewport()->height(), fiveRows) << "room for five rows below the header";
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->visualRect(rows()->index(2, kNotes)).bottomLeft()))
        << "the last row shown whole";
}

TEST_F(HoleSheet, ClosingWithAnIllegalHoleWarnsOnceAndStaysClosed)
{
    openHoles(true);
    show();
    dialog()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog()->isVisible());
    // One warning after the close and the events that follow it: the close runs the check a single
    // time, and the dialog does not come back.
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Illegal holes");
    EXPECT_EQ(prompt->warnings[0].text, "Some holes are illegal, edit or delete them.");
}

} // namespace

// A hole note an older version let in, as the file holds it: the sheet shows its start.
TEST_F(HoleSheet, AKeptNoteIsShownInPart)
{
    openHoles(false);
    // Writes the long note straight into the database, past the limits of the model. The result of
    // 1 is the number of holes changed.
    ASSERT_EQ(kept_note::store(database.path(), "hole", "hole_notes", "hole_hole_name = 'Cup'"), 1);
    // Reopened without a save, so that the sheet loads the note just written to the file and not
    // the one in memory.
    reopen();
    enter(eBoardInAssemblyLevel, drilledId());
    show();
    const int cup = rowNamed("Cup");
    ASSERT_GE(cup, 0);
    // The allowance of 200 leaves room for what follows the shown start, while a note shown whole
    // would exceed it.
    EXPECT_LT(text(cup, kNotes).size(), EditLimits::kMaxShownNoteLength + 200);
    EXPECT_TRUE(text(cup, kNotes).startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"));
}
