// The machines and personnel sheets on a real database, edited by clicks and keys.

#include "TextureFolders.h"

#include "../commands/ScriptedPrompt.h"

#include "commands/CController.h"
#include "ui/materials/CSpreadSheetMachines.h"
#include "ui/materials/CSpreadSheetPersonnel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace
{
// Holds what differs between the two sheets: table and column names for the SQL, the window title,
// and a factory. The tests are written once against CostRecordSheet and run for each kind.
struct SheetKind
{
    const char* name;
    const char* table;
    const char* nameColumn;
    const char* costColumn;
    const char* title;
    std::function<std::unique_ptr<CostRecordSheet>()> make;
};

class CostSheets : public TextureFolders, public ::testing::WithParamInterface<SheetKind>
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; then the scripted prompt is installed, so that a
        // warning is recorded instead of waiting for a user.
        TextureFolders::SetUp();
        prompt = new ScriptedPrompt;
        CController::getController()->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
    }

    void insert(const char* name, double cost)
    {
        const SheetKind& kind = GetParam();
        // The cost goes in by a second arg() call, because the form of arg() that fills several
        // places at once takes strings only.
        exec(QString("insert into %1 (%2, %3) values ('%4', %5)")
                 .arg(kind.table, kind.nameColumn, kind.costColumn, name)
                 .arg(cost));
    }

    // The stored rows as "name cost", in key order.
    QStringList stored() const
    {
        const SheetKind& kind = GetParam();
        QStringList rows;
        const int n = count(QString("select count(*) from %1").arg(kind.table));
        for (int i = 0; i < n; ++i) {
            IDatabase& database = CDatabaseServiceManager::context()->database();
            database.connect();
            {
                // The inner block destroys the query before disconnect(), so no statement is still
                // open on the connection at that point.
                QSqlQuery query = database.createQuery();
                // Reads one row for each pass. Ordering by rowid keeps the offsets steady and
                // gives the rows in key order.
                query.exec(QString("select %1, %2 from %3 order by rowid limit 1 offset %4")
                               .arg(kind.nameColumn, kind.costColumn, kind.table)
                               .arg(i));
                query.next();
                rows << query.value(0).toString() + " " + query.value(1).toString();
            }
            database.disconnect();
        }
        return rows;
    }

    std::unique_ptr<CostRecordSheet> open()
    {
        auto sheet = GetParam().make();
        sheet->show();
        // Clicks are aimed at cell positions, so the window has to be on screen before a test uses
        // the sheet.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }

    // Edits the name through the view's own editor: the double click opens it and gives it the
    // focus, which is how it is found here. Selecting all first makes the typed name replace the
    // old one instead of adding to it.
    static void rename(CostRecordSheet& sheet, int row, const QString& name)
    {
        QTableWidget* table = sheet.table();
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits a Return through a queued call.
        QCoreApplication::processEvents();
        ASSERT_TRUE(table->item(row, 0)) << "no item after the edit";
        EXPECT_EQ(table->item(row, 0)->text(), name);
        // The item keeps the name a second time under this role, and an edit has to update both
        // copies.
        EXPECT_EQ(table->item(row, 0)->data(Qt::UserRole + 1).toString(), name);
    }

    // Clicks the cost cell once, which selects the row without opening an editor on its name.
    static void selectRow(CostRecordSheet& sheet, int row)
    {
        QTableWidget* table = sheet.table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, 1)).center());
    }

    // Owned by the controller once SetUp has handed it over; kept here only to read the recorded
    // warnings.
    ScriptedPrompt* prompt = nullptr;
};

TEST_P(CostSheets, AnEmptyTableShowsNoRowsAndNewRowsAreStoredByOk)
{
    auto sheet = open();
    EXPECT_EQ(sheet->windowTitle(), GetParam().title);
    EXPECT_EQ(sheet->table()->rowCount(), 0);
    QTest::mouseClick(sheet->newButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->newButton(), Qt::LeftButton);
    // Only the second of the two new rows gets a name. The first is stored as well, with an empty
    // name and cost 0, which stored() gives as " 0".
    rename(*sheet, 1, "Saw");
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(stored(), (QStringList{" 0", "Saw 0"})) << "a name never typed is stored empty";
}

TEST_P(CostSheets, EditAndDeleteAreSavedTogetherAndEveryRowIsWritten)
{
    insert("Saw", 40);
    insert("Drill", 25);
    insert("Router", 30);
    auto sheet = open();
    ASSERT_EQ(sheet->table()->rowCount(), 3);
    EXPECT_EQ(sheet->table()->item(0, 1)->text(), "40");
    // Row 1 changes from Drill to Press and keeps its cost of 25. Deleting Router at row 2 frees
    // that index, so the new row lands there, is named Lathe and is deleted again before it was
    // ever stored.
    rename(*sheet, 1, "Press");
    selectRow(*sheet, 2);
    QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->newButton(), Qt::LeftButton);
    rename(*sheet, 2, "Lathe");
    selectRow(*sheet, 2);
    QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(sheet->table()->rowCount(), 2) << "a row never saved goes without a delete";
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{"Saw 40", "Press 25"}));
}

TEST_P(CostSheets, CancelDeletesNothing)
{
    insert("Saw", 40);
    auto sheet = open();
    selectRow(*sheet, 0);
    QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
    // The row leaves the table at once, but the database still has it after Cancel: a delete is
    // carried out only by Ok.
    EXPECT_EQ(sheet->table()->rowCount(), 0);
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList{"Saw 40"});
}

TEST_P(CostSheets, ARowRefusedByTheDatabaseChangesNoRowAndIsReported)
{
    insert("Saw", 40);
    insert("Drill", 25);
    const SheetKind& kind = GetParam();
    // The trigger refuses only an update that sets the name to Bad. In SQLite raise(abort) undoes
    // just the failing statement, so an earlier update in the same save has to be rolled back by
    // the save itself.
    exec(QString("create trigger refuse before update on %1 when new.%2 = 'Bad' begin select raise(abort, 'refused'); end")
             .arg(kind.table, kind.nameColumn));
    auto sheet = open();
    rename(*sheet, 0, "Plane");
    rename(*sheet, 1, "Bad");
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    // Plane alone would have been accepted, yet Saw is still stored: the rows are saved all
    // together or not at all.
    EXPECT_EQ(stored(), (QStringList{"Saw 40", "Drill 25"}));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "The changes could not be saved; nothing was changed in the database.");
    EXPECT_TRUE(sheet->isVisible()) << "the rows stay as typed";
    EXPECT_EQ(sheet->table()->item(0, 0)->text(), "Plane");
}

// Both kinds go through the same tests. The lambdas return the concrete sheet, which converts to
// the base pointer that the factory's type promises.
INSTANTIATE_TEST_SUITE_P(
    Sheets, CostSheets,
    ::testing::Values(
        SheetKind{"Machines", "machines", "machines_machines_name", "machines_hourly_cost", "Machines Database",
                  [] { return std::make_unique<CSpreadSheetMachines>(); }},
        SheetKind{"Personnel", "personnel", "personnel_personnel_name", "personnel_hourly_cost", "Personnel Database",
                  [] { return std::make_unique<CSpreadSheetPersonnel>(); }}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
