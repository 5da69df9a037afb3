// The materials setup dialog over the material database, its changes made by the material
// commands through the controller, driven by clicks and keys.

#include "FieldEntries.h"
#include "StockFixture.h"

#include "commands/MaterialCommandBase.h"
#include "ui/materials/MaterialDialogHosts.h"
#include "ui/materials/MaterialsSetupDialog.h"
#include "ui/materials/StockSetupDialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace
{
class SetupDialog : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        oak = material("Oak", 1);
        // Loaded after Oak was stored, so that the model's list contains it when a dialog opens.
        controller->accessModel()->loadTextures();
    }

    void TearDown() override
    {
        // The hosts are set through static calls and would outlive the test, so both are reset
        // whether or not the test had set them.
        MaterialDialogHosts::setMaterialEditor(nullptr);
        MaterialDialogHosts::setBackupsWindow(nullptr);
        StockFixture::TearDown();
    }

    std::unique_ptr<MaterialsSetupDialog> open(bool selection = false)
    {
        auto dialog = std::make_unique<MaterialsSetupDialog>(nullptr, selection);
        dialog->show();
        // Clicks, focus and cell rectangles need a window that is really on screen. The dialog has
        // no parent, so the returned pointer is its sole owner.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    static int rowOf(MaterialsSetupDialog& dialog, const QString& name)
    {
        // Needs the exact text, so "Oak" does not find "Oak_1". Gives -1 when no cell has the
        // name.
        const auto found = dialog.table()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front()->row();
    }

    static QStringList names(MaterialsSetupDialog& dialog)
    {
        QStringList shown;
        for (int row = 0; row < dialog.table()->rowCount(); ++row)
            shown << dialog.table()->item(row, 0)->text();
        return shown;
    }

    // Opens a cell's editor with F2: the number field of a scale cell, else null.
    static FractionSpinBox* openCellEditor(MaterialsSetupDialog& dialog, int row, int column)
    {
        QTableWidget* table = dialog.table();
        // The click makes the cell current. F2 then opens its editor, which takes the focus, and
        // that is how it is found.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, column)).center());
        QTest::keyClick(table, Qt::Key_F2);
        return qobject_cast<FractionSpinBox*>(QApplication::focusWidget());
    }

    void selectMaterial(MaterialsSetupDialog& dialog, const QString& name)
    {
        QTableWidget* table = dialog.table();
        const int row = rowOf(dialog, name);
        // This ASSERT leaves just the helper, not the test that called it; the test goes on with
        // nothing selected.
        ASSERT_GE(row, 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 2)).center());
    }

    double storedScaleX() const
    {
        IDatabase& database = CDatabaseServiceManager::context()->database();
        database.connect();
        // -1 marks a row that was not found, so it cannot pass for a stored scale.
        double value = -1;
        {
            QSqlQuery query = database.createQuery();
            query.exec(QString("select material_texture_scale_x from material where material_id = %1").arg(oak));
            if (query.next())
                value = query.value(0).toDouble();
        }
        database.disconnect();
        return value;
    }

    // The id of the material that SetUp stores before each test.
    int oak = 0;
};

// A scale cell's editor over the table of every numeric field's texts: the scale taken whole
// and stored, or refused in the editor, which stays open with the reason, and after Escape the
// cell and the database as they were.
std::vector<FieldEntry> scaleEntries()
{
    // The whole list for false, and from the list for true nothing but its last entry.
    std::vector<FieldEntry> entries = fieldEntries(false);
    // A scale is a number in every project: no inches.
    entries.push_back(fieldEntries(true).back());
    return entries;
}

class ScaleEntry : public SetupDialog, public ::testing::WithParamInterface<FieldEntry>
{
};

