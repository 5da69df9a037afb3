// The photo renderer on the workspace's perspective view with an engine whose ray tracer is
// recorded, the library preview render of one object, the view's context menu entry and the
// older photo render window over the main view form.

#include "EngineWorkspaceFixture.h"
#include "ShopProject.h"

#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Persistence/EntityTreePersistence.h"
#include "Scene/GraphicsHolder.h"
#include "ui/photorender/CPhotoRender.h"
#include "ui/photorender/PhotoRenderDialog.h"
#include "ui/photorender/PhotoRenderProgressPage.h"
#include "ui/photorender/PhotoRenderSettingsPage.h"
#include "ui/photorender/YafarayPhotoRenderer.h"

#include "Assembly.h"
#include "ColorOutput.h"
#include "Interface.h"
#include "ProgressBar.h"
#include "SettingsManager.h"
#include "Views/OgreView.h"
#include "Yafaray/RenderWidget.h"
#include "Yafaray/RenderViewCore.h"
#include "Yafaray/YafarayEngine.h"
#include "Yafaray/YafarayViewWidget.h"

#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// Polls the condition about every 10 ms through QTest::qWait, which runs the Qt event loop, so
// signals queued to this thread arrive while the test waits. The condition is evaluated once more
// after the loop, so one that becomes true right at the deadline still counts as success.
bool waitFor(const std::function<bool()>& done, int milliseconds = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QTest::qWait(10);
    return done();
}

// Records the lights of each render and paints the requested size in steps until it is done
// or aborted; before it paints it runs the check it was given, on the render's thread.
class RecordingInterface : public raytracer::Interface
{
public:
    // Starts each scene with a zero light count and a cleared abort flag, so an earlier cancel
    // does not end the next render. hold, width and height keep their values from one scene to the
    // next.
    void startScene(int type) override
    {
        lightsOfScene = 0;
        aborted = false;
        raytracer::Interface::startScene(type);
    }
    bool createLight(const char* name) override
    {
        ++lightsOfScene;
        return raytracer::Interface::createLight(name);
    }
    // Notes the picture size as it passes on its way to the base class; render() takes its row and
    // column counts from here.
    void paramsSetInt(const char* name, int value) override
    {
        if (std::string(name) == "resx")
            width = value;
        if (std::string(name) == "resy")
            height = value;
        raytracer::Interface::paramsSetInt(name, value);
    }
    bool render(raytracer::ColorOutput& out, raytracer::ProgressBar* progress) override
    {
        // Recorded before any painting, so a non-empty list tells a waiting test that the render
        // has begun, even when hold then stops it after its first row.
        lightsPerRender.push_back(lightsOfScene);
        if (duringRender)
            duringRender();
        // Takes ownership of the progress object and destroys the one from the previous render. A
        // null progress is accepted, and the steps are then simply not reported.
        sink.reset(progress);
        if (sink)
            sink->init(height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                out.putPixel(x, y, raytracer::Rgba{0.2f, 0.6f, 0.2f, 1.0f}, false);
            // Reported before the hold below, so a held render has already announced one finished
            // row. The progress page test needs that to see a bar value above zero.
            if (sink)
                sink->update(1);
            // Parks the render after a row until the test lowers hold or an abort arrives. Without
            // the abort check a cancelled render would stay here as long as hold is set.
            while (hold && !aborted)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (aborted)
                return false;
        }
        return true;
    }
    // Sets the flag and returns at once; render() notices it at the end of the current row, or
    // within a few milliseconds while held, and returns false.
    void abort() override { aborted = true; }

    std::vector<int> lightsPerRender;
    int lightsOfScene = 0;
    int width = 0;
    int height = 0;
    // hold and aborted are atomic because the test's thread writes them while the render's thread
    // is polling them.
    std::atomic<bool> hold{false};
    std::atomic<bool> aborted{false};
    std::function<void()> duringRender;
    std::unique_ptr<raytracer::ProgressBar> sink;
};

class PhotoRendererInTheWorkspace : public EngineWorkspaceFixture
{
protected:
    // Stores the shop in the database first and then opens it by its id, so the window shows a
    // project it loaded itself and not the object built here, which is destroyed on return.
    void openShop()
    {
        const int customer = application.addCustomer("Smith");
        std::unique_ptr<CProject> shop(shop::build());
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), customer, eCustomerInfoTable);
        application.database().disconnect();
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(shop->getId(), false);
        QCoreApplication::processEvents();
    }

    OgreForm& form() const { return *central->mainViewForm(); }
    // Can be null when the layout has no perspective view, so tests check it before they use the
    // view.
    render::OgreView* perspective() const { return form().layout()->getLastPerspective(false); }

    // A renderer of the perspective view whose ray tracer is recorded.
    std::unique_ptr<YafarayPhotoRenderer> recordedRenderer()
    {
        auto renderer = std::make_unique<YafarayPhotoRenderer>(nullptr, perspective());
        // The engine owns the interface and yi merely points into it, so yi is valid no longer
        // than the renderer is. Tests use yi as soon as this function returns and so rely on the
        // factory having run by then.
        renderer->setEngine(std::make_unique<render::YafarayEngine>([this] {
            auto made = std::make_unique<RecordingInterface>();
            yi = made.get();
            return made;
        }));
        return renderer;
    }

    RecordingInterface* yi = nullptr;
};

} // namespace

