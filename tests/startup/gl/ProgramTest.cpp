// The built program on a real X display: its main window, its start screen, the hand-over of
// later starts, a later start on the same data folder through a link, and a start after a killed
// one.

#include "ProgramFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace
{
using namespace program_test;

TEST_F(Program, ShowsTheMainWindowAndEndsWithZeroAfterYes)
{
    QProcess& program = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(program);
    // No window manager maximises here: the window itself starts as large as the screen.
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    geometry.waitForFinished();
    const QString shell = QString::fromUtf8(geometry.readAllStandardOutput());
    EXPECT_TRUE(shell.contains(QStringLiteral("WIDTH=1920"))) << shell.toStdString();
    EXPECT_TRUE(appLog().contains(QStringLiteral(">>>>>>>>> Plankvane3D is initializing... <<<<<<<<<")))
        << "the log is on disk while the program runs";
    EXPECT_EQ(closeAndConfirm(program, window), 0) << describeWindows() << consoleOf(program);
    EXPECT_TRUE(appLog().contains(QStringLiteral(">>>>>>>>> Shutting down Plankvane 3D with result code <<<<<<<<< 0")));
    const QString engineLog = logFile(QStringLiteral("ogre.log"));
    EXPECT_TRUE(engineLog.contains(QStringLiteral("OpenGL 3+ Rendering Subsystem"))) << "the engine ran on GL3+";
    EXPECT_TRUE(engineLog.contains(QStringLiteral("RTShaderLib"))) << "the shader system started";
}

// The start screen is what the window shows first: its first button, which has the focus,
// opens the new-project dialog, and the next one the open-project dialog.
TEST_F(Program, StartsOnTheStartScreenWhoseButtonsOpenTheirDialogs)
{
    QProcess& program = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(program);

    const QString newProject = openWithKeys(window, {QStringLiteral("space")}, QStringLiteral("^Add New Project$"));
    ASSERT_FALSE(newProject.isEmpty()) << "no new-project dialog; windows: " << describeWindows();
    ASSERT_TRUE(dismiss(newProject));

    pressKeysIn(window, {QStringLiteral("Tab")});
    const QString openProject = openWithKeys(window, {QStringLiteral("space")}, QStringLiteral("^Choose a Project$"));
    ASSERT_FALSE(openProject.isEmpty()) << "no open-project dialog; windows: " << describeWindows();
    ASSERT_TRUE(dismiss(openProject));

    EXPECT_EQ(closeAndConfirm(program, window), 0) << describeWindows() << consoleOf(program);
}

TEST_F(Program, LaterStartsHandOverTheirRequestsToTheRunningOne)
{
    QProcess& first = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty());

    QProcess& second = start();
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    EXPECT_EQ(second.exitCode(), 0);
    const QString box = waitForWindow(kInformationBox);
    ASSERT_FALSE(box.isEmpty());
    QThread::msleep(2500);
    EXPECT_EQ(visibleWindows(kInformationBox).size(), 1) << "one box for one start";
    pressReturnIn(box);

    const QString path = home.filePath(QStringLiteral("Kitchen \u00e4\u00f6\u00fc \u0448\u043a\u0430\u0444 \u6a71.pcab"));
    QProcess& third = start({QStringLiteral("--cwa"), path});
    ASSERT_TRUE(third.waitForFinished(kWaitMs));
    EXPECT_EQ(third.exitCode(), 0);
    const QString note = waitForWindow(QStringLiteral("^Cabinet Wizard Accelerator$"));
    ASSERT_FALSE(note.isEmpty()) << "a model handed over without a project asks for one first";
    pressReturnIn(note);

    EXPECT_EQ(closeAndConfirm(first, window), 0);
    // The log is written out at the latest when the program ends.
    EXPECT_TRUE(appLog().contains(QStringLiteral("Request to open the cabinet model file: %1").arg(path)));
}

// A second start whose home is a link to the first's passes the single-instance guard (keyed by
// the home's path) and meets the lock of the data folder: it is told in a real box and ends with
// 0, and the first runs on, its database as it was.
TEST_F(Program, AStartOnTheSameDataFolderThroughALinkIsToldAndEnds)
{
    QProcess& first = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty());
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QFile::link(home.path(), link));
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytesOf(databasePath());

    processes.push_back(std::make_unique<QProcess>());
    QProcess& second = *processes.back();
    QProcessEnvironment environment = environmentFor(link);
    const QString secondMap = elsewhere.filePath(QStringLiteral("second-widget-map.json"));
    environment.insert(QStringLiteral("PLANKVANE_WIDGET_MAP"), secondMap);
    second.setProcessEnvironment(environment);
    environmentFor(home.path()); // the widget map the driver reads is the first's again
    second.setStandardOutputFile(QProcess::nullDevice());
    second.start(QStringLiteral(PV_PROGRAM), QStringList());
    const QString box = waitForWindow(kQuitBox);
    ASSERT_FALSE(box.isEmpty()) << describeWindows();
    // The box's text as the program's widget map gives it.
    const QString expected = QStringLiteral("Plankvane 3D is already running on this data folder: another Plankvane 3D "
                                            "uses the data folder ")
        + QFileInfo(dataFolder()).canonicalFilePath();
    QString told;
    QElapsedTimer waited;
    waited.start();
    while (!told.contains(expected) && waited.elapsed() < kWaitMs) {
        QThread::msleep(100);
        QFile map(secondMap);
        if (map.open(QIODevice::ReadOnly))
            told = QString::fromUtf8(map.readAll());
    }
    EXPECT_TRUE(told.contains(expected)) << told.left(2000).toStdString();
    pressReturnIn(box);
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(bytesOf(databasePath()) == before) << "the second start changed the database";
    EXPECT_EQ(closeAndConfirm(first, window), 0);
}

TEST_F(Program, AKilledInstanceDoesNotBlockTheNextStart)
{
    QProcess& killed = start();
    ASSERT_FALSE(waitForWindow(kMainWindow).isEmpty());
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    killed.waitForFinished();
    QThread::msleep(500);

    QProcess& next = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(next.state(), QProcess::Running);
    EXPECT_EQ(closeAndConfirm(next, window), 0);
}
}
