/*
 * Turns the JSON map that the program keeps writing about its windows and widgets into entries and
 * input counts, and waits for that map to show what a test needs. The file is opened and parsed
 * again for each question, so two calls in a row may answer from different maps; code that has to
 * judge a serial together with the entries takes both from one read(). A Match picks the entries,
 * with its unset fields matching anything, and the waiting methods poll until a condition holds or
 * the time is up. They report a timeout through their return value and leave failing the test to
 * the caller.
 */
#include "WidgetScreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QRegularExpression>
#include <QThread>
#include <QVariant>

#include <map>
#include <sstream>

namespace endtoend
{
namespace
{
constexpr int kPollMs = 50;

// An absent string key gives an empty string. An absent row, column, value or maximum gives -1,
// which keeps "not given" apart from a real 0.
Entry entryFrom(const QJsonObject& object)
{
    Entry entry;
    entry.kind = object.value(QStringLiteral("kind")).toString();
    entry.window = object.value(QStringLiteral("window")).toString();
    entry.windowId = object.value(QStringLiteral("windowId")).toString();
    entry.owner = object.value(QStringLiteral("owner")).toString();
    entry.className = object.value(QStringLiteral("class")).toString();
    entry.text = object.value(QStringLiteral("text")).toString();
    entry.accessibleName = object.value(QStringLiteral("accessibleName")).toString();
    entry.toolTip = object.value(QStringLiteral("toolTip")).toString();
    entry.rect = QRect(object.value(QStringLiteral("x")).toInt(), object.value(QStringLiteral("y")).toInt(),
                       object.value(QStringLiteral("width")).toInt(), object.value(QStringLiteral("height")).toInt());
    // Enabled unless the map says otherwise, while the other flags are false when absent.
    entry.enabled = object.value(QStringLiteral("enabled")).toBool(true);
    entry.checked = object.value(QStringLiteral("checked")).toBool();
    entry.selected = object.value(QStringLiteral("selected")).toBool();
    entry.focus = object.value(QStringLiteral("focus")).toBool();
    entry.active = object.value(QStringLiteral("active")).toBool();
    entry.submenu = object.value(QStringLiteral("submenu")).toBool();
    entry.row = object.value(QStringLiteral("row")).toInt(-1);
    entry.column = object.value(QStringLiteral("column")).toInt(-1);
    entry.value = object.value(QStringLiteral("value")).toInt(-1);
    entry.maximum = object.value(QStringLiteral("maximum")).toInt(-1);
    return entry;
}

// Empty means "any", so a Match cannot ask for an entry whose text or owner is empty. Otherwise
// the whole string must be equal, case included.
bool sameOrAny(const QString& wanted, const QString& actual)
{
    return wanted.isEmpty() || wanted == actual;
}
} // namespace

// The condition is tried before the clock is looked at, so it runs at least once even with a
// timeout of 0. The thread sleeps between tries and handles no Qt events meanwhile, and the wait
// can run past the limit by a poll and the time the condition itself takes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

// The kind is fixed to "widget", so rows, tabs and menu actions are never found through this match
// or those built on it. An empty window takes in every window.
Match Match::anyIn(const QString& window)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.window = window;
    return match;
}

Match Match::pushButton(const QString& text, const QString& window)
{
    Match match = button(text, window);
    match.className = QStringLiteral("QPushButton");
    return match;
}

Match Match::widgetNamed(const QString& objectName, const QString& window)
{
    Match match = anyIn(window);
    match.owner = objectName;
    return match;
}

// Leaves the class open: any widget with this text matches, not just a button. Use pushButton()
// where a label may carry the same words.
Match Match::button(const QString& text, const QString& window)
{
    Match match = anyIn(window);
    match.text = text;
    return match;
}

Match Match::field(const QString& objectName, const QString& window)
{
    return widgetNamed(objectName, window);
}

Match Match::rowText(const QString& text, const QString& window)
{
    Match match;
    match.kind = QStringLiteral("row");
    match.text = text;
    match.window = window;
    return match;
}

// A negative row or column is left open: row 2 with column -1 matches the entries of row 2 in any
// column.
Match Match::cell(const QString& viewName, int row, int column, const QString& window)
{
    Match match;
    match.kind = QStringLiteral("row");
    match.owner = viewName;
    match.row = row;
    match.column = column;
    match.window = window;
    return match;
}

// Neither window nor class is set, so the same text in a menu bar and in an open menu both match;
// the callers in UserInput set className to tell them apart.
Match Match::menuEntry(const QString& text)
{
    Match match;
    match.kind = QStringLiteral("action");
    match.text = text;
    return match;
}

Match Match::tab(const QString& text, const QString& window)
{
    Match match;
    match.kind = QStringLiteral("tab");
    match.text = text;
    match.window = window;
    return match;
}

