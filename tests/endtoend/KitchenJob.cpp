/*
 * Runs the kitchen job: prepares a temporary home, starts the program in it and calls the job's
 * steps one after another until one fails. The steps share one running program, the screen that
 * finds its widgets, the input that clicks and types, and the papers folder. SetUp has to come
 * before run, and the methods that save, quit or open a level need the program started. Most
 * actions wait for what they should bring about on the screen before they return, so the next step
 * does not act on a window still changing.
 */
#include "KitchenJob.h"
#include "OptimizerWindow.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>

#include <iostream>

namespace endtoend
{
// Anchored at the start only, since the rest of the title varies with the open project.
const QString kMainWindow = QStringLiteral("^Plankvane 3D v5\\.1 v");
// The start screen's title begins the same way. This copy has to stay below kMainWindow, as
// constants in one file are initialised from top to bottom.
const QString kStartScreen = kMainWindow;

namespace
{
// The size a window manager would give the main window on this display.
const QSize kRoomySize(1600, 1000);

} // namespace

// The end anchor keeps similar names apart: the pattern for "Hansen Kitchen" does not match a
// title ending in "Hansen Kitchen_import_1".
Match mainWindowOf(const QString& project)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.window = kMainWindow + QStringLiteral(".* - ") + QRegularExpression::escape(project) + QStringLiteral("$");
    return match;
}

void printFigure(const QString& what, qint64 ms)
{
    std::cout << "[ figure ] " << what.toStdString() << ": " << ms << " ms" << std::endl;
}

KitchenJob::KitchenJob() : screen(home.filePath(QStringLiteral("widget-map.json"))), input(screen) {}

void KitchenJob::SetUp()
{
    // A fatal failure in the base's SetUp returns only from there, so it is asked for here.
    Program::SetUp();
    if (HasFatalFailure())
        return;
    // Set before run starts the program, because a process receives its environment when it
    // starts.
    qputenv("PLANKVANE_WIDGET_MAP", screen.mapFile().toUtf8());
    qputenv("PLANKVANE_CUTTING_GATE", cuttingGate().toUtf8());
    ASSERT_TRUE(allowGroups(cuttingGate(), kAllGroups));
    // Kept on request, to look at the papers and the program's logs after a run.
    if (qEnvironmentVariableIsSet("PV_KEEP_JOB")) {
        home.setAutoRemove(false);
        std::cout << "[ home ] " << home.path().toStdString() << std::endl;
    }
    // paperPath only puts a name together, so the folder has to exist before a step writes to it.
    ASSERT_TRUE(QDir().mkpath(papers()));
}

void KitchenJob::run(std::initializer_list<void (KitchenJob::*)()> steps)
{
    startProgram();
    for (auto step : steps) {
        // Checked before each step, the first included, so a failed start or step ends the job
        // there and later steps do not pile failures on it.
        ASSERT_FALSE(HasFatalFailure());
        (this->*step)();
    }
}

QString KitchenJob::cuttingGate() const
{
    return home.filePath(QStringLiteral("cutting-gate"));
}

void KitchenJob::startProgram()
{
    // A map left from an earlier start would answer the wait below before the new program has
    // shown anything.
    QFile::remove(screen.mapFile());
    program = &start();
    const auto window = screen.waitFor(Match::anyIn(kStartScreen));
    ASSERT_TRUE(window) << consoleOf(*program);
    // The command's own result is not looked at; the wait for the exact size decides whether it
    // worked.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowsize"), window->windowId, QString::number(kRoomySize.width()),
                       QString::number(kRoomySize.height())});
    // Laid out again at its new size before anything on it is clicked.
    ASSERT_TRUE(waitUntil([&] {
        const auto shown = screen.find(Match::anyIn(kStartScreen));
        return shown && shown->rect.size() == kRoomySize;
    })) << "the start screen did not take the size " << kRoomySize.width() << " x " << kRoomySize.height();
}