TEST_P(ScaleEntry, IsStoredWholeOrRefusedInTheOpenEditor)
{
    const FieldEntry& entry = GetParam();
    auto dialog = open();
    // Taken after the dialog opened, so the comparison at the end covers the attempted entry and
    // not what opening may write.
    const QString before = databaseDump();
    FractionSpinBox* field = openCellEditor(*dialog, 0, 4);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isPlainNumber());
    // Becomes null once the editor is destroyed, whereas field would dangle; the waits below
    // therefore watch this pointer.
    const QPointer<FractionSpinBox> editor(field);
    typeInto(*field, QString::fromUtf8(entry.typed));
    QTest::keyClick(field, Qt::Key_Return);
    // Decides from the entry which of the two outcomes to expect. The closed editor is deleted
    // later, from the event loop that the wait runs, so the field can still be read here.
    if (fieldTakes(entry, *field)) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
        // The database and the cell are compared separately, since a rounded cell text could hide
        // a value that was stored correctly, or the reverse.
        EXPECT_DOUBLE_EQ(storedScaleX(), *entry.meaning);
        EXPECT_EQ(dialog->table()->item(0, 4)->text().toDouble(), *entry.meaning);
        return;
    }
    ASSERT_FALSE(editor.isNull()) << "the editor stays open with the reason";
    EXPECT_FALSE(field->refusal().isEmpty());
    EXPECT_FALSE(field->findChild<QLineEdit*>()->toolTip().isEmpty());
    QTest::keyClick(field, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
    // Escape brings back the scale the cell had before. No id may count as edited, or the dialog
    // would treat the refused text as a change.
    EXPECT_EQ(dialog->table()->item(0, 4)->text(), "1");
    EXPECT_TRUE(dialog->editedIds().isEmpty());
    EXPECT_EQ(databaseDump(), before);
}

// The entries are made when the tests are registered, before any SetUp, so they cannot depend on
// the database or on a fixture.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleEntry, ::testing::ValuesIn(scaleEntries()), fieldEntryName);

TEST_F(SetupDialog, DuplicateStoresTheCopyUnderAFreeName)
{
    auto dialog = open();
    selectMaterial(*dialog, "Oak");
    QTest::mouseClick(dialog->duplicateButton(), Qt::LeftButton);
    EXPECT_EQ(names(*dialog), (QStringList{"Oak", "Oak_1"}));
    // Read right after the click, with the dialog still open: the copy is stored at once and does
    // not wait for OK.
    EXPECT_EQ(count("select count(*) from material where material_name = 'Oak_1'"), 1);
    EXPECT_TRUE(dialog->materialsChanged());
}

struct UsingProjects
{
    const char* name;
    int projects;
    QString listed;
};

class DeleteUsed : public SetupDialog, public ::testing::WithParamInterface<UsingProjects>
{
};

TEST_P(DeleteUsed, IsRefusedNamingAtMostFiveProjects)
{
    // A material is in use through a chain: a board names it, the board's assembly names the
    // project. For i = 1 that is project 1 "P1", assembly 101 and board 201.
    for (int i = 1; i <= GetParam().projects; ++i) {
        exec(QString("insert into project (project_id, project_project_name) values (%1, 'P%1')").arg(i));
        exec(QString("insert into assembly (assembly_id, project_id) values (%1, %2)").arg(100 + i).arg(i));
        exec(QString("insert into board (board_id, assembly_id, material_id) values (%1, %2, %3)")
                 .arg(200 + i)
                 .arg(100 + i)
                 .arg(oak));
    }
    auto dialog = open();
    selectMaterial(*dialog, "Oak");
    // 0 is the answer that lets a deletion go ahead in the next test. Here even that must not
    // remove the row.
    prompt->answers = {0};
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text,
              "Material cannot be deleted.\nIt is used in projects:\n" + GetParam().listed);
    EXPECT_EQ(count("select count(*) from material"), 1);
}

