/*
 * Checks the model behind the parts tree: how boards are numbered, how check marks travel between
 * containers and boards, and how a run turns them into optimized marks. Most tests hand the model
 * a tree of nodes built in memory and read it back through its indexes. The last one lets
 * OTVNodeBuilder make the nodes from a project and feeds them to the same model. A
 * QAbstractItemModelTester is attached in both cases and aborts the program when the model breaks
 * the rules of Qt's item models. Column 1 names the object, 2 holds the check mark, 3 the
 * optimized mark and 4 the surface, and the tests use both the numbers and the named constants.
 */
#include "LayoutProjectFixture.h"

#include "optimizer/ui/OTVNodeBuilder.h"
#include "optimizer/ui/OTVTreeItem.h"
#include "optimizer/ui/OTVTreeModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using Node = OTVTreeModel::NodeData;

// The identifier is built from the id alone, with 0 for the parent, so ids must differ within a
// test even between containers. The thickness argument says which dimension is the thin one, and
// the names in the surface column depend on it.
Node board(int id, bool optimized = false, eDimensionNames thickness = eDepth)
{
    Node node;
    node.name = QStringLiteral("Board %1").arg(id);
    node.identifier = ItemIdentifier(0, id, eBoardInAssembly);
    node.dimensions = {700, 500, 18};
    node.thickness = thickness;
    node.optimized = optimized;
    return node;
}

// The children keep the order they are given in, which becomes their row order.
Node container(int id, std::vector<Node> children)
{
    Node node;
    node.name = QStringLiteral("Cabinet %1").arg(id);
    node.identifier = ItemIdentifier(id, eAssemblyItem);
    node.children = std::move(children);
    return node;
}

class PartsTree : public ::testing::Test
{
protected:
    // Walks down from the root one row number at a time, so {0, 1} is the second child of the
    // first top row. Children hang on column 0, so the wanted column is applied only at the end.
    QModelIndex at(std::initializer_list<int> path, int column = 0) const
    {
        QModelIndex index;
        for (int row : path)
            index = model.index(row, 0, index);
        return index.sibling(index.row(), column);
    }
    // A path that leads nowhere has no data and reads as 0, the same number as Qt::Unchecked.
    int checkState(std::initializer_list<int> path) const
    {
        return at(path, OTVTreeModel::kOptimizeColumnIndex).data(Qt::CheckStateRole).toInt();
    }
    QString optimized(std::initializer_list<int> path) const
    {
        return at(path, OTVTreeModel::kOptimizedColumnIndex).data().toString();
    }

    OTVTreeModel model;
    // Declared after the model because it takes the model's address, and so it is also destroyed
    // before it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// In the optimized column the bullet means not optimized, the check mark optimized and the square
// partly optimized. The bullet also stands where a container would have its number.
const QString kBullet(QChar(0x2022));
const QString kCheck(QChar(0x2713));
const QString kSquare(QChar(0x25A0));

TEST_F(PartsTree, BoardsAreNumberedThroughTheTreeAndContainersShowABullet)
{
    // The count goes depth first and skips containers: boards 10 and 11 in the inner cabinet get 1
    // and 2, board 12 after them 3, and board 13 outside gets 4.
    model.setData({container(1, {container(2, {board(10), board(11)}), board(12)}), board(13)});
    EXPECT_EQ(at({0}).data().toString(), kBullet);
    EXPECT_EQ(at({0, 0}).data().toString(), kBullet);
    EXPECT_EQ(at({0, 0, 0}).data().toUInt(), 1u);
    EXPECT_EQ(at({0, 0, 1}).data().toUInt(), 2u);
    EXPECT_EQ(at({0, 1}).data().toUInt(), 3u);
    EXPECT_EQ(at({1}).data().toUInt(), 4u);
    EXPECT_EQ(model.itemOf(at({0}))->getPartNumber(), 0u) << "a container carries no number";
    EXPECT_EQ(at({1}, OTVTreeModel::kObjectColumnIndex).data().toString(), "Board 13 - [700 x 500 x 18]");
    EXPECT_EQ(at({0}, OTVTreeModel::kObjectColumnIndex).data().toString(), "Cabinet 1");
    EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), "Surface\n(click value to edit)");
}

