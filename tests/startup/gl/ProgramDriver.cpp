#include "ProgramDriver.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <QVariant>

#include <xcb/xcb.h>

#include <cstring>

namespace program_test
{
const QString kMainWindow = QStringLiteral("^Plankvane 3D v5\\.1 v");
const QString kQuitBox = QStringLiteral("^Plankvane 3D$");
const QString kInformationBox = QStringLiteral("^Information$");

namespace
{
void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return value;
}
} // namespace

QStringList visibleWindows(const QString& titlePattern)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), titlePattern});
    search.waitForFinished();
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString waitForWindow(const QString& titlePattern, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const QStringList found = visibleWindows(titlePattern);
        if (!found.isEmpty())
            return found.front();
        QThread::msleep(100);
    }
    return QString();
}

bool waitUntilGone(const QString& window, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (!visibleWindows(QStringLiteral(".")).contains(window))
            return true;
        QThread::msleep(100);
    }
    return false;
}

QString windowName(const QString& window)
{
    QProcess name;
    name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
    name.waitForFinished();
    return QString::fromUtf8(name.readAllStandardOutput()).trimmed();
}

std::string describeWindows()
{
    std::string text;
    for (const QString& window : visibleWindows(QStringLiteral(".")))
        text += window.toStdString() + " " + windowName(window).toStdString() + "; ";
    return text;
}

void pressReturnIn(const QString& window)
{
    for (int attempt = 0; attempt < 20 && visibleWindows(QStringLiteral(".")).contains(window); ++attempt) {
        xdotool({QStringLiteral("windowfocus"), window});
        QThread::msleep(200);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QThread::msleep(300);
    }
}

void pressKeysIn(const QString& window, const QStringList& keys)
{
    xdotool({QStringLiteral("windowfocus"), window});
    QThread::msleep(300);
    for (const QString& key : keys) {
        xdotool({QStringLiteral("key"), key});
        QThread::msleep(200);
    }
}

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

QString openWithClick(const QString& window, int x, int y, const QString& dialogTitle)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        click(window, x, y);
        const QString dialog = waitForWindow(dialogTitle, 3000);
        if (!dialog.isEmpty())
            return dialog;
    }
    return QString();
}

void hover(const QString& window, int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y)});
    QThread::msleep(500);
}

void click(const QString& window, int x, int y, int count)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y)});
    QThread::msleep(150);
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
             QStringLiteral("80"), QStringLiteral("1")});
    QThread::msleep(300);
}

void typeInto(const QString& window, int x, int y, const QString& text)
{
    click(window, x, y);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    QThread::msleep(200);
}

bool dismiss(const QString& dialog)
{
    for (int attempt = 0; attempt < 20 && visibleWindows(QStringLiteral(".")).contains(dialog); ++attempt)
        pressKeysIn(dialog, {QStringLiteral("Escape")});
    return !visibleWindows(QStringLiteral(".")).contains(dialog);
}

QImage pictureOf(const QString& window)
{
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")});
    import.waitForFinished(kWaitMs);
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QString copiedFrom(const QString& window, int x, int y)
{
    click(window, x, y);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    QThread::msleep(200);
    QProcess clipboard;
    clipboard.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    clipboard.waitForFinished(kWaitMs);
    return QString::fromUtf8(clipboard.readAllStandardOutput());
}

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

void Program::SetUp()
{
    // Fails rather than skips: a run without a display proves nothing of the program.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display (run under xvfb-run)";
}

void Program::TearDown()
{
    for (auto& process : processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QProcess& Program::start(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    processes.push_back(std::make_unique<QProcess>());
    QProcess& process = *processes.back();
    process.setProcessEnvironment(environment);
    // Into a file: the engine's log lines would fill a pipe that no one reads while the test
    // waits, and the program would block on its next line.
    const QString console = home.filePath(QStringLiteral("console-%1.txt").arg(processes.size()));
    process.setProperty("console", console);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(console);
    process.start(QStringLiteral(PV_PROGRAM), arguments);
    process.waitForStarted();
    return process;
}

std::string Program::consoleOf(const QProcess& process)
{
    QFile file(process.property("console").toString());
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

QString Program::dataFolder() const
{
    return home.filePath(QStringLiteral("data/Plankvane Inc./Plankvane 3D v5"));
}

QString Program::databasePath() const
{
    return dataFolder() + QStringLiteral("/woodworking.local.db3");
}

QString Program::logFile(const QString& name) const
{
    QFile file(dataFolder() + QStringLiteral("/logs/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int Program::closeAndConfirm(QProcess& process, const QString& window)
{
    // A request that reaches the window in its first moments may go unanswered: ask again, as a
    // user clicks again.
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
} // namespace program_test
