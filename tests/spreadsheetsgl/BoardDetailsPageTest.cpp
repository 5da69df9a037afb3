// The board-details page of the dock: the rows of a board with their joinery, edge profiles
// and hole counts and the colours they are drawn in, the row of an edge picked in the views,
// a row click that makes a face current, and the swap with the level table.

#include "DetailsFixture.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableView.h"
#include "Spreadsheets/BDTableWidget.h"
#include "Spreadsheets/BoardDetailsSpreadsheetForm.h"
#include "Tools/ScratchBoard.h"
#include "Utils/ResourceLoader.h"
#include "ui/UiResources.h"

#include "Model/CContouring.h"
#include "Model/CJoinery.h"
#include "commands/ProjectEditModes.h"

#include "Board.h"
#include "SelectionManager.h"

#include <QImage>
#include <QSignalSpy>

using namespace sheets;

namespace {

CJoinery* tenon(bool centred)
{
    auto* joinery = new CJoinery;
    joinery->setJoineryType(eJoineryTenon);
    joinery->setDimension({10, 20});
    joinery->setIsVCentered(centred);
    joinery->setVOffset(2);
    joinery->setHeigth(5);
    joinery->setOffset(0);
    joinery->setLenght(100);
    return joinery;
}

CContouring* roundOver()
{
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringRoundOver);
    contouring->setDimension({6});
    contouring->setOffset(0);
    contouring->setLenght(50);
    contouring->setIsFlippedY(true);
    return contouring;
}

enum Column { kItems, kJoinery, kContour, kRail, kStile, kNonRound, kRound };

class BoardDetailsPage : public DetailsFixture
{
protected:
    // Edge 1 a tenon, edge 2 a round-over, edge 3 two non-round holes and a round one, edge 4
    // one round hole; a round hole on surface 0.
    static void dress(CBoard& board)
    {
        board.getEdgeByIndex(0)->setJoinery(tenon(false));
        board.getEdgeByIndex(1)->setContouring(roundOver());
        CEdge& third = *board.getEdgeByIndex(2);
        addFaceHole(board, third, true, 2, eRectangularHole, 50, 9, 10, 6, 10, "Slot 1");
        addFaceHole(board, third, true, 2, eRectangularHole, 100, 9, 10, 6, 10, "Slot 2");
        addFaceHole(board, third, true, 2, eRoundHole, 150, 9, 8, 8, 10, "Dowel 1");
        addFaceHole(board, *board.getEdgeByIndex(3), true, 3, eRoundHole, 50, 9, 8, 8, 10, "Dowel 2");
        addFaceHole(board, *surfaceOf(board, 0), false, 0, eRoundHole, 100, 100, 8, 8, 5, "Cup");
    }

    void SetUp() override
    {
        DetailsFixture::SetUp();
        openDrilled(&BoardDetailsPage::dress);
        dock->showSpreadsheet(eLevelSpreadsheet, true);
    }

    BoardDetailsSpreadsheetForm* detailsPage() const
    {
        return dock->getSpreadsheetForm<BoardDetailsSpreadsheetForm>(eBoardDetailsSpreadsheet);
    }
    BDTableView* view() const { return detailsPage()->table()->view(); }
    BDModel* rows() const { return detailsPage()->table()->model(); }
    QString text(int row, int column) const { return rows()->index(row, column).data().toString(); }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < rows()->rowCount(); ++r)
            texts << text(r, c);
        return texts;
    }
    QColor pixelOf(int row, int column) const
    {
        const QImage shot = view()->viewport()->grab().toImage();
        const QRect cell = view()->visualRect(rows()->index(row, column));
        return shot.pixelColor(cell.left() + 3, cell.top() + 3);
    }
};

