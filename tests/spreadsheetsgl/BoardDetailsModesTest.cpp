// The board-details table of the copy-attributes dialog: the source row with its checkable
// attributes, the destination rows that refuse the chosen attributes, select-all, and the
// checked faces handed back.

#include "DetailsFixture.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableWidget.h"

#include "Model/CContouring.h"
#include "Model/CJoinery.h"

#include <QSignalSpy>

using namespace sheets;

namespace {

using Kinds = QList<BDCell::eType>;

class BoardDetailsModes : public DetailsFixture
{
protected:
    // The edge with id 3 carries a tenon and two round holes; the edge with id 1 a round-over.
    // The board stands clear of its assembly's sides, so that a tenon fits on every edge.
    static void dress(CBoard& board)
    {
        board.setCoordinates({100, 100, 100});
        CEdge& source = *board.getEdgeByID(3);
        auto* joinery = new CJoinery;
        joinery->setJoineryType(eJoineryTenon);
        joinery->setDimension({5, 5});
        joinery->setIsVCentered(true);
        joinery->setHeigth(5);
        joinery->setOffset(0);
        joinery->setLenght(100);
        source.setJoinery(joinery);
        const int index = board.getEdgeIndex(&source);
        addFaceHole(board, source, true, index, eRoundHole, 150, 9, 8, 8, 10, "Dowel 1");
        addFaceHole(board, source, true, index, eRoundHole, 200, 9, 8, 8, 10, "Dowel 2");
        auto* contouring = new CContouring;
        contouring->setContouringType(eContouringRoundOver);
        contouring->setDimension({6});
        contouring->setLenght(50);
        board.getEdgeByID(1)->setContouring(contouring);
    }

    void SetUp() override
    {
        DetailsFixture::SetUp();
        openDrilled(&BoardDetailsModes::dress);
        board = drilled();
        board->surfaces().setCurrentId(-1);
        board->edges().setCurrentId(3);
    }

    void fill(BDTableWidget& table, eElementChangeSource source)
    {
        table.UpdateBoard(board, identifierOf<ItemIdentifier>(*board), source);
    }

    static QStringList names(const BDTableWidget& table)
    {
        QStringList texts;
        for (int r = 0; r < table.model()->rowCount(); ++r)
            texts << table.model()->rowItem(r)->text();
        return texts;
    }

    CBoard* board = nullptr;
};

TEST_F(BoardDetailsModes, TheSourceShowsTheCurrentEdgeWithCheckableAttributes)
{
    BDTableWidget source(nullptr);
    source.init(eBDSource);
    fill(source, eEdge);
    ASSERT_EQ(source.model()->rowCount(), 1);
    BDItem* row = source.model()->rowItem(0);
    EXPECT_EQ(row->id(), 3);
    EXPECT_EQ(source.model()->columnCount(), 8);
    EXPECT_EQ(source.model()->headerData(7, Qt::Horizontal).toString(), "Select All");
    EXPECT_TRUE(row->cell(BDCell::eJoineryCell)->isCheckable());
    EXPECT_TRUE(row->cell(BDCell::eRoundHolesCell)->isCheckable());
    EXPECT_FALSE(row->cell(BDCell::eNonRoundHolesCell)->isCheckable()) << "no non-round holes";
    EXPECT_FALSE(row->cell(BDCell::eContourEdgeCell)->isCheckable());

    std::vector<Kinds> emitted;
    QObject::connect(&source, &BDTableWidget::sourceAttributesChanged, &source,
                     [&emitted](const Kinds& kinds) { emitted.push_back(kinds); });
    row->cell(BDCell::eJoineryCell)->setCheckState(Qt::Checked);
    EXPECT_EQ(row->checkCell()->checkState(), Qt::PartiallyChecked);
    ASSERT_FALSE(emitted.empty());
    EXPECT_EQ(emitted.back(), Kinds({BDCell::eJoineryCell}));

    row->checkCell()->setCheckState(Qt::Checked);
    EXPECT_EQ(row->cell(BDCell::eRoundHolesCell)->checkState(), Qt::Checked);
    EXPECT_EQ(emitted.back(), Kinds({BDCell::eJoineryCell, BDCell::eRoundHolesCell}));
}

TEST_F(BoardDetailsModes, TheDestinationRefusesJoineryOnAProfiledEdgeAndSelectAllSkipsIt)
{
    BDTableWidget destination(nullptr);
    destination.init(eBDDestination);
    destination.onSourceAttributesChanged({BDCell::eJoineryCell});
    fill(destination, eEdge);
    EXPECT_EQ(destination.model()->headerData(7, Qt::Horizontal).toString(), "Apply to");
    ASSERT_EQ(destination.model()->rowCount(), 4) << "the three other edges and select-all";
    EXPECT_EQ(destination.model()->rowItem(3)->type(), BDItem::eSelectAllRow);
    BDItem* profiled = nullptr;
    for (int r = 0; r < 3; ++r) {
        BDItem* row = destination.model()->rowItem(r);
        EXPECT_NE(row->id(), 3);
        if (row->id() == 1)
            profiled = row;
        else
            EXPECT_TRUE(row->isEnabled()) << row->text().toStdString();
    }
    ASSERT_NE(profiled, nullptr);
    EXPECT_FALSE(profiled->isEnabled()) << "an edge with contouring takes no joinery";

    QSignalSpy changed(&destination, &BDTableWidget::destItemsChanged);
    destination.model()->rowItem(3)->checkCell()->setCheckState(Qt::Checked);
    EXPECT_EQ(changed.size(), 2) << "one for each enabled row";
    EXPECT_NE(profiled->checkCell()->checkState(), Qt::Checked);
    QList<CEdge*> expected;
    for (int r = 0; r < 3; ++r) {
        if (destination.model()->rowItem(r)->id() != 1)
            expected << board->getEdgeByID(destination.model()->rowItem(r)->id());
    }
    EXPECT_EQ(destination.getCheckedEdges(), expected) << "in row order";
    EXPECT_EQ(destination.getAttributes(), Kinds({BDCell::eJoineryCell}));
}

TEST_F(BoardDetailsModes, ASurfaceCopyListsTheOtherSurfaceOnly)
{
    board->edges().setCurrentId(-1);
    board->surfaces().setCurrentId(0);
    BDTableWidget destination(eBDDestination, nullptr);
    fill(destination, eSurface);
    EXPECT_EQ(names(destination), QStringList({"Surface1", ""}));
    EXPECT_EQ(destination.model()->rowItem(0)->id(), 1);
    destination.model()->rowItem(0)->checkCell()->setCheckState(Qt::Checked);
    int id = -1;
    EXPECT_EQ(destination.getCheckedSurfaces(), QList<CSurface*>({board->getSurfaceByNumber(1, id)}));
    EXPECT_TRUE(destination.getCheckedEdges().isEmpty());
}

TEST_F(BoardDetailsModes, WithoutAnotherSurfaceThereAreNoRowsAndNoSelectAll)
{
    BDModel rows(eBDDestination);
    rows.filter().setCurrentBoard(board, 0, BDItem::eSurfaceRow);
    EXPECT_EQ(rows.insertSurface(0), nullptr) << "the source itself";
    EXPECT_EQ(rows.insertEdge(3, 0), nullptr) << "edges in a surface copy";
    EXPECT_EQ(rows.insertSelectAll(), nullptr);
    EXPECT_EQ(rows.rowCount(), 0);
}

} // namespace

