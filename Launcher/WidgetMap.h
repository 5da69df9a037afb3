#pragma once

// Where the program's windows show what: each visible widget, view row, menu entry and tab with
// its text, names and place on the screen. When PLANKVANE_WIDGET_MAP names a file, the map is
// written there a few times a second, so a test that drives the built program from outside
// finds a button by its text or name instead of by fixed coordinates. Each map also says what
// input the program's windows have taken in so far, so that such a test knows a click or a key
// it gave arrived before it looks for what it did.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

class QAbstractItemView;
class QMenu;
class QMenuBar;
class QTabBar;
class QWidget;
class QWindow;

class WidgetMap : public QObject
{
public:
    explicit WidgetMap(const QString& file, QObject* parent = nullptr);

    // Starts the writer when the environment asks for one.
    static void installIfAsked();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void write();
    void takeIn(QWindow* window, QEvent* event);
    void addWidget(QWidget* widget, QJsonArray& entries) const;
    void addRows(QAbstractItemView* view, QJsonArray& entries) const;
    void addActions(QWidget* owner, QJsonArray& entries) const;
    void addTabs(QTabBar* tabs, QJsonArray& entries) const;

    QString file_;
    QTimer timer_;
    qint64 written_ = 0;
    // Counted where the windows take them: a button pressed; released or a wheel turned; a
    // double click; a key pressed, or the shortcut it ran. A window a modal dialog blocks takes
    // none (a key's release after its shortcut opened the dialog).
    qint64 presses_ = 0;
    qint64 buttons_ = 0;
    qint64 doubleClicks_ = 0;
    qint64 keys_ = 0;
    QJsonObject lastPress_;
    QPoint pointer_{-1, -1};
};
