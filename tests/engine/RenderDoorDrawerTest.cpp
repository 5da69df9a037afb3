// Doors and drawers drawn from their parameters: the styles of a door front and its boxes, the
// drawer's front and five boards.

#include "RenderBoardFixture.h"

#include "Door.h"
#include "Drawer.h"
#include "MeshBuffers.h"

#include <OgreEntity.h>

namespace {

using render::Door;
using render::Board;
using render::Drawer;

class RenderDoor : public RenderBoard
{
protected:
    void SetUp() override
    {
        RenderBoard::SetUp();
        door = std::make_unique<Door>(assembly.get());
    }

    void TearDown() override
    {
        door.reset();
        RenderBoard::TearDown();
    }

    unsigned boxes(unsigned short sub) const
    {
        const Ogre::SubMesh* s = door->doorMesh()->getSubMesh(sub);
        EXPECT_EQ(s->indexData->indexCount, s->vertexData->vertexCount / 24 * 36);
        return static_cast<unsigned>(s->vertexData->vertexCount / 24);
    }

    std::unique_ptr<Door> door;
    // Interface order: width, thickness, height.
    const Ogre::Vector3 size{400, 20, 600};
};

TEST_F(RenderDoor, TheStyleFollowsTheFrameAndDividerWidths)
{
    struct Row
    {
        const char* name;
        float stile, rail;
        int vertical;
        float verticalWidth;
        int horizontal;
        float horizontalWidth;
        Door::Style style;
    };
    for (const Row& r : {Row{"no frame", 0.0005f, 0, 0, 0, 0, 0, Door::Slab},
                         Row{"frame", 50, 60, 0, 0, 0, 0, Door::Frame},
                         Row{"a divider without width is dropped", 50, 60, 2, 0.0005f, 0, 0, Door::Frame},
                         Row{"vertical", 50, 60, 2, 20, 0, 0, Door::VerticalDividers},
                         Row{"horizontal", 50, 60, 0, 20, 1, 20, Door::HorizontalDividers},
                         Row{"both", 50, 60, 2, 20, 1, 20, Door::BothDividers}}) {
        door->set(size, r.stile, r.rail, r.vertical, r.verticalWidth, r.horizontal, r.horizontalWidth);
        EXPECT_EQ(door->style(), r.style) << r.name;
    }
    door->set(size);
    EXPECT_EQ(door->style(), Door::Slab);
}

TEST_F(RenderDoor, ASlabIsOneBoxWithItsFacesOutward)
{
    door->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    door->set(size);
    door->update(render::Object::AllPending);
    ASSERT_TRUE(door->doorMesh());
    EXPECT_EQ(boxes(0), 1u);
    const Ogre::SubMesh* sub = door->doorMesh()->getSubMesh(0);
    EXPECT_EQ(sub->getMaterialName(), "Oak");
    const std::vector<render::Vertex> v = vertices(sub);
    const std::vector<std::uint32_t> idx = indices(sub);
    const Ogre::Vector3 centre(200, 300, 10);
    for (std::size_t k = 0; k < idx.size(); k += 3) {
        const Ogre::Vector3 face =
            (v[idx[k + 1]].position - v[idx[k]].position).crossProduct(v[idx[k + 2]].position - v[idx[k]].position);
        EXPECT_GT(face.dotProduct(v[idx[k]].normal), 0) << "counter-clockwise seen from outside";
        EXPECT_GT(v[idx[k]].normal.dotProduct(v[idx[k]].position - centre), 0) << "normals point out";
    }
    const Ogre::AxisAlignedBox bounds = door->doorMesh()->getBounds();
    EXPECT_EQ(bounds.getMaximum(), Ogre::Vector3(400, 600, 20)) << "width, height, thickness";
}

TEST_F(RenderDoor, AFrameWithDividersPutsPanelsInEveryCellCentredInTheDepth)
{
    door->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    door->setPanelMaterial("Walnut", 1, 0, Ogre::Vector2::ZERO);
    door->setPanelThickness(8);
    door->set(size, 50, 60, 2, 20, 1, 20);
    door->update(render::Object::AllPending);
    // Stiles, rails, two vertical dividers and a horizontal one in each of three columns.
    EXPECT_EQ(boxes(0), 4u + 2u + 3u);
    EXPECT_EQ(boxes(1), 3u * 2u);
    EXPECT_EQ(door->doorMesh()->getSubMesh(1)->getMaterialName(), "Walnut");
    for (const render::Vertex& p : vertices(door->doorMesh()->getSubMesh(1))) {
        EXPECT_TRUE(std::fabs(p.position.z - 6) < 1e-4f || std::fabs(p.position.z - 14) < 1e-4f) << p.position;
        EXPECT_GE(p.position.x, 50 - 1e-3f);
        EXPECT_LE(p.position.y, 540 + 1e-3f);
    }
}

TEST_F(RenderDoor, WithoutAPanelMaterialEverythingTakesTheFrameMaterial)
{
    door->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    door->set(size, 50, 60);
    door->update(render::Object::AllPending);
    EXPECT_EQ(door->doorMesh()->getNumSubMeshes(), 1u);
    EXPECT_EQ(boxes(0), 5u);
}

TEST_F(RenderDoor, ACustomDoorBuildsNothingAndSelectionColoursTheOthers)
{
    door->set(size, 50, 60);
    door->update(render::Object::AllPending);
    door->select(true, Ogre::ColourValue::Red);
    const Ogre::SubMesh* sub = door->doorMesh()->getSubMesh(0);
    std::vector<std::uint32_t> colours(sub->vertexData->vertexCount);
    sub->vertexData->vertexBufferBinding->getBuffer(1)->readData(0, colours.size() * 4, colours.data());
    EXPECT_EQ(colours, std::vector<std::uint32_t>(colours.size(), render::MeshBuffers::packedColour(Ogre::ColourValue::Red)));
    door->setCustomDoor();
    door->update(render::Object::AllPending);
    EXPECT_EQ(door->doorMesh()->getSubMesh(0)->vertexData->vertexCount, 0u);
    EXPECT_EQ(door->getType(), render::OgreEngine::OT_DOOR);
    EXPECT_EQ(door->getBaseType(), render::OgreEngine::OT_ASSEMBLY);
    EXPECT_EQ(door->getName(), "Door");
}

TEST_F(RenderBoard, ADrawerIsAFrontAndFiveBoardsInTheDrawerMaterial)
{
    Drawer drawer(assembly.get());
    drawer.set({400, 500, 150}); // width, depth, height
    drawer.update(render::Object::AllPending);
    EXPECT_FALSE(drawer.getDoor()->doorMesh()) << "no thickness yet, so not valid";
    drawer.setThickness(12);
    drawer.setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    drawer.setInsideMaterial("Walnut", 1, 0, Ogre::Vector2::ZERO);
    drawer.showTopBoard(false);
    drawer.update(render::Object::AllPending);
    EXPECT_EQ(drawer.getDoor()->getDimensions(), Ogre::Vector3(400, 12, 150)) << "the board thickness as its own";
    EXPECT_EQ(drawer.getDoor()->getMaterial().getName(), "Oak");
    using Part = Drawer::Part;
    EXPECT_EQ(drawer.getBoard(Part::Bottom)->getDimensions(), Ogre::Vector3(376, 488, 12));
    EXPECT_EQ(drawer.getBoard(Part::Left)->getDimensions(), Ogre::Vector3(12, 488, 150));
    EXPECT_EQ(drawer.getBoard(Part::Back)->getDimensions(), Ogre::Vector3(376, 12, 138));
    EXPECT_EQ(drawer.getBoard(Part::Right)->getPosition(), Ogre::Vector3(388, 12, 0));
    for (int part = Part::Bottom; part <= Part::Top; ++part) {
        const Board& board = *drawer.getBoard(static_cast<Part>(part));
        EXPECT_EQ(board.getMaterial().getName(), "Oak") << part;
        EXPECT_TRUE(board.getMaterial(0, false).getName() == "Walnut" || board.getMaterial(1, false).getName() == "Walnut")
            << "the inside face of part " << part;
    }
    EXPECT_TRUE(drawer.getBoard(Part::Top)->isHidden());
    EXPECT_TRUE(drawer.getBoard(Part::Bottom)->isVisible());
    EXPECT_EQ(drawer.getType(), render::OgreEngine::OT_DRAWER);
    EXPECT_EQ(drawer.getName(), "Drawer");
}

} // namespace
