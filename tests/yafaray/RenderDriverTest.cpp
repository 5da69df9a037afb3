#include "EngineFixtures.h"

#include "ColorOutput.h"
#include "Interface.h"
#include "ProgressBar.h"
#include "SettingsManager.h"
#include "Yafaray/GuiUpdateEvent.h"
#include "Yafaray/QtOutput.h"
#include "Yafaray/RenderingProgressWatcher.h"
#include "Yafaray/YafarayEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QPointer>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Keeps the update events posted to it.
class EventSink : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() != render::GuiUpdateEvent::kType)
            return QObject::event(e);
        auto* update = static_cast<render::GuiUpdateEvent*>(e);
        updates.push_back({update->rect(), update->image(), update->isFull()});
        return true;
    }
    struct Update
    {
        QRect rect;
        QImage image;
        bool full;
    };
    std::vector<Update> updates;
};

// A render that paints every pixel a fixed colour step by step and reports a step for each
// row, until it is aborted; it stops at once when it was aborted before it began.
class SteppingInterface : public raytracer::Interface
{
public:
    bool render(raytracer::ColorOutput& out, raytracer::ProgressBar* progress) override
    {
        renders++;
        started = std::chrono::steady_clock::now();
        sink.reset(progress);
        const QSize size = requested;
        if (sink)
            sink->init(size.height());
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                out.putPixel(x, y, raytracer::Rgba{0.8f, 0.1f, 0.1f, 1.0f}, false);
            if (sink)
                sink->update(1);
            // A slow render: more tiles, each reported, until it is aborted.
            if (holdUntilAborted)
                while (!aborted && std::chrono::steady_clock::now() < deadline()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    if (sink)
                        sink->update(0);
                }
            if (aborted)
                return false;
        }
        return true;
    }
    void abort() override { aborted = true; }

    std::chrono::steady_clock::time_point deadline() const { return started + std::chrono::seconds(20); }

    QSize requested{8, 6};
    bool holdUntilAborted = false;
    std::atomic<bool> aborted{false};
    std::atomic<int> renders{0};
    std::chrono::steady_clock::time_point started;
    std::unique_ptr<raytracer::ProgressBar> sink;
};

std::vector<QList<QVariant>> signalValues(const QSignalSpy& spy)
{
    return std::vector<QList<QVariant>>(spy.begin(), spy.end());
}

void processUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(QtOutputPixels, ColoursAreClampedAndTheAlphaByteFollowsTheFlag)
{
    struct Case
    {
        bool alphaFlag;
        int alphaByte;
    };
    for (const Case c : {Case{true, 76}, Case{false, 255}}) {
        render::QtOutput output;
        output.setRenderSize(QSize(4, 3));
        EXPECT_TRUE(output.putPixel(2, 1, raytracer::Rgba{1.2f, -0.1f, 0.5f, 0.3f}, c.alphaFlag));
        const QRgb pixel = output.renderedColorImage().pixel(2, 1);
        EXPECT_EQ(qAlpha(pixel), 255);
        EXPECT_EQ(qRed(pixel), 255);
        EXPECT_EQ(qGreen(pixel), 0);
        EXPECT_EQ(qBlue(pixel), 127);
        EXPECT_EQ(output.renderedAlphaImage().constBits()[1 * output.renderedAlphaImage().bytesPerLine() + 2],
                  c.alphaByte)
            << "alpha flag " << c.alphaFlag;
        EXPECT_EQ(output.renderedColorImage().pixel(0, 0), 0u) << "an unwritten pixel stays 0";
    }
}

TEST(QtOutputPixels, NotANumberBecomesZeroAndAPixelOutsideIsRefused)
{
    render::QtOutput output;
    output.setRenderSize(QSize(2, 2));
    EXPECT_TRUE(output.putPixel(0, 0, raytracer::Rgba{std::nanf(""), 2.0f, 0.0f, 1.0f}, true));
    EXPECT_EQ(output.renderedColorImage().pixel(0, 0), qRgba(0, 255, 0, 255));
    EXPECT_FALSE(output.putPixel(2, 0, raytracer::Rgba{}, true));
    EXPECT_FALSE(output.putPixel(0, -1, raytracer::Rgba{}, true));
}

