// The render views: the picture label, the progress events of their render thread, the shared
// core's render time, zoom and Save As, the embeddable view and the stand-alone window, and the
// engine's render entries that feed them.

#include "EngineFixtures.h"

#include "ColorOutput.h"
#include "Interface.h"
#include "ProgressBar.h"
#include "SettingsManager.h"
#include "Yafaray/GuiUpdateEvent.h"
#include "Yafaray/ProgressUpdateEvent.h"
#include "Yafaray/QtOutput.h"
#include "Yafaray/QtProgress.h"
#include "Yafaray/RenderViewCore.h"
#include "Yafaray/RenderWidget.h"
#include "Yafaray/YafarayEngine.h"
#include "Yafaray/YafarayView.h"
#include "Yafaray/YafarayViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QErrorMessage>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

void processUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

const raytracer::Rgba kRed{0.8f, 0.1f, 0.1f, 1.0f};

// Paints the requested size row by row in red, one progress step per row, flushing each row;
// with holdAfterRows it waits after that many rows until it is aborted. The picture so far is
// what it hands back as the rendered image.
class RowInterface : public raytracer::Interface
{
public:
    bool render(raytracer::ColorOutput& out, raytracer::ProgressBar* progress) override
    {
        sink.reset(progress);
        rows = 0;
        if (sink)
            sink->init(size.height());
        for (int y = 0; y < size.height(); ++y) {
            if (y == holdAfterRows) {
                reachedHold = true;
                while (!aborted)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (aborted)
                return false;
            for (int x = 0; x < size.width(); ++x)
                out.putPixel(x, y, kRed, false);
            out.flushArea(0, y, size.width(), y + 1);
            rows = y + 1;
            if (sink)
                sink->update(1);
        }
        if (sink)
            sink->done();
        out.flush();
        return true;
    }
    void abort() override { aborted = true; }
    void getRenderedImage(raytracer::ColorOutput& out) const override
    {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < size.width(); ++x)
                out.putPixel(x, y, kRed, false);
        out.flush();
    }

    QSize size{8, 6};
    int holdAfterRows = -1;
    std::atomic<bool> aborted{false};
    std::atomic<bool> reachedHold{false};
    std::atomic<int> rows{0};
    std::unique_ptr<raytracer::ProgressBar> sink;
};

// Keeps the progress events posted to it.
class ProgressSink : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() != render::ProgressUpdateEvent::kType)
            return QObject::event(e);
        auto* p = static_cast<render::ProgressUpdateEvent*>(e);
        events.push_back({p->value(), p->minimum(), p->maximum()});
        return true;
    }
    std::vector<std::vector<int>> events;
};

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(RenderWidgetPainting, WithoutAPictureItPaintsBlackWithTheTextInWhite)
{
    render::RenderWidget widget;
    widget.resize(200, 60);
    const QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(199, 59), QColor(Qt::black));
    bool white = false;
    for (int x = 0; x < 200 && !white; ++x)
        for (int y = 20; y < 40 && !white; ++y)
            white = qRed(shot.pixel(x, y)) > 200;
    EXPECT_TRUE(white) << "the centred text";
}

TEST(RenderWidgetPainting, AFullUpdateThenAnAreaUpdateBuildThePicture)
{
    render::RenderWidget widget;
    widget.resize(20, 10);
    QImage alpha(20, 10, QImage::Format_Alpha8);
    alpha.fill(255);
    render::GuiUpdateEvent full(QRect(), filled({20, 10}, Qt::red), true, alpha);
    QCoreApplication::sendEvent(&widget, &full);
    render::GuiUpdateEvent area(QRect(2, 3, 4, 4), filled({4, 4}, Qt::blue), false);
    QCoreApplication::sendEvent(&widget, &area);
    const QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(3, 4), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(6, 7), QColor(Qt::red)) << "the area ends at its rectangle";
    EXPECT_EQ(widget.colorImage().pixelColor(3, 4), QColor(Qt::red)) << "an area update paints only the pixmap";
    widget.finishedRender();
    EXPECT_EQ(widget.pixmap()->toImage().pixelColor(3, 4), QColor(Qt::blue)) << "the label shows the picture";
}

