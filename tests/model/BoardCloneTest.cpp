/*
 * Checks what each way of copying a board carries over: deep and shallow clone, assignment, copy
 * construction and copying a saved state back in place. Most tests copy the realistic board from
 * the fixture and compare either the dumped trees or single ids and links. What matters besides
 * equal values is that a copy refers to its own children and that database ids are kept or reset
 * as asked.
 */
#include "BoardFixture.h"
#include "ModelDump.h"
#include "TestPrinters.h"

#include "Model/EntityGraphOperations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every entity below the board, with the parent each claims.
std::vector<std::pair<IEntity*, IEntity*>> childrenWithParents(CBoard& board)
{
    // Stores the parent next to each child during the walk, so the links can be checked afterwards
    // by entity type.
    std::vector<std::pair<IEntity*, IEntity*>> seen;
    board.forEachChild([&](IEntity& child) {
        seen.emplace_back(&child, child.getParent());
        return true;
    });
    return seen;
}

} // namespace

TEST(BoardClone, DeepCloneGivesAnEqualTreeWithFreshIdsAndItsOwnParents)
{
    RealisticBoard source;
    // The first flag asks for the children, the second for keeping database ids. The clone is a
    // new object the caller has to delete, hence the unique_ptr.
    std::unique_ptr<CBoard> copy(static_cast<CBoard*>(source.board->clone(true, false)));

    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->modelId(), -1);
    // The dump names the root's model id, which a clone leaves unset.
    copy->setModelId(source.board->modelId());
    EXPECT_EQ(ModelDump::of(*copy), ModelDump::of(*source.board));
    EXPECT_EQ(copy->getId(), 0);
    EXPECT_EQ(copy->getTextureId(), 9);
    EXPECT_TRUE(copy->getAuxiliaryData().empty());

    // The fixture's database ids are positive, so a sum of 0 shows that no child kept one.
    int databaseIds = 0;
    copy->forEachChild([&](IEntity& child) {
        databaseIds += child.getId();
        return true;
    });
    EXPECT_EQ(databaseIds, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(copy->getEdgeByIndex(i)->joinery()->getId(), 0);
        // An edge also stores the id of its joinery separately; both have to be reset, or the edge
        // would still name the source's record.
        EXPECT_EQ(copy->getEdgeByIndex(i)->getJoineryId(), 0);
    }

    // Edges, surfaces and points hang under the copy; holes and profiles under their face.
    for (const auto& [child, parent] : childrenWithParents(*copy)) {
        switch (child->getTable()) {
        case eEdgeTable:
        case eSurfaceTable:
        case eControlPointTable: EXPECT_EQ(parent, copy.get()); break;
        case eHoleTable: EXPECT_EQ(parent->getParent(), copy.get()); break;
        default: EXPECT_EQ(parent, nullptr); break;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const CEdge* edge = copy->getEdgeByIndex(i);
        // Start points are matched by model id within the copy. A clone that copied the pointers
        // alone would still be tied to the source's points, which the next check rules out.
        EXPECT_EQ(edge->startPoint(), copy->getControlPointByID(edge->startPoint()->modelId()));
        EXPECT_NE(edge->startPoint(), source.board->getEdgeByIndex(i)->startPoint());
    }
}

TEST(BoardClone, KeepingIdsKeepsEveryDatabaseIdAndShallowCloneHasNoChildren)
{
    RealisticBoard source;
    std::unique_ptr<CBoard> kept(static_cast<CBoard*>(source.board->clone(true, true)));
    EXPECT_EQ(kept->getId(), 40);
    int id = -1;
    // The id argument is filled by the call and not used here. 702 is the hole the fixture puts on
    // the second face.
    EXPECT_EQ(kept->getSurfaceByNumber(1, id)->getHoleByNumber(0, id)->getId(), 702);
    EXPECT_EQ(kept->getEdgeByIndex(2)->getContouringId(), 400);

    // The default arguments give a shallow clone: the name comes along, the material and all
    // children do not.
    std::unique_ptr<CBoard> shallow(static_cast<CBoard*>(source.board->clone()));
    EXPECT_EQ(shallow->edges().size(), 0);
    EXPECT_EQ(shallow->controlPoints().size(), 0);
    EXPECT_EQ(shallow->surfaces().size(), 0);
    EXPECT_EQ(shallow->getTextureId(), 0);
    EXPECT_EQ(shallow->getName(), "Side");
}

