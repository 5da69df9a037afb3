// Start to main window: the whole start-up of the program's library in a child process (the
// start-up harness, offscreen, closing its main window as soon as it is shown and answering
// Yes), on a first start (empty home: the database is copied) and on a later start; and the
// real program on the X display of the run (xvfb-run) from its process start to its start
// screen being visible, as xdotool sees it, and its main thread quiet; and opening a project of 1,000 boards from the
// open-project dialog to the first frame that shows its boards, as its view's window shows it,
// with the program's peak memory after a short pan, on a first open in a fresh home and on later
// opens apart; and the same watch on a project without boards, which must see no such frame.
// The first open's yardstick comes from the same run: a bare Ogre program that draws the
// project's boxes in a window of the view's size, timed to its first frame with a cold shader
// cache.

#include "ProgramDriver.h"
#include "QuietStart.h"
#include "StoredProjects.h"

#include "Model/CProject.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// A process on the platform with the environment (of a home folder), its output dropped.
void prepare(QProcess& process, const QString& platform, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

// Seconds from the start of the process to its end; negative when it failed.
double startOnce(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PV_TRANSCRIPT"), home + QStringLiteral("/boxes.txt"));
    environment.insert(QStringLiteral("PV_ANSWERS"), QStringLiteral("0"));
    environment.insert(QStringLiteral("PV_ENGINE"), QStringLiteral("works"));
    environment.insert(QStringLiteral("PV_INSTANCE_KEY"), QUuid::createUuid().toString());
    QProcess process;
    prepare(process, QStringLiteral("offscreen"), environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(PV_STARTUP_HARNESS), QStringList());
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// From the program's process start to its start screen visible and its main thread quiet.
startup_bench::StartTimes showStartScreen(const QString& home)
{
    QProcessEnvironment environment = program_test::environmentFor(home);
    // Its writer would keep the main thread from ever going quiet.
    environment.remove(QStringLiteral("PLANKVANE_WIDGET_MAP"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return startup_bench::startToQuietWindow(QStringLiteral(PV_PROGRAM), environment, program_test::kMainWindow);
}

// The program's native windows below `window` that are shown, with their sizes.
struct NativeWindow
{
    xcb_window_t id;
    int width;
    int height;
    bool leaf;
};

void collectShown(xcb_connection_t* connection, xcb_window_t window, std::vector<NativeWindow>& found)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
        if (shown && geometry) {
            const std::size_t before = found.size();
            found.push_back({children[i], geometry->width, geometry->height, true});
            collectShown(connection, children[i], found);
            found[before].leaf = found.size() == before + 1;
        }
        free(geometry);
    }
    free(tree);
}

// The 3D view's own window: the views are the only native windows of the workspace without
// native children (the docks and forms are drawn into the main window), and the largest of
// them is the one in front. 0 when none is shown.
xcb_window_t viewWindow(xcb_connection_t* connection, xcb_window_t mainWindow)
{
    std::vector<NativeWindow> shown;
    collectShown(connection, mainWindow, shown);
    xcb_window_t view = 0;
    int largest = 0;
    for (const NativeWindow& each : shown) {
        if (each.leaf && each.width * each.height > largest) {
            largest = each.width * each.height;
            view = each.id;
        }
    }
    return view;
}

// Whether a pixel has the boards' colour as the view draws the bench's boards (the first stock
// material, lit): a light neutral grey, brighter than the project's floor (211) and without
// the blue of the view's background (230, 230, 250); the floor's and the grid's lines and the
// black of a window not drawn yet are none of it.
bool boardColoured(uint32_t pixel)
{
    constexpr int kNeutral = 6;
    constexpr int kDarkest = 215;
    constexpr int kBrightest = 228;
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    const bool neutral = std::abs(r - g) <= kNeutral && std::abs(g - b) <= kNeutral && std::abs(r - b) <= kNeutral;
    return neutral && std::min({r, g, b}) >= kDarkest && std::max({r, g, b}) <= kBrightest;
}

struct ViewSize
{
    int width = 0;
    int height = 0;
};

// Whether the 3D view of the main window shows the boards: enough pixels of the view's own
// window, on a sparse grid, in the boards' colour; read from the X server, far quicker than a
// screenshot tool. `size` is that window's.
bool showsScene(xcb_connection_t* connection, xcb_window_t mainWindow, ViewSize& size)
{
    constexpr int kGrid = 8;
    constexpr int kBoardPixels = 50;
    const xcb_window_t view = viewWindow(connection, mainWindow);
    if (!view)
        return false;
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, view), nullptr);
    if (!geometry)
        return false;
    const uint16_t width = geometry->width;
    const uint16_t height = geometry->height;
    free(geometry);
    size = {width, height};
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, view, 0, 0, width, height, ~0u), nullptr);
    if (!image)
        return false;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    int boards = 0;
    for (int y = 0; y < height; y += kGrid)
        for (int x = 0; x < width; x += kGrid)
            boards += boardColoured(pixels[y * width + x]) ? 1 : 0;
    free(image);
    return boards >= kBoardPixels;
}