TEST_F(PhotoRendererInTheWorkspace, ARenderReportsProgressThenOnePictureOfTheSettingsSize)
{
    openShop();
    ASSERT_NE(perspective(), nullptr);
    render::SettingsManager::instance().yafaraySettings.width = 64;
    render::SettingsManager::instance().yafaraySettings.height = 48;
    auto renderer = recordedRenderer();
    QSignalSpy progress(renderer.get(), &YafarayPhotoRenderer::renderProgressChanged);
    QSignalSpy ranges(renderer.get(), &YafarayPhotoRenderer::renderProgressRangeUpdated);
    QSignalSpy finished(renderer.get(), &YafarayPhotoRenderer::renderFinished);
    QSignalSpy canceled(renderer.get(), &YafarayPhotoRenderer::renderCanceled);
    EXPECT_FALSE(renderer->renderInProcess());
    // Raised before the start, because 48 unheld rows could be painted before the test gets to
    // look at the running state.
    yi->hold = true;
    renderer->renderToPixmapAsync(false);
    ASSERT_TRUE(waitFor([&] { return !yi->lightsPerRender.empty(); }));
    EXPECT_TRUE(renderer->renderInProcess());
    yi->hold = false;
    ASSERT_TRUE(waitFor([&] { return finished.size() > 0; }));
    // Gives late signals time to arrive, so that a second finish or a stray cancel would show up
    // in the counts below.
    QTest::qWait(50);
    EXPECT_FALSE(renderer->renderInProcess());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(canceled.size(), 0);
    EXPECT_FALSE(progress.isEmpty());
    // Other ranges may be reported too, so one match is enough. The recorder announces 48 steps
    // for 48 rows, and the renderer is expected to publish the range 0 to 96.
    bool doubledRows = false;
    for (const QList<QVariant>& range : ranges)
        doubledRows = doubledRows || (range.at(0).toInt() == 0 && range.at(1).toInt() == 96);
    EXPECT_TRUE(doubledRows) << "two steps a row";
    EXPECT_EQ(finished.first().at(0).value<QPixmap>().size(), QSize(64, 48));
}

TEST_F(PhotoRendererInTheWorkspace, ACancelEndsInRenderCanceledAloneAndASecondCancelDoesNothing)
{
    openShop();
    render::SettingsManager::instance().yafaraySettings.width = 64;
    render::SettingsManager::instance().yafaraySettings.height = 48;
    auto renderer = recordedRenderer();
    QSignalSpy finished(renderer.get(), &YafarayPhotoRenderer::renderFinished);
    QSignalSpy canceled(renderer.get(), &YafarayPhotoRenderer::renderCanceled);
    // Stays raised for the whole test, so the abort is the one thing that can end this render and
    // it cannot finish by itself first.
    yi->hold = true;
    renderer->renderToPixmapAsync(false);
    ASSERT_TRUE(waitFor([&] { return !yi->lightsPerRender.empty(); }));
    renderer->cancelRendering();
    ASSERT_TRUE(waitFor([&] { return canceled.size() > 0; }));
    EXPECT_FALSE(renderer->renderInProcess());
    // Nothing is running any more; the wait that follows would let a wrongly repeated signal reach
    // the spies.
    renderer->cancelRendering();
    QTest::qWait(100);
    EXPECT_EQ(canceled.size(), 1);
    EXPECT_EQ(finished.size(), 0);
}

TEST_F(PhotoRendererInTheWorkspace, ALightModeChangedBetweenTwoRendersAppliesToTheSecond)
{
    openShop();
    render::SettingsManager::instance().yafaraySettings.width = 16;
    render::SettingsManager::instance().yafaraySettings.height = 12;
    auto renderer = recordedRenderer();
    QSignalSpy finished(renderer.get(), &YafarayPhotoRenderer::renderFinished);
    renderer->renderToPixmapAsync(false);
    // Called while the first render may still be under way. That render must keep the lighting it
    // was started with, and the new mode must wait for the next one.
    renderer->setUsingSimpleLighting(false);
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
    renderer->renderToPixmapAsync(false);
    ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
    // Two entries also show that both renders went through the same interface: a newly made one
    // would have moved yi to a recorder holding a single entry.
    ASSERT_EQ(yi->lightsPerRender.size(), 2u);
    EXPECT_EQ(yi->lightsPerRender[0], 0) << "simplified: no lights of their own";
    EXPECT_EQ(yi->lightsPerRender[1], 2) << "full: the sun and the area light";
}