TEST_F(BoardDetailsPage, EnteringABoardShowsItsEdgesSurfacesAndAttributes)
{
    enter(eBoardInAssemblyLevel, drilledId());
    ASSERT_EQ(dock->currentSpreadsheetType(), eBoardDetailsSpreadsheet);
    EXPECT_EQ(dock->dock()->widget(), detailsPage());
    EXPECT_EQ(rows()->columnCount(), 7) << "no check column in the dock";
    EXPECT_EQ(column(kItems), QStringList({"Edge1", "Edge2", "Edge3", "Edge4", "Surface1", "Surface2"}));
    EXPECT_EQ(rows()->rowItem(4)->id(), 1);
    EXPECT_EQ(rows()->rowItem(5)->id(), 0);
    EXPECT_EQ(column(kJoinery), QStringList({"Tenon_10_20_2_5_0_100", "X", "X", "X", "", ""}));
    EXPECT_EQ(column(kContour), QStringList({"X", "RoundOver_6_0_50_flipped_Y", "X", "X", "", ""}));
    EXPECT_EQ(column(kRail), QStringList({"X", "X", "X", "X", "", ""}));
    EXPECT_EQ(column(kStile), QStringList({"X", "X", "X", "X", "", ""}));
    EXPECT_EQ(column(kNonRound), QStringList({"X", "X", "2", "X", "X", "X"}));
    EXPECT_EQ(column(kRound), QStringList({"X", "X", "1", "1", "X", "1"}));
}

TEST_F(BoardDetailsPage, ACentredTenonSaysSo)
{
    drilled()->getEdgeByIndex(0)->setJoinery(tenon(true));
    enter(eBoardInAssemblyLevel, drilledId());
    EXPECT_EQ(text(0, kJoinery), "Tenon_10_20_V_Centered_0_100");
}

TEST_F(BoardDetailsPage, AttributeCellsAreRedOnGreyAndHoleCellsDarkGreen)
{
    enter(eBoardInAssemblyLevel, drilledId());
    const QColor grey(204, 204, 204);
    for (int c : {kJoinery, kContour, kRail, kStile}) {
        EXPECT_EQ(rows()->index(0, c).data(Qt::BackgroundRole).value<QBrush>().color(), grey) << c;
        EXPECT_EQ(rows()->index(0, c).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red)) << c;
        EXPECT_EQ(pixelOf(0, c), grey) << "drawn grey, column " << c;
    }
    EXPECT_EQ(rows()->index(2, kNonRound).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(rows()->index(5, kRound).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkGreen));
}

TEST_F(BoardDetailsPage, AnEdgePickedInTheViewsHighlightsItsRow)
{
    enter(eBoardInAssemblyLevel, drilledId());
    auto* manager = render::SelectionManager::instance();
    ASSERT_NE(manager, nullptr);
    ScratchBoard shown(*drilled());
    render::SelectionManager::Selection pick;
    pick.index = 1;
    pick.object = &shown.board();
    pick.type = render::SelectionManager::ST_EDGE;
    manager->select(manager->selectionBuffer(), pick, true);
    emit manager->selectionChanged(render::SelectionManager::ActionData());
    QCoreApplication::processEvents();
    const QColor highlight(170, 170, 238);
    EXPECT_EQ(pixelOf(1, kItems), highlight) << "Edge2's first cell";
    EXPECT_EQ(pixelOf(1, kRound), highlight) << "and its hole cells";
    EXPECT_NE(pixelOf(0, kItems), highlight);
    EXPECT_EQ(pixelOf(1, kJoinery), QColor(204, 204, 204)) << "attribute cells stay grey";

    manager->select(manager->selectionBuffer(), pick, false);
    emit manager->selectionChanged(render::SelectionManager::ActionData());
    QCoreApplication::processEvents();
    EXPECT_NE(pixelOf(1, kItems), highlight) << "an empty selection clears the highlight";
}

TEST_F(BoardDetailsPage, AClickOnARowOfADoorsBoardMakesThatEdgeCurrentInOneCommand)
{
    enter(eBoardInDoorLevel, kPanel);
    ASSERT_EQ(dock->currentSpreadsheetType(), eBoardDetailsSpreadsheet);
    ASSERT_EQ(text(1, kItems), "Edge2");
    const int before = steps();
    const QModelIndex edge2 = rows()->index(1, kItems);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(edge2).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(steps(), before + 1);
    int id = -1;
    CBoard* panel = boardOf(kPanel);
    ASSERT_NE(panel->getCurrentEdge(id), nullptr);
    EXPECT_EQ(id, rows()->rowItem(1)->id());
    EXPECT_EQ(panel->getEdgeByIndex(1)->modelId(), id);
}

