// The built program on a real X display with a temporary home: its window is found by title
// with xdotool, closed the way a window manager asks, and its boxes answered with keys.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace
{
constexpr int kWaitMs = 30000;
const QString kMainWindow = QStringLiteral("^Plankvane 3D v5\\.1 v");
const QString kQuitBox = QStringLiteral("^Plankvane 3D$");
const QString kInformationBox = QStringLiteral("^Information$");

QStringList visibleWindows(const QString& titlePattern)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), titlePattern});
    search.waitForFinished();
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The first visible window of that title, waiting for it; empty when none came.
QString waitForWindow(const QString& titlePattern, int timeoutMs = kWaitMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const QStringList found = visibleWindows(titlePattern);
        if (!found.isEmpty())
            return found.front();
        QThread::msleep(100);
    }
    return QString();
}

// Every visible window with its title, for failure messages.
std::string describeWindows()
{
    std::string text;
    for (const QString& window : visibleWindows(QStringLiteral("."))) {
        QProcess name;
        name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
        name.waitForFinished();
        text += window.toStdString() + " " + name.readAllStandardOutput().trimmed().toStdString() + "; ";
    }
    return text;
}

// Presses Return in the box until it goes: a key that reaches the box before it has taken
// the focus is lost, as it would be for a user.
void pressReturnIn(const QString& window)
{
    for (int attempt = 0; attempt < 20 && visibleWindows(QStringLiteral(".")).contains(window); ++attempt) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), window});
        QThread::msleep(200);
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        QThread::msleep(300);
    }
}

void pressKeysIn(const QString& window, const QStringList& keys)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), window});
    QThread::msleep(300);
    for (const QString& key : keys) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        QThread::msleep(200);
    }
}

// Presses the keys in the main window until the dialog of that title shows, as a user tries
// again when the first key went before the window had the focus; empty when it never came.
QString openWithKeys(const QString& window, const QStringList& keys, const QString& dialogTitle)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        pressKeysIn(window, keys);
        const QString dialog = waitForWindow(dialogTitle, 3000);
        if (!dialog.isEmpty())
            return dialog;
    }
    return QString();
}

// Escape in the dialog until it goes; true when it went.
bool dismiss(const QString& dialog)
{
    for (int attempt = 0; attempt < 20 && visibleWindows(QStringLiteral(".")).contains(dialog); ++attempt)
        pressKeysIn(dialog, {QStringLiteral("Escape")});
    return !visibleWindows(QStringLiteral(".")).contains(dialog);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return value;
}

// What a window manager sends when the user closes a window.
void askToClose(const QString& window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.toUInt();
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked: the round trip makes the server handle the request before this connection closes.
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&event));
    free(xcb_request_check(connection, sent));
    xcb_disconnect(connection);
}

class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fails rather than skips: a run without a display proves nothing of the program.
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display (run under xvfb-run)";
    }

    void TearDown() override
    {
        for (auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    QProcess& start(const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        process.setProcessEnvironment(environment);
        // Into a file: the engine's log lines would fill a pipe that no one reads while the
        // test waits, and the program would block on its next line.
        const QString console = home.filePath(QStringLiteral("console-%1.txt").arg(processes.size()));
        process.setProperty("console", console);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(console);
        process.start(QStringLiteral(PV_PROGRAM), arguments);
        process.waitForStarted();
        return process;
    }

    static std::string consoleOf(const QProcess& process)
    {
        QFile file(process.property("console").toString());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QString appLog() const { return logFile(QStringLiteral("app.log")); }

    QString logFile(const QString& name) const
    {
        QFile file(home.filePath(QStringLiteral("data/Plankvane Inc./Plankvane 3D v5/logs/") + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Closes the main window and answers Yes; the exit code, or -1 when the program did not end.
    int closeAndConfirm(QProcess& process, const QString& window)
    {
        // A request that reaches the window in its first moments may go unanswered: ask again,
        // as a user clicks again.
        QString box;
        for (int attempt = 0; attempt < 10 && box.isEmpty(); ++attempt) {
            askToClose(window);
            box = waitForWindow(kQuitBox, 1000);
        }
        if (box.isEmpty()) {
            ADD_FAILURE() << "no quit question; windows: " << describeWindows();
            return -1;
        }
        pressReturnIn(box);
        if (process.waitForFinished(kWaitMs))
            return process.exitCode();
        ADD_FAILURE() << "still running after Yes; windows: " << describeWindows();
        return -1;
    }

    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(Program, ShowsTheMainWindowAndEndsWithZeroAfterYes)
{
    QProcess& program = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(program);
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
    const QString note = waitForWindow(kQuitBox);
    ASSERT_FALSE(note.isEmpty()) << "the cabinet wizard is not in this version";
    pressReturnIn(note);

    EXPECT_EQ(closeAndConfirm(first, window), 0);
    // The log is written out at the latest when the program ends.
    EXPECT_TRUE(appLog().contains(QStringLiteral("Request to open the cabinet model file: %1").arg(path)));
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
