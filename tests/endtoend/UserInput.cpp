#include "UserInput.h"

#include "KeyPresses.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

namespace endtoend
{

using program_test::pressesOf;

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

std::string place(QPoint at)
{
    return QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString();
}

std::string named(const Entry& entry)
{
    return (entry.className + QStringLiteral(" '") + entry.owner + QStringLiteral("' \"") + entry.text.left(40)
            + QStringLiteral("\" in \"") + entry.window + QLatin1Char('"'))
        .toStdString();
}

bool partOfANumber(QChar character)
{
    return character.isDigit() || character == QLatin1Char('.') || character == QLatin1Char('/')
           || character == QLatin1Char('-');
}

// Whether a field shows the typed text: the text alone, or with a unit or currency beside it
// (a spin box's prefix and suffix), never inside a longer number.
bool showsTyped(const QString& shown, const QString& typed)
{
    if (shown == typed)
        return true;
    for (int at = shown.indexOf(typed); at >= 0; at = shown.indexOf(typed, at + 1)) {
        const int end = at + typed.size();
        if ((at == 0 || !partOfANumber(shown[at - 1])) && (end == shown.size() || !partOfANumber(shown[end])))
            return !typed.isEmpty() && partOfANumber(typed.back());
    }
    return false;
}
} // namespace

TakenInput UserInput::takeIn(const std::function<bool(const TakenInput&)>& condition, const std::string& input) const
{
    TakenInput last;
    if (!screen_.waitUntilTaken(condition, last))
        ADD_FAILURE() << "the program did not take in " << input << " within " << kWaitMs << " ms: its map "
                      << last.serial << " counts " << last.buttons << " clicks and " << last.keys
                      << " keys, the pointer at " << place(last.pointer);
    return last;
}

void UserInput::moveTo(QPoint onScreen)
{
    xdotool({QStringLiteral("mousemove"), number(onScreen.x()), number(onScreen.y())});
    // Seen before the next move: the program folds motions it finds queued together into one,
    // and a drag or a hover needs each. Off its windows it sees none.
    bool overAWindow = false;
    for (const Entry& shown : screen_.all(Match::anyIn(QString())))
        overAWindow = overAWindow || shown.rect.contains(onScreen);
    if (overAWindow)
        takeIn([&](const TakenInput& now) { return now.pointer == onScreen; }, "the pointer at " + place(onScreen));
}

TakenInput UserInput::clickOnce(QPoint onScreen, int count, int button)
{
    const TakenInput before = screen_.taken();
    // One command: the pointer is where the press lands before it lands, and the clicks of a
    // double click keep the pace the display timestamps them with, however busy the program is.
    xdotool({QStringLiteral("mousemove"), number(onScreen.x()), number(onScreen.y()), QStringLiteral("click"),
             QStringLiteral("--repeat"), number(count), QStringLiteral("--delay"), QStringLiteral("80"),
             number(button)});
    const std::string what =
        std::to_string(count) + " click(s) of button " + std::to_string(button) + " at " + place(onScreen);
    // A wheel's notch is one turn.
    if (button > 3)
        return takeIn([&](const TakenInput& now) { return now.buttons >= before.buttons + count; }, what);
    // Each click's press, then its release; a press that closed its window (a double click
    // that opens what it picks) leaves its release to no window of the program, and the map
    // after the next one goes on without it.
    qint64 pressedIn = -1;
    return takeIn(
        [&](const TakenInput& now) {
            if (now.presses < before.presses + count)
                return false;
            if (pressedIn < 0)
                pressedIn = now.serial;
            return now.buttons >= before.buttons + count || now.serial >= pressedIn + 2;
        },
        what);
}

void UserInput::clickAt(QPoint onScreen, int count, int button)
{
    clickOnce(onScreen, count, button);
}

void UserInput::click(const Entry& entry, int count)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const TakenInput before = screen_.taken();
        const TakenInput now = clickOnce(entry.centre(), count, 1);
        if (now.presses < before.presses + count)
            return;
        // Aimed by a map that showed it somewhere it no longer was, or under another window.
        if (!now.lastPressOn(entry)) {
            ADD_FAILURE() << "the click aimed at " << named(entry) << " went to "
                          << now.lastPressUnder.join(QStringLiteral(" in ")).toStdString() << " at "
                          << place(now.lastPress);
            return;
        }
        if (count < 2 || now.doubleClicks > before.doubleClicks)
            return;
        // The display stamped the two clicks too far apart; the program took them as two.
        if (clock.elapsed() > kWaitMs) {
            ADD_FAILURE() << "the program took every double click on " << named(entry) << " as single clicks";
            return;
        }
        std::cout << "[ again ] the double click on " << named(entry) << " came as two single clicks" << std::endl;
    }
}