TEST(QtOutputUpdates, AnAreaFlushPostsTheInclusiveRectangleWithACopyOfItsPixels)
{
    EventSink view;
    render::QtOutput output(&view);
    output.setRenderSize(QSize(64, 64));
    output.putPixel(10, 20, raytracer::Rgba{0, 0, 1, 1}, false);
    output.flushArea(10, 20, 42, 52);
    QCoreApplication::processEvents();
    ASSERT_EQ(view.updates.size(), 2u);
    EXPECT_TRUE(view.updates[0].full) << "sizing shows the empty picture";
    EXPECT_EQ(view.updates[0].image.size(), QSize(64, 64));
    EXPECT_FALSE(view.updates[1].full);
    EXPECT_EQ(view.updates[1].rect, QRect(QPoint(10, 20), QPoint(41, 51)));
    EXPECT_EQ(view.updates[1].image.size(), QSize(32, 32));
    EXPECT_EQ(view.updates[1].image.pixel(0, 0), qRgba(0, 0, 255, 255));
}

TEST(RenderingProgress, InitDoublesTheRangeAndASecondInitKeepsCountingOn)
{
    SteppingInterface yi;
    QFutureInterface<QImage> promise;
    promise.reportStarted();
    QFutureWatcher<QImage> watcher;
    watcher.setFuture(promise.future());
    QCoreApplication::processEvents();   // the watcher's own announcement of the future's state
    QSignalSpy ranges(&watcher, &QFutureWatcherBase::progressRangeChanged);
    QSignalSpy values(&watcher, &QFutureWatcherBase::progressValueChanged);
    render::RenderingProgressWatcher sink(&watcher, promise.future(), &yi);
    sink.init(64);
    sink.update(1);
    sink.update(1);
    sink.init(10);
    sink.update(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(signalValues(ranges), (std::vector<QList<QVariant>>{{0, 128}, {0, 20}}));
    EXPECT_EQ(signalValues(values), (std::vector<QList<QVariant>>{{1}, {2}, {3}}));

    promise.cancel();
    sink.update(1);
    EXPECT_TRUE(yi.aborted) << "an update after the cancel aborts the ray tracer";
    yi.aborted = false;
    sink.init(10);
    EXPECT_TRUE(yi.aborted) << "so does the init of a render that begins after it";
    QCoreApplication::processEvents();
    EXPECT_EQ(values.size(), 3) << "and reports nothing";
    EXPECT_EQ(ranges.size(), 2);
    promise.reportFinished();
}

TEST(RenderingProgress, TheStepsOfSeveralThreadsArriveInTheirOrder)
{
    SteppingInterface yi;
    QFutureInterface<QImage> promise;
    promise.reportStarted();
    QFutureWatcher<QImage> watcher;
    watcher.setFuture(promise.future());
    QCoreApplication::processEvents();
    QSignalSpy values(&watcher, &QFutureWatcherBase::progressValueChanged);
    render::RenderingProgressWatcher sink(&watcher, promise.future(), &yi);
    constexpr int kThreads = 8;
    constexpr int kSteps = 500;
    sink.init(kThreads * kSteps);
    std::vector<std::thread> tiles;
    for (int t = 0; t < kThreads; ++t)
        tiles.emplace_back([&sink] {
            for (int i = 0; i < kSteps; ++i)
                sink.update(1);
        });
    for (std::thread& tile : tiles)
        tile.join();
    QCoreApplication::processEvents();
    ASSERT_EQ(values.size(), kThreads * kSteps);
    for (int i = 0; i < values.size(); ++i)
        ASSERT_EQ(values.at(i).at(0).toInt(), i + 1) << "the bar never steps back";
    promise.reportFinished();
}

class RenderDriver : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        engine_ = std::make_unique<render::YafarayEngine>([this] {
            auto made = std::make_unique<SteppingInterface>();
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
    SteppingInterface* yi = nullptr;
};

TEST_F(RenderDriver, TheAsynchronousRenderReportsProgressThenItsPictureOnTheGuiThread)
{
    QFutureWatcher<QImage>* watcher = engine_->renderToPixmap(true);
    const QFuture<QImage> future = watcher->future();
    QSignalSpy ranges(watcher, &QFutureWatcherBase::progressRangeChanged);
    QSignalSpy values(watcher, &QFutureWatcherBase::progressValueChanged);
    QSignalSpy finished(watcher, &QFutureWatcherBase::finished);
    processUntil([&] { return finished.size() > 0; });
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(future.isCanceled());
    const QImage image = future.result();
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_EQ(image.pixel(7, 5), qRgba(204, 25, 25, 255));
    QCoreApplication::processEvents();
    const auto reportedRanges = signalValues(ranges);
    EXPECT_NE(std::find(reportedRanges.begin(), reportedRanges.end(), QList<QVariant>{0, 12}), reportedRanges.end());
    std::vector<int> steps;
    for (const auto& v : signalValues(values))
        steps.push_back(v.at(0).toInt());
    EXPECT_NE(std::find(steps.begin(), steps.end(), 6), steps.end()) << "six rows reported";
}

// Occupies every thread of the global pool until released, so a task started meanwhile waits.
class HeldPool
{
public:
    HeldPool()
    {
        for (int i = 0; i < QThreadPool::globalInstance()->maxThreadCount(); ++i)
            QThreadPool::globalInstance()->start([gate = gate_] {
                std::unique_lock<std::mutex> lock(gate->mutex);
                gate->released.wait(lock, [&] { return gate->open; });
            });
    }
    ~HeldPool() { release(); }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(gate_->mutex);
            gate_->open = true;
        }
        gate_->released.notify_all();
    }

private:
    struct Gate
    {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
    };
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

TEST_F(RenderDriver, ACancelEndsInOneCancelledFinishWhetherTheTaskHadBegunOrNot)
{
    for (const bool begun : {true, false}) {
        SCOPED_TRACE(begun ? "cancelled while rendering" : "cancelled before the task began");
        yi->holdUntilAborted = true;
        yi->aborted = false;
        const int rendersBefore = yi->renders;
        auto pool = begun ? nullptr : std::make_unique<HeldPool>();
        QPointer<QFutureWatcher<QImage>> watcher(engine_->renderToPixmap(true));
        QSignalSpy finished(watcher.data(), &QFutureWatcherBase::finished);
        if (begun)
            processUntil([&] { return yi->renders > rendersBefore; });
        const QFuture<QImage> future = watcher->future();
        watcher->cancel();
        if (pool)
            pool->release();
        processUntil([&] { return finished.size() > 0; });
        ASSERT_EQ(finished.size(), 1);
        EXPECT_TRUE(future.isCanceled());
        EXPECT_EQ(future.resultCount(), 0) << "the aborted picture is dropped";
        EXPECT_EQ(yi->renders - rendersBefore, begun ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watcher.isNull()) << "the watcher goes once it has reported the finish";
    }
}

TEST_F(RenderDriver, TheSynchronousRenderGivesAnOpaquePictureOfTheAskedSize)
{
    yi->requested = QSize(300, 200);
    QPixmap out;
    engine_->renderToPixmap(out, 300, 200, nullptr);
    ASSERT_EQ(out.size(), QSize(300, 200));
    const QImage image = out.toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(299, 199), QPoint(150, 100)})
        EXPECT_EQ(qAlpha(image.pixel(p)), 255);
}
