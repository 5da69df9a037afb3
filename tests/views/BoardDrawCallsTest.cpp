// How many draw calls a board costs a frame: one per pass of each material it shows, however
// many pieces (faces, hole walls, side walls, bands) it is built of.
#include "ViewFixture.h"

#include "Engine/SharedSubMesh.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreRenderObjectListener.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using render::Board;

// Counts the objects drawn of one entity, once for each pass.
class DrawCounter : public Ogre::RenderObjectListener
{
public:
    explicit DrawCounter(const Ogre::Entity* entity)
        : mEntity(entity)
    {
    }

    void notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass*, const Ogre::AutoParamDataSource*,
                                  const Ogre::LightList*, bool) override
    {
        // A board's sub-entity is drawn through its stand-in from the shared buffers.
        auto* sub = dynamic_cast<Ogre::SubEntity*>(renderable);
        if (auto* shared = dynamic_cast<render::SharedSubMesh*>(renderable))
            sub = shared->source();
        if (sub && sub->getParent() == mEntity)
            ++calls;
    }

    int calls = 0;

private:
    const Ogre::Entity* mEntity;
};

int passesOf(const std::string& material)
{
    Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName(material);
    if (!found)
        return -1;
    found->load();
    return static_cast<int>(found->getBestTechnique()->getNumPasses());
}

class BoardDrawCalls : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        engine->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        engine->createMaterial("Walnut", render::Material::MT_DEFAULT, Ogre::ColourValue(0.3f, 0.2f, 0.1f), 0);
        showLayout(false, 400, 300);
        layout->setViewMode(assembly.get());
        perspective = view(3);
        ASSERT_EQ(perspective->viewType(), render::View::VT_PERSPECTIVE);
    }

    // The draw calls of the board's shown mesh in one frame of the perspective view.
    int callsInAFrame()
    {
        Ogre::SceneManager* scene = engine->mSceneManager;
        DrawCounter counter(board->entity(Board::DetailedMesh));
        scene->addRenderObjectListener(&counter);
        perspective->requestUpdate();
        perspective->update();
        scene->removeRenderObjectListener(&counter);
        return counter.calls;
    }

    std::string boardMaterial() const { return board->mesh(Board::DetailedMesh)->getSubMesh(0)->getMaterialName(); }

    render::OgreView* perspective = nullptr;
};

TEST_F(BoardDrawCalls, ABoardDrawsOncePerPassOfEachMaterialItShows)
{
    struct Case
    {
        const char* name;
        std::function<void(Board&)> dress;
        // The materials shown; none for the board's own alone.
        std::vector<std::string> materials;
    };
    const std::vector<Case> cases{
        {"faces and side walls", [](Board&) {}, {}},
        {"with a through hole, a blind hole and banded edges",
         [](Board& b) {
             b.addHole({20, 20, 0}, 8, 18, true);
             b.addHole({40, 20, 0}, 8, 6, true);
             for (int e = 0; e < 4; ++e) {
                 float thickness[] = {2.0f};
                 float height[] = {10.0f};
                 b.outline().setEdge(e, render::Edge::eBanding, thickness, 1, height, 1, nullptr, 0, false, false);
             }
         },
         {}},
        {"then face 1 of another material",
         [](Board& b) {
             b.resetTemporaryColorMaterial();
             b.setMaterial("Walnut", {1, 1}, 0, Ogre::Vector2::ZERO);
             b.setMaterial(1, "Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
         },
         {"Walnut", "Oak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.dress(*board);
        board->update(render::Object::AllPending);
        int expected = 0;
        for (const std::string& material : c.materials.empty() ? std::vector<std::string>{boardMaterial()} : c.materials) {
            ASSERT_GT(passesOf(material), 0) << material;
            expected += passesOf(material);
        }
        EXPECT_EQ(callsInAFrame(), expected);
    }
}

} // namespace
