// A user's first session with the real program, driven from outside with xdotool and read
// back from the database file: start, a customer and a project with three boards made through
// the dialogs, save, quit, a second start that opens it again; a kill during a save; damaged
// files.

#include "BoxProjection.h"
#include "ProgramFixture.h"
#include "ProgramPlaces.h"
#include "ProjectFixture.h"
#include "StoredProjects.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

namespace
{
using namespace program_test;


// Right of the names in the navigator's rows, where only the row's own colour shows.
constexpr int kNavigatorRowsX = 1560;
constexpr int kNavigatorFirstRowY = 66;
constexpr int kNavigatorRowHeight = 17;
// The board panel's name, and the middle fields of its first two size rows (the thickness and
// the width of a flat board).
constexpr Place kPanelName{1439, 632};
constexpr Place kPanelThickness{1439, 827};
constexpr Place kPanelWidth{1439, 908};
// The button that recalculates the right end from the others, clicked while the reason line
// under its row is shown: that line moves the rows down a little (about 7 pixels, the button
// then stands from 880 to 904), so the point is the button's middle there, which is still inside
// it where it stands without the line (873 to 897).
constexpr Place kPanelRightButton{1531, 892};
// The perspective view, inside the bar of levels above it and the bar of switches below, above
// the spreadsheet dock, and inside the neighbouring views' names along its edges.
const QRect kViewArea(190, 110, 1060, 600);
const QStringList kThreeBoards = {QStringLiteral("Left Side"), QStringLiteral("Right Side"), QStringLiteral("Shelf")};

// A board as the board panel shows it.
struct PanelBoard
{
    QString name;
    QString firstSize;
    QString secondSize;
    bool operator==(const PanelBoard& other) const
    {
        return name == other.name && firstSize == other.firstSize && secondSize == other.secondSize;
    }
};

std::ostream& operator<<(std::ostream& out, const PanelBoard& board)
{
    return out << board.name.toStdString() << " " << board.firstSize.toStdString() << " x "
               << board.secondSize.toStdString();
}

std::string describe(const StoredProjects::Board& board)
{
    std::ostringstream out;
    out << board.name << " " << board.height << " x " << board.width << " x " << board.depth << " of "
        << board.material.toStdString();
    return out.str();
}

class FirstCabinet : public Program
{
protected:
    QString titledWith(const QString& projectName)
    {
        return waitForWindow(kMainWindow + QStringLiteral(".* - ") + QRegularExpression::escape(projectName)
                             + QStringLiteral("$"));
    }

    // The start screen's first button has the focus: Space opens the new-project dialog.
    void createProject(const QString& window, const QString& customer, const QString& name)
    {
        const QString dialog = openWithKeys(window, {QStringLiteral("space")}, kNewProjectDialog);
        ASSERT_FALSE(dialog.isEmpty()) << describeWindows();
        fillNewProject(dialog, customer, name, {QStringLiteral("30"), QStringLiteral("24"), QStringLiteral("12")});
    }

    void openFirstProject(const QString& window)
    {
        ASSERT_TRUE(program_test::openFirstProject(window)) << describeWindows();
    }

    // The proposed first assembly of a new project, inserted.
    void insertProposedAssembly()
    {
        const QString assembly = waitForWindow(kAssemblyDialog);
        ASSERT_FALSE(assembly.isEmpty()) << describeWindows();
        click(assembly, kInsertAssembly.x, kInsertAssembly.y);
        ASSERT_TRUE(waitUntilGone(assembly)) << describeWindows();
    }

    // Into the assembly by a double click on its row, then Insert > New > Board; sizes are width,
    // height and depth, the place is the distance from the left and from the bottom.
    void insertBoard(const QString& window, const QString& name, const QStringList& sizes,
                     const QStringList& place = {QStringLiteral("0"), QStringLiteral("0")})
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
        typeInto(dialog, kBoardFromLeft.x, kBoardFromLeft.y, place.at(0));
        typeInto(dialog, kBoardFromBottom.x, kBoardFromBottom.y, place.at(1));
        pressKeysIn(dialog, {QStringLiteral("Tab")});
        click(dialog, kAddBoard.x, kAddBoard.y);
        ASSERT_TRUE(waitUntilGone(dialog)) << describeWindows();
    }