// Five is the limit itself and is listed in full with no dots. With seven, P6 and P7 give way to a
// single line of dots.
INSTANTIATE_TEST_SUITE_P(Projects, DeleteUsed,
                         ::testing::Values(UsingProjects{"Five", 5, "- P1\n- P2\n- P3\n- P4\n- P5"},
                                           UsingProjects{"Seven", 7, "- P1\n- P2\n- P3\n- P4\n- P5\n..."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupDialog, DeletingAnUnusedMaterialAsksFirstAndDropsItsStockSizes)
{
    storeSize(oak, 48, 96, 0.75, 1);
    auto dialog = open();
    selectMaterial(*dialog, "Oak");
    // 1 declines the question and 0 accepts it. The second click needs no new selection, because
    // declining leaves the row current.
    prompt->answers = {1};
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(count("select count(*) from material"), 1) << "No keeps it";
    prompt->answers = {0};
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(count("select count(*) from material"), 0);
    EXPECT_TRUE(Config::instance()->m_sizes.empty());
    EXPECT_EQ(dialog->table()->rowCount(), 0);
}

TEST_F(SetupDialog, NewStoresTheEditorsMaterialAndOpensTheStockDialogForIt)
{
    // Stands in for the editor window: it fills the values of the command and returns true as if
    // they had been accepted. The id -1 says that a new material is being made, not an existing
    // one edited.
    MaterialDialogHosts::setMaterialEditor([](QWidget*, MaterialCommandBase& values, int editedId) {
        EXPECT_EQ(editedId, -1);
        values.m_name = "Walnut";
        values.m_type = 0;
        values.m_opacity = 0;
        values.m_scaleX = 1;
        values.m_scaleY = 1;
        return true;
    });
    auto dialog = open();
    // Restricts the list to type 1 beforehand. Walnut gets type 0, so it is stored but must not
    // appear in the table at the end.
    QTest::mouseClick(dialog->typeRadio(1), Qt::LeftButton);
    QString presetMaterial;
    // Looks for the modal stock dialog until it is there, reads its new-size row and closes it.
    QTimer closer;
    // The click on New does not return while the modal stock dialog is open, so the dialog has to
    // be read and closed from inside its own event loop. Ticks before it appears or after it
    // closed find no such dialog and do nothing.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* stock = qobject_cast<StockSetupDialog*>(QApplication::activeModalWidget());
        if (!stock)
            return;
        // The last row is the one for a new size; its first cell is the material combo box,
        // expected to be preset to the new material.
        const int last = stock->table()->rowCount() - 1;
        presetMaterial = qobject_cast<QComboBox*>(stock->table()->cellWidget(last, 0))->currentText();
        stock->reject();
    });
    // Has to run before the click below, which would otherwise wait for ever on the open dialog.
    closer.start(10);
    QTest::mouseClick(dialog->newButton(), Qt::LeftButton);
    EXPECT_EQ(presetMaterial, "Walnut");
    EXPECT_GT(dialog->createdMaterialId(), oak);
    EXPECT_EQ(count("select count(*) from material where material_name = 'Walnut'"), 1);
    EXPECT_EQ(names(*dialog), QStringList{"Oak"}) << "the new one is no sheet good";
}

TEST_F(SetupDialog, ARestoreListsEveryTypeAgain)
{
    material("Ash", 0);
    // Returning true reports that a backup was restored, without touching the database.
    MaterialDialogHosts::setBackupsWindow([](QWidget*) { return true; });
    auto dialog = open();
    QTest::mouseClick(dialog->typeRadio(1), Qt::LeftButton);
    ASSERT_EQ(names(*dialog), QStringList{"Oak"});
    QTest::mouseClick(dialog->backupsButton(), Qt::LeftButton);
    // The type filter set above is lifted, so Ash is back; it comes first although Oak was stored
    // before it.
    EXPECT_EQ(names(*dialog), (QStringList{"Ash", "Oak"}));
    EXPECT_TRUE(dialog->materialsChanged());
}

TEST_F(SetupDialog, SelectionModeHidesEditingAndReturnsTheCurrentMaterial)
{
    material("Ash", 0);
    auto dialog = open(true);
    EXPECT_EQ(dialog->windowTitle(), "Select material");
    EXPECT_EQ(dialog->okButton()->text(), "Select");
    EXPECT_FALSE(dialog->editWidget()->isVisible());
    selectMaterial(*dialog, "Oak");
    // In selection mode F2 must open no editor, so the focus may not be in a line edit afterwards.
    QTest::keyClick(dialog->table(), Qt::Key_F2);
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog->chosenMaterial());
    EXPECT_EQ(dialog->chosenMaterial()->getId(), oak);
}
} // namespace
