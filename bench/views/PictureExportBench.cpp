// Off-screen pictures and the scene export of a 500-board project on GL3+ under Xvfb: the
// 2,000 x 1,500 report picture of the project's assembly against the same scene drawn once
// into a bare render texture of that size and read back, and the three scene files with
// their sizes.
#include "PanelRowsScene.h"

#include "Engine/SceneExport.h"
#include "Views/OgreView.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QImage>

#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBoards = 500;
constexpr int kColumns = 25;

// 500 oak panels in rows, each with its display name, and a four-view layout looking at them.
class Project500
{
public:
    Project500()
    {
        mScene.engine()->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        mScene.addPanels(kBoards, kColumns, [this](render::Board& board, int index) {
            board.setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
            mNames[board.getId()] = "Panel " + std::to_string(index);
        });
        mScene.layout(800, 600);
    }

    render::OgreEngine* engine() const { return mScene.engine(); }
    render::Assembly* assembly() const { return mScene.assembly(); }
    render::OgreView* view() { return static_cast<render::OgreView*>(mScene.layout(800, 600)->views()[3]); }
    const render::SceneExport::Names& names() const { return mNames; }

private:
    PanelRowsScene mScene;
    render::SceneExport::Names mNames;
};

void BM_ReportPicture2000x1500(benchmark::State& state)
{
    Project500 scene;
    QPixmap picture;
    for (auto _ : state)
        scene.view()->render(picture, scene.assembly(), 1.0f, 1.0f, 1.0f, 2000, 1500, false, false);
    if (picture.width() != 2000 || picture.height() != 1500)
        state.SkipWithError("the picture has the wrong size");
}
BENCHMARK(BM_ReportPicture2000x1500)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The baseline: one frame of the same scene through the view's camera, read back.
void BM_BareTexture2000x1500(benchmark::State& state)
{
    Project500 scene;
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "BareBenchTarget", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 2000, 1500, 0, Ogre::PF_BYTE_RGBA,
        Ogre::TU_RENDERTARGET);
    Ogre::RenderTexture* target = texture->getBuffer()->getRenderTarget();
    Ogre::Viewport* viewport = target->addViewport(scene.view()->getCamera());
    viewport->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    viewport->setOverlaysEnabled(false);
    QImage image(2000, 1500, QImage::Format_RGBA8888);
    const Ogre::PixelBox pixels(2000, 1500, 1, Ogre::PF_BYTE_RGBA, image.bits());
    for (auto _ : state) {
        target->update();
        target->copyContentsToMemory(Ogre::Box(0, 0, 2000, 1500), pixels);
    }
    target->removeAllViewports();
    Ogre::TextureManager::getSingleton().remove(texture);
}
BENCHMARK(BM_BareTexture2000x1500)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_SceneExport(benchmark::State& state)
{
    Project500 scene;
    QTemporaryDir folder;
    Ogre::SceneManager& manager = *scene.engine()->mSceneManager;
    for (auto _ : state) {
        render::SceneExport exported(manager, *scene.view()->getCamera(), scene.names());
        if (!exported.writeInto(folder.path()))
            state.SkipWithError("nothing was written");
    }
    for (const char* file : {"out.mesh", "out.material", "out.cfg"})
        state.counters[std::string(file) + "_kB"] = static_cast<double>(QFileInfo(folder.path() + "/" + file).size()) / 1024.0;
}
BENCHMARK(BM_SceneExport)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