    // Room for the board panel's size rows: a window manager would maximise the window.
    void makeRoomy(const QString& window)
    {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window, QStringLiteral("1600"),
                                                     QStringLiteral("1000")});
        QThread::msleep(1000);
    }

    // The first cabinet's carcass: two sides and a shelf, into the proposed assembly (12 wide,
    // 15 high, 6 deep).
    void insertThreeBoards(const QString& window)
    {
        insertBoard(window, QStringLiteral("Left Side"), {QStringLiteral("0.75"), QStringLiteral("15"), QStringLiteral("6")});
        insertBoard(window, QStringLiteral("Right Side"), {QStringLiteral("0.75"), QStringLiteral("15"), QStringLiteral("6")},
                    {QStringLiteral("11.25"), QStringLiteral("0")});
        insertBoard(window, QStringLiteral("Shelf"), {QStringLiteral("10.5"), QStringLiteral("0.75"), QStringLiteral("6")},
                    {QStringLiteral("0.75"), QStringLiteral("7")});
    }

    static int navigatorRowY(int row) { return kNavigatorFirstRowY + row * kNavigatorRowHeight; }

    // Into the first assembly, then its first boards, of those names, picked in the navigator
    // and read from the board panel.
    std::vector<PanelBoard> boardsInPanel(const QString& window, const QStringList& names)
    {
        openFirstAssembly(window, [&names](const QString& name) { return names.contains(name); });
        const int count = static_cast<int>(names.size());
        std::vector<PanelBoard> boards;
        for (int row = 2; row < 2 + count; ++row) {
            click(window, kFirstNavigatorChild.x, navigatorRowY(row));
            QThread::msleep(700);
            boards.push_back({copiedFrom(window, kPanelName.x, kPanelName.y),
                              copiedFrom(window, kPanelThickness.x, kPanelThickness.y),
                              copiedFrom(window, kPanelWidth.x, kPanelWidth.y)});
        }
        return boards;
    }

    // The name in the board panel once the navigator's row is picked.
    QString nameAtRow(const QString& window, int row)
    {
        click(window, kFirstNavigatorChild.x, navigatorRowY(row));
        QThread::msleep(700);
        return copiedFrom(window, kPanelName.x, kPanelName.y);
    }

    // Into the first assembly by a double click on its row, its rows unfolded: a row that a
    // reopened project shows folded (or that a double click on a busy machine leaves folded)
    // is unfolded with Right, until the row below it shows a board.
    void openFirstAssembly(const QString& window, const std::function<bool(const QString&)>& isBoard)
    {
        click(window, kFirstNavigatorChild.x, kFirstNavigatorChild.y, 2);
        QThread::msleep(1000);
        for (int attempt = 0; attempt < 5 && !isBoard(nameAtRow(window, 2)); ++attempt) {
            click(window, kFirstNavigatorChild.x, kFirstNavigatorChild.y);
            pressKeysIn(window, {QStringLiteral("Right")});
            QThread::msleep(700);
        }
    }

    // The thousand-board project opened, the first board of its first cabinet renamed in the
    // board panel and a new board added to that cabinet; the main window, or empty.
    QString openAndEditThousandBoards(QProcess& program)
    {
        const QString window = waitForWindow(kMainWindow);
        EXPECT_FALSE(window.isEmpty()) << consoleOf(program);
        if (window.isEmpty() || !program_test::openFirstProject(window)
            || titledWith(QStringLiteral("Thousand Boards")).isEmpty()) {
            ADD_FAILURE() << describeWindows();
            return QString();
        }
        makeRoomy(window);
        openFirstAssembly(window, [](const QString& name) { return name.startsWith(QStringLiteral("Board ")); });
        const QString picked = nameAtRow(window, 2);
        EXPECT_TRUE(picked.startsWith(QStringLiteral("Board "))) << "not a board: " << picked.toStdString();
        typeInto(window, kPanelName.x, kPanelName.y, QStringLiteral("Renamed Board"));
        pressKeysIn(window, {QStringLiteral("Return")});
        insertBoard(window, QStringLiteral("New Board"), {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0.75")});
        return window;
    }

    // The view's picture once it has settled after the last change.
    QImage settledPicture(const QString& window)
    {
        QThread::msleep(1500);
        const QImage picture = pictureOf(window);
        const QString folder = qEnvironmentVariable("PV_TEST_PICTURES");
        if (!folder.isEmpty())
            picture.save(QStringLiteral("%1/%2.png").arg(folder).arg(++m_pictures));
        return picture;
    }

    int m_pictures = 0;

    // Ctrl+S until the program's box says the project was saved, which it answers with Return.
    void save(const QString& window)
    {
        const QString box = openWithKeys(window, {QStringLiteral("ctrl+s")}, kProgramBox);
        ASSERT_FALSE(box.isEmpty()) << describeWindows();
        pressReturnIn(box);
    }
};

TEST_F(FirstCabinet, StartCreateSaveQuitAndOpenAgainKeepTheProjectItsBoardsAndItsTime)
{
    QElapsedTimer started;
    started.start();
    QProcess& first = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(first);
    std::cout << "[ figure ] process start to the start screen: " << started.elapsed() << " ms" << std::endl;
    ASSERT_TRUE(QFile::exists(databasePath())) << "the prepared database is installed on the first start";

    createProject(window, QStringLiteral("Anna Joiner"), QStringLiteral("First Cabinet"));
    ASSERT_FALSE(titledWith(QStringLiteral("First Cabinet")).isEmpty()) << describeWindows();
    // A new project asks for its first assembly: the proposed one is inserted.
    insertProposedAssembly();
    makeRoomy(window);
    insertThreeBoards(window);
    const std::vector<PanelBoard> shown = boardsInPanel(window, kThreeBoards);
    const std::vector<PanelBoard> expected = {{QStringLiteral("Left Side"), QStringLiteral("15"), QStringLiteral("3/4")},
                                              {QStringLiteral("Right Side"), QStringLiteral("15"), QStringLiteral("3/4")},
                                              {QStringLiteral("Shelf"), QStringLiteral("3/4"), QStringLiteral("10 1/2")}};
    EXPECT_EQ(shown, expected);
    save(window);
    ASSERT_EQ(closeAndConfirm(first, window), 0) << consoleOf(first);

    std::string beforeQuit;
    std::vector<StoredProjects::Board> storedBoards;
    int secondsBefore = 0;
    {
        StoredProjects stored(databasePath());
        EXPECT_EQ(stored.integrity(), QStringLiteral("ok"));
        EXPECT_EQ(stored.customerOf(QStringLiteral("First Cabinet")), QStringLiteral("Anna Joiner"));
        const int id = stored.projectId(QStringLiteral("First Cabinet"));
        ASSERT_GT(id, 0);
        beforeQuit = stored.dump(id);
        storedBoards = stored.boards(id);
        secondsBefore = stored.secondsSpent(QStringLiteral("First Cabinet"));
    }
    EXPECT_GT(secondsBefore, 0) << "the time spent on the project is stored";
    EXPECT_NE(beforeQuit.find("name='First Cabinet'"), std::string::npos) << beforeQuit;
    EXPECT_NE(beforeQuit.find("name='Assembly'"), std::string::npos) << beforeQuit;
    // Sizes as typed (width, height, depth), stored as height, width and depth.
    struct StoredSize
    {
        const char* name;
        double height, width, depth;
    };
    const StoredSize sizes[] = {{"Left Side", 15, 0.75, 6}, {"Right Side", 15, 0.75, 6}, {"Shelf", 0.75, 10.5, 6}};
    ASSERT_EQ(storedBoards.size(), 3u) << beforeQuit;
    for (std::size_t i = 0; i < 3; ++i) {
        const StoredProjects::Board& board = storedBoards[i];
        EXPECT_EQ(board.name, sizes[i].name) << describe(board);
        EXPECT_NEAR(board.height, sizes[i].height, 1e-6) << describe(board);
        EXPECT_NEAR(board.width, sizes[i].width, 1e-6) << describe(board);
        EXPECT_NEAR(board.depth, sizes[i].depth, 1e-6) << describe(board);
        EXPECT_EQ(board.material, QStringLiteral("Birch Plywood 3/4 in")) << describe(board);
    }

    QProcess& second = start();
    const QString again = waitForWindow(kMainWindow);
    ASSERT_FALSE(again.isEmpty()) << consoleOf(second);
    openFirstProject(again);
    ASSERT_FALSE(titledWith(QStringLiteral("First Cabinet")).isEmpty()) << describeWindows();
    makeRoomy(again);
    EXPECT_EQ(boardsInPanel(again, kThreeBoards), expected) << "the reopened project shows its boards";
    save(again);
    ASSERT_EQ(closeAndConfirm(second, again), 0) << consoleOf(second);

    StoredProjects stored(databasePath());
    const int id = stored.projectId(QStringLiteral("First Cabinet"));
    EXPECT_EQ(stored.dump(id), beforeQuit) << "the reopened project saved again is the project saved before quitting";
    const std::vector<StoredProjects::Board> savedAgain = stored.boards(id);
    ASSERT_EQ(savedAgain.size(), storedBoards.size());
    for (std::size_t i = 0; i < savedAgain.size(); ++i) {
        EXPECT_EQ(savedAgain[i].name, storedBoards[i].name);
        EXPECT_EQ(savedAgain[i].material, storedBoards[i].material);
    }
    EXPECT_GE(stored.secondsSpent(QStringLiteral("First Cabinet")), secondsBefore);
}

// The first cabinet's carcass: two sides and a shelf from the Insert menu. The view shows
// them where they stand; a click in the view selects the shelf, its width is typed in the
// board panel, undone with the click, and the click redone; each step seen in the view and
// the navigator, and the end read back from the saved file.
TEST_F(FirstCabinet, ThreeBoardsAreSeenPickedEditedUndoneAndRedone)
{
    QProcess& program = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(program);
    createProject(window, QStringLiteral("Anna Joiner"), QStringLiteral("Side Board"));
    insertProposedAssembly();
    makeRoomy(window);
    // The proposed assembly: 12 wide, 15 high, 6 deep.
    const BoxSize assembly{12, 6, 15};
    insertThreeBoards(window);
    const QString shot = qEnvironmentVariable("PV_WORKSPACE_SHOT");
    if (!shot.isEmpty())
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), window, shot});

    // The assembly's level shows its boards with nothing selected.
    click(window, kFirstNavigatorChild.x, kFirstNavigatorChild.y, 2);
    QImage picture = settledPicture(window);
    std::string reason;
    const std::optional<BoxProjection> view = BoxProjection::find(picture, kViewArea, assembly, reason);
    ASSERT_TRUE(view) << reason;
    const QRgb background = picture.pixel(kViewArea.topLeft() + QPoint(4, 4));
    const QRgb birch = qRgb(0xd8, 0xb9, 0x8a);
    // Boards' centres: left, front and bottom of each plus half its size.
    struct Centre
    {
        const char* board;
        double x, depth, z;
    };
    const Centre centres[] = {{"Left Side", 0.375, 3, 7.5}, {"Right Side", 11.625, 3, 7.5}, {"Shelf", 6, 3, 7.375}};
    // Lit faces keep the material's hue: within 0.06 of its shares of red, green and blue (the
    // light greys it by about 0.04, the background is 0.11 away),
    // on most of the 5 x 5 pixels about the point (an edge line may cross it).
    const auto hueAt = [](const QImage& image, QPoint at, QRgb colour) {
        int matching = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                matching += hueDistance(image.pixel(at + QPoint(dx, dy)), colour) < 0.06 ? 1 : 0;
        return matching >= 13;
    };
    for (const Centre& centre : centres) {
        const QPoint at = view->project(centre.x, centre.depth, centre.z);
        EXPECT_TRUE(hueAt(picture, at, birch))
            << centre.board << " at " << at.x() << "," << at.y() << " shows " << std::hex << picture.pixel(at);
    }
    const auto rowColour = [](const QImage& image, int row) {
        return image.pixel(kNavigatorRowsX, kNavigatorFirstRowY + row * kNavigatorRowHeight);
    };
    const int assemblyRow = 1, shelfRow = 4;
    const QRgb unselectedRow = rowColour(picture, shelfRow);
    EXPECT_NE(rowColour(picture, assemblyRow), unselectedRow) << "the assembly's row is the current one";

    // A click on the shelf in the view selects it: its row, its panel, its colour.
    const QPoint shelf = view->project(6, 0, 7.375);
    click(window, shelf.x(), shelf.y());
    picture = settledPicture(window);
    const QRgb selectedRow = rowColour(picture, shelfRow);
    EXPECT_NE(selectedRow, unselectedRow) << "the shelf's row is highlighted";
    EXPECT_FALSE(hueAt(picture, shelf, birch)) << "a selected board shows the selection's colour";
    EXPECT_EQ(copiedFrom(window, kPanelName.x, kPanelName.y), QStringLiteral("Shelf"));
    EXPECT_EQ(copiedFrom(window, kPanelWidth.x, kPanelWidth.y), QStringLiteral("10 1/2"));

    // The width typed in the panel, keeping the left end: the shelf's right end, at 10, goes.
    const QPoint nearRightEnd = view->project(10, 0, 7.375);
    const auto isBackground = [&](const QImage& image, QPoint at) {
        return hueDistance(image.pixel(at), background) < 0.01 && std::abs(qGray(image.pixel(at)) - qGray(background)) < 8;
    };
    EXPECT_FALSE(isBackground(picture, nearRightEnd));
    typeInto(window, kPanelWidth.x, kPanelWidth.y, QStringLiteral("8"));
    pressKeysIn(window, {QStringLiteral("Return")});
    click(window, kPanelRightButton.x, kPanelRightButton.y);
    picture = settledPicture(window);
    EXPECT_TRUE(isBackground(picture, nearRightEnd)) << "the view follows the width: " << std::hex
                                                     << picture.pixel(nearRightEnd);
    EXPECT_FALSE(isBackground(picture, shelf));

    // Undo the width, undo the click: the shelf is whole again and no longer selected.
    pressKeysIn(window, {QStringLiteral("ctrl+z")});
    picture = settledPicture(window);
    EXPECT_FALSE(isBackground(picture, nearRightEnd)) << "undo gives the shelf its width back";
    EXPECT_EQ(rowColour(picture, shelfRow), selectedRow) << "the shelf is still selected";
    pressKeysIn(window, {QStringLiteral("ctrl+z")});
    picture = settledPicture(window);
    EXPECT_EQ(rowColour(picture, shelfRow), unselectedRow) << "the second undo takes back the click";
    EXPECT_TRUE(hueAt(picture, shelf, birch)) << "the shelf shows its material again";

    // Redo the click: selected again, at its whole width.
    pressKeysIn(window, {QStringLiteral("ctrl+shift+z")});
    picture = settledPicture(window);
    EXPECT_EQ(rowColour(picture, shelfRow), selectedRow) << "redo selects the shelf again";
    EXPECT_FALSE(hueAt(picture, shelf, birch));
    EXPECT_FALSE(isBackground(picture, nearRightEnd));

    save(window);
    StoredProjects projects(databasePath());
    const std::string stored = projects.dump(projects.projectId(QStringLiteral("Side Board")));
    for (const Centre& centre : centres)
        EXPECT_NE(stored.find("name='" + std::string(centre.board) + "'"), std::string::npos) << stored;
    EXPECT_EQ(closeAndConfirm(program, window), 0) << consoleOf(program);
}

