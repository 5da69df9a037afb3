#pragma once

// The built program on a real X display with a temporary home: its windows are found by title
// with xdotool, driven with xdotool's keys and clicks, and closed the way a window manager asks.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace program_test
{
constexpr int kWaitMs = 30000;
extern const QString kMainWindow;
extern const QString kQuitBox;
extern const QString kInformationBox;

// The program's data folder and database file in a home folder, and the environment that makes
// the program use that home.
QString dataFolderIn(const QString& home);
QString databaseIn(const QString& home);
QProcessEnvironment environmentFor(const QString& home);

QStringList visibleWindows(const QString& titlePattern);
// The first visible window of that title, waiting for it; empty when none came.
QString waitForWindow(const QString& titlePattern, int timeoutMs = kWaitMs);
// True once no visible window has that title any more.
bool waitUntilGone(const QString& window, int timeoutMs = kWaitMs);
QString windowName(const QString& window);
// Every visible window with its title, for failure messages.
std::string describeWindows();

// The window the display gives the keys to.
QString focusedWindow();
// Gives the window the keys and waits until the display says it has them; false when it never did.
bool focusWindow(const QString& window);
// Presses Return once in the box, once it has the keys.
void pressReturnIn(const QString& window);
void pressKeysIn(const QString& window, const QStringList& keys);
// Presses the key in the window and returns as soon as it went, for a test that times what
// follows it.
void pressKeyNow(const QString& window, const QString& key);
// Presses the keys in the window once and waits for the dialog of that title; empty when it
// never came.
QString openWithKeys(const QString& window, const QStringList& keys, const QString& dialogTitle);
// Clicks at (x, y) of the window once and waits for the dialog of that title; empty when it
// never came.
QString openWithClick(const QString& window, int x, int y, const QString& dialogTitle);
void click(const QString& window, int x, int y, int count = 1);
void hover(const QString& window, int x, int y);
// Replaces the text of the field at (x, y) of the window by the typed text.
void typeInto(const QString& window, int x, int y, const QString& text);
// Escape in the dialog once; true when it went.
bool dismiss(const QString& dialog);
// The window as the screen shows it; a null picture when it could not be taken.
QImage pictureOf(const QString& window);
// The text of the field at (x, y) of the window, copied as a user copies it.
QString copiedFrom(const QString& window, int x, int y);
// From the start screen, the open-project dialog; empty when it did not come.
QString openProjectDialog(const QString& startScreen);
// The first row of that dialog's list, as it is laid out on this platform's style and fonts.
constexpr int kFirstProjectRowX = 223;
constexpr int kFirstProjectRowY = 192;
// From the start screen, the first project of the open-project dialog; false when the dialog
// did not come or did not go.
bool openFirstProject(const QString& startScreen);
// What a window manager sends when the user closes a window.
void askToClose(const QString& window);

} // namespace program_test
