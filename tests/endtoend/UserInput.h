#pragma once

// A user's mouse and keyboard on the program's X display, through xdotool, aimed at what the
// widget map shows.

#include "WidgetScreen.h"

#include <QPoint>
#include <QStringList>

namespace endtoend
{
class UserInput
{
public:
    explicit UserInput(const WidgetScreen& screen) : screen_(screen) {}

    void moveTo(QPoint onScreen);
    void clickAt(QPoint onScreen, int count = 1, int button = 1);
    void click(const Entry& entry, int count = 1) { clickAt(entry.centre(), count); }
    void rightClick(const Entry& entry) { clickAt(entry.centre(), 1, 3); }
    void drag(QPoint from, QPoint to);
    // Gives the keyboard to the entry's window, as a click on its title would, unless it has
    // it; false when the program never made the window active.
    bool focusWindowOf(const Entry& entry);
    // Clicks the field, selects what it holds and types the text over it once the field has the
    // keyboard; false when it never got it.
    bool typeInto(const Entry& field, const QString& text);
    void type(const QString& text);
    // xdotool key names ("Return", "ctrl+s", "Tab") into whatever has the focus.
    void keys(const QStringList& keys);

    // Waits for the match to show enabled and clicks it once; false when it never did.
    bool clickWhenShown(const Match& match, int timeoutMs = kWaitMs);
    // Waits for the field and types into it; false when it never showed.
    bool typeWhenShown(const Match& field, const QString& text, int timeoutMs = kWaitMs);
    // Through the menu bar of the window: the first entry is clicked, the middle ones hovered as
    // submenus open, the last one clicked. False when an entry did not show or was disabled.
    bool chooseFromMenu(const QString& windowPattern, const QStringList& path);
    // In a context menu already open (or opening): hovered through to the last entry, clicked.
    bool chooseFromOpenMenu(const QStringList& path);
    // Clicks the match once and waits for the window of that title; false when it never came.
    bool openWindowWith(const Match& match, const QString& windowPattern);

private:
    // Waits until the program has taken in the input just given.
    void settle() const;
    QString currentWindowId(const Entry& entry) const;

    const WidgetScreen& screen_;
};
} // namespace endtoend
