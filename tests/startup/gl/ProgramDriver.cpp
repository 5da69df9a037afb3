#include "ProgramDriver.h"

#include "KeyPresses.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QVariant>

#include <xcb/xcb.h>

#include <cstring>
#include <iostream>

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

// The widget map of the program last given an environment here.
QString& mapFile()
{
    static QString file;
    return file;
}

// What the latest widget map counts: its number, and the clicks and keys the program's windows
// have taken in. Serial -1 while there is no map.
struct Taken
{
    qint64 serial = -1;
    qint64 presses = 0;
    qint64 releases = 0;
    qint64 keys = 0;
};

Taken taken()
{
    QFile file(mapFile());
    Taken now;
    if (mapFile().isEmpty() || !file.open(QIODevice::ReadOnly))
        return now;
    const QJsonObject map = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject input = map.value(QStringLiteral("input")).toObject();
    now.serial = map.value(QStringLiteral("serial")).toVariant().toLongLong();
    now.presses = input.value(QStringLiteral("presses")).toVariant().toLongLong();
    now.releases = input.value(QStringLiteral("buttons")).toVariant().toLongLong();
    now.keys = input.value(QStringLiteral("keys")).toVariant().toLongLong();
    return now;
}

// Waits until the program's widget map counts the clicks and keys given since the count read
// before them as taken in, so that what they did shows in the map and the next input comes
// after them. A program that writes none (never started) is not waited for; one that stops
// writing (gone after the input, or hung in it), or never takes the input, is waited for up to
// a limit and the log says so, as the next step's failure may come from it.
void settle(const Taken& before, qint64 clicks, qint64 keys, qint64 maps = 1)
{
    constexpr int kLongestQuietMs = 3000;
    if (before.serial < 0)
        return;
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer quiet;
    quiet.start();
    Taken now = before;
    qint64 pressedIn = -1;
    for (;;) {
        const Taken read = taken();
        if (read.serial > now.serial) {
            now = read;
            quiet.restart();
            // A click's release may go to no window of the program when its press closed the
            // window (a double click that opens what it picks): the map after the next goes on.
            if (pressedIn < 0 && now.presses >= before.presses + clicks)
                pressedIn = now.serial;
            const bool clicked =
                now.releases >= before.releases + clicks || (pressedIn >= 0 && now.serial >= pressedIn + 2);
            if (now.serial >= before.serial + maps && clicked && now.keys >= before.keys + keys)
                return;
        }
        if (quiet.elapsed() >= kLongestQuietMs || waited.elapsed() >= kWaitMs) {
            std::cout << "[ unsettled ] the program took in " << now.presses - before.presses << " of " << clicks
                      << " clicks and " << now.keys - before.keys << " of " << keys << " keys (map " << now.serial
                      << " the last): it has ended or is not taking input in" << std::endl;
            return;
        }
        QThread::msleep(20);
    }
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return value;
}
} // namespace

QString dataFolderIn(const QString& home)
{
    return home + QStringLiteral("/data/Plankvane Inc./Plankvane 3D v5");
}

QString databaseIn(const QString& home)
{
    return dataFolderIn(home) + QStringLiteral("/woodworking.local.db3");
}

QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    // The program says where its widgets stand and when it has taken an input in.
    mapFile() = home + QStringLiteral("/widget-map.json");
    environment.insert(QStringLiteral("PLANKVANE_WIDGET_MAP"), mapFile());
    // Everything else a run keeps is its own too: two runs at once share no cache or runtime
    // folder (without one of its own Qt falls back to one folder for every run of the user).
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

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

QString focusedWindow()
{
    QProcess focus;
    focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    focus.waitForFinished();
    return QString::fromUtf8(focus.readAllStandardOutput()).trimmed();
}

bool focusWindow(const QString& window)
{
    xdotool({QStringLiteral("windowfocus"), window});
    for (int waited = 0; waited < kWaitMs; waited += 50) {
        if (focusedWindow() == window)
            return true;
        QThread::msleep(50);
    }
    return false;
}

void pressReturnIn(const QString& window)
{
    pressKeysIn(window, {QStringLiteral("Return")});
}

void pressKeysIn(const QString& window, const QStringList& keys)
{
    if (!focusWindow(window))
        return;
    const Taken before = taken();
    xdotool(QStringList{QStringLiteral("key")} + keys);
    settle(before, 0, pressesOf(keys));
}

void pressKeyNow(const QString& window, const QString& key)
{
    if (focusWindow(window))
        xdotool({QStringLiteral("key"), key});
}

QString openWithKeys(const QString& window, const QStringList& keys, const QString& dialogTitle)
{
    pressKeysIn(window, keys);
    return waitForWindow(dialogTitle);
}

QString openWithClick(const QString& window, int x, int y, const QString& dialogTitle)
{
    click(window, x, y);
    return waitForWindow(dialogTitle);
}

void hover(const QString& window, int x, int y)
{
    const Taken before = taken();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y)});
    // A move is seen once the program has come round its event loop twice since.
    settle(before, 0, 0, 2);
}

void click(const QString& window, int x, int y, int count)
{
    const Taken before = taken();
    // One command: the press lands where the pointer went, the clicks at the display's pace.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
             QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
             QStringLiteral("80"), QStringLiteral("1")});
    settle(before, count, 0);
}

void typeInto(const QString& window, int x, int y, const QString& text)
{
    click(window, x, y);
    const Taken before = taken();
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), text});
    settle(before, 0, pressesOf(QStringList{QStringLiteral("ctrl+a")}) + pressesOf(text));
}

bool dismiss(const QString& dialog)
{
    pressKeysIn(dialog, {QStringLiteral("Escape")});
    return waitUntilGone(dialog);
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
    const Taken before = taken();
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    settle(before, 0, pressesOf(QStringList{QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}));
    QProcess clipboard;
    clipboard.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    clipboard.waitForFinished(kWaitMs);
    return QString::fromUtf8(clipboard.readAllStandardOutput());
}

// The start screen's second button opens the project dialog.
QString openProjectDialog(const QString& startScreen)
{
    pressKeysIn(startScreen, {QStringLiteral("Tab")});
    return openWithKeys(startScreen, {QStringLiteral("space")}, QStringLiteral("^Choose a Project$"));
}

// A double click opens the row's project.
bool openFirstProject(const QString& startScreen)
{
    const QString dialog = openProjectDialog(startScreen);
    if (dialog.isEmpty())
        return false;
    click(dialog, kFirstProjectRowX, kFirstProjectRowY, 2);
    return waitUntilGone(dialog);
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

} // namespace program_test