TEST(RenderWidgetSaving, PngKeepsTheAlphaAndJpegDropsIt)
{
    QTemporaryDir dir;
    render::RenderWidget widget;
    QImage alpha(4, 4, QImage::Format_Alpha8);
    alpha.fill(76);
    render::GuiUpdateEvent picture(QRect(), filled({4, 4}, Qt::red), true, alpha);
    QCoreApplication::sendEvent(&widget, &picture);
    struct Case
    {
        const char* name;
        bool withAlpha;
        int alpha;
    };
    for (const Case& c : {Case{"a.png", true, 76}, Case{"b.png", false, 255}, Case{"c.jpg", true, 255}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(widget.saveImage(path, c.withAlpha));
        const QImage read(path);
        ASSERT_EQ(read.size(), QSize(4, 4));
        EXPECT_EQ(qAlpha(read.pixel(1, 1)), c.alpha);
    }
    EXPECT_EQ(QImageReader(dir.filePath("c.jpg")).format(), QByteArray("jpeg"));
    EXPECT_FALSE(widget.saveImage(dir.filePath("missing/d.png"), false)) << "an unwritable name is refused";
}

TEST(QtProgressEvents, InitStartsTheRangeAndUpdatesCountOn)
{
    ProgressSink sink;
    {
        render::QtProgress progress(&sink, 80);
        progress.init(4);
        progress.update(1);
        progress.update(2);
        progress.done();
        progress.init(2);
        progress.update(1);
    }
    QCoreApplication::sendPostedEvents(&sink);
    const std::vector<std::vector<int>> expected{{0, 0, 4}, {1, -1, -1}, {3, -1, -1}, {4, -1, -1},
                                                 {0, 0, 2}, {1, -1, -1}};
    EXPECT_EQ(sink.events, expected);
}

TEST(RenderTimeText, HoursAndMinutesOnlyWhenNeeded)
{
    const std::vector<std::pair<int, const char*>> cases{{12, "Render time:   12s"},
                                                         {42, "Render time:   42s"},
                                                         {75, "Render time:  1min 15s"},
                                                         {3605, "Render time: 1h 0min 5s"},
                                                         {3725, "Render time: 1h 2min 5s"}};
    for (const auto& c : cases)
        EXPECT_EQ(render::RenderViewCore::renderTimeText(c.first), QLatin1String(c.second)) << c.first;
}

TEST(SaveAsNames, TheChosenFilterGivesTheExtension)
{
    const std::vector<std::vector<const char*>> cases{{"a", "PNG (*.png)", "a.png"},
                                                      {"A.PNG", "PNG (*.png)", "A.PNG"},
                                                      {"image", "JPEG (*.jpeg)", "image.jpeg"},
                                                      {"shot.png", "BMP (*.bmp)", "shot.png.bmp"},
                                                      {"x.exr", "", "x.exr"}};
    for (const auto& c : cases)
        EXPECT_EQ(render::RenderViewCore::withFilterExtension(QLatin1String(c[0]), QLatin1String(c[1])),
                  QLatin1String(c[2]))
            << c[0] << " " << c[1];
    const QString filter = render::RenderViewCore::saveFilter();
    EXPECT_TRUE(filter.startsWith(QLatin1String("BMP (*.bmp);;JPEG (*.jpeg);;PNG (*.png);;"))) << filter.toStdString();
    EXPECT_TRUE(filter.endsWith(QLatin1String(";;")));
}

class RenderViews : public ::testing::Test
{
protected:
    void TearDown() override { render::RenderViewCore::setSaveNameAsker({}); }

    // The next Save As answers name with the filter; records what it was offered.
    void answerSave(const QString& name, const QString& filter)
    {
        render::RenderViewCore::setSaveNameAsker(
            [this, name, filter](QWidget*, const QString& caption, const QString& start, const QString& offered,
                                 QString* chosen) {
                asked.push_back({caption, start, offered});
                *chosen = filter;
                return name;
            });
    }

    // Renders the interface's picture in the view and waits for its end.
    void renderIn(render::YafarayViewWidget& view)
    {
        QSignalSpy finished(&view, &render::YafarayViewWidget::renderFinished);
        view.init(&yi, yi.size.width(), yi.size.height(), 0, 0, true);
        processUntil([&] { return finished.size() > 0; });
        ASSERT_EQ(finished.size(), 1);
    }

    TemporarySettingsStore store;
    RowInterface yi;
    std::vector<QStringList> asked;
};

TEST_F(RenderViews, TheEmbeddedViewShowsTheProgressThePictureAndItsTime)
{
    render::YafarayViewWidget view;
    view.show();
    QProgressBar* bar = view.core().progressBar();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 10);
    renderIn(view);
    EXPECT_FALSE(bar->isVisible()) << "the bar goes with the render";
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 6) << "one step per row";
    EXPECT_EQ(bar->value(), 6);
    EXPECT_EQ(view.findChild<QStatusBar*>()->currentMessage(), QLatin1String("Render time:   0s"));
    const QImage picture = view.core().renderWidget()->pixmap()->toImage();
    ASSERT_EQ(picture.size(), QSize(8, 6));
    EXPECT_EQ(picture.pixel(7, 5), qRgba(204, 25, 25, 255));
}