void KitchenJob::saveProject()
{
    const auto window = screen.waitFor(Match::anyIn(kMainWindow));
    ASSERT_TRUE(window) << screen.describe();
    // Keys go to the active window, so the main window is brought forward before ctrl+s and the
    // box before Return.
    ASSERT_TRUE(input.focusWindowOf(*window)) << "the main window never became active";
    input.keys({QStringLiteral("ctrl+s")});
    // The program says so in a box of its own, answered with its only button.
    const auto box = screen.waitFor(Match::anyIn(program_test::kQuitBox));
    ASSERT_TRUE(box) << "ctrl+s showed no saved box: " << screen.describe();
    ASSERT_TRUE(input.focusWindowOf(*box)) << "the saved box never became active";
    input.keys({QStringLiteral("Return")});
    // Once the box is gone, a step's next keys can reach the main window again.
    ASSERT_TRUE(screen.waitUntilGone(Match::anyIn(program_test::kQuitBox))) << screen.describe();
}

void KitchenJob::quitProgram()
{
    const auto window = screen.waitFor(Match::anyIn(kMainWindow));
    ASSERT_TRUE(window) << screen.describe();
    program_test::askToClose(window->windowId);
    const auto box = screen.waitFor(Match::anyIn(program_test::kQuitBox));
    ASSERT_TRUE(box) << "the close request showed no quit question: " << screen.describe();
    ASSERT_TRUE(input.focusWindowOf(*box)) << "the quit question never became active";
    // The key sent bare: the input's keys wait for the widget maps of a program that goes on.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    // The exit code means something only after the process has ended, so the wait comes first.
    ASSERT_TRUE(program->waitForFinished(program_test::kWaitMs)) << "still running after Yes: " << screen.describe();
    ASSERT_EQ(program->exitCode(), 0) << consoleOf(*program);
}

void KitchenJob::openLevel(const QString& name)
{
    Match row = Match::rowText(name, kMainWindow);
    // Limits the match to the navigation's rows, as the same name may be shown elsewhere in the
    // main window.
    row.className = QStringLiteral("NavigationWidget");
    const auto shown = screen.waitFor(row);
    ASSERT_TRUE(shown) << screen.describe(kMainWindow);
    ASSERT_TRUE(input.focusWindowOf(*shown)) << screen.describe();
    input.click(*shown, 2);
    ASSERT_TRUE(waitUntil([&] {
        const auto now = screen.find(row);
        return now && now->selected;
    })) << name.toStdString() << " is not the level shown: " << screen.describe(kMainWindow);
}

ProgramTrace KitchenJob::trace() const
{
    // Reads from the running process, so it can be called only after startProgram.
    return {program->processId(), {program->property("console").toString(), appLog()}};
}

QString KitchenJob::papers() const
{
    return home.filePath(QStringLiteral("papers"));
}

QString KitchenJob::paperPath(const QString& fileName) const
{
    return papers() + QLatin1Char('/') + fileName;
}

bool KitchenJob::answerFileDialog(const QString& dialogPattern, const QString& path)
{
    // Qt's own file dialog: its name field is "fileNameEdit".
    if (!input.typeWhenShown(Match::field(QStringLiteral("fileNameEdit"), dialogPattern), path))
        return false;
    input.keys({QStringLiteral("Return")});
    // Waits for the name field rather than the window: the box that follows an export has the same
    // title as the file dialog, so the title alone would not show that the dialog has closed.
    return screen.waitUntilGone(Match::field(QStringLiteral("fileNameEdit"), dialogPattern));
}

bool KitchenJob::answerBox(const QString& boxPattern, const QString& buttonText)
{
    // Clicked and then waited out by its button, for the same reason. False means the button was
    // never clicked or did not go away; the caller turns that into a failure with its own message.
    Match button = Match::button(buttonText, boxPattern);
    if (!input.clickWhenShown(button))
        return false;
    return screen.waitUntilGone(button);
}
} // namespace endtoend
