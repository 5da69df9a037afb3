#include "UserInput.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace endtoend
{
namespace
{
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
    // Taken in before the next move: the program folds motions it finds queued together into
    // one, and a menu opens its submenu only on a motion it sees inside the entry.
    settle();
}

void UserInput::clickAt(QPoint onScreen, int count, int button)
{
    // One command: the pointer is where the press lands before it lands, and the clicks of a
    // double click keep the pace the display timestamps them with, however busy the program is.
    xdotool({QStringLiteral("mousemove"), number(onScreen.x()), number(onScreen.y()), QStringLiteral("click"),
             QStringLiteral("--repeat"), number(count), QStringLiteral("--delay"), QStringLiteral("80"),
             number(button)});
    settle();
}

void UserInput::drag(QPoint from, QPoint to)
{
    moveTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // The program takes the press in before the pointer moves on, and each step before the
    // next (moveTo waits): it sees a drag, not a jump its event queue folds into one.
    settle();
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        moveTo(from + (to - from) * step / kSteps);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    settle();
}

bool UserInput::focusWindowOf(const Entry& entry)
{
    // Asked once; the display's focus reaches the program as an activation a moment later.
    const auto isActive = [&](const QString& windowId) {
        for (const Entry& shown : screen_.all(Match::anyIn(QString())))
            if (shown.windowId == windowId)
                return shown.active;
        return false;
    };
    const QString windowId = currentWindowId(entry);
    if (isActive(windowId))
        return true;
    xdotool({QStringLiteral("windowfocus"), windowId});
    settle();
    return waitUntil([&] { return isActive(windowId); });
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

bool UserInput::typeInto(const Entry& field, const QString& text)
{
    if (!focusWindowOf(field))
        return false;
    click(field);
    // The keys go to the field once the program gave it the keyboard.
    if (!waitUntil([&] { return screen_.hasFocusOver(field); }))
        return false;
    keys({QStringLiteral("ctrl+a")});
    type(text);
    return true;
}

void UserInput::type(const QString& text)
{
    xdotool({QStringLiteral("type"), text});
    settle();
}

void UserInput::keys(const QStringList& keys)
{
    xdotool(QStringList{QStringLiteral("key")} + keys);
    settle();
}

void UserInput::settle() const
{
    // What the program shows next is read from a map written after it took the input in: a map
    // read before then shows widgets where they stood, and a click aimed by it lands beside
    // what moved. A program that writes none in the wait is hung or gone: the step fails here,
    // not at a click aimed by an old map.
    EXPECT_TRUE(screen_.waitForNewMaps()) << "the program wrote no new widget map within " << kWaitMs
                                          << " ms of the input: it is not taking input in";
}

bool UserInput::clickWhenShown(const Match& match, int timeoutMs)
{
    const auto entry = screen_.waitForEnabled(match, timeoutMs);
    if (!entry || !focusWindowOf(*entry))
        return false;
    click(*entry);
    return true;
}

bool UserInput::typeWhenShown(const Match& field, const QString& text, int timeoutMs)
{
    const auto entry = screen_.waitFor(field, timeoutMs);
    return entry && typeInto(*entry, text);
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
        const auto shown = screen_.waitForEnabled(entry, 5000);
        if (!shown)
            return false;
        if (i + 1 < path.size()) {
            // A menu opens its submenu on a motion inside the entry, which one jump onto it may
            // not give: a second, small move does. The next entry's wait is the submenu's.
            moveTo(shown->centre() - QPoint(6, 0));
            moveTo(shown->centre());
        } else {
            click(*shown);
        }
    }
    return true;
}

bool UserInput::openWindowWith(const Match& match, const QString& windowPattern)
{
    return clickWhenShown(match) && screen_.waitFor(Match::anyIn(windowPattern)).has_value();
}
} // namespace endtoend