// Under the program's common style a clicked row keeps its name readable.
TEST_F(BoardDetailsPage, TheSelectedRowShowsItsName)
{
    initUiResources();
    utilities::ResourceLoader::loadAndApplyStylesheet(view(), QStringLiteral(":/styles/common"));
    enter(eBoardInAssemblyLevel, drilledId());
    const QModelIndex edge2 = rows()->index(1, kItems);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(edge2).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(view()->selectionModel()->isSelected(edge2));
    const QImage shot = view()->viewport()->grab().toImage();
    // Inside the cell's frame.
    const QRect cell = view()->visualRect(edge2).adjusted(3, 3, -3, -3);
    int textPixels = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            textPixels += shot.pixelColor(x, y).lightness() < 170;
    EXPECT_GT(textPixels, 20) << "Edge2 is not seen in its selected row";
}

TEST_F(BoardDetailsPage, InSurfaceEditModeARowClickDoesNothing)
{
    enter(eBoardInDoorLevel, kPanel);
    ProjectEditModes::of(*project()).surfaceEditMode = true;
    const int before = steps();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(rows()->index(1, kItems)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(steps(), before);
    int id = -1;
    EXPECT_EQ(boardOf(kPanel)->getCurrentEdge(id), nullptr);
}

TEST_F(BoardDetailsPage, ATableBeingDestroyedReportsNoSelectionChange)
{
    auto* table = new BDTableWidget(eBDReadOnly, nullptr);
    table->UpdateBoard(drilled(), drilledId(), eEdge);
    table->view()->setCurrentIndex(table->model()->index(1, kItems));
    QSignalSpy changes(table, &BDTableWidget::onSelectedItemChanged);
    delete table;
    EXPECT_EQ(changes.count(), 0) << "the page that listens is being destroyed with it";
}

TEST_F(BoardDetailsPage, TheSwapFollowsTheLevelAndShowsAHiddenDock)
{
    dock->showSpreadsheet(eLevelSpreadsheet, false);
    ASSERT_FALSE(dock->dock()->isVisible());
    enter(eBoardInAssemblyLevel, drilledId());
    EXPECT_EQ(dock->currentSpreadsheetType(), eBoardDetailsSpreadsheet);
    EXPECT_TRUE(dock->dock()->isVisible()) << "the swap shows a hidden dock";
    EXPECT_EQ(dock->dock()->windowTitle(), "Assembly Board Details") << "the dock names the page it shows";

    struct Level
    {
        eHierarchyLevelType level;
        ItemIdentifier item;
    };
    for (const Level& outside : {Level{eHardwareInDoorLevel, details::kKnob}, Level{eHardwareInDrawerLevel, details::kPull},
                                 Level{eAssemblyLevel, kBase}}) {
        SCOPED_TRACE(outside.level);
        enter(eBoardInAssemblyLevel, drilledId());
        ASSERT_EQ(dock->currentSpreadsheetType(), eBoardDetailsSpreadsheet);
        enter(outside.level, outside.item);
        EXPECT_EQ(dock->currentSpreadsheetType(), eLevelSpreadsheet);
    }
}

TEST_F(BoardDetailsPage, TheGeneralSpreadsheetIsNeverSwapped)
{
    dock->showSpreadsheet(eGeneralSpreadsheet, true);
    enter(eBoardInAssemblyLevel, drilledId());
    EXPECT_EQ(dock->currentSpreadsheetType(), eGeneralSpreadsheet);
    dock->showSpreadsheet(eBoardDetailsSpreadsheet, true);
    EXPECT_EQ(dock->dock()->widget(), detailsPage()) << "the main window's action shows it";
    EXPECT_EQ(column(kItems).size(), 6) << "reloaded for the current board";
}

// Over the board-details table the dock is titled for it, never for the general page shown before.
TEST_F(BoardDetailsPage, TheDockOverTheTableIsTitledForIt)
{
    dock->showSpreadsheet(eGeneralSpreadsheet, true);
    ASSERT_EQ(dock->dock()->windowTitle(), "General spreadsheet");
    enter(eBoardInAssemblyLevel, drilledId());
    dock->showSpreadsheet(eBoardDetailsSpreadsheet, true);
    EXPECT_EQ(dock->dock()->windowTitle(), "Assembly Board Details");
    enter(eBoardInDoorLevel, kPanel);
    EXPECT_EQ(dock->dock()->widget(), detailsPage());
    EXPECT_EQ(dock->dock()->windowTitle(), "Door Board Details") << "and follows the board's level";
    dock->showSpreadsheet(eGeneralSpreadsheet, true);
    EXPECT_EQ(dock->dock()->windowTitle(), "General spreadsheet");
}

} // namespace
