#include "ProgramDriver.h"

#include <QFile>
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

void pressKeyNow(const QString& window, const QString& key)
{
    xdotool({QStringLiteral("windowfocus"), window});
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), key});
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
