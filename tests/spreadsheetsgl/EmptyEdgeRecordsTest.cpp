// Edges that hold empty records, as every board-details update leaves them (a None joinery, a
// None profile, a band record without material), stored in the file and loaded back: the
// board-details table shows no attribute for them and the copy of a tenon may go onto them.

#include "DetailsFixture.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableWidget.h"

#include "Model/CContouring.h"
#include "Model/CEdging.h"
#include "Model/CJoinery.h"

#include <QProcess>

namespace {

// These ids find the edges on the board being dressed before the save and again on the board
// loaded from the file, so dress and the tests must agree on them.
constexpr int kBare = 0;
constexpr int kBandOnly = 1;
constexpr int kProfileSetBack = 2;
constexpr int kTenon = 3;

// A default CJoinery, left without a type, stands for a None joinery. Each call makes a new
// object, so no two edges share a record.
CJoinery* noJoinery()
{
    return new CJoinery;
}

CContouring* noProfile()
{
    return new CContouring;
}

class EmptyEdgeRecords : public DetailsFixture
{
protected:
    // Edge ids 0 to 3: bare; a band with empty joinery and profile records; a chamfer set back
    // to None beside an empty joinery record; a tenon beside an empty profile record.
    static void dress(CBoard& board)
    {
        board.setCoordinates({100, 100, 100});
        auto* band = new CEdging;
        band->setMaterialId(1);
        band->setShortensBy(1);
        CEdge& banded = *board.getEdgeByID(kBandOnly);
        banded.setEdging(band);
        banded.setJoinery(noJoinery());
        banded.setContouring(noProfile());
        CEdge& setBack = *board.getEdgeByID(kProfileSetBack);
        CContouring* none = noProfile();
        // A None profile may keep the sizes of the chamfer it replaced. The table must still show
        // it as empty, so the type decides and not the dimensions.
        none->setDimension({18, 16.2, 45});
        setBack.setContouring(none);
        setBack.setJoinery(noJoinery());
        // A band record with no material set, unlike the one on edge 1 that has material 1.
        setBack.setEdging(new CEdging);
        auto* tenon = new CJoinery;
        tenon->setJoineryType(eJoineryTenon);
        tenon->setDimension({5, 5});
        tenon->setIsVCentered(true);
        tenon->setHeigth(5);
        tenon->setLenght(100);
        CEdge& jointed = *board.getEdgeByID(kTenon);
        jointed.setJoinery(tenon);
        jointed.setContouring(noProfile());
    }

    void SetUp() override
    {
        DetailsFixture::SetUp();
        openDrilled(&EmptyEdgeRecords::dress);
        // Looked up after openDrilled, which saves and reopens the project; the board that dress
        // worked on is not the one the tests read.
        board = drilled();
        ASSERT_NE(board, nullptr);
        // With no surface current and the tenon's edge current, the selection agrees with the
        // eEdge level that fill passes on.
        board->surfaces().setCurrentId(-1);
        board->edges().setCurrentId(kTenon);
    }

    // Call it last, once the table has its mode and, for a destination, the attribute kinds.
    void fill(BDTableWidget& table) { table.UpdateBoard(board, identifierOf<ItemIdentifier>(*board), eEdge); }

    // Compares the row type as well as the id, since an id alone does not say that a row stands
    // for an edge. Gives nullptr when no row matches, so callers check before use.
    static BDItem* rowOf(const BDTableWidget& table, int edgeId)
    {
        for (int r = 0; r < table.model()->rowCount(); ++r)
            if (table.model()->rowItem(r)->type() == BDItem::eEdgeRow && table.model()->rowItem(r)->id() == edgeId)
                return table.model()->rowItem(r);
        return nullptr;
    }

