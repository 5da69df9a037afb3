// A note an older version let in, past the shown bound, in a project file the program made: both
// sheets show it in part and read-only, and edits of other cells of its row keep it whole.

#include "KeptNote.h"
#include "SheetsFixture.h"

#include "Utils/EditLimits.h"
#include "commands/CChangeCurrentLevelCommand.h"

#include <QTextEdit>

using namespace sheets;

namespace {

// One note's place in the project file: the same three strings lead kept_note::store to the row
// before the test and kept_note::heldWhole back to it afterwards.
struct StoredNote
{
    const char* table;
    const char* column;
    const char* where;
};

const StoredNote kProjectNote{"project", "project_project_notes", "project_project_name = 'Shop'"};
// The condition holds the name the assembly has at the end. The test renames 'Base' to 'Base two'
// before saving, so this row serves the final check alone and the store call spells out its own
// condition with 'Base'.
const StoredNote kBaseNote{"assembly", "assembly_assembly_notes", "assembly_assembly_name = 'Base two'"};
const StoredNote kSideNote{"board", "board_board_notes", "board_board_name = 'Side'"};

} // namespace

TEST_F(SheetsFixture, ANoteKeptFromAnOlderVersionIsShownInPartReadOnlyAndKeptWhole)
{
    openShop();
    const QString file = database.path();
    ASSERT_EQ(kept_note::store(file, kProjectNote.table, kProjectNote.column, kProjectNote.where), 1);
    ASSERT_EQ(kept_note::store(file, "assembly", "assembly_assembly_notes", "assembly_assembly_name = 'Base'"), 1);
    ASSERT_EQ(kept_note::store(file, kSideNote.table, kSideNote.column, kSideNote.where), 1);
    // The notes went into the file and not through the controller, so the project has to be loaded
    // again before the sheets can show them.
    reopen();
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));

    const struct
    {
        const char* sheet;
        QAbstractItemView* view;
        ItemIdentifier row;
    } shown[] = {
        {"tree", tree(), kProject}, {"tree", tree(), kBase}, {"tree", tree(), kSide}, {"table", table(), kSide}};
    for (const auto& each : shown) {
        SCOPED_TRACE(std::string(each.sheet) + " row " + textOf(each.view, each.row, col::name).toStdString());
        const QString text = textOf(each.view, each.row, col::notes);
        // The 200 spare characters leave room for the ellipsis and the bracketed sentence, which
        // is about a hundred characters long with its two numbers.
        EXPECT_LT(text.size(), EditLimits::kMaxShownNoteLength + 200) << "the cell lays out the whole note";
        EXPECT_TRUE(text.startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"));
        EXPECT_TRUE(text.endsWith(QStringLiteral("[This note holds %1 characters; its first %2 are shown. It is kept "
                                                 "whole and cannot be edited here.]")
                                      .arg(kept_note::note().size())
                                      .arg(EditLimits::kMaxShownNoteLength)));
        EXPECT_FALSE(cellOf(each.view, each.row, col::notes).flags() & Qt::ItemIsEditable);

        // Typing and F2 are both tried on the selected cell, since either could open an editor.
        click(each.view, each.row, col::notes);
        type("x");
        press(Qt::Key_F2);
        EXPECT_EQ(qobject_cast<QTextEdit*>(QApplication::focusWidget()), nullptr) << "an editor opened on the note";
        // Comparing inside EXPECT_TRUE keeps a failure from printing two very long texts, which
        // EXPECT_EQ would do.
        EXPECT_TRUE(textOf(each.view, each.row, col::notes) == text);
        press(Qt::Key_Escape);
    }

    // A width typed into the table, a name into the tree: each row's command carries its note.
    click(table(), kSide, col::width);
    type("30");
    press(Qt::Key_Return);
    clickHeader(table(), col::right);
    ASSERT_DOUBLE_EQ(boardOf(kSide)->getDimensions().y, 30);
    click(tree(), kBase, col::name);
    type("Base two");
    press(Qt::Key_Return);
    ASSERT_EQ(model()->getEntityFromId(kBase)->getName(), "Base two");
    // The notes are checked in the model first, so a note cut by an edit is told apart from one
    // cut by the save below.
    EXPECT_TRUE(boardOf(kSide)->getBoardNotes() == kept_note::note());
    EXPECT_TRUE(project()->getProjectNotes() == kept_note::note());

    ASSERT_TRUE(controller->saveModel());
    for (const StoredNote& each : {kProjectNote, kBaseNote, kSideNote})
        EXPECT_TRUE(kept_note::heldWhole(file, each.table, each.column, each.where)) << each.table;
}

TEST_F(SheetsFixture, ANoteWithinTheShownBoundStaysEditableInTheSheet)
{
    openShop();
    const QString file = database.path();
    // zeroblob(35000) gives 35000 zero bytes, hex writes each as two '0' digits, and replace turns
    // every digit into 'W': 70000 characters in all.
    kept_note::sqlite(file, QStringLiteral("UPDATE board SET board_board_notes = replace(hex(zeroblob(35000)), '0', "
                                           "'W') WHERE board_board_name = 'Side'"));
    reopen();
    EXPECT_TRUE(textOf(tree(), kSide, col::notes) == QString(70000, 'W'));
    EXPECT_TRUE(cellOf(tree(), kSide, col::notes).flags() & Qt::ItemIsEditable);
    click(tree(), kSide, col::notes);
    // The first key opens the editor and the typed text takes the place of the old note, so the
    // editor holds "short" alone and not 70000 W's followed by it.
    type("short");
    const auto* editor = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no editor on a note within the bound";
    EXPECT_EQ(editor->toPlainText(), "short");
}