TEST_F(RenderViews, ACancelInMidRenderShowsThePartialPicture)
{
    yi.holdAfterRows = 3;
    render::YafarayViewWidget view;
    view.show();
    QSignalSpy finished(&view, &render::YafarayViewWidget::renderFinished);
    view.init(&yi, 8, 6, 0, 0, true);
    processUntil([&] { return yi.reachedHold.load(); });
    view.slotCancel();
    processUntil([&] { return finished.size() > 0; });
    ASSERT_EQ(finished.size(), 1) << "an aborted render ends like a finished one";
    const QImage picture = view.core().renderWidget()->pixmap()->toImage();
    ASSERT_EQ(picture.size(), QSize(8, 6));
    EXPECT_EQ(picture.pixel(4, 2), qRgba(204, 25, 25, 255)) << "the rows made before the cancel";
    EXPECT_EQ(qAlpha(picture.pixel(4, 4)), 0) << "and nothing after them";
}

TEST_F(RenderViews, SaveAsFollowsTheFilterAndRefusesExr)
{
    QTemporaryDir dir;
    render::YafarayViewWidget view;
    renderIn(view);

    answerSave(dir.filePath("x.exr"), QString());
    view.slotSaveAs();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.exr")));
    QTextEdit* text = view.core().errorMessage()->findChild<QTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QLatin1String("This build has been compiled without OpenEXR."));
    EXPECT_TRUE(view.core().lastSavedFile().isEmpty());
    EXPECT_EQ(view.core().lastSavePath(), dir.path() + QLatin1Char('/')) << "the folder is remembered anyway";

    answerSave(dir.filePath("a"), QStringLiteral("PNG (*.png)"));
    view.slotSave();
    EXPECT_EQ(QImage(dir.filePath("a.png")).size(), QSize(8, 6));
    EXPECT_EQ(view.core().lastSavedFile(), dir.filePath("a.png"));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0][0], QLatin1String("Save Image"));
    EXPECT_EQ(asked[0][1], QDir::currentPath()) << "the first Save As starts in the current folder";
    EXPECT_EQ(asked[1][1], dir.path() + QLatin1Char('/'));

    view.slotSave();
    EXPECT_EQ(asked.size(), 2u) << "Save after a saved file asks nothing";
}

TEST_F(RenderViews, ZoomStopsOnceItPassesItsLimits)
{
    render::YafarayViewWidget view;
    renderIn(view);
    render::RenderViewCore& core = view.core();
    int steps = 0;
    float before = 0.0f;
    while (before != core.zoom() && steps < 50) {
        before = core.zoom();
        core.zoomIn();
        ++steps;
        if (steps == 5)
            EXPECT_NEAR(core.zoom(), 3.05f, 0.01f);
    }
    EXPECT_EQ(steps, 9) << "eight zooms in, the ninth refused";
    EXPECT_GT(core.zoom(), 5.0f);
    EXPECT_EQ(core.renderWidget()->size(), QSize(qRound(8 * core.zoom()), qRound(6 * core.zoom())));
    while (core.zoom() >= 0.2f)
        core.zoomOut();
    const float smallest = core.zoom();
    core.zoomOut();
    EXPECT_EQ(core.zoom(), smallest) << "zooming out stops below 0.2";
}