// A thousand boards take long enough to save that a kill falls inside the save at some of
// these moments. The save changes the project (a board renamed, one added); after each kill the
// file is whole and holds the project either as it was or as saved, never a mix. A kill that
// lands while the save writes leaves SQLite's journal behind: that save is rolled back.
TEST_F(FirstCabinet, AKillDuringASaveLeavesTheOldOrTheNewProjectWholeNeverAMix)
{
    ASSERT_TRUE(StoredProjects::installPrepared(databasePath()));
    std::string before;
    {
        StoredProjects stored(databasePath());
        const int id = stored.saveThousandBoards(QStringLiteral("Kill Test"), "Thousand Boards");
        ASSERT_GT(id, 0);
        before = stored.dump(id);
    }
    ASSERT_NE(before.find("name='Board 99'"), std::string::npos) << before.substr(0, 2000);
    const QString journal = databasePath() + QStringLiteral("-journal");
    const QString storedBefore = home.filePath(QStringLiteral("stored-before.sqlite"));
    ASSERT_TRUE(QFile::copy(databasePath(), storedBefore));

    // The same edits saved to the end: what a finished save leaves, and how long it takes.
    qint64 saveMs = 0;
    std::string after;
    {
        QProcess& program = start();
        const QString window = openAndEditThousandBoards(program);
        ASSERT_FALSE(window.isEmpty());
        QElapsedTimer saving;
        saving.start();
        save(window);
        saveMs = saving.elapsed();
        std::cout << "[ figure ] Ctrl+S to the saved box for 1,000 boards: " << saveMs << " ms" << std::endl;
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        program.waitForFinished();
        StoredProjects stored(databasePath());
        after = stored.dump(stored.projectId(QStringLiteral("Thousand Boards")));
    }
    ASSERT_NE(after, before);
    EXPECT_NE(after.find("name='Renamed Board'"), std::string::npos);
    EXPECT_NE(after.find("name='New Board'"), std::string::npos);

    // Kills at fixed moments after Ctrl+S, and moments after the journal of the save appeared.
    struct Moment
    {
        bool afterTheJournal;
        unsigned long delayMs;
    };
    const unsigned long quarter = static_cast<unsigned long>(saveMs / 4);
    const Moment moments[] = {{false, 0},           {true, 0},           {true, 5},
                              {true, 20},           {true, 60},          {false, quarter},
                              {false, 2 * quarter}, {false, 3 * quarter}, {false, 2000 + 4 * quarter}};
    int killedWhileWriting = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(std::string(moment.afterTheJournal ? "after the journal " : "after Ctrl+S ")
                     + std::to_string(moment.delayMs) + " ms");
        QFile::remove(journal);
        QFile::remove(databasePath());
        ASSERT_TRUE(QFile::copy(storedBefore, databasePath()));
        QProcess& program = start();
        const QString window = openAndEditThousandBoards(program);
        ASSERT_FALSE(window.isEmpty());
        pressKeyNow(window, QStringLiteral("ctrl+s"));
        QElapsedTimer waiting;
        waiting.start();
        while (moment.afterTheJournal && !QFile::exists(journal) && waiting.elapsed() < kWaitMs)
            QThread::usleep(200);
        QThread::msleep(moment.delayMs);
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        program.waitForFinished();
        const bool writing = QFile::exists(journal);

        StoredProjects stored(databasePath());
        EXPECT_EQ(stored.integrity(), QStringLiteral("ok"));
        const std::string found = stored.dump(stored.projectId(QStringLiteral("Thousand Boards")));
        EXPECT_TRUE(found == before || found == after) << "neither the project as it was nor as saved";
        if (writing) {
            ++killedWhileWriting;
            EXPECT_EQ(found, before) << "a save cut short is rolled back";
        }
        std::cout << "[ figure ] killed " << (moment.afterTheJournal ? "after the journal + " : "after Ctrl+S + ")
                  << moment.delayMs << " ms: "
                  << (writing ? "while writing" : found == after ? "after the save" : "before the save") << std::endl;
    }
    EXPECT_GT(killedWhileWriting, 0) << "no kill landed while the save was writing";
}

