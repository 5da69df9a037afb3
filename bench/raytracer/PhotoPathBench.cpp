// The photo render's own figures on the benchmark room, exported through the photo engine:
//   photo_path_bench abort <calls>   the cancel of a 1280 x 1080 photo render in its middle to its
//                                    cancelled finish, per call (goal under 0.5 s)
//   photo_path_bench cost <runs>     a 640 x 540 photo render (output, progress sink, watcher)
//                                    against the interface's own render of the same scene into a
//                                    plain output, as a ratio (goal at most 1.05)

#include "BenchmarkScenes.h"

#include "ColorOutput.h"
#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Interface.h"
#include "SettingsManager.h"
#include "Yafaray/YafarayEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every new scene of the engine's export gets the room's camera, light, materials and boxes;
// the engine adds its own background and integrators after them.
class RoomInterface : public raytracer::Interface
{
public:
    void startScene(int type) override
    {
        raytracer::Interface::startScene(type);
        if (mBuilding)
            return;
        mBuilding = true;
        const auto& s = render::SettingsManager::instance().yafaraySettings;
        bench::buildScene(*this, bench::room(), 1, bench::Sampling(), s.width, s.height);
        mBuilding = false;
    }

private:
    bool mBuilding = false;
};

class PlainOutput : public raytracer::ColorOutput
{
public:
    bool putPixel(int, int, const raytracer::Rgba&, bool) override { return true; }
};

class Bench
{
public:
    Bench()
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        mSession.start(mDir.path() + "/ogre.log", std::move(setup));
        mEngine = std::make_unique<render::YafarayEngine>([] { return std::make_unique<RoomInterface>(); });
    }

    void setSize(int width, int height)
    {
        auto& s = render::SettingsManager::instance();
        s.yafaraySettings.width = width;
        s.yafaraySettings.height = height;
        s.quality = 0.25f;
    }

    // Starts the photo render and waits for its finish; cancels it after its first progress
    // when asked and gives the seconds from the cancel to the finish, else the whole render's.
    double photoRender(bool cancelInTheMiddle)
    {
        mEngine->cleanAll();
        QFutureWatcher<QImage>* watcher = mEngine->renderToPixmap(true);
        QEventLoop loop;
        Clock::time_point start = Clock::now();
        bool cancelled = false;
        QObject::connect(watcher, &QFutureWatcherBase::progressValueChanged, watcher, [&](int value) {
            if (cancelInTheMiddle && !cancelled && value > 0) {
                cancelled = true;
                start = Clock::now();
                watcher->cancel();
            }
        });
        QObject::connect(watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // The interface's own render of the scene the photo render exports.
    double plainRender()
    {
        mEngine->cleanAll();
        const auto& settings = render::SettingsManager::instance();
        mEngine->loadGeometry(settings.quality, true, nullptr);
        mEngine->loadIntegrator(settings.quality, true);
        PlainOutput output;
        const Clock::time_point start = Clock::now();
        mEngine->getInterface()->render(output, nullptr);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::YafarayEngine> mEngine;
};

int abortLatency(Bench& bench, int calls)
{
    bench.setSize(1280, 1080);
    double worst = 0.0;
    for (int i = 0; i < calls; ++i) {
        const double seconds = bench.photoRender(true);
        worst = std::max(worst, seconds);
        std::printf("cancel %d: %.3f s to the cancelled finish\n", i + 1, seconds);
    }
    std::printf("worst %.3f s (goal < 0.5 s)\n", worst);
    return worst < 0.5 ? 0 : 1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int cost(Bench& bench, int runs)
{
    bench.setSize(640, 540);
    std::vector<double> photo, plain;
    for (int i = 0; i < runs; ++i) {
        photo.push_back(bench.photoRender(false));
        plain.push_back(bench.plainRender());
    }
    const double ratio = median(photo) / median(plain);
    std::printf("photo path %.3f s, plain render %.3f s (medians of %d): ratio %.3f (goal <= 1.05)\n",
                median(photo), median(plain), runs, ratio);
    return ratio <= 1.05 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Bench bench;
    if (mode == "abort")
        return abortLatency(bench, count);
    if (mode == "cost")
        return cost(bench, count);
    std::fprintf(stderr, "usage: photo_path_bench abort <calls>\n       photo_path_bench cost <runs>\n");
    return 2;
}