TEST_F(RenderViews, TheStandAloneWindowDisablesItsCommandsWhileItRenders)
{
    yi.holdAfterRows = 2;
    render::YafarayView::Settings settings;
    render::YafarayView window(&yi, 8, 6, 0, 0, settings, false);
    window.show();
    auto* renderButton = window.findChild<QPushButton*>("renderButton");
    auto* cancelButton = window.findChild<QPushButton*>("cancelButton");
    ASSERT_TRUE(renderButton && cancelButton);
    EXPECT_FALSE(window.findChild<QAction*>("actionOpen")->isVisible()) << "no scene files to open";
    QTest::mouseClick(renderButton, Qt::LeftButton);
    EXPECT_FALSE(renderButton->isEnabled());
    EXPECT_TRUE(cancelButton->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("actionZoom_In")->isEnabled());
    processUntil([&] { return yi.reachedHold.load(); });
    QTest::mouseClick(cancelButton, Qt::LeftButton);
    EXPECT_TRUE(yi.aborted);
    processUntil([&] { return renderButton->isEnabled(); });
    EXPECT_TRUE(renderButton->isEnabled());
    EXPECT_FALSE(cancelButton->isEnabled());
    EXPECT_TRUE(window.findChild<QStatusBar*>()->currentMessage().startsWith(QLatin1String("Render time:")));
    EXPECT_EQ(window.core().renderWidget()->colorImage().pixel(0, 1), qRgba(204, 25, 25, 255));
}

TEST_F(RenderViews, EscapeDuringARenderStopsItAndCloses)
{
    yi.holdAfterRows = 1;
    render::YafarayView::Settings settings;
    render::YafarayView window(&yi, 8, 6, 0, 0, settings, true);
    window.show();
    processUntil([&] { return yi.reachedHold.load(); });
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(yi.aborted);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.core().isRunning()) << "the close waited for the render";
}

class EngineRenderEntries : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        engine_ = std::make_unique<render::YafarayEngine>([this] {
            auto made = std::make_unique<RowInterface>();
            yi = made.get();
            return made;
        });
        render::SettingsManager::instance().yafaraySettings.width = 8;
        render::SettingsManager::instance().yafaraySettings.height = 6;
        engine_->cleanAll();
    }
    void TearDown() override
    {
        engine_.reset();
        HeadlessEngineTest::TearDown();
    }

    std::unique_ptr<render::YafarayEngine> engine_;
    RowInterface* yi = nullptr;
};

TEST_F(EngineRenderEntries, BothViewEntriesRenderTheSettingsSizeIntoTheView)
{
    for (const bool photo : {true, false}) {
        SCOPED_TRACE(photo ? "with quality and light mode" : "preview parameters");
        render::YafarayViewWidget view;
        QSignalSpy finished(&view, &render::YafarayViewWidget::renderFinished);
        if (photo)
            engine_->render(0.25f, true, &view, true);
        else
            engine_->render(&view, true);
        processUntil([&] { return finished.size() > 0; });
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(view.core().renderWidget()->pixmap()->size(), QSize(8, 6));
    }
}

TEST_F(EngineRenderEntries, BothWindowEntriesOpenTheWindowModallyAtTheSettingsSize)
{
    for (const bool photo : {true, false}) {
        SCOPED_TRACE(photo ? "with quality and light mode" : "preview parameters");
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<render::YafarayView*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            shown = true;
            EXPECT_EQ(window->core().output()->renderedColorImage().size(), QSize(8, 6));
            EXPECT_FALSE(window->findChild<QPushButton*>("renderButton")->isEnabled()) << "rendering at once";
            window->close();
        });
        if (photo)
            engine_->render(0.25f, true, true);
        else
            engine_->render(true);
        EXPECT_TRUE(shown);
    }
}