// A board's width written as NaN by another tool while the program runs, after every check at
// its doors: opening the project tells why, naming the row, and draws none of it; the program
// goes on and ends as it should, never aborting in the 3D engine.
TEST_F(FirstCabinet, AProjectWhoseBoardWidthTurnedNaNIsRefusedNamingTheRowAndNotDrawn)
{
    QProcess& first = start();
    const QString firstWindow = waitForWindow(kMainWindow);
    ASSERT_FALSE(firstWindow.isEmpty()) << consoleOf(first);
    ASSERT_EQ(closeAndConfirm(first, firstWindow), 0);
    int board = 0;
    {
        StoredProjects stored(databasePath());
        persistence_test::ProjectFixture fixture;
        ASSERT_GT(stored.save(QStringLiteral("Anna"), *fixture.project), 0);
        board = fixture.board->getId();
    }
    QProcess& program = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(program);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        db.setDatabaseName(databasePath());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(
            QSqlQuery(db).exec(QStringLiteral("UPDATE board SET board_width = 'nan' WHERE board_id = %1").arg(board)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));

    ASSERT_TRUE(program_test::openFirstProject(window)) << describeWindows();
    const QString box = waitForWindow(kProgramBox);
    ASSERT_FALSE(box.isEmpty()) << describeWindows() << consoleOf(program);
    pressReturnIn(box);
    EXPECT_EQ(program.state(), QProcess::Running) << consoleOf(program);
    EXPECT_TRUE(appLog().contains(QStringLiteral("cannot be opened: table \"board\", row %1, column \"board_width\": "
                                                 "nan, not a size the views can draw.")
                                      .arg(board)))
        << appLog().right(2000).toStdString();
    EXPECT_EQ(closeAndConfirm(program, window), 0) << consoleOf(program);
}

