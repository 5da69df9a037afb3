// The ends of a stored dimension line found again on the render board when the line is
// inserted: by the vertex numbers the picking gives, a slanted board's box corners included;
// the board's position added unless the drawing is the board's; an end that cannot be found
// keeps the point it came with.

#include "RenderBoardFixture.h"

#include "DimensioningUtils.h"
#include "Views/DimensioningCoordinator.h"

namespace {

using render::DimensionItem;
namespace DimensioningUtils = render::DimensioningUtils;

const Ogre::Vector3 kGivenStart(-1, -2, -3);
const Ogre::Vector3 kGivenEnd(-4, -5, -6);

class StoredEnds : public RenderBoard
{
protected:
    // The line between two vertices of the board, as the form inserts it.
    DimensionItem insert(int startVertex, int endVertex, bool boardLevel, int kind = DimensionItem::EK_VERTEX,
                         render::Hole* hole = nullptr)
    {
        DimensionItem item;
        item.points = {kGivenStart, kGivenEnd};
        for (DimensionItem::End& end : item.ends) {
            end.object = board.get();
            end.kind = kind;
            end.hole = hole;
        }
        tool.insertDimension(1, item, startVertex, endVertex, 0, DimensionItem::LO_HORIZONTAL, boardLevel);
        return tool.getItems().back();
    }

    // The point the picking numbers so, in the board's own frame.
    Ogre::Vector3 picked(int vertex) const
    {
        std::vector<Ogre::Vector3> outline;
        DimensioningUtils::ConvertContourToGlobalCoordinates(board.get(), outline);
        return outline.at(static_cast<std::size_t>(vertex));
    }

    render::DimensioningCoordinator tool{nullptr};
};

TEST_F(StoredEnds, ASlantedBoardsBoxCornersComeBackWhereTheyWerePicked)
{
    flatBoard();
    board->slant(0, false, false, false, 10.0f, 0.0f, 0.0f);
    build();
    ASSERT_TRUE(board->isSlanted(true));
    const DimensionItem corners = insert(8, 15, true);
    EXPECT_TRUE(corners.points[0].positionEquals(picked(8))) << corners.points[0];
    EXPECT_TRUE(corners.points[1].positionEquals(picked(15))) << corners.points[1];
    EXPECT_NE(picked(8), picked(15));
    const DimensionItem rings = insert(0, 7, true);
    EXPECT_TRUE(rings.points[0].positionEquals(picked(0)));
    EXPECT_TRUE(rings.points[1].positionEquals(picked(7)));
    EXPECT_NEAR(rings.length, picked(0).distance(picked(7)), 1e-3);
    // Beyond the numbering the given point stays.
    EXPECT_EQ(insert(16, -1, true).points, (std::array<Ogre::Vector3, 2>{kGivenStart, kGivenEnd}));
}

TEST_F(StoredEnds, TheBoardsPositionIsAddedUnlessTheDrawingIsTheBoards)
{
    flatBoard();
    board->setPosition(20, 30, 40);
    build();
    const Ogre::Vector3 position = board->getPosition();
    ASSERT_NE(position, Ogre::Vector3::ZERO);
    const DimensionItem own = insert(1, 6, true);
    EXPECT_TRUE(own.points[0].positionEquals(picked(1)));
    EXPECT_TRUE(own.points[1].positionEquals(picked(6)));
    const DimensionItem inTheAssembly = insert(1, 6, false);
    EXPECT_TRUE(inTheAssembly.points[0].positionEquals(picked(1) + position));
    EXPECT_TRUE(inTheAssembly.points[1].positionEquals(picked(6) + position));
}

TEST_F(StoredEnds, ARoundHolesCentreIsFoundOnItsBoardAndAHoleNotThereKeepsTheGivenPoint)
{
    flatBoard();
    const int id = board->addHole(Ogre::Vector3(30, 20, 0), 8, 5, true);
    build();
    render::Hole* hole = board->getHole(id);
    ASSERT_NE(hole, nullptr);
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(board.get(), -1, id, centre);
    const DimensionItem found = insert(-1, -1, true, DimensionItem::EK_ROUND_HOLE, hole);
    EXPECT_TRUE(found.points[0].positionEquals(centre)) << found.points[0];

    board->removeHole(id);
    const DimensionItem gone = insert(-1, -1, true, DimensionItem::EK_ROUND_HOLE, hole);
    EXPECT_EQ(gone.points[0], kGivenStart);
}

} // namespace
