#include "WidgetScreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

bool sameOrAny(const QString& wanted, const QString& actual)
{
    return wanted.isEmpty() || wanted == actual;
}
} // namespace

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

std::vector<Entry> WidgetScreen::entries() const
{
    QFile file(mapFile_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray array = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray();
    std::vector<Entry> result;
    result.reserve(static_cast<size_t>(array.size()));
    for (const QJsonValue& value : array)
        result.push_back(entryFrom(value.toObject()));
    return result;
}

qint64 WidgetScreen::serial() const
{
    QFile file(mapFile_);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("serial")).toVariant().toLongLong();
}

bool WidgetScreen::waitForNewMaps(int count) const
{
    const qint64 start = serial();
    return waitUntil([&] { return serial() >= start + count; });
}

bool WidgetScreen::hasFocusOver(const Entry& entry) const
{
    Match widgets = Match::anyIn(QString());
    for (const Entry& each : all(widgets)) {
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

std::optional<Entry> WidgetScreen::find(const Match& match) const
{
    for (const Entry& entry : entries()) {
        if (match.matches(entry))
            return entry;
    }
    return std::nullopt;
}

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
    return shown && shown->enabled ? shown : std::nullopt;
}

bool WidgetScreen::waitUntilGone(const Match& match, int timeoutMs) const
{
    for (int waited = 0; waited <= timeoutMs; waited += kPollMs) {
        if (!find(match))
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

std::string WidgetScreen::describe(const QString& windowPattern) const
{
    std::map<std::string, std::string> windows;
    const QRegularExpression pattern(windowPattern);
    for (const Entry& entry : entries()) {
        if (!windowPattern.isEmpty() && !pattern.match(entry.window).hasMatch())
            continue;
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
