// A user's second hour with the real program, driven from outside with xdotool and read back
// from the database file: a metric project with a real-sized side, a second project made from
// the workspace, a third opened, the first again after closing, each edited and saved; the
// program ends by File > Exit.

#include "ProgramFixture.h"
#include "ProgramPlaces.h"
#include "StoredProjects.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"

#include <QRegularExpression>
#include <QThread>

namespace
{
using namespace program_test;

const QString kOpenProjectDialog = QStringLiteral("^Choose a Project$");
const QString kClosingQuestion = QStringLiteral("^Project closing confirmation$");
const QString kGrowthQuestion = QStringLiteral("^Container auto-resize$");

constexpr Place kUnitSwitch{180, 212};
constexpr Place kSearchProjects{1000, 82};
constexpr Place kFileMenu{22, 16};
// Close project is the sixth item of the File menu that the keys reach, Exit the last.
const QStringList kCloseProjectKeys{QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                                    QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                                    QStringLiteral("Return")};
const QStringList kExitKeys{QStringLiteral("Up"), QStringLiteral("Return")};

enum class Units
{
    Imperial,
    Metric
};

class SecondProject : public Program
{
protected:
    QString titledWith(const QString& projectName)
    {
        return waitForWindow(kMainWindow + QStringLiteral(".* - ") + QRegularExpression::escape(projectName)
                             + QStringLiteral("$"));
    }

    // A metric project switches the dialog's units first.
    void fillNewProject(const QString& dialog, Units units, const QString& customer, const QString& name)
    {
        if (units == Units::Metric)
            click(dialog, kUnitSwitch.x, kUnitSwitch.y);
        Program::fillNewProject(dialog, customer, name,
                                {QStringLiteral("2400"), QStringLiteral("3000"), QStringLiteral("3000")});
    }

    // Yes in a box whose default is No: the focus goes back to Yes first.
    void answerYes(const QString& title)
    {
        const QString box = waitForWindow(title);
        ASSERT_FALSE(box.isEmpty()) << describeWindows();
        for (int attempt = 0; attempt < 5 && visibleWindows(QStringLiteral(".")).contains(box); ++attempt)
            pressKeysIn(box, {QStringLiteral("shift+Tab"), QStringLiteral("space")});
        ASSERT_TRUE(waitUntilGone(box)) << describeWindows();
    }

    // The proposed first assembly of a new project, inserted.
    void insertProposedAssembly()
    {
        const QString assembly = waitForWindow(kAssemblyDialog);
        ASSERT_FALSE(assembly.isEmpty()) << describeWindows();
        click(assembly, kInsertAssembly.x, kInsertAssembly.y);
        ASSERT_TRUE(waitUntilGone(assembly)) << describeWindows();
    }

    // Into the assembly by a double click on its row, then Insert > New > Board with the width,
    // height and depth at the assembly's left bottom corner; a container too small grows, as
    // the question proposes.
    void insertBoard(const QString& window, const QString& name, const QStringList& sizes)
    {
        click(window, kFirstNavigatorChild.x, kFirstNavigatorChild.y, 2);
        QString dialog;
        for (int attempt = 0; attempt < 5 && dialog.isEmpty(); ++attempt) {
            click(window, kInsertMenu.x, kInsertMenu.y);
            hover(window, kInsertNew.x, kInsertNew.y);
            hover(window, kInsertNewSubmenu.x, kInsertNewSubmenu.y);
            click(window, kInsertNewBoard.x, kInsertNewBoard.y);
            dialog = waitForWindow(kBoardDialog, 3000);
        }
        ASSERT_FALSE(dialog.isEmpty()) << describeWindows();
        typeInto(dialog, kBoardName.x, kBoardName.y, name);
        typeInto(dialog, kBoardWidth.x, kBoardWidth.y, sizes.at(0));
        typeInto(dialog, kBoardHeight.x, kBoardHeight.y, sizes.at(1));
        typeInto(dialog, kBoardDepth.x, kBoardDepth.y, sizes.at(2));
        typeInto(dialog, kBoardFromLeft.x, kBoardFromLeft.y, QStringLiteral("0"));
        typeInto(dialog, kBoardFromBottom.x, kBoardFromBottom.y, QStringLiteral("0"));
        pressKeysIn(dialog, {QStringLiteral("Tab")});
        click(dialog, kAddBoard.x, kAddBoard.y);
        ASSERT_TRUE(waitUntilGone(dialog)) << "the board is taken; windows: " << describeWindows();
        const QString growth = waitForWindow(kGrowthQuestion, 3000);
        if (!growth.isEmpty())
            pressReturnIn(growth);
    }

    // Ctrl+S until the program's box says the project was saved, which it answers with Return.
    void save(const QString& window)
    {
        const QString box = openWithKeys(window, {QStringLiteral("ctrl+s")}, kProgramBox);
        ASSERT_FALSE(box.isEmpty()) << describeWindows();
        pressReturnIn(box);
    }

    // The open-project dialog, filtered to the project's name, opens its row by a double click.
    void chooseProject(const QString& dialog, const QString& name)
    {
        ASSERT_FALSE(dialog.isEmpty()) << describeWindows();
        typeInto(dialog, kSearchProjects.x, kSearchProjects.y, name);
        QThread::msleep(500);
        click(dialog, kFirstProjectRowX, kFirstProjectRowY, 2);
        ASSERT_TRUE(waitUntilGone(dialog)) << describeWindows();
    }

    void fileMenu(const QString& window, const QStringList& keys)
    {
        click(window, kFileMenu.x, kFileMenu.y);
        pressKeysIn(window, keys);
    }

