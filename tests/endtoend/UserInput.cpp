#include "UserInput.h"

#include <QProcess>
#include <QThread>

namespace endtoend
{
namespace
{
// Time for the program to take an event in and for the map to show what it did.
constexpr int kSettleMs = 250;

void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

QString number(int value)
{
    return QString::number(value);
}
} // namespace

void UserInput::moveTo(QPoint onScreen)
{
    xdotool({QStringLiteral("mousemove"), number(onScreen.x()), number(onScreen.y())});
    QThread::msleep(120);
}

void UserInput::clickAt(QPoint onScreen, int count, int button)
{
    moveTo(onScreen);
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), number(count), QStringLiteral("--delay"),
             QStringLiteral("80"), number(button)});
    QThread::msleep(kSettleMs);
}

void UserInput::drag(QPoint from, QPoint to)
{
    moveTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QThread::msleep(150);
    // In steps, as a hand moves: the program sees a drag, not a jump.
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        moveTo(from + (to - from) * step / kSteps);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(kSettleMs);
}

void UserInput::focusWindowOf(const Entry& entry)
{
    // The display's focus reaches the program as an activation a moment later, and a window
    // the program activates itself (the main window after an insert) can take it back: asked
    // again until the program says the window is active.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString windowId = currentWindowId(entry);
        xdotool({QStringLiteral("windowfocus"), windowId});
        QThread::msleep(150);
        if (waitUntil(
                [&] {
                    for (const Entry& shown : screen_.all(Match::anyIn(QString())))
                        if (shown.windowId == windowId)
                            return shown.active;
                    return false;
                },
                1000))
            return;
    }
}

QString UserInput::currentWindowId(const Entry& entry) const
{
    // A window shown again after its flags change gets a new id under the same title.
    const std::vector<Entry> windows = screen_.all(Match::anyIn(QString()));
    for (const Entry& shown : windows)
        if (shown.windowId == entry.windowId)
            return entry.windowId;
    for (const Entry& shown : windows)
        if (shown.window == entry.window)
            return shown.windowId;
    return entry.windowId;
}

void UserInput::typeInto(const Entry& field, const QString& text)
{
    focusWindowOf(field);
    click(field);
    keys({QStringLiteral("ctrl+a")});
    type(text);
}

void UserInput::type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    QThread::msleep(kSettleMs);
}

void UserInput::keys(const QStringList& keys)
{
    for (const QString& key : keys) {
        xdotool({QStringLiteral("key"), key});
        QThread::msleep(150);
    }
    QThread::msleep(kSettleMs);
}

bool UserInput::clickWhenShown(const Match& match, int timeoutMs)
{
    const auto entry = screen_.waitFor(match, timeoutMs);
    if (!entry || !entry->enabled)
        return false;
    focusWindowOf(*entry);
    click(*entry);
    return true;
}

bool UserInput::typeWhenShown(const Match& field, const QString& text, int timeoutMs)
{
    const auto entry = screen_.waitFor(field, timeoutMs);
    if (!entry)
        return false;
    typeInto(*entry, text);
    return true;
}

bool UserInput::chooseFromMenu(const QString& windowPattern, const QStringList& path)
{
    Match top = Match::menuEntry(path.front());
    top.window = windowPattern;
    top.className = QStringLiteral("QMenuBar");
    if (!clickWhenShown(top))
        return false;
    return chooseFromOpenMenu(path.mid(1));
}

bool UserInput::chooseFromOpenMenu(const QStringList& path)
{
    for (int i = 0; i < path.size(); ++i) {
        Match entry = Match::menuEntry(path[i]);
        entry.className = QStringLiteral("QMenu");
        const auto shown = screen_.waitFor(entry, 5000);
        if (!shown || !shown->enabled)
            return false;
        if (i + 1 < path.size()) {
            // A menu opens its submenu on a motion inside the entry, which one jump onto it may
            // not give: a second, small move does.
            moveTo(shown->centre() - QPoint(6, 0));
            moveTo(shown->centre());
            QThread::msleep(400);
        } else {
            click(*shown);
        }
    }
    return true;
}

bool UserInput::openWindowWith(const Match& match, const QString& windowPattern, int attempts)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (!clickWhenShown(match))
            return false;
        if (screen_.waitFor(Match::anyIn(windowPattern), 3000))
            return true;
    }
    return false;
}
} // namespace endtoend