// The window is a regular expression searched for anywhere in the title, unlike the other fields:
// "Save" also matches the title "Save as", and brackets in a title must be escaped.
bool Match::matches(const Entry& entry) const
{
    if (!window.isEmpty() && !QRegularExpression(window).match(entry.window).hasMatch())
        return false;
    return sameOrAny(kind, entry.kind) && sameOrAny(text, entry.text) && sameOrAny(owner, entry.owner)
           && sameOrAny(className, entry.className) && sameOrAny(accessibleName, entry.accessibleName)
           && sameOrAny(toolTip, entry.toolTip) && (row < 0 || row == entry.row)
           && (column < 0 || column == entry.column);
}

std::string Match::describe() const
{
    std::ostringstream out;
    out << "{";
    const std::pair<const char*, QString> fields[] = {{"window", window}, {"kind", kind}, {"text", text},
                                                      {"owner", owner}, {"class", className},
                                                      {"accessibleName", accessibleName}, {"toolTip", toolTip}};
    for (const auto& [name, value] : fields) {
        if (!value.isEmpty())
            out << name << "=\"" << value.toStdString() << "\" ";
    }
    if (row >= 0)
        out << "row=" << row << " column=" << column;
    out << "}";
    return out.str();
}

// A file that cannot be parsed, such as one caught half written, gives serial 0 and no entries
// rather than an error.
WidgetScreen::Map WidgetScreen::read() const
{
    Map map;
    QFile file(mapFile_);
    if (!file.open(QIODevice::ReadOnly))
        return map;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // Read through a variant because toInt() falls back to its default for a number beyond 32
    // bits.
    map.serial = object.value(QStringLiteral("serial")).toVariant().toLongLong();
    const QJsonArray array = object.value(QStringLiteral("entries")).toArray();
    map.entries.reserve(static_cast<size_t>(array.size()));
    for (const QJsonValue& value : array)
        map.entries.push_back(entryFrom(value.toObject()));
    return map;
}

std::vector<Entry> WidgetScreen::entries() const
{
    return read().entries;
}

qint64 WidgetScreen::serial() const
{
    QFile file(mapFile_);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("serial")).toVariant().toLongLong();
}

// The counts, the pointer and the last press come from one parse, so they describe the same
// moment. The counts are running totals: callers take them before an input and wait for them to
// grow.
TakenInput WidgetScreen::taken() const
{
    TakenInput taken;
    QFile file(mapFile_);
    if (!file.open(QIODevice::ReadOnly))
        return taken;
    const QJsonObject map = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject input = map.value(QStringLiteral("input")).toObject();
    const auto count = [&](const char* name) { return input.value(QLatin1String(name)).toVariant().toLongLong(); };
    taken.serial = map.value(QStringLiteral("serial")).toVariant().toLongLong();
    taken.presses = count("presses");
    taken.buttons = count("buttons");
    taken.doubleClicks = count("doubleClicks");
    taken.keys = count("keys");
    taken.pointer = QPoint(input.value(QStringLiteral("pointerX")).toInt(-1), input.value(QStringLiteral("pointerY")).toInt(-1));
    const QJsonObject press = input.value(QStringLiteral("lastPress")).toObject();
    taken.lastPress = QPoint(press.value(QStringLiteral("x")).toInt(-1), press.value(QStringLiteral("y")).toInt(-1));
    for (const QJsonValue& widget : press.value(QStringLiteral("under")).toArray())
        taken.lastPressUnder << widget.toString();
    return taken;
}

// The condition may see the same map several times, since the serial is not compared between
// polls. On a timeout, last holds the newest map that could be read, which is what the failure
// message of takeIn() reports; it is left untouched when there was none.
bool WidgetScreen::waitUntilTaken(const std::function<bool(const TakenInput&)>& condition, TakenInput& last,
                                  int timeoutMs) const
{
    return waitUntil(
        [&] {
            // A map not yet written (or caught while it is replaced) reads as serial 0.
            const TakenInput now = taken();
            if (now.serial <= 0)
                return false;
            last = now;
            return condition(now);
        },
        timeoutMs);
}

// The map names widgets as class and object name joined by a colon, for example "QPushButton:ok".
// The entry may stand anywhere in the list, not just first.
bool TakenInput::lastPressOn(const Entry& entry) const
{
    const QString widget = entry.className + QLatin1Char(':') + entry.owner;
    return lastPressUnder.contains(widget);
}

bool WidgetScreen::waitForNewMaps(int count) const
{
    const qint64 start = serial();
    return waitUntil([&] { return serial() >= start + count; });
}

// Compares window and place instead of names, because the editor that opens over a table cell is a
// different widget from the cell's entry.
bool WidgetScreen::hasFocusOver(const Entry& entry) const
{
    Match widgets = Match::anyIn(QString());
    for (const Entry& each : all(widgets)) {
        // For a cell 20 high, a focused editor 24 high passes the height test below (at most 60),
        // while the view around it, 300 high, does not.
        if (!each.focus || each.windowId != entry.windowId || !each.rect.intersects(entry.rect))
            continue;
        // A cell's view holds the keyboard before its editor opens; the editor is the cell's size.
        if (entry.kind == QLatin1String("widget") || each.rect.height() <= 3 * entry.rect.height())
            return true;
    }
    return false;
}