// Assignment leaves the target's material, auxiliary data and children as they were but takes over
// parent and model id. The target's four edges are those it was created with, and its point still
// lies at x = 1 and not at the source's 600.
TEST(BoardClone, AssignmentCopiesScalarsParentAndModelIdButNotMaterialOrChildren)
{
    RealisticBoard source;
    CBoard target;
    target.setTextureId(5);
    target.addAuxiliaryData("keep", 1);
    target = *source.board;
    EXPECT_EQ(target.getTextureId(), 5);
    EXPECT_EQ(target.getAuxiliaryData("keep").toInt(), 1);
    EXPECT_EQ(target.getParent(), &source.assembly);
    EXPECT_EQ(target.modelId(), 7);
    EXPECT_EQ(target.edges().size(), 4);
    EXPECT_EQ(target.getControlPointByID(2)->getLocationX(), 1.0);

    // Copy construction differs from assignment to a fresh board: the new board has no edges at
    // all.
    CBoard copied(*source.board);
    EXPECT_EQ(copied.getTextureId(), 0);
    EXPECT_EQ(copied.edges().size(), 0);
}

// Undo in place: the saved clone keeps all ids, the board is then changed, and copying back must
// give the same dump. The restored edges have to hang under the living board and not under the
// saved one.
TEST(BoardClone, CopyFromEntityRestoresASavedStateInPlace)
{
    RealisticBoard source;
    std::unique_ptr<CBoard> saved(static_cast<CBoard*>(source.board->clone(true, true)));
    source.board->setDimensions({30, 30, 30});
    source.board->getEdgeByIndex(0)->setJoinery(nullptr);
    source.board->copyFromEntity(saved.get(), true, true);
    EXPECT_EQ(ModelDump::of(*source.board), ModelDump::of(*saved));
    EXPECT_EQ(source.board->getEdgeByIndex(0)->getParent(), source.board);

    CBoard other;
    other.setId(77);
    // With ids not kept, the target stays 77 while the dimensions and edges are filled from the
    // saved board.
    other.copyFromEntity(saved.get(), false, false);
    EXPECT_EQ(other.getId(), 77);
    EXPECT_EQ(other.getDimensions(), (geometry::Vec3{18, 600, 400}));
    EXPECT_EQ(other.edges().size(), 4);
}

TEST(BoardClone, SlantingDataIsClonedWithTheBoard)
{
    RealisticBoard source;
    auto* slant = new CSlantingData;
    slant->setId(800);
    slant->setVerticalOffset(10);
    // One packed number holds side 3 in its low bits and flags above it; the clone has to bring
    // back both parts.
    slant->setIndexSide(0x503);
    slant->insertNonslantedControlPoint(new CNonslantedControlPoint(0, new CControlPoint(1, 2)));
    source.board->setSlantingData(slant);
    EXPECT_EQ(source.board->getSlantingDataId(), 800);

    std::unique_ptr<CBoard> copy(static_cast<CBoard*>(source.board->clone(true, false)));
    ASSERT_NE(copy->getSlantingData(), nullptr);
    EXPECT_NE(copy->getSlantingData(), slant);
    EXPECT_EQ(copy->getSlantingData()->getId(), 0);
    // The board stores the id of its slanting data as well, so it must drop to 0 together with the
    // id in the data itself.
    EXPECT_EQ(copy->getSlantingDataId(), 0);
    EXPECT_EQ(copy->getSlantingData()->sideIndex(), 3);
    EXPECT_TRUE(copy->getSlantingData()->arc());
    int id = -1;
    EXPECT_EQ(copy->getSlantingData()->getNonslantedControlPointByNumber(0, id)->controlPoint()->getLocationY(), 2);
}
