#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QFileInfo>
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

Match mainWindowOf(const QString& project)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.window = kMainWindow + QStringLiteral(".* - ") + QRegularExpression::escape(project) + QStringLiteral("$");
    return match;
}
} // namespace

void KitchenJob::reopenAndCheck()
{
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList before = storedRows(databasePath());
    ASSERT_FALSE(before.isEmpty());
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

    // The drawing is listed at the level of the cabinet it was drawn of.
    openLevel(record.cabinets[1]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Shop Drawing"),
                                                   QStringLiteral("List Available")}))
        << screen.describe();
    const auto list = screen.waitFor(Match::widgetNamed(QStringLiteral("DrawingListWidget")));
    ASSERT_TRUE(list) << screen.describe();
    const QString dialog = QLatin1Char('^') + QRegularExpression::escape(list->window) + QLatin1Char('$');
    Match drawing = Match::rowText(record.shopDrawing, dialog);
    drawing.owner = QStringLiteral("tableView");
    EXPECT_TRUE(screen.waitFor(drawing)) << screen.describe(dialog);
    EXPECT_TRUE(answerBox(dialog, QStringLiteral("Cancel")));
    openLevel(record.project);
    ASSERT_FALSE(HasFatalFailure());

    quitProgram();
    ASSERT_FALSE(HasFatalFailure());
    // Opening the project and looking at it changed nothing that was stored.
    EXPECT_EQ(storedRows(databasePath()), before);
    EXPECT_EQ(sqliteRows(databasePath(), QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
}
} // namespace endtoend
