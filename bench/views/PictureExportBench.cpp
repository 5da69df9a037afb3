// Off-screen pictures and the scene export of a 500-board project on GL3+ under Xvfb: the
// 2,000 x 1,500 report picture of the project's assembly against the same scene drawn once
// into a bare render texture of that size and read back, and the three scene files with
// their sizes.
#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Engine/SceneExport.h"
#include "Project.h"
#include "Views/OgreView.h"
#include "Views/ViewLayout.h"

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
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using render::Object;

constexpr int kBoards = 500;
constexpr int kColumns = 25;

// The engine, 500 cabinet panels in rows, and a four-view layout looking at them.
class Project500
{
public:
    Project500()
    {
        mSession.start(mDir.path() + "/ogre.log");
        engine()->createScene(engine()->mSceneManager);
        engine()->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        mProject = std::make_unique<render::Project>();
        mAssembly = std::make_unique<render::Assembly>(mProject.get());
        mAssembly->set({kColumns * 620.0f, 600.0f, (kBoards / kColumns) * 40.0f});
        mAssembly->update(Object::AllPending);
        for (int i = 0; i < kBoards; ++i) {
            auto board = std::make_unique<render::Board>(mAssembly.get());
            board->set({600, 560, 18});
            board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
            board->setPosition(static_cast<float>(i % kColumns) * 620.0f, 0, static_cast<float>(i / kColumns) * 40.0f);
            board->update(Object::AllPending);
            mNames[board->getId()] = "Panel " + std::to_string(i);
            mBoards.push_back(std::move(board));
        }
        mLayout = std::make_unique<render::ViewLayout>(nullptr, false);
        mLayout->initialize();
        mLayout->resize(800, 600);
        mLayout->show();
        if (!QTest::qWaitForWindowExposed(mLayout.get()))
            qFatal("the views never showed");
        mLayout->setViewMode(mAssembly.get());
        // The first frames build the shaders of every material.
        for (int frame = 0; frame < 2; ++frame)
            mLayout->updateAllViews();
    }

    ~Project500()
    {
        mLayout.reset();
        mBoards.clear();
        mAssembly.reset();
        mProject.reset();
        mSession.stop();
    }

    render::OgreEngine* engine() const { return mSession.engine(); }
    render::Assembly* assembly() const { return mAssembly.get(); }
    render::OgreView* view() const { return static_cast<render::OgreView*>(mLayout->views()[3]); }
    const render::SceneExport::Names& names() const { return mNames; }

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::Project> mProject;
    std::unique_ptr<render::Assembly> mAssembly;
    std::vector<std::unique_ptr<render::Board>> mBoards;
    render::SceneExport::Names mNames;
    std::unique_ptr<render::ViewLayout> mLayout;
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