// Each file of the home folder by its path and the hash of its bytes; the logs are left out,
// since every start writes them.
std::map<std::string, std::string> filesOf(const QString& folder)
{
    std::map<std::string, std::string> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The logs and the widget map are what the program says to its tests, not what it keeps.
        if (path.contains(QStringLiteral("/logs/")) || path.contains(QStringLiteral("/console-")) ||
            path.endsWith(QStringLiteral("/widget-map.json")))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files[path.mid(folder.size()).toStdString()] =
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex().toStdString();
    }
    return files;
}

struct Damage
{
    const char* name;
    std::function<void(QFile&)> apply;
};

class DamagedDatabaseAtStart : public FirstCabinet, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedDatabaseAtStart, GivesAClearMessageAndANonZeroExitAndChangesNothing)
{
    // A home as two starts leave it: the second one stores the database's path in the settings.
    for (int run = 0; run < 2; ++run) {
        QProcess& earlier = start();
        const QString window = waitForWindow(kMainWindow);
        ASSERT_FALSE(window.isEmpty()) << consoleOf(earlier);
        ASSERT_EQ(closeAndConfirm(earlier, window), 0);
    }
    {
        QFile database(databasePath());
        ASSERT_TRUE(database.open(QIODevice::ReadWrite));
        GetParam().apply(database);
    }
    const std::map<std::string, std::string> before = filesOf(home.path());

    QProcess& damaged = start();
    const QString box = waitForWindow(QStringLiteral("^Damaged database$"));
    ASSERT_FALSE(box.isEmpty()) << describeWindows() << consoleOf(damaged);
    EXPECT_TRUE(visibleWindows(kMainWindow).isEmpty()) << "no main window on a damaged database";
    pressReturnIn(box);
    ASSERT_TRUE(damaged.waitForFinished(kWaitMs));
    EXPECT_EQ(damaged.exitCode(), 2);
    const std::map<std::string, std::string> after = filesOf(home.path());
    for (const auto& [path, hash] : after)
        EXPECT_EQ(before.count(path) ? before.at(path) : std::string("absent"), hash) << path << " changed";
    for (const auto& [path, hash] : before)
        EXPECT_EQ(after.count(path), 1u) << path << " went";
    EXPECT_TRUE(appLog().contains(QStringLiteral("The database is damaged:")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabaseAtStart,
                         ::testing::Values(Damage{"Truncated", [](QFile& file) { file.resize(file.size() / 3); }},
                                           Damage{"Unreadable", [](QFile& file) { file.write(QByteArray(4096, '\xff')); }}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });
} // namespace
