// The copy-attributes dialog copying holes, with the 3D engine that the destination table's
// hole check needs, on a board saved to a real database file and read back after the copy.

#include "DetailsFixture.h"

#include "Joinery/CopyAttributesDialog.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableWidget.h"

#include <QPushButton>
#include <QSqlQuery>

namespace {

// The holes are placed before the board is opened, on two different carriers, so that a name free
// on the target edge may still be taken elsewhere on the board. The test then copies through the
// dialog, and follows the names from the model into the database and out again after an undo.
class CopiedHoles : public DetailsFixture
{
protected:
    // The edge with id 3 carries "Hole 1" and "Hole 2", the first surface "Hole 3".
    static void dress(CBoard& board)
    {
        CEdge& source = *board.getEdgeByID(3);
        const int index = board.getEdgeIndex(&source);
        addFaceHole(board, source, true, index, eRoundHole, 100, 9, 8, 8, 10, "Hole 1");
        addFaceHole(board, source, true, index, eRoundHole, 200, 9, 8, 8, 10, "Hole 2");
        addFaceHole(board, *surfaceOf(board, 0), false, 0, eRoundHole, 100, 100, 8, 8, 10, "Hole 3");
    }

    void SetUp() override
    {
        // The base must be set up first; the board, the navigation to it and the current edge all
        // build on it.
        DetailsFixture::SetUp();
        openDrilled(&CopiedHoles::dress);
        board = drilled();
        ItemIdentifier item;
        board->getIdentifier(&item);
        enter(eBoardInAssemblyLevel, item);
        // Clears the current surface and makes edge 3 current, so that the dialog offers the holes
        // of that edge as its source.
        board->surfaces().setCurrentId(-1);
        board->edges().setCurrentId(3);
    }

    // Takes the edge's database id, not its id within the board. A query that fails gives an empty
    // list, just like an edge without holes; the test first reads two names through the same
    // query, so the later empty result has something to stand against.
    static QStringList storedNames(int edgeDatabaseId)
    {
        QSqlQuery query = CDatabaseServiceManager::context()->database().createQuery();
        query.prepare("SELECT hole_hole_name FROM hole WHERE edge_id = ? ORDER BY hole_hole_name");
        query.addBindValue(edgeDatabaseId);
        QStringList names;
        if (query.exec())
            while (query.next())
                names << query.value(0).toString();
        return names;
    }

    CBoard* board = nullptr;
};

TEST_F(CopiedHoles, EveryCopyTakesANameNoHoleNorEarlierCopyHasAndIsStored)
{
    // Edge 1 starts without holes, so what it holds after the copy came from the dialog.
    int targetId = 1;
    CopyAttributesDialog dialog(nullptr);
    dialog.show();
    auto* source = dialog.findChild<BDTableWidget*>(QStringLiteral("sourceTableWidget"));
    // Only the round holes cell of the source is ticked, which limits the copy to the holes.
    source->model()->rowItem(0)->cell(BDCell::eRoundHolesCell)->setCheckState(Qt::Checked);
    // The target is found by row type and id together, because the table can also hold rows that
    // are not edges and an id says nothing about the type.
    BDModel& rows = *dialog.findChild<BDTableWidget*>(QStringLiteral("destinationTableWidget"))->model();
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.rowItem(r)->type() == BDItem::eEdgeRow && rows.rowItem(r)->id() == targetId)
            rows.rowItem(r)->checkCell()->setCheckState(Qt::Checked);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << (prompt->warnings.empty() ? "" : prompt->warnings[0].text.toStdString());

    CEdge& target = *board->getEdgeByID(targetId);
    int id = -1;
    ASSERT_EQ(target.getHoles().size(), 2);
    // "Hole 1" to "Hole 3" are taken on the board, the last by a surface. The first copy gets 4,
    // and the second must also count that new name, or both would be "Hole 4".
    EXPECT_EQ(target.getHoleByNumber(0, id)->getHoleName(), "Hole 4");
    EXPECT_EQ(target.getHoleByNumber(1, id)->getHoleName(), "Hole 5");

    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(storedNames(board->getEdgeByID(targetId)->getId()), QStringList({"Hole 4", "Hole 5"}));
    // Undo changes the model only; the second save has to delete the rows that the first one
    // stored.
    controller->Undo(false);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_TRUE(storedNames(board->getEdgeByID(targetId)->getId()).isEmpty());
}

} // namespace