// Kilobytes of the process's peak resident set ("VmHWM"); 0 when it cannot be read.
long peakKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// A short pan of the view with the right button, as a user looks around the opened project.
void panAcross(const QString& window)
{
    program_test::hover(window, 700, 400);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("3")});
    for (int step = 1; step <= 10; ++step)
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                                                     QStringLiteral("20"), QStringLiteral("8")});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("3")});
}

// Opening the first project of the open-project dialog: whether its workspace came (the window
// is titled after it), the seconds from the double click on its row to the first frame whose
// view shows its boards (negative when none came within `frameWaitMs` of the workspace), and
// the program's peak memory after that frame and a short pan (after the wait, without a frame),
// and the size of the view that showed it.
struct OpenRun
{
    bool opened = false;
    double seconds = -1;
    long peakKb = 0;
    ViewSize view;
};

OpenRun openFirstProject(const QString& home, const QString& projectName, int frameWaitMs)
{
    QProcess process;
    prepare(process, QStringLiteral("xcb"), program_test::environmentFor(home));
    process.start(QStringLiteral(PV_PROGRAM), QStringList());
    const QString startScreen = program_test::waitForWindow(program_test::kMainWindow);
    const QString dialog = startScreen.isEmpty() ? QString() : program_test::openProjectDialog(startScreen);
    OpenRun run;
    if (!dialog.isEmpty()) {
        program_test::hover(dialog, program_test::kFirstProjectRowX, program_test::kFirstProjectRowY);
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                                     QStringLiteral("2"), QStringLiteral("--delay"),
                                                     QStringLiteral("80"), QStringLiteral("1")});
        QElapsedTimer sinceOpened;
        while (timer.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
            if (!run.opened && program_test::windowName(startScreen).endsWith(QStringLiteral(" - ") + projectName)) {
                run.opened = true;
                sinceOpened.start();
            }
            if (run.opened && showsScene(connection, startScreen.toUInt(), run.view)) {
                run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
                break;
            }
            if (run.opened && sinceOpened.elapsed() > frameWaitMs)
                break;
        }
        xcb_disconnect(connection);
        if (run.seconds >= 0)
            panAcross(startScreen);
        if (run.opened)
            run.peakKb = peakKb(process.processId());
    }
    process.kill();
    process.waitForFinished();
    return run;
}

void report(benchmark::State& state, double seconds)
{
    if (seconds < 0)
        state.SkipWithError("the start-up failed");
    else
        state.SetIterationTime(seconds);
}

constexpr int kFrameWaitMs = 30000;

bool hasDisplay(benchmark::State& state)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    state.SkipWithError("needs an X display (run under xvfb-run)");
    return false;
}

void BM_FirstStart(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        report(state, startOnce(home.path()));
    }
}

void BM_LaterStart(benchmark::State& state)
{
    QTemporaryDir home;
    if (startOnce(home.path()) < 0) {
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state)
        report(state, startOnce(home.path()));
}

// A later start of the real program: its home holds the database and settings of a first one.
// The time is to the quiet start screen; the counter gives the mean time to its being visible.
void BM_ProgramToStartScreen(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    QTemporaryDir home;
    if (showStartScreen(home.path()).quiet < 0) {
        state.SkipWithError("the first start failed");
        return;
    }
    double visible = 0;
    for (auto _ : state) {
        const startup_bench::StartTimes times = showStartScreen(home.path());
        report(state, times.quiet);
        visible += times.visible;
    }
    state.counters["visible_ms"] = benchmark::Counter(visible * 1000, benchmark::Counter::kAvgIterations);
}

// A home whose database holds the project of 1,000 boards, 10 assemblies of 100; false when it
// could not be stored.
bool storeThousandBoards(const QString& home)
{
    const QString database = program_test::databaseIn(home);
    return program_test::StoredProjects::installPrepared(database)
           && program_test::StoredProjects(database).saveThousandBoards(QStringLiteral("Bench"), "Thousand Boards") != 0;
}

// A copy of the stored home's database in a fresh home: nothing else of a run is kept there, no
// settings and no shader cache of the graphics driver.
bool copyDatabase(const QString& storedHome, const QString& freshHome)
{
    QDir().mkpath(program_test::dataFolderIn(freshHome));
    return QFile::copy(program_test::databaseIn(storedHome), program_test::databaseIn(freshHome));
}

