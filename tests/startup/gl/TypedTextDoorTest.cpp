// The door for typed text in the real program, driven from outside with xdotool and read back
// with sqlite3: a width refused for what it is, typed into the assembly's panel and left without
// Return, then a route that runs no command of its own. Each route shows the program's box, and
// "Return to the Field" (its default, taken by Return) leaves nothing done: no window, no file,
// the program running, the database as it was, the cursor back in the width, where the next keys
// land. "Drop the Text" lets the route go on.

#include "ProgramFixture.h"
#include "ProgramPlaces.h"
#include "StoredProjects.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"

#include <QDir>
#include <QThread>

#include <functional>

namespace
{
using namespace program_test;

// In the main window made 1600 x 1000, the assembly's panel and the side bar.
constexpr Place kAssemblyWidth{1440, 857};
constexpr Place kAssemblyRightButton{1531, 829};
constexpr Place kSideBarRotate{78, 396};
constexpr Place kToolsMenu{192, 16};
constexpr Place kReportsMenu{245, 16};

class TypedTextDoor : public Program
{
protected:
    QString sql(const QString& query)
    {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), databasePath(), query});
        EXPECT_TRUE(tool.waitForFinished(kWaitMs));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    QString storedWidth() { return sql(QStringLiteral("SELECT assembly_width FROM assembly WHERE assembly_assembly_name = 'Base'")); }

    // Every window shown now but the main window, by id and title.
    static QStringList othersThan(const QString& window)
    {
        QStringList others;
        for (const QString& each : visibleWindows(QStringLiteral(".")))
            if (each != window)
                others << each + " " + windowName(each);
        return others;
    }
};

TEST_F(TypedTextDoor, FiveRoutesThatRunNoCommandAskBeforeTheyAct)
{
    ASSERT_TRUE(StoredProjects::installPrepared(databasePath()));
    {
        StoredProjects stored(databasePath());
        CProject shop;
        shop.setName("Shop");
        shop.setProjectDimension({2400, 3000, 3000});
        auto* base = new CAssembly;
        base->setName("Base");
        base->setDimensions({720, 600, 560});
        shop.insertAssembly(base, -1);
        ASSERT_GT(stored.save(QStringLiteral("Smith"), shop), 0);
    }
    ASSERT_EQ(storedWidth(), QStringLiteral("600.0"));
    QProcess& program = start();
    const QString window = waitForWindow(kMainWindow);
    ASSERT_FALSE(window.isEmpty()) << consoleOf(program);
    ASSERT_TRUE(openFirstProject(window)) << describeWindows();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window, QStringLiteral("1600"),
                                                 QStringLiteral("1000")});
    QThread::msleep(1000);
    click(window, kFirstNavigatorChild.x, kFirstNavigatorChild.y);
    const QStringList filesBefore = QDir(home.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);

    struct Route
    {
        const char* name;
        std::function<void()> run;
    };
    const auto inMenu = [&window](Place menu, int downs) {
        click(window, menu.x, menu.y);
        QStringList keys;
        for (int i = 0; i < downs; ++i)
            keys << QStringLiteral("Down");
        pressKeysIn(window, keys << QStringLiteral("Return"));
    };
    const Route routes[] = {
        {"the side bar's Rotate", [&] { click(window, kSideBarRotate.x, kSideBarRotate.y); }},
        {"Reports > Export PDF", [&] { inMenu(kReportsMenu, 8); }},
        {"Tools > Optimized Cutting Layout", [&] { inMenu(kToolsMenu, 1); }},
        {"the window's close button, Save & Exit", [&] { askToClose(window); }},
        {"Ctrl+S", [&] { pressKeysIn(window, {QStringLiteral("ctrl+s")}); }},
    };
    // Typed once by a click into the width; after each box the keys go where it put the cursor.
    typeInto(window, kAssemblyWidth.x, kAssemblyWidth.y, QStringLiteral("abc"));
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        route.run();
        const QString box = waitForWindow(kProgramBox);
        ASSERT_FALSE(box.isEmpty()) << "the door's box; windows: " << describeWindows();
        pressReturnIn(box);
        ASSERT_TRUE(waitUntilGone(box)) << describeWindows();
        // Whatever the route would have opened would be up by now.
        QThread::msleep(1500);
        EXPECT_TRUE(othersThan(window).isEmpty()) << "nothing opened: " << othersThan(window).join(", ").toStdString();
        ASSERT_EQ(program.state(), QProcess::Running) << consoleOf(program);
        EXPECT_EQ(storedWidth(), QStringLiteral("600.0")) << "nothing stored";
        // Back in the width: the text typed again, where the next route finds it.
        pressKeysIn(window, {QStringLiteral("ctrl+a"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), filesBefore) << "no file written";

    // The keys typed next replace the width's text; the row made whole by its Right button, the
    // save stores it, with no word of the door.
    pressKeysIn(window, {QStringLiteral("ctrl+a"), QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("0"),
                         QStringLiteral("Return")});
    click(window, kAssemblyRightButton.x, kAssemblyRightButton.y);
    const QString saved = openWithKeys(window, {QStringLiteral("ctrl+s")}, kProgramBox);
    ASSERT_FALSE(saved.isEmpty()) << describeWindows();
    pressReturnIn(saved);
    ASSERT_TRUE(waitUntilGone(saved)) << describeWindows();
    EXPECT_EQ(storedWidth(), QStringLiteral("650.0"));

    // "Drop the Text", the box's second button: the save goes on without it, and says so in a
    // box of its own.
    typeInto(window, kAssemblyWidth.x, kAssemblyWidth.y, QStringLiteral("abc"));
    const QString door = openWithKeys(window, {QStringLiteral("ctrl+s")}, kProgramBox);
    ASSERT_FALSE(door.isEmpty()) << describeWindows();
    pressKeysIn(door, {QStringLiteral("Tab"), QStringLiteral("space")});
    ASSERT_TRUE(waitUntilGone(door)) << describeWindows();
    const QString note = waitForWindow(kProgramBox);
    ASSERT_FALSE(note.isEmpty()) << "the save's own word; windows: " << describeWindows();
    pressReturnIn(note);
    EXPECT_EQ(storedWidth(), QStringLiteral("650.0"));
    EXPECT_EQ(closeAndConfirm(program, window), 0) << describeWindows() << consoleOf(program);
}

} // namespace