    // sqlite3 on the file: how many of the board's edges have a stored record of the kind.
    int storedRecords(const QString& kind)
    {
        QProcess sqlite;
        // The kind serves as table name and as column prefix: "joinery" gives JOIN joinery r ON
        // r.joinery_id = e.joinery_id. The inner join leaves out edges without a record, so the
        // bare edge is not counted.
        sqlite.start(QStringLiteral("sqlite3"),
                     {database.path(), QStringLiteral("SELECT COUNT(*) FROM edge e JOIN %1 r ON r.%1_id = e.%1_id "
                                                      "WHERE e.board_id = %2;")
                                           .arg(kind)
                                           .arg(board->getId())});
        sqlite.waitForFinished();
        // If sqlite3 cannot run or the query fails, the output is empty and toInt gives 0, so the
        // expected count of 3 fails instead of passing unnoticed.
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().toInt();
    }

    CBoard* board = nullptr;
};

// Proves the starting point of the other tests: the empty records are really stored and loaded. If
// saving dropped them, the table would show an X merely because there was no record.
TEST_F(EmptyEdgeRecords, TheFileHoldsTheEmptyRecords)
{
    EXPECT_EQ(storedRecords(QStringLiteral("joinery")), 3) << "two empty, one tenon";
    EXPECT_EQ(storedRecords(QStringLiteral("contouring")), 3) << "all three of type None";
    ASSERT_NE(board->getEdgeByID(kBandOnly)->joinery(), nullptr) << "loaded back";
    ASSERT_NE(board->getEdgeByID(kProfileSetBack)->contouring(), nullptr);
}

// The bare edge has no record and the other two have empty ones, and all three must look alike.
// The tenon's text repeats what dress set, including the sizes 5 and 5, the centring and the
// length 100.
TEST_F(EmptyEdgeRecords, TheTableShowsAnXWhereARecordIsEmpty)
{
    BDTableWidget table(eBDReadOnly, nullptr);
    fill(table);
    for (int id : {kBare, kBandOnly, kProfileSetBack}) {
        BDItem* row = rowOf(table, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->cell(BDCell::eJoineryCell)->text(), "X") << id;
        EXPECT_EQ(row->cell(BDCell::eContourEdgeCell)->text(), "X") << id;
    }
    BDItem* tenon = rowOf(table, kTenon);
    ASSERT_NE(tenon, nullptr);
    EXPECT_EQ(tenon->cell(BDCell::eJoineryCell)->text(), "Tenon_5_5_V_Centered_0_100");
    EXPECT_EQ(tenon->cell(BDCell::eContourEdgeCell)->text(), "X");
}

TEST_F(EmptyEdgeRecords, TheSourceOffersOnlyTheTenon)
{
    BDTableWidget source(nullptr);
    source.init(eBDSource);
    fill(source);
    // Edge 1 has a band with a material and still adds no row here; the one row is the tenon's, as
    // its checkable joinery cell shows.
    ASSERT_EQ(source.model()->rowCount(), 1);
    BDItem* row = source.model()->rowItem(0);
    EXPECT_TRUE(row->cell(BDCell::eJoineryCell)->isCheckable());
    EXPECT_FALSE(row->cell(BDCell::eContourEdgeCell)->isCheckable()) << "an empty profile is nothing to copy";
}

// Runs once for a joinery and once for a profile, since an empty record of either kind must not
// block its edge. The tenon's own edge is left out of the check because it is the source.
TEST_F(EmptyEdgeRecords, ACopyOfTheTenonMayGoOntoEveryOtherEdge)
{
    for (const QList<BDCell::eType>& kinds :
         {QList<BDCell::eType>{BDCell::eJoineryCell}, QList<BDCell::eType>{BDCell::eContourEdgeCell}}) {
        BDTableWidget destination(nullptr);
        destination.init(eBDDestination);
        // Stands in for a source table reporting what is checked. It comes before fill, so the
        // rows are built with the kinds already known.
        destination.onSourceAttributesChanged(kinds);
        fill(destination);
        for (int id : {kBare, kBandOnly, kProfileSetBack}) {
            BDItem* row = rowOf(destination, id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_TRUE(row->isEnabled()) << "edge " << id << " with attribute kind " << kinds.front();
        }
    }
}

} // namespace
