/*
 * Works the library dialog with mouse and key events and compares what its table shows with what
 * the database file holds. A test stores its objects, calls open(), queues the prompt's replies
 * and then clicks a cell, in that order, because a question is answered while the click that
 * raised it is handled. Cells and names are addressed by row of the proxy, that is, as the user
 * sees them under the current search. The stored names come from a separate connection, so a
 * change made in the table alone would not pass.
 */
#include "LibraryFixture.h"

#include "Library/LibraryTableModel.h"
#include "ui/library/LibraryDialog.h"
#include "ui/widgets/SearchBox.h"
#include "ui/widgets/StyledTableView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>

namespace {

class Dialog : public LibraryTest
{
protected:
    void open(LibraryTableModel::ItemType type = LibraryTableModel::FullLibrary)
    {
        dialog = std::make_unique<LibraryDialog>(new LibraryTableModel(type), true);
        dialog->show();
        // clickCell() needs the cells' rectangles, and these are right once the window is laid out
        // and shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Null when no button has that object name.
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }

    QStringList visibleNames() const
    {
        QStringList found;
        for (int row = 0; row < dialog->proxy()->rowCount(); ++row)
            found << dialog->proxy()->index(row, LibraryTableModel::NameColumn).data().toString();
        return found;
    }

    void clickCell(int row, int column)
    {
        StyledTableView* table = dialog->table();
        // The row counts the visible rows: under a search, row 0 is the first match and not the
        // first stored object.
        const QRect cell = table->visualRect(dialog->proxy()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Typed as the user types it; an empty text is Escape, which clears the field.
    void search(const QString& text)
    {
        auto* field = dialog->findChild<SearchBox*>("searchBox")->findChild<QLineEdit*>();
        // Typing adds to what is there: without this, "^Base" after "cab" would search for
        // "cab^Base".
        field->clear();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Escape);
        else
            QTest::keyClicks(field, text);
    }

    std::unique_ptr<LibraryDialog> dialog;
};

TEST_F(Dialog, OpensOnAssembliesWithAddDisabledUntilARowIsChosenAndAgainAfterASwitch)
{
    storeAssembly("Base Cabinet");
    storeItem<CDoor>("Shaker");
    open();
    EXPECT_TRUE(button("assembliesButton")->isChecked());
    EXPECT_FALSE(button("addButton")->isEnabled());
    EXPECT_FALSE(button("importProjectButton")->isVisible());
    EXPECT_EQ(dialog->table()->verticalHeader()->defaultSectionSize(), 100);

    clickCell(0, LibraryTableModel::NameColumn);
    EXPECT_TRUE(button("addButton")->isEnabled());
    // The switch swaps the rows under the table, so the assembly chosen before must not leave Add
    // enabled for a door nobody chose.
    QTest::mouseClick(button("doorsButton"), Qt::LeftButton);
    EXPECT_EQ(visibleNames(), QStringList({"Shaker"}));
    EXPECT_FALSE(button("addButton")->isEnabled());
}

TEST_F(Dialog, SearchesReadTheTextAsAnExpressionAndAnInvalidOneMatchesNothing)
{
    for (const char* name : {"Base Cabinet", "CABINET 2", "Wall Base", "Tall"})
        storeAssembly(name);
    open();
    // Matches anywhere in the name and in either case, hence both "Base Cabinet" and "CABINET 2".
    search("cab");
    EXPECT_EQ(visibleNames(), QStringList({"Base Cabinet", "CABINET 2"}));
    // The anchor is honoured: "Wall Base" contains the word but does not begin with it.
    search("^Base");
    EXPECT_EQ(visibleNames(), QStringList({"Base Cabinet"}));
    // An unclosed group is not a valid expression; it must empty the table rather than show
    // everything.
    search("(");
    EXPECT_TRUE(visibleNames().isEmpty());
    search("");
    EXPECT_EQ(visibleNames().size(), 4);
}

TEST_F(Dialog, UnderASearchTheDeleteIconOfTheFirstVisibleRowDeletesThatObject)
{
    for (const char* name : {"Base Cabinet", "Tall", "Wall Unit"})
        storeAssembly(name);
    open();
    search("Wall");
    // Answer 0 confirms the deletion and 1, as in the next test, declines it.
    prompt->answers = {0};
    // Wall Unit is visible row 0 but was stored third. Taking the visible row for a stored one
    // would delete Base Cabinet.
    clickCell(0, LibraryTableModel::DeleteColumn);

    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Plankvane");
    EXPECT_EQ(prompt->questions[0].text, "Are you sure you want to permanently delete 'Wall Unit' from your database?");
    EXPECT_EQ(names("assembly", "assembly_assembly_name"), QStringList({"Base Cabinet", "Tall"}));
    search("");
    EXPECT_EQ(visibleNames(), QStringList({"Base Cabinet", "Tall"}));
}

TEST_F(Dialog, CancellingTheDeleteQuestionKeepsTheRow)
{
    storeAssembly("Kept");
    open();
    prompt->answers = {1};
    clickCell(0, LibraryTableModel::DeleteColumn);
    EXPECT_EQ(visibleNames(), QStringList({"Kept"}));
    EXPECT_EQ(count("assembly"), 1);
}

TEST_F(Dialog, ARenameToATakenNameAsksAgainAndTheNextFreeNameIsSaved)
{
    storeItem<CDoor>("Shaker");
    storeItem<CDoor>("Slab");
    open(LibraryTableModel::Door);
    // The first reply is the name of the other door, which is refused and asked again; the second
    // is free and ends the questions.
    prompt->texts = {QString("Slab"), QString("Beaded")};
    clickCell(0, LibraryTableModel::RenameColumn);

    ASSERT_EQ(prompt->textQuestions.size(), 2u);
    EXPECT_EQ(prompt->textQuestions[0].text, "Rename library Shaker");
    EXPECT_EQ(prompt->textQuestions[1].text, "Name 'Slab' already in use. Please provide a different name.");
    // names() reads in row order, so Beaded in first place shows that Shaker's row was updated and
    // not replaced by a new one after Slab.
    EXPECT_EQ(names("door", "door_door_name"), QStringList({"Beaded", "Slab"}));
    EXPECT_EQ(visibleNames(), QStringList({"Beaded", "Slab"}));
}

TEST_F(Dialog, TheSameNameAnEmptyOneOrCancelChangeNothing)
{
    storeItem<CBoard>("Shelf");
    open(LibraryTableModel::Board);
    prompt->texts = {QString("Shelf"), QString(""), std::nullopt};
    for (int attempt = 0; attempt < 3; ++attempt)
        clickCell(0, LibraryTableModel::RenameColumn);
    // One question for each attempt: none of the three replies is treated as a mistake that asks
    // again.
    EXPECT_EQ(prompt->textQuestions.size(), 3u);
    EXPECT_EQ(names("board", "board_board_name"), QStringList({"Shelf"}));
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(Dialog, ARenameOrADeleteRefusedByTheDatabaseSaysSoAndChangesNothing)
{
    storeItem<CHardware>("Hinge");
    // Both triggers are in the file before the dialog opens, so the failure comes from the
    // database itself and not from a check in the dialog.
    refuse("UPDATE", "hardware");
    refuse("DELETE", "hardware");
    open(LibraryTableModel::Hardware);
    prompt->texts = {QString("Runner")};
    clickCell(0, LibraryTableModel::RenameColumn);
    prompt->answers = {0};
    clickCell(0, LibraryTableModel::DeleteColumn);

    ASSERT_EQ(prompt->warnings.size(), 2u);
    EXPECT_EQ(prompt->warnings[0].text, "Error while saving new name. Rename failed.");
    EXPECT_EQ(prompt->warnings[1].text, "The library object could not be deleted from the database; it is kept.");
    // The table must fall back to the stored name, not keep showing Runner or drop the row.
    EXPECT_EQ(visibleNames(), QStringList({"Hinge"}));
    EXPECT_EQ(names("hardware", "hardware_hardware_name"), QStringList({"Hinge"}));
}

} // namespace