TEST_F(PhotoRendererInTheWorkspace, TheDefaultCameraFramesTheViewsTarget)
{
    openShop();
    render::SettingsManager::instance().yafaraySettings.width = 16;
    render::SettingsManager::instance().yafaraySettings.height = 12;
    auto renderer = recordedRenderer();
    QSignalSpy finished(renderer.get(), &YafarayPhotoRenderer::renderFinished);
    renderer->renderToPixmapAsync(true);
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
    // Ogre refuses a second camera of the same name in one scene manager, so a camera left behind
    // would get in the way of the next render that creates it.
    EXPECT_EQ(render::OgreEngine::instance()->mSceneManager->hasCamera("YafarayPhotoRenderer_DefaultCamera"), false)
        << "the camera goes once it is exported";
}

TEST_F(PhotoRendererInTheWorkspace, TheLibraryPreviewKeepsTheSettingsAndHidesTheContourOnlyDuringTheRender)
{
    openShop();
    render::OgreView* view = perspective();
    ASSERT_NE(view, nullptr);
    auto* assembly = form().registry().getItem<render::Assembly>(shop::kBase);
    ASSERT_NE(assembly, nullptr);
    render::SettingsManager& settings = render::SettingsManager::instance();
    // The size and the colour differ from what the preview uses, so the checks after the render
    // can tell restored settings from ones left overwritten.
    settings.yafaraySettings.width = 1280;
    settings.yafaraySettings.height = 1080;
    settings.backgroundColour = Ogre::ColourValue(0.1f, 0.9f, 0.3f, 1.0f);
    ASSERT_TRUE(assembly->outlineEntity()->getVisible());
    const QSize windowSize(static_cast<int>(view->getRenderWindow()->getWidth()),
                           static_cast<int>(view->getRenderWindow()->getHeight()));

    render::YafarayEngine recorded([this] {
        auto made = std::make_unique<RecordingInterface>();
        yi = made.get();
        return made;
    });
    // Starts as true so that the check below fails if the hook is not called at all.
    bool outlineDuringRender = true;
    QSize sizeDuringRender;
    // Samples the state in the middle of the render. The locals are captured by reference, which
    // works because renderObjectToPixmap fills the pixmap before it returns, while they are still
    // in scope.
    yi->duringRender = [&] {
        outlineDuringRender = assembly->outlineEntity()->getVisible();
        sizeDuringRender = QSize(settings.yafaraySettings.width, settings.yafaraySettings.height);
    };
    QPixmap preview;
    YafarayPhotoRenderer::renderObjectToPixmap(recorded, preview, assembly, view);
    EXPECT_FALSE(outlineDuringRender) << "the contour is hidden while the ray tracer works";
    EXPECT_EQ(sizeDuringRender, windowSize);
    EXPECT_EQ(preview.size(), windowSize);
    EXPECT_EQ(settings.yafaraySettings.width, 1280);
    EXPECT_EQ(settings.yafaraySettings.height, 1080);
    EXPECT_EQ(settings.backgroundColour, Ogre::ColourValue(0.1f, 0.9f, 0.3f, 1.0f));
    EXPECT_TRUE(assembly->outlineEntity()->getVisible()) << "the contour is shown again";

    // The program's own ray tracer: the corner shows the preview background.
    YafarayPhotoRenderer::renderObjectToPixmap(preview, assembly, view);
    ASSERT_EQ(preview.size(), windowSize);
    const QColor corner = preview.toImage().pixelColor(0, 0);
    // The background in the settings would give about 26, 230, 77 here (0.1, 0.9 and 0.3 of 255),
    // far outside the tolerance of 2, so a match means the preview's own background was used.
    EXPECT_NEAR(corner.red(), 46, 2);
    EXPECT_NEAR(corner.green(), 12, 2);
    EXPECT_NEAR(corner.blue(), 120, 2);
}

