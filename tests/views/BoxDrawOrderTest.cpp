// The order the engine draws the see-through walls of assemblies' boxes in. Boxes at one depth
// from the camera (a nested box shares its container's node; boxes side by side can lie at one
// distance from it) would be ordered by where their passes lie in memory, which differs from run
// to run, and so would the shades where a selected box overlaps another. Containers draw first,
// a selected box after the unselected ones of its depth, and every plane after every wall.

#include "ViewFixture.h"

#include <OgreEntity.h>
#include <OgreRenderObjectListener.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include <QPixmap>

#include <map>
#include <string>
#include <vector>

namespace {

// The boxes' walls and planes in the order drawn: the id of the assembly and whether the pass
// belongs to the plane.
class BoxPasses : public Ogre::RenderObjectListener
{
public:
    struct Drawn
    {
        int id;
        bool plane;
    };

    void notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass*, const Ogre::AutoParamDataSource*,
                                  const Ogre::LightList*, bool) override
    {
        auto* sub = dynamic_cast<Ogre::SubEntity*>(renderable);
        if (!sub)
            return;
        const std::string& name = sub->getParent()->getName();
        // A box is "Assembly_<id>_0": its walls first, its plane second.
        const std::string prefix = "Assembly_";
        if (name.rfind(prefix, 0) != 0 || name.compare(name.size() - 2, 2, "_0") != 0)
            return;
        const int id = std::stoi(name.substr(prefix.size(), name.size() - prefix.size() - 2));
        drawn.push_back({id, sub != sub->getParent()->getSubEntity(0)});
    }

    std::vector<Drawn> drawn;
};

class BoxDrawOrder : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Nested at its container's corner, so at its node's depth.
        inner = std::make_unique<render::Assembly>(assembly.get());
        inner->set({50, 40, 30});
        inner->update(render::Object::AllPending);
        showLayout(false);
    }

    void TearDown() override
    {
        inner.reset();
        ViewTest::TearDown();
    }

    std::vector<BoxPasses::Drawn> drawnBoxes()
    {
        BoxPasses passes;
        Ogre::SceneManager* scene = view(0)->sceneManager();
        scene->addRenderObjectListener(&passes);
        QPixmap pixmap;
        view(0)->render(pixmap);
        scene->removeRenderObjectListener(&passes);
        return passes.drawn;
    }

    std::unique_ptr<render::Assembly> inner;
};

TEST_F(BoxDrawOrder, ContainersThenSelectedBoxesOfTheirDepthThenEveryPlane)
{
    struct Row
    {
        const char* selected;
        bool outerSelected;
        bool innerSelected;
    };
    for (const Row& row : {Row{"none", false, false}, Row{"the container", true, false}, Row{"the nested box", false, true},
                           Row{"both", true, true}}) {
        SCOPED_TRACE(std::string("selected: ") + row.selected);
        assembly->select(row.outerSelected, Ogre::ColourValue::Red);
        inner->select(row.innerSelected, Ogre::ColourValue::Red);
        const std::map<int, int> rank{{assembly->getId(), row.outerSelected ? 1 : 0},
                                      {inner->getId(), 2 + (row.innerSelected ? 1 : 0)}};
        const std::vector<BoxPasses::Drawn> drawn = drawnBoxes();
        ASSERT_FALSE(drawn.empty());
        int last = -1;
        bool planes = false;
        int walls = 0;
        for (const BoxPasses::Drawn& pass : drawn) {
            if (pass.plane) {
                planes = true;
                continue;
            }
            ++walls;
            EXPECT_FALSE(planes) << "a wall of box " << pass.id << " drawn after a plane";
            ASSERT_EQ(rank.count(pass.id), 1u) << pass.id;
            EXPECT_GE(rank.at(pass.id), last) << "box " << pass.id << " drawn after a box that should follow it";
            last = rank.at(pass.id);
        }
        // Two passes a box: its back faces, then its front faces.
        EXPECT_EQ(walls, 4);
    }
}

} // namespace
