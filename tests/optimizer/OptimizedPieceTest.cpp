/*
 * Tests what a COptimizedPiece takes from its board when it is built and which names it reports
 * afterwards. The face sides are checked from a table of thickness and grain axes, the names from
 * chains of containers linked through their parent pointers. Further tests cover the assembly
 * passed to the constructor and a waste piece, which has no board to ask.
 */
#include "ResultsFixture.h"

#include "Model/CAssembly.h"
#include "optimizer/COptimizedPiece.h"

#include <gtest/gtest.h>

namespace {

// size holds the extents along height, width and depth, in that order. length2D is the extent
// along the grain and width2D the other side of the face. For {18, 300, 500}, thick along the
// height with the grain along the depth, they are 500 and 300; grain along the width swaps them.
struct SidesCase
{
    eDimensionNames thickness;
    eDimensionNames grain;
    geometry::Vec3 size;
    double length2D;
    double width2D;
};

class FaceSides : public ::testing::TestWithParam<SidesCase>
{
};

TEST_P(FaceSides, LengthRunsAlongTheGrain)
{
    const SidesCase& c = GetParam();
    auto board = makeBoard("Side", c.thickness, c.grain, c.size);
    const COptimizedPiece piece(board.get(), nullptr, false);
    EXPECT_DOUBLE_EQ(piece.length2D, c.length2D);
    EXPECT_DOUBLE_EQ(piece.width2D, c.width2D);
}

// The last row has no thickness axis and therefore no face, so both sides are 0 although a grain
// is given.
INSTANTIATE_TEST_SUITE_P(Boards, FaceSides,
                         ::testing::Values(SidesCase{eHeight, eDepth, {18, 300, 500}, 500, 300},
                                           SidesCase{eHeight, eWidth, {18, 300, 500}, 300, 500},
                                           SidesCase{eWidth, eDepth, {600, 18, 400}, 400, 600},
                                           SidesCase{eWidth, eHeight, {600, 18, 400}, 600, 400},
                                           SidesCase{eDepth, eHeight, {600, 400, 18}, 600, 400},
                                           SidesCase{eDepth, eWidth, {600, 400, 18}, 400, 600},
                                           SidesCase{eNoDimension, eWidth, {600, 400, 18}, 0, 0}));

TEST(OptimizedPiece, NewPieceCarriesTheBoardAndItsIdentifier)
{
    CAssembly kitchen;
    kitchen.setModelId(2);
    kitchen.setName("Kitchen");
    // release() gives up ownership and nothing here deletes the board, so it is left to the
    // assembly. The raw pointer is kept for the comparisons below.
    CBoard* board = makeBoard("Side", eHeight, eDepth, {18, 300, 500}).release();
    const int key = kitchen.insertBoard(board, 7);

    const COptimizedPiece piece(board, &kitchen, true);

    EXPECT_EQ(piece.board, board);
    EXPECT_EQ(piece.assembly, &kitchen);
    EXPECT_TRUE(piece.rotated);
    EXPECT_TRUE(piece.isBoard);
    // Construction places nothing: the rectangle stays null and the holes stay empty until they
    // are set separately.
    EXPECT_EQ(piece.rect, QRectF());
    EXPECT_TRUE(piece.holes.empty());
    EXPECT_EQ(piece.surfaceIndex, 0);
    EXPECT_EQ(piece.partNumber, 0u);
    // The identifier combines the assembly's model id, 2, with the key that insertBoard returned.
    EXPECT_EQ(piece.identifier, ItemIdentifier(2, key, eBoardInAssembly));
    EXPECT_EQ(piece.getAssemblyName(), "Kitchen");
}

TEST(OptimizedPiece, AssemblyHandedOverNamesThePiece)
{
    CAssembly kitchen;
    kitchen.setName("Kitchen");
    CAssembly island;
    island.setName("Island");
    CBoard* board = makeBoard("Side", eHeight, eDepth, {18, 300, 500}).release();
    kitchen.insertBoard(board, -1);

    // An assembly passed in wins over the one holding the board; with null, the name comes from
    // the board's own container.
    EXPECT_EQ(COptimizedPiece(board, &island, false).getAssemblyName(), "Island");
    EXPECT_EQ(COptimizedPiece(board, nullptr, false).getAssemblyName(), "Kitchen");
}

TEST(OptimizedPiece, WastePieceHasNoNamesHolesOrIdentifier)
{
    COptimizedPiece waste;
    waste.isBoard = false;
    waste.rect = QRectF(0, 600, 2800, 1400);
    // Has to cope with a piece that has no board and leave the hole list empty.
    waste.updateHoles();

    EXPECT_EQ(waste.getBoardName(), "");
    EXPECT_EQ(waste.getFullBoardName(), "");
    EXPECT_EQ(waste.getAssemblyName(), "");
    EXPECT_EQ(waste.getContainerName(), "");
    EXPECT_TRUE(waste.holes.empty());
    EXPECT_EQ(waste.identifier.type, eInvalidItem);
    EXPECT_TRUE(waste.identifier.ids.empty());
    EXPECT_DOUBLE_EQ(waste.length2D, 0.0);
    EXPECT_DOUBLE_EQ(waste.width2D, 0.0);
    CHole hole;
    COptimizedPiece::Hole projected;
    EXPECT_FALSE(waste.makeHolePiece(hole, 0, projected));
}

struct NamesCase
{
    const char* label;
    // Containers from the outermost down to the board's parent.
    std::vector<std::pair<eElementChangeSource, std::string>> chain;
    // Joins the containers below the assembly, outermost first, and then the board's name. The
    // assembly itself is left out.
    std::string fullName;
    // Name of the nearest assembly above the board, empty when there is none.
    std::string assemblyName;
    // Name of the direct parent, which may be the assembly itself.
    std::string containerName;
};

class BoardNames : public ::testing::TestWithParam<NamesCase>
{
};

TEST_P(BoardNames, NamesComeFromTheContainers)
{
    const NamesCase& c = GetParam();
    // Each container is held by pointer, so the raw parent pointers stay valid when the vector
    // grows. Being declared before the board, the containers also outlive it.
    std::vector<std::unique_ptr<CEntity>> containers;
    IEntity* parent = nullptr;
    for (const auto& link : c.chain) {
        if (link.first == eAssemblyItem)
            containers.push_back(std::make_unique<CAssembly>());
        else
            containers.push_back(std::make_unique<TestContainer>(link.first, link.second, std::vector<int>{1}));
        containers.back()->setName(link.second);
        // Links each container to the one before it. For InHardwareInDrawer, Base has no parent,
        // Top sits in Base, Slide in Top, and the board ends up in Slide.
        containers.back()->setParent(parent);
        parent = containers.back().get();
    }
    auto board = makeBoard("Panel", eHeight, eDepth, {18, 300, 500});
    board->setParent(parent);

    const COptimizedPiece piece(board.get(), nullptr, false);

    EXPECT_EQ(piece.getBoardName(), "Panel");
    EXPECT_EQ(piece.getFullBoardName(), c.fullName);
    EXPECT_EQ(piece.getAssemblyName(), c.assemblyName);
    EXPECT_EQ(piece.getContainerName(), c.containerName);
}

// In InNestedAssembly the nearest assembly is also the direct parent, so Inner is given for both
// names and Outer appears in none.
INSTANTIATE_TEST_SUITE_P(
    Chains, BoardNames,
    ::testing::Values(
        NamesCase{"InAssembly", {{eAssemblyItem, "Base"}}, "Panel", "Base", "Base"},
        NamesCase{"InDoor", {{eAssemblyItem, "Base"}, {eDoorInAssembly, "Left"}}, "Left Panel", "Base", "Left"},
        NamesCase{"InHardwareInDrawer",
                  {{eAssemblyItem, "Base"}, {eDrawerInAssembly, "Top"}, {eHardwareInDrawer, "Slide"}},
                  "Top Slide Panel", "Base", "Slide"},
        NamesCase{"InHardwareInDoor",
                  {{eAssemblyItem, "Base"}, {eDoorInAssembly, "Left"}, {eHardwareInDoor, "Hinge"}},
                  "Left Hinge Panel", "Base", "Hinge"},
        NamesCase{"InHardware", {{eAssemblyItem, "Base"}, {eHardwareInAssembly, "Rail"}}, "Rail Panel", "Base", "Rail"},
        NamesCase{"InNestedAssembly", {{eAssemblyItem, "Outer"}, {eAssemblyItem, "Inner"}}, "Panel", "Inner", "Inner"},
        NamesCase{"Detached", {}, "Panel", "", ""}),
    [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.label); });

} // namespace
