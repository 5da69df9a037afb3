#pragma once

// The built program on a real X display with a temporary home: its windows are found by title
// with xdotool, driven with xdotool's keys and clicks, and closed the way a window manager asks.

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace program_test
{
constexpr int kWaitMs = 30000;
extern const QString kMainWindow;
extern const QString kQuitBox;
extern const QString kInformationBox;

QStringList visibleWindows(const QString& titlePattern);
// The first visible window of that title, waiting for it; empty when none came.
QString waitForWindow(const QString& titlePattern, int timeoutMs = kWaitMs);
// True once no visible window has that title any more.
bool waitUntilGone(const QString& window, int timeoutMs = kWaitMs);
QString windowName(const QString& window);
// Every visible window with its title, for failure messages.
std::string describeWindows();

// Presses Return in the box until it goes, as a user presses again when the first key was lost.
void pressReturnIn(const QString& window);
void pressKeysIn(const QString& window, const QStringList& keys);
// Presses the keys in the window until the dialog of that title shows; empty when it never came.
QString openWithKeys(const QString& window, const QStringList& keys, const QString& dialogTitle);
// Clicks at (x, y) of the window until the dialog of that title shows; empty when it never came.
QString openWithClick(const QString& window, int x, int y, const QString& dialogTitle);
void click(const QString& window, int x, int y, int count = 1);
void hover(const QString& window, int x, int y);
// Replaces the text of the field at (x, y) of the window by the typed text.
void typeInto(const QString& window, int x, int y, const QString& text);
// Escape in the dialog until it goes; true when it went.
bool dismiss(const QString& dialog);
// The window as the screen shows it; a null picture when it could not be taken.
QImage pictureOf(const QString& window);
// The text of the field at (x, y) of the window, copied as a user copies it.
QString copiedFrom(const QString& window, int x, int y);
// What a window manager sends when the user closes a window.
void askToClose(const QString& window);

// A test's own home folder and the program processes it started in it.
class Program : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QProcess& start(const QStringList& arguments = {});
    static std::string consoleOf(const QProcess& process);
    QString dataFolder() const;
    QString databasePath() const;
    QString appLog() const { return logFile(QStringLiteral("app.log")); }
    QString logFile(const QString& name) const;
    // Closes the main window and answers Yes; the exit code, or -1 when the program did not end.
    int closeAndConfirm(QProcess& process, const QString& window);

    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
};
} // namespace program_test
