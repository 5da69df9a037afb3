#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>

namespace endtoend
{
namespace
{
const QString kExportProject = QStringLiteral("^Export Project$");
const QString kImportProject = QStringLiteral("^Import Project$");
// The first cabinet's width, in millimetres, before the export and after it.
constexpr double kExportedWidth = 650;
constexpr double kLaterWidth = 700;

// The project's row as sqlite3 prints it, less its id, customer and name.
QStringList projectValues(const QString& database, const QString& project)
{
    return sqliteRows(database, QStringLiteral("SELECT project_units, project_height, project_width, project_length "
                                               "FROM project WHERE project_project_name = '%1'")
                                    .arg(project));
}

QStringList cabinetWidth(const QString& database, const QString& project, const QString& cabinet)
{
    return sqliteRows(database, QStringLiteral("SELECT a.assembly_width FROM assembly a JOIN project p USING (project_id) "
                                               "WHERE p.project_project_name = '%1' AND a.assembly_assembly_name = '%2'")
                                    .arg(project, cabinet));
}

QString stored(double length)
{
    return QString::number(length, 'f', 1);
}
} // namespace

// File > Export Project after an edit, another edit, then File > Import Project of that file:
// the file holds the project as it stood at the export, and the import adds that project beside
// the one it came from, under the same customer, and opens it.
void KitchenJob::exchangeProject()
{
    QElapsedTimer step;
    step.start();
    const QString& project = record.copy;
    const QString& cabinet = record.cabinets.front();
    resizeCabinet(cabinet, kExportedWidth, project);
    ASSERT_FALSE(HasFatalFailure());
    const QString file = paperPath(QStringLiteral("exchange.db3"));
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("File"), QStringLiteral("Export Project")}))
        << screen.describe();
    ASSERT_TRUE(answerFileDialog(kExportProject, file)) << screen.describe();
    ASSERT_TRUE(answerBox(kExportProject, QStringLiteral("OK"))) << "no word that the export is done: " << screen.describe();

    // The file: the one project, as id 1 of no customer (an id 0 is stored as NULL), at the
    // width of the export, and item by item the tree the program saved before it wrote the file.
    EXPECT_EQ(sqliteRows(file, QStringLiteral("SELECT project_id, IFNULL(customer_info_id, 0), project_project_name "
                                              "FROM project")),
              QStringList{QStringLiteral("1|0|") + project});
    EXPECT_EQ(sqliteRows(file, QStringLiteral("SELECT COUNT(*) FROM customer_info")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(projectValues(file, project), projectValues(databasePath(), project));
    EXPECT_EQ(cabinetWidth(file, project, cabinet), QStringList{stored(kExportedWidth)})
        << "the export does not hold the width the project had when it was exported";
    const ToolRun exported = projectTree(file, project);
    ASSERT_TRUE(exported.ok()) << exported.output.toStdString() << exported.errors.toStdString();
    const QString exportedTree = paperPath(QStringLiteral("tree-exported.txt"));
    ASSERT_TRUE(writeText(exportedTree, exported.output));
    const ToolRun saved = projectTree(databasePath(), project, exportedTree);
    EXPECT_TRUE(saved.ok()) << saved.output.toStdString() << saved.errors.toStdString();

    resizeCabinet(cabinet, kLaterWidth, project);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("File"), QStringLiteral("Import Project")}))
        << screen.describe();
    ASSERT_TRUE(answerFileDialog(kImportProject, file)) << screen.describe();
    ASSERT_TRUE(answerBox(kImportProject, QStringLiteral("Yes"))) << "no offer to open the import: " << screen.describe();
    // The customer has a project of the file's name already: the import takes a free one.
    const QString imported = project + QStringLiteral("_import_1");
    ASSERT_TRUE(screen.waitFor(mainWindowOf(imported))) << "the import did not open as " << imported.toStdString()
                                                        << ": " << screen.describe();

    // The project left behind was saved with the later edit; the import is the file's project,
    // the customer's, item by item the tree the file holds.
    EXPECT_EQ(cabinetWidth(databasePath(), project, cabinet), QStringList{stored(kLaterWidth)})
        << "the edit after the export was not saved before the import";
    EXPECT_EQ(sqliteRows(databasePath(), QStringLiteral("SELECT c.customer_info_name FROM project p "
                                                        "JOIN customer_info c USING (customer_info_id) "
                                                        "WHERE p.project_project_name = '%1'")
                                             .arg(imported)),
              QStringList{record.customer});
    EXPECT_EQ(projectValues(databasePath(), imported), projectValues(file, project));
    EXPECT_EQ(cabinetWidth(databasePath(), imported, cabinet), QStringList{stored(kExportedWidth)});
    const ToolRun import = projectTree(databasePath(), imported, exportedTree);
    EXPECT_TRUE(import.ok()) << import.output.toStdString() << import.errors.toStdString();
    printFigure(QStringLiteral("project exported and imported"), step.elapsed());
}
} // namespace endtoend