    void expectRunning(QProcess& program)
    {
        EXPECT_EQ(program.state(), QProcess::Running) << consoleOf(program);
    }
};

TEST_F(SecondProject, AMetricProjectASecondAThirdAndTheFirstAgainAreEachEditedAndSavedAndExitEnds)
{
    // A project made earlier, to be opened.
    ASSERT_TRUE(StoredProjects::installPrepared(databasePath()));
    {
        StoredProjects stored(databasePath());
        CProject earlier;
        earlier.setName("Garage Shelves");
        earlier.setUnits(eUnits::eMetric);
        earlier.setProjectDimension({2400, 3000, 3000});
        auto* shelves = new CAssembly;
        shelves->setName("Shelves");
        shelves->setDimensions({720, 600, 560});
        earlier.insertAssembly(shelves, -1);
        ASSERT_GT(stored.save(QStringLiteral("Olga Older"), earlier), 0);
    }

    QProcess& program = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(program);

    // The first: metric, from the start screen, whose first button has the focus.
    const QString first = openWithKeys(window, {QStringLiteral("space")}, kNewProjectDialog);
    ASSERT_FALSE(first.isEmpty()) << describeWindows();
    fillNewProject(first, Units::Metric, QStringLiteral("Mia Metric"), QStringLiteral("Metric Kitchen"));
    insertProposedAssembly();
    ASSERT_FALSE(titledWith(QStringLiteral("Metric Kitchen")).isEmpty()) << describeWindows();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window, QStringLiteral("1600"),
                                                 QStringLiteral("1000")});
    QThread::msleep(1000);
    // 18 mm thick: a metric project's new board starts on the first metric sheet, of 18 mm.
    insertBoard(window, QStringLiteral("Left Side"), {QStringLiteral("18"), QStringLiteral("720"), QStringLiteral("560")});
    save(window);

    // A second, from the workspace with the first open: Yes to closing it.
    const QString second = openWithKeys(window, {QStringLiteral("ctrl+n")}, kNewProjectDialog);
    ASSERT_FALSE(second.isEmpty()) << describeWindows();
    fillNewProject(second, Units::Imperial, QStringLiteral("Ivan Inch"), QStringLiteral("Second Project"));
    answerYes(kClosingQuestion);
    insertProposedAssembly();
    ASSERT_FALSE(titledWith(QStringLiteral("Second Project")).isEmpty()) << describeWindows() << consoleOf(program);
    insertBoard(window, QStringLiteral("Back"), {QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("0.25")});
    save(window);

    // The third, opened with the second open.
    chooseProject(openWithKeys(window, {QStringLiteral("ctrl+o")}, kOpenProjectDialog), QStringLiteral("Garage"));
    ASSERT_FALSE(titledWith(QStringLiteral("Garage Shelves")).isEmpty()) << describeWindows() << consoleOf(program);
    insertBoard(window, QStringLiteral("Shelf"), {QStringLiteral("600"), QStringLiteral("18"), QStringLiteral("560")});
    save(window);

    // The first again: closed from the File menu, opened from the start screen.
    fileMenu(window, kCloseProjectKeys);
    answerYes(kClosingQuestion);
    ASSERT_FALSE(waitForWindow(kMainWindow + QStringLiteral("[^-]*$")).isEmpty()) << describeWindows();
    chooseProject(openProjectDialog(window), QStringLiteral("Metric"));
    ASSERT_FALSE(titledWith(QStringLiteral("Metric Kitchen")).isEmpty()) << describeWindows() << consoleOf(program);
    insertBoard(window, QStringLiteral("Right Side"), {QStringLiteral("18"), QStringLiteral("720"), QStringLiteral("560")});
    save(window);
    expectRunning(program);

    // File > Exit asks as the close button does; Return takes its first answer.
    fileMenu(window, kExitKeys);
    const QString quit = waitForWindow(kQuitBox);
    ASSERT_FALSE(quit.isEmpty()) << "File > Exit asks; windows: " << describeWindows();
    pressReturnIn(quit);
    ASSERT_TRUE(program.waitForFinished(kWaitMs)) << describeWindows();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << consoleOf(program);

    StoredProjects stored(databasePath());
    EXPECT_EQ(stored.integrity(), QStringLiteral("ok"));
    // Each board at the sizes typed (width, height, depth), in its project's units, at the
    // container's left bottom corner.
    struct Typed
    {
        const char* name;
        double width;
        double height;
        double depth;
    };
    const struct
    {
        const char* project;
        std::vector<Typed> boards;
    } expected[] = {{"Metric Kitchen", {{"Left Side", 18, 720, 560}, {"Right Side", 18, 720, 560}}},
                    {"Second Project", {{"Back", 12, 15, 0.25}}},
                    {"Garage Shelves", {{"Shelf", 600, 18, 560}}}};
    for (const auto& each : expected) {
        const std::vector<StoredProjects::Board> boards = stored.boards(stored.projectId(QString::fromLatin1(each.project)));
        ASSERT_EQ(boards.size(), each.boards.size()) << each.project;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const Typed& typed = each.boards[i];
            const StoredProjects::Board& board = boards[i];
            EXPECT_EQ(board.name, typed.name) << each.project;
            EXPECT_DOUBLE_EQ(board.width, typed.width) << typed.name;
            EXPECT_DOUBLE_EQ(board.height, typed.height) << typed.name;
            EXPECT_DOUBLE_EQ(board.depth, typed.depth) << typed.name;
            EXPECT_DOUBLE_EQ(board.bottom, 0) << typed.name;
            EXPECT_DOUBLE_EQ(board.left, 0) << typed.name;
        }
    }
}

} // namespace