std::vector<Entry> WidgetScreen::all(const Match& match) const
{
    std::vector<Entry> found;
    for (const Entry& entry : entries()) {
        if (match.matches(entry))
            found.push_back(entry);
    }
    return found;
}

// The first match in map order wins, so a loose match can hide the entry that was meant behind an
// earlier one.
std::optional<Entry> WidgetScreen::find(const Match& match) const
{
    for (const Entry& entry : entries()) {
        if (match.matches(entry))
            return entry;
    }
    return std::nullopt;
}

// Counts its sleeps, not the clock: a timeout of 100 gives looks at 0, 50 and 100, and the time
// spent reading the map comes on top. The entry found may be disabled.
std::optional<Entry> WidgetScreen::waitFor(const Match& match, int timeoutMs) const
{
    for (int waited = 0; waited <= timeoutMs; waited += kPollMs) {
        if (auto found = find(match))
            return found;
        QThread::msleep(kPollMs);
    }
    return std::nullopt;
}

std::optional<Entry> WidgetScreen::waitForEnabled(const Match& match, int timeoutMs) const
{
    std::optional<Entry> shown;
    waitUntil(
        [&] {
            shown = find(match);
            return shown && shown->enabled;
        },
        timeoutMs);
    // After a timeout, shown still holds the last look, which may be a disabled entry; that counts
    // as not found.
    return shown && shown->enabled ? shown : std::nullopt;
}

// Steady means the same rectangle and window id in two maps seen one after the other. With x at
// 10, 40 and 40 in maps 7, 8 and 9, the entry is returned on map 9.
std::optional<Entry> WidgetScreen::waitForSteady(const Match& match, int timeoutMs) const
{
    std::optional<Entry> last;
    qint64 lastSerial = -1;
    std::optional<Entry> steady;
    waitUntil(
        [&] {
            const Map map = read();
            // Without this, a map polled twice would agree with itself and a moving widget would
            // pass as steady.
            if (map.serial == lastSerial)
                return false;
            std::optional<Entry> now;
            for (const Entry& entry : map.entries)
                if (match.matches(entry)) {
                    now = entry;
                    break;
                }
            // A disabled entry counts as absent, so the comparison starts over once it is enabled.
            if (now && !now->enabled)
                now.reset();
            if (now && last && now->rect == last->rect && now->windowId == last->windowId)
                steady = now;
            last = now;
            lastSerial = map.serial;
            return steady.has_value();
        },
        timeoutMs);
    return steady;
}

// The first map counts as one: with maps at 3, the contents A, B, B, B give 1, 1, 2, 3 and end the
// wait at the fourth.
bool WidgetScreen::waitUntilAtRest(const QString& windowPattern, int maps, int timeoutMs) const
{
    Match window;
    window.window = windowPattern;
    QStringList last;
    qint64 lastSerial = -1;
    int same = 0;
    return waitUntil(
        [&] {
            const Map map = read();
            if (map.serial == lastSerial)
                return false;
            // Rest covers kind, class, owner, place, size and text; a change of focus or check
            // mark alone does not break it. The text is filled in last, so a "%1" inside it is not
            // taken for a marker by a later arg().
            QStringList now;
            for (const Entry& entry : map.entries)
                if (window.matches(entry))
                    now << QStringLiteral("%1 %2 %3 %4,%5 %6x%7 %8")
                               .arg(entry.kind, entry.className, entry.owner)
                               .arg(entry.rect.x())
                               .arg(entry.rect.y())
                               .arg(entry.rect.width())
                               .arg(entry.rect.height())
                               .arg(entry.text);
            // An empty list sets the count back to 1, so a window that is not there yet does not
            // add up to rest when two or more maps are asked for.
            same = !now.isEmpty() && now == last ? same + 1 : 1;
            last = now;
            lastSerial = map.serial;
            return same >= maps;
        },
        timeoutMs);
}

// Returns true at once for a match that has not appeared yet, so wait for it to show first if its
// going is what matters.
bool WidgetScreen::waitUntilGone(const Match& match, int timeoutMs) const
{
    for (int waited = 0; waited <= timeoutMs; waited += kPollMs) {
        if (!find(match))
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

// Windows come out sorted by title, and those sharing a title are merged under one heading.
std::string WidgetScreen::describe(const QString& windowPattern) const
{
    std::map<std::string, std::string> windows;
    const QRegularExpression pattern(windowPattern);
    for (const Entry& entry : entries()) {
        if (!windowPattern.isEmpty() && !pattern.match(entry.window).hasMatch())
            continue;
        // The lookup creates the window's heading before unnamed entries are skipped, so a window
        // with nothing to name is still listed.
        std::string& text = windows[entry.window.toStdString()];
        if (entry.text.isEmpty() && entry.owner.isEmpty())
            continue;
        text += " [" + entry.kind.toStdString() + " " + entry.className.toStdString() + " '"
                + entry.owner.toStdString() + "' \"" + entry.text.left(40).toStdString() + "\"]";
    }
    std::string out;
    for (const auto& [window, text] : windows)
        out += "\nwindow \"" + window + "\":" + text;
    return out;
}
} // namespace endtoend
