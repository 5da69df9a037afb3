#pragma once

// A user's mouse and keyboard on the program's X display, through xdotool, aimed at what the
// widget map shows. Each input is given once and then waited for until the map says the program
// took it in (its windows count the buttons and keys they take); input the program never took,
// and a click that went to another widget than the one aimed at, fail the step, named.

#include "WidgetScreen.h"

#include <QPoint>
#include <QStringList>

namespace endtoend
{
class UserInput
{
public:
    explicit UserInput(const WidgetScreen& screen) : screen_(screen) {}

    // The pointer moved there, once the program has seen it there (or there is no window of it
    // there to see it).
    void moveTo(QPoint onScreen);
    void clickAt(QPoint onScreen, int count = 1, int button = 1);
    // On the entry, checked to have gone to it; a double click the program took as two single
    // ones (the display's pace slowed by a busy machine) is given again.
    void click(const Entry& entry, int count = 1);
    void rightClick(const Entry& entry);
    void drag(QPoint from, QPoint to);
    // Gives the keyboard to the entry's window, as a click on its title would, unless it has
    // it; false when the program never made the window active.
    bool focusWindowOf(const Entry& entry);
    // Clicks the field, selects what it holds and types the text over it once the field has the
    // keyboard, then checks that the field shows the text; typed again when the keyboard had
    // left the field before the text arrived. False when it never got the keyboard or the text.
    bool typeInto(const Entry& field, const QString& text);
    void type(const QString& text);
    // xdotool key names ("Return", "ctrl+s", "Tab") into whatever has the focus.
    void keys(const QStringList& keys);

    // Waits for the match to show enabled and at rest and clicks it once; false when it never did.
    bool clickWhenShown(const Match& match, int timeoutMs = kWaitMs);
    // Waits for the field and types into it; false when it never showed.
    bool typeWhenShown(const Match& field, const QString& text, int timeoutMs = kWaitMs);
    // Through the menu bar of the window: each entry clicked as it shows (an entry with a
    // submenu opens it on its click). False when an entry did not show or was disabled.
    bool chooseFromMenu(const QString& windowPattern, const QStringList& path);
    // In a context menu already open (or opening): each entry clicked as it shows.
    bool chooseFromOpenMenu(const QStringList& path);
    // Clicks the match once and waits for the window of that title; false when it never came.
    bool openWindowWith(const Match& match, const QString& windowPattern);

private:
    // Gives the click and waits until the program took it in; what it took, for the checks.
    TakenInput clickOnce(QPoint onScreen, int count, int button);
    // Waits until the program has taken in what the condition asks; fails the step, naming the
    // input, when it never did.
    TakenInput takeIn(const std::function<bool(const TakenInput&)>& condition, const std::string& input) const;
    QString currentWindowId(const Entry& entry) const;

    const WidgetScreen& screen_;
};
} // namespace endtoend
