// Start to main window: the whole start-up of the program's library in a child process (the
// start-up harness, offscreen, closing its main window as soon as it is shown and answering
// Yes), on a first start (empty home: the database is copied) and on a later start; and the
// real program on the X display of the run (xvfb-run) from its process start to its start
// screen being visible, as xdotool sees it; and opening a project of 1,000 boards from the
// open-project dialog to the first frame that shows its boards, as the screen shows it.

#include "ProgramDriver.h"
#include "StoredProjects.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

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

// Seconds from the program's process start to its visible start screen; negative when it never came.
double showStartScreen(const QString& home)
{
    QProcess process;
    prepare(process, QStringLiteral("xcb"), program_test::environmentFor(home));
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(PV_PROGRAM), QStringList());
    double seconds = -1;
    while (timer.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        if (!program_test::visibleWindows(program_test::kMainWindow).isEmpty()) {
            seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return seconds;
}

// Whether the 3D view of the window shows a scene: enough pixels of its area, on a sparse grid,
// that are neither the view's empty background nor the black of a view not drawn yet; read
// from the X server, far quicker than a screenshot tool.
bool showsScene(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return false;
    const uint16_t width = geometry->width;
    const uint16_t height = geometry->height;
    free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u), nullptr);
    if (!image)
        return false;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    const QRgb background = qRgb(226, 226, 240);
    const auto differs = [](int a, int b) { return std::abs(a - b) > 24; };
    int scene = 0;
    // The view lies between the tool bar on the left and the docks on the right.
    for (int y = height / 10; y < height * 9 / 10; y += 8)
        for (int x = width / 8; x < width * 3 / 4; x += 8) {
            const QRgb pixel = pixels[y * width + x];
            const bool drawn = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 40;
            if (drawn && (differs(qRed(pixel), qRed(background)) || differs(qGreen(pixel), qGreen(background))
                          || differs(qBlue(pixel), qBlue(background))))
                ++scene;
        }
    free(image);
    return scene >= 50;
}

// Seconds from the double click on the project's row to the first frame of the project's
// workspace with its scene; negative when the program never showed it.
double openToFirstFrame(const QString& home)
{
    QProcess process;
    prepare(process, QStringLiteral("xcb"), program_test::environmentFor(home));
    process.start(QStringLiteral(PV_PROGRAM), QStringList());
    const QString startScreen = program_test::waitForWindow(program_test::kMainWindow);
    const QString dialog = startScreen.isEmpty() ? QString() : program_test::openProjectDialog(startScreen);
    double seconds = -1;
    if (!dialog.isEmpty()) {
        program_test::hover(dialog, program_test::kFirstProjectRowX, program_test::kFirstProjectRowY);
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                                     QStringLiteral("2"), QStringLiteral("--delay"),
                                                     QStringLiteral("80"), QStringLiteral("1")});
        while (timer.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
            if (program_test::windowName(startScreen).endsWith(QStringLiteral(" - Thousand Boards"))
                && showsScene(connection, startScreen.toUInt())) {
                seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
                break;
            }
        }
        xcb_disconnect(connection);
    }
    process.kill();
    process.waitForFinished();
    return seconds;
}

void report(benchmark::State& state, double seconds)
{
    if (seconds < 0)
        state.SkipWithError("the start-up failed");
    else
        state.SetIterationTime(seconds);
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
void BM_ProgramToStartScreen(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display (run under xvfb-run)");
        return;
    }
    QTemporaryDir home;
    if (showStartScreen(home.path()) < 0) {
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state)
        report(state, showStartScreen(home.path()));
}

// A home whose database holds the project of 1,000 boards, 10 assemblies of 100.
void BM_OpenThousandBoardsToFirstFrame(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display (run under xvfb-run)");
        return;
    }
    QTemporaryDir home;
    const QString database = program_test::databaseIn(home.path());
    if (!program_test::StoredProjects::installPrepared(database)
        || program_test::StoredProjects(database).saveThousandBoards(QStringLiteral("Bench"), "Thousand Boards") == 0) {
        state.SkipWithError("the project could not be stored");
        return;
    }
    for (auto _ : state)
        report(state, openToFirstFrame(home.path()));
}
}

BENCHMARK(BM_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramToStartScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenThousandBoardsToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