TEST_F(PartsTree, CheckingAContainerReachesEveryRowBelowAndParentsFollow)
{
    model.setData({container(1, {container(2, {board(10), board(11)}), board(12)})});
    model.setData(at({0}, 2), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(checkState({0, 0, 1}), Qt::Unchecked);
    EXPECT_EQ(checkState({0, 1}), Qt::Unchecked);

    model.setData(at({0}, 2), Qt::Checked, Qt::CheckStateRole);
    // One of two boards off makes the inner cabinet partial, and a partial child makes the outer
    // one partial as well.
    model.setData(at({0, 0, 0}, 2), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(checkState({0, 0}), Qt::PartiallyChecked);
    EXPECT_EQ(checkState({0}), Qt::PartiallyChecked);

    std::vector<ItemIdentifier> items;
    model.findItemsToBeOptimized(items);
    // Only boards are listed, in tree order; the partly checked containers are not among them.
    EXPECT_EQ(items, (std::vector<ItemIdentifier>{board(11).identifier, board(12).identifier}));
}

TEST_F(PartsTree, StoredMarksSetTheStartingStates)
{
    // A board stored as optimized starts unchecked with a check mark, an unmarked one starts
    // checked with a bullet. The second cabinet holds one of each and so is partial in both
    // columns.
    model.setData({container(1, {board(10, true), board(11, true)}), container(2, {board(12, true), board(13)}),
                   container(3, {board(14)})});
    EXPECT_EQ(checkState({0, 0}), Qt::Unchecked);
    EXPECT_EQ(optimized({0, 0}), kCheck);
    EXPECT_EQ(optimized({0}), kCheck) << "all its boards are stored as optimized";
    EXPECT_EQ(model.itemOf(at({0}))->getOptimizeState(), Qt::Checked);
    EXPECT_EQ(optimized({1}), kSquare);
    EXPECT_EQ(checkState({1}), Qt::PartiallyChecked);
    EXPECT_EQ(optimized({2, 0}), kBullet);
    EXPECT_EQ(checkState({2, 0}), Qt::Checked);
}

// After a run the boards on a sheet move their Optimize mark into the Optimized column; a checked
// board the run left on no sheet stays checked and unmarked, and its container is only partly
// optimized.
TEST_F(PartsTree, TheTransitionMarksOnlyTheBoardsTheRunPlaced)
{
    struct Row
    {
        const char* name;
        std::set<ItemIdentifier> placed;
        int cabinetChecked;
        QString cabinetOptimized;
        int secondChecked;
        QString secondOptimized;
        std::size_t optimizedItems;
        std::size_t stillToOptimize;
    };
    // In the middle row only board 10 is placed: the cabinet turns partial with a square, board 11
    // stays checked with a bullet, and the counts are one optimized and one still to do.
    const Row rows[] = {
        {"both placed", {board(10).identifier, board(11).identifier}, Qt::Unchecked, kCheck, Qt::Unchecked, kCheck, 2, 0},
        {"the second on no sheet", {board(10).identifier}, Qt::PartiallyChecked, kSquare, Qt::Checked, kBullet, 1, 1},
        {"none placed", {}, Qt::Checked, kBullet, Qt::Checked, kBullet, 0, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Setting the data again clears the marks of the row before, so each row starts with two
        // checked boards.
        model.setData({container(1, {board(10), board(11)})});
        model.transitState(row.placed);
        EXPECT_EQ(model.itemOf(at({0}))->getOptimizeState(), row.cabinetChecked);
        EXPECT_EQ(optimized({0}), row.cabinetOptimized);
        EXPECT_EQ(checkState({0, 1}), row.secondChecked);
        EXPECT_EQ(optimized({0, 1}), row.secondOptimized);
        std::vector<ItemIdentifier> items;
        model.findOptimizedItems(items);
        EXPECT_EQ(items.size(), row.optimizedItems);
        items.clear();
        model.findItemsToBeOptimized(items);
        EXPECT_EQ(items.size(), row.stillToOptimize);
    }
}

TEST_F(PartsTree, TheSurfaceColumnNamesTheFacesByThicknessAndOnlyBoardsEditIt)
{
    // Thickness along the width gives the faces Left and Right, along the height Bottom at index
    // 0. Index 1 then moves the first board from Left to Right.
    model.setData({container(1, {board(10, false, eWidth), board(11, false, eHeight)})});
    const QModelIndex left = at({0, 0}, OTVTreeModel::kSurfaceColumnIndex);
    EXPECT_EQ(left.data().toString(), "Left");
    EXPECT_EQ(at({0, 1}, 4).data().toString(), "Bottom");
    EXPECT_TRUE(model.setData(left, 1, OTVTreeModel::kSurfaceIndexRole));
    EXPECT_EQ(left.data().toString(), "Right");
    EXPECT_EQ(left.data(OTVTreeModel::kSurfaceIndexRole).toInt(), 1);
    EXPECT_TRUE(model.flags(left) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(at({0}, 4)) & Qt::ItemIsEditable);
    // A container has no face to choose: besides lacking the editable flag, its row refuses the
    // value and returns false.
    EXPECT_FALSE(model.setData(at({0}, 4), 1, OTVTreeModel::kSurfaceIndexRole));
    EXPECT_TRUE(model.flags(at({0}, 2)) & Qt::ItemIsUserCheckable);
}

TEST_F(PartsTree, MatchIdentifierFindsTopLevelAndNestedRows)
{
    model.setData({container(1, {container(2, {board(10)})}), board(13)});
    EXPECT_EQ(model.matchIdentifier(board(10).identifier), at({0, 0, 0}));
    EXPECT_EQ(model.matchIdentifier(board(13).identifier), at({1})) << "a board directly in the project";
    // An identifier found nowhere gives an invalid index.
    EXPECT_FALSE(model.matchIdentifier(board(99).identifier).isValid());
}

class PartsTreeOfProject : public LayoutProject
{
};

TEST_F(PartsTreeOfProject, RowsComeFromTheProjectForTheQueuedMaterialsOnly)
{
    CBoard* shelf = addBoard("Shelf", 400, 300);
    CBoard* panel = addBoard("Panel", 80, 80, door);
    CBoard* other = addBoard("Oak rail", 80, 80);
    other->setTextureId(kPly + 1);
    // The mark must be a boolean. The shelf gets the text "true" and is expected to show as not
    // optimized.
    panel->addAuxiliaryData(kOptimizedBoardDataKey, true);
    shelf->addAuxiliaryData(kOptimizedBoardDataKey, QStringLiteral("true"));
    auto* empty = new CAssembly;
    empty->setName("Empty");
    empty->setDimensions({100, 100, 100});
    project->insertAssembly(empty, -1);

    OTVTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setData(OTVNodeBuilder({kPly}).build(*project));
    ASSERT_EQ(model.rowCount(), 1) << "the empty assembly does not show";
    const QModelIndex cabinetRow = model.index(0, 0);
    ASSERT_EQ(model.rowCount(cabinetRow), 2) << "the door, then the shelf; not the oak rail";
    const QModelIndex doorRow = model.index(0, 0, cabinetRow);
    EXPECT_EQ(model.index(0, 1, doorRow).data().toString(), "Panel - [80 x 80 x 18]");
    EXPECT_EQ(model.matchIdentifier(identifierOf(panel)), model.index(0, 0, doorRow))
        << "a board in a door in an assembly";
    EXPECT_EQ(model.index(0, 3, doorRow).data().toString(), kCheck);
    EXPECT_EQ(model.index(1, 3, cabinetRow).data().toString(), kBullet) << "only a boolean true marks a board";

    // When no board has the queued material the result is empty; the cabinet does not stay behind
    // as a bare container.
    EXPECT_TRUE(OTVNodeBuilder({kPly + 5}).build(*project).empty());
}

} // namespace
