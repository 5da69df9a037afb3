#pragma once

// Where the program's windows show what: each visible widget, view row, menu entry and tab with
// its text, names and place on the screen. When PLANKVANE_WIDGET_MAP names a file, the map is
// written there a few times a second, so a test that drives the built program from outside
// finds a button by its text or name instead of by fixed coordinates.

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QAbstractItemView;
class QMenu;
class QMenuBar;
class QTabBar;
class QWidget;

class WidgetMap : public QObject
{
public:
    explicit WidgetMap(const QString& file, QObject* parent = nullptr);

    // Starts the writer when the environment asks for one.
    static void installIfAsked();

private:
    void write();
    void addWidget(QWidget* widget, QJsonArray& entries) const;
    void addRows(QAbstractItemView* view, QJsonArray& entries) const;
    void addActions(QWidget* owner, QJsonArray& entries) const;
    void addTabs(QTabBar* tabs, QJsonArray& entries) const;

    QString file_;
    QTimer timer_;
    qint64 written_ = 0;
};
