#pragma once

#include <QObject>
#include <QString>

#include <unordered_map>

class QWidget;

// Restyles a companion label while its input widget has the keyboard focus. Neither widget is
// owned; remove an entry before either dies.
class FocusTrackerEventFilter : public QObject
{
public:
    FocusTrackerEventFilter();

    // Replaces the label of an input widget already registered.
    void addEntry(QWidget* input, QWidget* label);
    // Removes every entry whose input or label is the widget.
    void removeEntry(QWidget* widget);
    void setFocusInStylesheet(const QString& stylesheet) { m_focusInStylesheet = stylesheet; }
    void setFocusOutStylesheet(const QString& stylesheet) { m_focusOutStylesheet = stylesheet; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unordered_map<QWidget*, QWidget*> m_entries;
    QString m_focusInStylesheet;
    QString m_focusOutStylesheet;
};
