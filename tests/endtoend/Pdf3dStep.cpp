// Reports > Export PDF with the project picked in the tree, after the 2D images report of one
// cabinet: the 3D PDF holds every stored assembly, door, drawer and board under its container,
// and nothing else but the room, read back from the file's U3D data against the database.

#include "KitchenJob.h"
#include "OutsideTools.h"
#include "PdfModelTree.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>

namespace endtoend
{
namespace
{
const QString kExportDialog = QStringLiteral("^Export To PDF$");
const char* const kRoom = "Walls and floor";

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The project's stored items as the 3D PDF names them: each assembly, door, drawer and board
// under its container's name; hardware is not drawn into the file, its boards hang in the
// hardware's container.
class StoredTree
{
public:
    StoredTree(const QString& database, const QString& project) : database_(database)
    {
        const QStringList ids = rows(QStringLiteral("SELECT project_id FROM project WHERE project_project_name = %1")
                                         .arg(quoted(project)));
        if (ids.size() != 1)
            return;
        for (const QString& row : rows(QStringLiteral("SELECT assembly_id, assembly_assembly_name FROM assembly"
                                                      " WHERE project_id = %1")
                                           .arg(ids.front())))
            assembly(row, QString());
        items.emplace_back(kRoom, "");
        std::sort(items.begin(), items.end());
    }

    pdf3d::ModelTree items;

private:
    QStringList rows(const QString& sql) const { return sqliteRows(database_, sql); }

    void add(const QString& name, const QString& parent)
    {
        items.emplace_back(name.toStdString(), parent.toStdString());
    }

    // "id|name" of an assembly under its parent's name.
    void assembly(const QString& row, const QString& parent)
    {
        const QString id = row.section(QLatin1Char('|'), 0, 0);
        const QString name = row.section(QLatin1Char('|'), 1);
        add(name, parent);
        contents(QStringLiteral("assembly_id"), id, name);
        for (const QString& inner : rows(QStringLiteral("SELECT assembly_id, assembly_assembly_name FROM assembly"
                                                        " WHERE assembly_parent_id = %1 AND project_id IS NULL")
                                             .arg(id)))
            assembly(inner, name);
        for (const char* front : {"door", "drawer"}) {
            const QString kind = QString::fromLatin1(front);
            for (const QString& fronts : rows(QStringLiteral("SELECT %1_id, %1_%1_name FROM %1 WHERE assembly_id = %2")
                                                  .arg(kind, id))) {
                const QString frontName = fronts.section(QLatin1Char('|'), 1);
                add(frontName, name);
                contents(kind + QStringLiteral("_id"), fronts.section(QLatin1Char('|'), 0, 0), frontName);
            }
        }
    }

    // The boards of a container and of its hardware, under the container's name.
    void contents(const QString& key, const QString& id, const QString& name)
    {
        for (const QString& board : rows(QStringLiteral("SELECT board_board_name FROM board WHERE %1 = %2").arg(key, id)))
            add(board, name);
        for (const QString& hardware : rows(QStringLiteral("SELECT hardware_id FROM hardware WHERE %1 = %2").arg(key, id)))
            for (const QString& board :
                 rows(QStringLiteral("SELECT board_board_name FROM board WHERE hardware_id = %1").arg(hardware)))
                add(board, name);
    }

    QString database_;
};

std::string described(const pdf3d::ModelTree& tree)
{
    std::string text;
    for (const auto& [name, parent] : tree)
        text += "  " + name + " under " + (parent.empty() ? std::string("nothing") : parent) + "\n";
    return text;
}
} // namespace

void KitchenJob::export3dPdf()
{
    QElapsedTimer step;
    step.start();
    // The file is read against the database: what the views show is saved first.
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    // The project picked in the tree, a click on its row.
    Match row = Match::rowText(record.project, kMainWindow);
    row.className = QStringLiteral("NavigationWidget");
    const auto projectRow = screen.waitFor(row);
    ASSERT_TRUE(projectRow) << screen.describe(kMainWindow);
    input.click(*projectRow);
    ASSERT_TRUE(waitUntil([&] {
        const auto now = screen.find(row);
        return now && now->selected;
    })) << "the project's row is not picked: " << screen.describe(kMainWindow);

    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Export PDF ")}))
        << screen.describe(kMainWindow);
    const QString pdf = paperPath(QStringLiteral("project-3d.pdf"));
    record.files["project-3d.pdf"] = pdf;
    ASSERT_TRUE(answerFileDialog(kExportDialog, pdf)) << screen.describe();
    const Match saved = Match::anyIn(program_test::kQuitBox);
    ASSERT_TRUE(screen.waitFor(saved)) << "no box after the export: " << screen.describe();
    const bool success = waitUntil([&] {
        for (const Entry& entry : screen.all(saved))
            if (entry.text.startsWith(QStringLiteral("The PDF file was successfully saved")))
                return true;
        return false;
    });
    const auto box = screen.find(saved);
    ASSERT_TRUE(box && input.focusWindowOf(*box)) << screen.describe();
    input.keys({QStringLiteral("Return")});
    ASSERT_TRUE(screen.waitUntilGone(saved)) << screen.describe();
    ASSERT_TRUE(success) << "the export did not say it saved the file";

    const ToolRun check = qpdfCheck(pdf);
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
    QString problem;
    pdf3d::ModelTree inFile = pdf3d::modelTreeOf(pdf, &problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    std::sort(inFile.begin(), inFile.end());
    const StoredTree stored(databasePath(), record.project);
    EXPECT_EQ(inFile, stored.items) << "the 3D PDF holds\n"
                                    << described(inFile) << "the database\n"
                                    << described(stored.items);
    printFigure(QStringLiteral("3D PDF step"), step.elapsed());
}
} // namespace endtoend