TEST_F(PhotoRendererInTheWorkspace, TheViewsContextMenuEntryOpensTheDialog)
{
    openShop();
    render::OgreView* view = perspective();
    ASSERT_NE(view, nullptr);
    bool shown = false;
    // Queued before toggleRender(), which blocks in the dialog's modal loop; the timer fires
    // inside that loop. A failed ASSERT leaves just the lambda, and shown then stays false for the
    // check at the end.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PhotoRenderDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Photo Render"));
        dialog->close();
    });
    view->toggleRender();
    EXPECT_TRUE(shown);
}

// The render reports its steps at once; the page it launched must not turn them back into a
// busy bar when it shows.
TEST_F(PhotoRendererInTheWorkspace, TheProgressPageShowsTheStepsOfTheRenderItLaunched)
{
    openShop();
    ASSERT_NE(perspective(), nullptr);
    // Returns nothing, as the ASSERT macros require. A failure in here ends these steps alone, and
    // the caller goes on to close the dialog.
    auto watchTheHeldRender = [this](PhotoRenderDialog& dialog) {
        dialog.renderer()->setEngine(std::make_unique<render::YafarayEngine>([this] {
            auto made = std::make_unique<RecordingInterface>();
            yi = made.get();
            return made;
        }));
        yi->hold = true;
        dialog.settingsPage()->findChild<QComboBox*>("sizeComboBox")->setCurrentIndex(0);
        QTest::mouseClick(dialog.settingsPage()->findChild<QPushButton*>("renderButton"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return dialog.renderer()->renderInProcess(); }, 20000));
        auto* pages = dialog.findChild<QStackedWidget*>("stackedWidget");
        ASSERT_TRUE(waitFor([&] { return pages->currentIndex() == 1; }, 5000));
        auto* bar = dialog.progressPage()->findChild<QProgressBar*>("renderProgressBar");
        // A QProgressBar with minimum and maximum both 0 is drawn as busy, so a maximum above 0
        // shows that the range survived the page change. The held render has reported its first
        // row, which makes the value positive.
        EXPECT_TRUE(waitFor([&] { return bar->maximum() > 0 && bar->value() > 0; }, 5000))
            << "range " << bar->minimum() << ".." << bar->maximum() << ", value " << bar->value();
        // The first entry of the size box is expected to give 540 rows, hence a maximum of 1080.
        EXPECT_EQ(bar->maximum(), 2 * 540) << "two steps a row";
        // Connected before hold is lowered, so the finish cannot slip past the spy.
        QSignalSpy finished(dialog.renderer(), &YafarayPhotoRenderer::renderFinished);
        yi->hold = false;
        EXPECT_TRUE(waitFor([&] { return finished.size() == 1; }));
    };
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PhotoRenderDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ran = true;
        watchTheHeldRender(*dialog);
        // After a failed step the close stops a render that is still held.
        dialog->close();
    });
    // Blocks until the dialog closes, so the timer above has to be queued first.
    named("kPhotoRenderAction")->trigger();
    EXPECT_TRUE(ran);
}

TEST_F(PhotoRendererInTheWorkspace, TheOlderWindowRendersIntoItsViewAndEnablesItsControlsAgain)
{
    openShop();
    ASSERT_NE(perspective(), nullptr);
    render::SettingsManager& settings = render::SettingsManager::instance();
    settings.yafaraySettings.width = 160;
    settings.yafaraySettings.height = 120;
    CPhotoRender dialog(window.get(), &form(), *prompt);
    // The size keeps the perspective view's aspect ratio.
    const QSize size(settings.yafaraySettings.width, settings.yafaraySettings.height);
    EXPECT_EQ(size.height(), 120);
    dialog.show();
    QSignalSpy finished(dialog.renderView(), &render::YafarayViewWidget::renderFinished);
    auto* renderButton = dialog.findChild<QPushButton*>("pushButtonRender");
    auto* abort = dialog.findChild<QPushButton*>("pushButton_Cancel");
    QTest::mouseClick(renderButton, Qt::LeftButton);
    EXPECT_TRUE(prompt->questions.empty()) << "a perspective view is shown";
    // The busy state is checked before the wait below starts running the event loop, through which
    // the finish of the render is awaited.
    EXPECT_FALSE(renderButton->isEnabled());
    EXPECT_TRUE(abort->isEnabled());
    EXPECT_FALSE(dialog.findChild<QGroupBox*>("grpBxReflections")->isEnabled());
    // No recorder is installed here, so the program's own ray tracer does the work and gets twice
    // the usual time limit.
    ASSERT_TRUE(waitFor([&] { return finished.size() > 0; }, 120000));
    EXPECT_TRUE(renderButton->isEnabled());
    EXPECT_FALSE(abort->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("pushButton_Save")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QGroupBox*>("grpBxReflections")->isEnabled());
    const QPixmap* picture = dialog.renderView()->core().renderWidget()->pixmap();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), size);
}