void UserInput::rightClick(const Entry& entry)
{
    clickOnce(entry.centre(), 1, 3);
}

void UserInput::drag(QPoint from, QPoint to)
{
    moveTo(from);
    // The program takes the press in before the pointer moves on, and each step before the
    // next (moveTo waits): it sees a drag, not a jump its event queue folds into one.
    const TakenInput before = screen_.taken();
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    takeIn([&](const TakenInput& now) { return now.presses > before.presses; }, "the press at " + place(from));
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        moveTo(from + (to - from) * step / kSteps);
    const TakenInput moved = screen_.taken();
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    takeIn([&](const TakenInput& now) { return now.buttons > moved.buttons; }, "the release at " + place(to));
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
    // The field as a later map shows it: the same widget of the same window.
    const auto shownField = [&]() -> std::optional<Entry> {
        Match same = Match::widgetNamed(field.owner);
        same.kind = field.kind;
        same.className = field.className;
        std::optional<Entry> found;
        for (const Entry& each : screen_.all(same))
            if (each.windowId == field.windowId && (!found || each.rect.intersects(field.rect)))
                found = each;
        return found;
    };
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!focusWindowOf(field))
            return false;
        click(field);
        // The keys go to the field once the program gave it the keyboard.
        if (!waitUntil([&] { return screen_.hasFocusOver(field); }))
            return false;
        keys({QStringLiteral("ctrl+a")});
        type(text);
        // Taken in: a map that counts the keys was written after the field had them. Held there,
        // the text is waited for: counted wrong, a last key may still be on its way.
        std::optional<Entry> shown;
        const auto arrived = [&] {
            shown = shownField();
            return shown && showsTyped(shown->text, text);
        };
        if (arrived() || (screen_.hasFocusOver(field) && waitUntil(arrived)))
            return true;
        const bool kept = screen_.hasFocusOver(field);
        if (kept || clock.elapsed() > kWaitMs) {
            ADD_FAILURE() << named(field) << " shows \"" << (shown ? shown->text.toStdString() : std::string("nothing"))
                          << "\" after \"" << text.toStdString() << "\" was typed into it"
                          << (kept ? ", the keyboard still on it" : "");
            return false;
        }
        std::cout << "[ again ] the keyboard left " << named(field) << " before \"" << text.toStdString()
                  << "\" arrived; typed again" << std::endl;
    }
}

void UserInput::type(const QString& text)
{
    const TakenInput before = screen_.taken();
    xdotool({QStringLiteral("type"), text});
    takeIn([&](const TakenInput& now) { return now.keys >= before.keys + pressesOf(text); },
           "the text \"" + text.toStdString() + "\"");
}

void UserInput::keys(const QStringList& keys)
{
    const TakenInput before = screen_.taken();
    xdotool(QStringList{QStringLiteral("key")} + keys);
    takeIn([&](const TakenInput& now) { return now.keys >= before.keys + pressesOf(keys); },
           "the keys " + keys.join(QLatin1Char(' ')).toStdString());
}

bool UserInput::clickWhenShown(const Match& match, int timeoutMs)
{
    const auto entry = screen_.waitForEnabled(match, timeoutMs);
    if (!entry || !focusWindowOf(*entry))
        return false;
    const auto steady = screen_.waitForSteady(match, timeoutMs);
    if (!steady)
        return false;
    click(*steady);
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
    // A click on an entry with a submenu opens the submenu, as a hover does, without waiting
    // for the pointer to rest there; the next entry's wait is the submenu's.
    for (const QString& text : path) {
        Match entry = Match::menuEntry(text);
        entry.className = QStringLiteral("QMenu");
        if (!clickWhenShown(entry))
            return false;
    }
    return true;
}

bool UserInput::openWindowWith(const Match& match, const QString& windowPattern)
{
    return clickWhenShown(match) && screen_.waitFor(Match::anyIn(windowPattern)).has_value();
}
} // namespace endtoend
