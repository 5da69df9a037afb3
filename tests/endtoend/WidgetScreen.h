#pragma once

// The program's own account of its windows (the widget map it writes when PLANKVANE_WIDGET_MAP
// is set): every visible widget, view row, menu entry and tab with its text, names and place on
// the screen. The job finds what to click here, never at fixed coordinates.

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace endtoend
{
constexpr int kWaitMs = 30000;

struct Entry
{
    QString kind; // "widget", "row", "action" (menu bar or menu entry), "tab"
    QString window; // title of the window it is in
    QString windowId; // X11 window id of that window
    QString owner; // object name of the widget (for rows, actions and tabs: of the view, menu, bar)
    QString className;
    QString text;
    QString accessibleName;
    QString toolTip;
    QRect rect; // on the screen
    bool enabled = true;
    bool checked = false;
    bool selected = false;
    bool focus = false;
    bool active = false; // its window is the one that takes the keys
    bool submenu = false;
    int row = -1;
    int column = -1;
    // A progress bar's value and maximum; -1 for other widgets.
    int value = -1;
    int maximum = -1;

    QPoint centre() const { return rect.center(); }
};

// The input the program's windows have taken in, as counted when a map was written.
struct TakenInput
{
    qint64 serial = 0; // the map's
    qint64 presses = 0; // mouse buttons pressed
    qint64 buttons = 0; // mouse buttons released and wheel turns
    qint64 doubleClicks = 0;
    qint64 keys = 0; // keys pressed (at a window, or running a shortcut)
    QPoint pointer{-1, -1}; // where the program last saw the pointer
    QPoint lastPress{-1, -1};
    // The widget under the last press and those it lies in, "class:objectName", innermost first.
    QStringList lastPressUnder;

    // Whether the last press went to the entry (its widget, a widget inside it, its view's rows).
    bool lastPressOn(const Entry& entry) const;
};

// What to look for; every field left empty matches anything. The window is a regular expression
// over the window title; the others are compared exactly.
struct Match
{
    QString window;
    QString kind;
    QString text;
    QString owner;
    QString className;
    QString accessibleName;
    QString toolTip;
    int row = -1;
    int column = -1;

    // Any widget of the window.
    static Match anyIn(const QString& window);
    static Match pushButton(const QString& text, const QString& window = QString());
    static Match widgetNamed(const QString& objectName, const QString& window = QString());
    static Match button(const QString& text, const QString& window = QString());
    static Match field(const QString& objectName, const QString& window = QString());
    static Match rowText(const QString& text, const QString& window = QString());
    static Match cell(const QString& viewName, int row, int column, const QString& window = QString());
    static Match menuEntry(const QString& text);
    static Match tab(const QString& text, const QString& window = QString());

    bool matches(const Entry& entry) const;
    std::string describe() const;
};

// Polls until the condition holds (it reads the map or the disk); false when it never did in time.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kWaitMs);

class WidgetScreen
{
public:
    explicit WidgetScreen(QString mapFile) : mapFile_(std::move(mapFile)) {}

    const QString& mapFile() const { return mapFile_; }
    // The latest complete map; empty before the program wrote one.
    std::vector<Entry> entries() const;
    // The number the latest map carries; 0 before the first.
    qint64 serial() const;
    // What the latest map says the program has taken in; all 0 before the first.
    TakenInput taken() const;
    // Waits until a map says the program has taken in what the condition asks; the last input
    // read, and whether the condition held.
    bool waitUntilTaken(const std::function<bool(const TakenInput&)>& condition, TakenInput& last,
                        int timeoutMs = kWaitMs) const;
    std::vector<Entry> all(const Match& match) const;
    std::optional<Entry> find(const Match& match) const;
    // Waits until the map shows a match; nothing when none came in time.
    std::optional<Entry> waitFor(const Match& match, int timeoutMs = kWaitMs) const;
    // Waits until the map shows a match that is enabled.
    std::optional<Entry> waitForEnabled(const Match& match, int timeoutMs = kWaitMs) const;
    // Waits until two maps, one written after the other, show a match enabled at one place: it
    // is there to take a click, not on its way from one place to another.
    std::optional<Entry> waitForSteady(const Match& match, int timeoutMs = kWaitMs) const;
    // Waits until that many maps in a row show every entry of the window at one place with one
    // text: whatever it animates (a section folding) has come to its end.
    bool waitUntilAtRest(const QString& windowPattern, int maps = 4, int timeoutMs = kWaitMs) const;
    // Waits until no match shows any more.
    bool waitUntilGone(const Match& match, int timeoutMs = kWaitMs) const;
    // Whether a widget over the entry (the entry itself, or the editor a view opened on its
    // cell) has the keyboard.
    bool hasFocusOver(const Entry& entry) const;
    // Waits until the program has written that many maps more: its interface thread has come
    // round its event loop since, and taken in the input given before the wait.
    bool waitForNewMaps(int count = 2) const;
    // Every window with its entries' texts, for a failure message.
    std::string describe(const QString& windowPattern = QString()) const;

private:
    struct Map
    {
        qint64 serial = 0;
        std::vector<Entry> entries;
    };
    // The latest map as one read: its number and its entries together.
    Map read() const;

    QString mapFile_;
};
} // namespace endtoend
