#include "KitchenJob.h"
#include "OutsideTools.h"
#include "ShopDrawingPrint.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QRegularExpression>

namespace endtoend
{
namespace
{
// The tables a project's tree, its drawings and the materials are stored in.
const QStringList kJobTables = {
    QStringLiteral("assembly"), QStringLiteral("door"), QStringLiteral("drawer"), QStringLiteral("hardware"),
    QStringLiteral("board"), QStringLiteral("slanting_data"), QStringLiteral("nonslanted_control_point"),
    QStringLiteral("control_point"), QStringLiteral("edge"), QStringLiteral("surface"), QStringLiteral("hole"),
    QStringLiteral("joinery"), QStringLiteral("contouring"), QStringLiteral("edging"),
    QStringLiteral("dimension_drawing"), QStringLiteral("dimension_line"), QStringLiteral("material")};

// Every stored row of those tables as sqlite3 prints it: what the program wrote, read without it.
QStringList storedRows(const QString& database)
{
    QStringList rows;
    for (const QString& table : kJobTables) {
        for (const QString& row : sqliteRows(database, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table)))
            rows << table + QStringLiteral(": ") + row;
    }
    return rows;
}

// Every row of the first still stored as it was: rows added beside them (a copy's) may be there.
QStringList rowsGone(const QStringList& first, const QStringList& now)
{
    const QSet<QString> stored(now.begin(), now.end());
    QStringList gone;
    for (const QString& row : first)
        if (!stored.contains(row))
            gone << row.left(300);
    return gone;
}

// At the level of the cabinet it was drawn of, the drawing opened from the list of drawings,
// printed and closed.
void printAgain(const WidgetScreen& screen, UserInput& input, const JobRecord& record, const QString& pdf)
{
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Shop Drawing"),
                                                   QStringLiteral("List Available")}))
        << screen.describe();
    const auto list = screen.waitFor(Match::widgetNamed(QStringLiteral("DrawingListWidget")));
    ASSERT_TRUE(list) << screen.describe();
    const QString dialog = QLatin1Char('^') + QRegularExpression::escape(list->window) + QLatin1Char('$');
    // The drawing ticked in its row's first cell, as the list takes the drawing to edit.
    Match drawing = Match::rowText(record.shopDrawing, dialog);
    drawing.owner = QStringLiteral("tableView");
    const auto row = screen.waitFor(drawing);
    ASSERT_TRUE(row) << screen.describe(dialog);
    const Match tick = Match::cell(QStringLiteral("tableView"), row->row, 0, dialog);
    ASSERT_TRUE(input.clickWhenShown(tick)) << screen.describe(dialog);
    Match ticked = tick;
    ticked.text = QStringLiteral("true");
    ASSERT_TRUE(screen.waitFor(ticked)) << screen.describe(dialog);
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("editButton"), dialog)));
    ASSERT_TRUE(screen.waitUntilGone(Match::anyIn(dialog))) << screen.describe();

    qint64 printing = -1;
    printDrawing(screen, input, record.shopDrawing, pdf, printing);
    if (::testing::Test::HasFatalFailure())
        return;
    printFigure(QStringLiteral("reopened shop drawing to PDF"), printing);
    const Match ok = Match::widgetNamed(QStringLiteral("pushButtonOK"), kMainWindow);
    ASSERT_TRUE(input.clickWhenShown(ok));
    ASSERT_TRUE(screen.waitUntilGone(ok)) << screen.describe(kMainWindow);
}

// File > Save Project As under the name; the program goes on with the copy.
void saveCopyAs(const WidgetScreen& screen, UserInput& input, const QString& name)
{
    const QString dialog = QStringLiteral("^Save as$");
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("File"), QStringLiteral("Save Project As")}))
        << screen.describe();
    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("nameLineEdit"), dialog), name)) << screen.describe();
    Match typed = Match::field(QStringLiteral("nameLineEdit"), dialog);
    typed.text = name;
    ASSERT_TRUE(screen.waitFor(typed)) << screen.describe(dialog);
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("btnOk"), dialog)));
    ASSERT_TRUE(screen.waitFor(mainWindowOf(name))) << screen.describe();
}
} // namespace

void KitchenJob::reopenAndCheck()
{
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    record.storedBeforeQuit = storedRows(databasePath());
    ASSERT_FALSE(record.storedBeforeQuit.isEmpty());
    // The tree the program saved, read before it quits.
    const ToolRun tree = projectTree(databasePath(), record.project);
    ASSERT_TRUE(tree.ok()) << tree.output.toStdString() << tree.errors.toStdString();
    record.treeBeforeQuit = paperPath(QStringLiteral("tree-before-quit.txt"));
    const QString& treeFile = record.treeBeforeQuit;
    ASSERT_TRUE(writeText(treeFile, tree.output));
    quitProgram();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [key, path] : record.files)
        EXPECT_GT(QFileInfo(path).size(), 0) << key.toStdString() << " at " << path.toStdString();

    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(input.openWindowWith(Match::widgetNamed(QStringLiteral("openProjectButton"), kStartScreen),
                                     QStringLiteral("^Choose a Project$")))
        << screen.describe();
    const auto row = screen.waitFor(Match::rowText(record.project, QStringLiteral("^Choose a Project$")));
    ASSERT_TRUE(row) << screen.describe(QStringLiteral("^Choose a Project$"));
    input.click(*row, 2);
    ASSERT_TRUE(screen.waitFor(mainWindowOf(record.project))) << screen.describe();
    for (const QString& cabinet : record.cabinets)
        EXPECT_TRUE(screen.waitFor(Match::rowText(cabinet, kMainWindow), 10000)) << cabinet.toStdString();

    // The reloaded model written whole under a new name: item by item the tree read before the
    // quit. The program goes on with the copy, as loaded from the database.
    QElapsedTimer added;
    added.start();
    record.copy = record.project + QStringLiteral(" reopened");
    const QString& copy = record.copy;
    saveCopyAs(screen, input, copy);
    ASSERT_FALSE(HasFatalFailure());
    const ToolRun copied = projectTree(databasePath(), copy, treeFile);
    EXPECT_TRUE(copied.ok()) << copied.output.toStdString() << copied.errors.toStdString();

    // The drawing printed again from the reopened project shows the same values.
    if (record.shopDrawing.isEmpty())
        return;
    openLevel(record.cabinets[1]);
    ASSERT_FALSE(HasFatalFailure());
    const QString pdf = paperPath(QStringLiteral("shop-drawing-reopened.pdf"));
    printAgain(screen, input, record, pdf);
    ASSERT_FALSE(HasFatalFailure());
    record.files["shopdrawing-reopened.pdf"] = pdf;
    EXPECT_EQ(drawingFaults(pdf, record.dimensionValues), QString());
    openLevel(copy);
    ASSERT_FALSE(HasFatalFailure());
    printFigure(QStringLiteral("project saved as, drawing printed again"), added.elapsed());
}

void KitchenJob::quitAndCheckStored()
{
    quitProgram();
    ASSERT_FALSE(HasFatalFailure());
    // What the program did after the first quit, on the project or a copy, changed nothing it
    // stored then.
    EXPECT_EQ(rowsGone(record.storedBeforeQuit, storedRows(databasePath())), QStringList());
    const ToolRun original = projectTree(databasePath(), record.project, record.treeBeforeQuit);
    EXPECT_TRUE(original.ok()) << original.output.toStdString() << original.errors.toStdString();
    EXPECT_EQ(sqliteRows(databasePath(), QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
}

} // namespace endtoend
