// One pointer move of the dimension tool over an assembly of 500 cabinet panels on GL3+ under
// Xvfb: the objects under the ray in both passes (up to 100 hits each) and the outlines of every
// hit searched for a point and then for an edge, with the pointer over the middle of a stack of
// 20 panels seen from above, where no hit offers a target, so that every hit is searched.
#include "PanelRowsScene.h"
#include "SharedScene.h"

#include "DimensioningUtils.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>


#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBoards = 500;
constexpr int kColumns = 25;
constexpr int kViewSize = 400;
constexpr int kMaximumHits = 100;

class Scene
{
public:
    Scene()
    {
        mScene.addPanels(kBoards, kColumns, [](render::Board&, int) {});
        render::ViewLayout* layout = mScene.layout(2 * kViewSize, 2 * kViewSize);
        mTop = static_cast<render::OgreView*>(layout->views()[2]);
        mTop->setView(render::View::VT_TOP, false);
        mTop->update();
        // Over the middle of the first column's panels, away from their edges.
        const render::Board& panel = *mScene.boards().front();
        const Ogre::Vector3 middle = const_cast<render::Board&>(panel).getSceneNode()->_getWorldAABB().getCenter();
        const Ogre::Camera* camera = mTop->getCamera();
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * middle);
        mRay = camera->getCameraToViewportRay((ndc.x + 1) / 2, (1 - ndc.y) / 2);
    }

    render::OgreView* view() const { return mTop; }
    const Ogre::Ray& ray() const { return mRay; }

private:
    PanelRowsScene mScene;
    render::OgreView* mTop = nullptr;
    Ogre::Ray mRay;
};

Scene& scene()
{
    return sharedScene<Scene>();
}

// The hits searched for a point, then for an edge, as one pointer move does.
int hoverOnce(render::OgreView* view, const Ogre::Ray& ray)
{
    namespace Utils = render::DimensioningUtils;
    int searched = 0;
    for (const render::InternalSelectionMode mode : {render::ISM_DISTANCE, render::ISM_SIZE}) {
        const bool pointMode = mode == render::ISM_DISTANCE;
        for (const Utils::DetectedItem& hit :
             Utils::detectObjects(ray, render::OgreEngine::OT_ASSEMBLY, pointMode, kMaximumHits)) {
            ++searched;
            render::DimensionItem item;
            unsigned picked = 0;
            render::DimensionHoveringData hover;
            if (Utils::detectSubObject(view, hit.object, mode, hit.isOwnerKind, item, picked, hit.point, hover))
                return searched;
        }
    }
    return searched;
}

void BM_HoverDetectionOverFiveHundredPanels(benchmark::State& state)
{
    render::OgreView* view = scene().view();
    const Ogre::Ray ray = scene().ray();
    int searched = 0;
    for (auto _ : state)
        searched = hoverOnce(view, ray);
    state.counters["hits_searched"] = searched;
}
BENCHMARK(BM_HoverDetectionOverFiveHundredPanels)->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