// The bare Ogre program's seconds from its start to the end of its first frame and of that frame
// alone, in a window of the view's size, its home and shader cache an empty folder; negative
// when it failed.
struct BareFrame
{
    double toFrame = -1;
    double frame = -1;
};

BareFrame bareFirstFrame(const ViewSize& view)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral(PV_BARE_OGRE_SCENE), {QString::number(view.width), QString::number(view.height)});
    BareFrame bare;
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return bare;
    const QStringList figures = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char(' '));
    if (figures.size() == 2) {
        bare.toFrame = figures[0].toDouble();
        bare.frame = figures[1].toDouble();
    }
    return bare;
}

// The first open in a fresh home each time: the program and the graphics driver compile every
// shader the frame needs. After each open the bare Ogre program draws the same boxes to its first
// frame with a cold shader cache; the counters give its means and the open's time over each.
void BM_FirstOpenOfThousandBoardsToFirstFrame(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    QTemporaryDir stored;
    if (!storeThousandBoards(stored.path())) {
        state.SkipWithError("the project could not be stored");
        return;
    }
    long peakKb = 0;
    double opens = 0;
    double bareToFrame = 0;
    double bareFrame = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        if (!copyDatabase(stored.path(), home.path())) {
            state.SkipWithError("the database could not be copied");
            return;
        }
        const OpenRun run = openFirstProject(home.path(), QStringLiteral("Thousand Boards"), kFrameWaitMs);
        report(state, run.seconds);
        if (run.seconds < 0)
            return;
        peakKb = std::max(peakKb, run.peakKb);
        const BareFrame bare = bareFirstFrame(run.view);
        if (bare.frame < 0) {
            state.SkipWithError("the bare Ogre program failed");
            return;
        }
        opens += run.seconds;
        bareToFrame += bare.toFrame;
        bareFrame += bare.frame;
    }
    state.counters["peak_mb"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["bare_to_frame_ms"] = benchmark::Counter(bareToFrame * 1000, benchmark::Counter::kAvgIterations);
    state.counters["bare_frame_ms"] = benchmark::Counter(bareFrame * 1000, benchmark::Counter::kAvgIterations);
    state.counters["over_bare_to_frame"] = opens / bareToFrame;
    state.counters["over_bare_frame"] = opens / bareFrame;
}

// Later opens in one home, after a first open there: what the earlier runs left (settings,
// the caches of the program and of the graphics driver) is used.
void BM_LaterOpenOfThousandBoardsToFirstFrame(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    QTemporaryDir home;
    if (!storeThousandBoards(home.path())
        || openFirstProject(home.path(), QStringLiteral("Thousand Boards"), kFrameWaitMs).seconds < 0) {
        state.SkipWithError("the first open failed");
        return;
    }
    long peakKb = 0;
    for (auto _ : state) {
        const OpenRun run = openFirstProject(home.path(), QStringLiteral("Thousand Boards"), kFrameWaitMs);
        report(state, run.seconds);
        peakKb = std::max(peakKb, run.peakKb);
    }
    state.counters["peak_mb"] = static_cast<double>(peakKb) / 1024.0;
}

// The check of the measure above: a project of the same size without boards opens to a
// workspace whose view never shows the boards' colour. Its time is the time watched.
void BM_OpenEmptyProjectShowsNoBoards(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    QTemporaryDir home;
    const QString database = program_test::databaseIn(home.path());
    CProject project;
    project.setName("Empty Project");
    project.setProjectDimension({3000.0, 6000.0, 1000.0});
    if (!program_test::StoredProjects::installPrepared(database)
        || program_test::StoredProjects(database).save(QStringLiteral("Bench"), project) == 0) {
        state.SkipWithError("the project could not be stored");
        return;
    }
    constexpr int kWatchMs = 5000;
    long peakKb = 0;
    for (auto _ : state) {
        const OpenRun run = openFirstProject(home.path(), QStringLiteral("Empty Project"), kWatchMs);
        peakKb = std::max(peakKb, run.peakKb);
        if (!run.opened)
            state.SkipWithError("the empty project never opened");
        else if (run.seconds >= 0)
            state.SkipWithError("a frame of boards was reported for a project without boards");
        else
            state.SetIterationTime(kWatchMs / 1e3);
    }
    state.counters["peak_mb"] = static_cast<double>(peakKb) / 1024.0;
}
}

BENCHMARK(BM_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramToStartScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstOpenOfThousandBoardsToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LaterOpenOfThousandBoardsToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenEmptyProjectShowsNoBoards)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
