// Size choices kept under a name and loaded again, the save question, the configuration bar
// and the automatic size picker, all through the optimizer window's material list.

#include "OptimizerWindowFixture.h"

#include "optimizer/ui/CPickAutoOptimizedSet.h"
#include "Shell/OptimizerSettingsManager.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

namespace {

using Col = OptimizationColumns::Column;

// Every test works on the same three birch boards. The ids are fixed by hand because stored
// records find their project and their boards again by id.
class NamedConfigurations : public OptimizerWindow
{
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, since it fills the boards that get their ids here.
        OptimizerWindow::SetUp();
        // Top becomes 11, Bottom 12 and Shelf 13, which is why the record of the Shelf is expected
        // under board id 13.
        for (int i = 0; i < int(boards.size()); ++i)
            boards[i]->setId(11 + i);
        project->setId(5);
    }

    // Looks the row up afresh at each call, so a test can use it again after the list was rebuilt.
    // The Birch ply group has to be in the list; a name not found in it gives null.
    QTreeWidgetItem* boardRow(const QString& name) const
    {
        QTreeWidgetItem* birch = listGroup("Birch ply");
        for (int i = 0; i < birch->childCount(); ++i)
            if (birch->child(i)->text(0) == name)
                return birch->child(i);
        return nullptr;
    }

    // Null when the row carries no widget in the size column, which the tests read as a board
    // without a size of its own.
    QWidget* sizeWidget(QTreeWidgetItem* item) const { return listTree()->itemWidget(item, Col::kMaterialSize); }

    // Reads through a new settings manager under project id 5 and not from the list, so it shows
    // what was really written.
    QVector<OptimizerSettingElement> stored(const QString& name) const
    {
        QVector<OptimizerSettingElement> records;
        EXPECT_TRUE(OptimizerSettingsManager().loadSettings(5, name, records));
        return records;
    }

    // Compares title and text together and hides the fixture's version, which takes the title
    // alone.
    bool noted(const QString& title, const QString& text) const
    {
        for (const ScriptedPrompt::Question& note : prompt->notes)
            if (note.title == title && note.text == text)
                return true;
        return false;
    }
};

// Saves one changed group and one changed board, resets the list and loads the name again. Two
// records are enough: one for the group, marked by board id -1, and one for the Shelf. Top and
// Bottom made no choice and get none.
TEST_F(NamedConfigurations, SaveRebuildAndLoadGiveBackEveryChoice)
{
    open();
    QTreeWidgetItem* birch = listGroup("Birch ply");
    birch->parent()->setExpanded(true);
    birch->setExpanded(true);
    birch->setCheckState(Col::kOptimize, Qt::Unchecked);
    list()->setScrapSizesForGroup(birch, {{QSizeF(300, 200), 0}});
    // The double click on the size column gives the Shelf a size box of its own, which is the
    // choice behind the second record.
    list()->onItemDoubleClicked(boardRow("Shelf"), Col::kMaterialSize);
    ASSERT_NE(sizeWidget(boardRow("Shelf")), nullptr);
    const int size = qobject_cast<QComboBox*>(sizeWidget(birch))->currentData().toInt();

    ASSERT_TRUE(list()->saveSettings("Mine"));
    const QVector<OptimizerSettingElement> records = stored("Mine");
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].boardId, -1);
    EXPECT_EQ(records[0].name, "Birch ply 18In");
    EXPECT_EQ(records[0].sizeId, size);
    EXPECT_FALSE(records[0].optimize);
    EXPECT_TRUE(records[0].expanded);
    EXPECT_EQ(records[1].boardId, 13);
    EXPECT_EQ(records[1].name, "Shelf");

    // The rebuild brings the defaults back. The two assertions after it prove that the choices are
    // gone, so whatever is found later can only come from the loading.
    list()->onRefresh(false);
    birch = listGroup("Birch ply");
    ASSERT_EQ(birch->checkState(Col::kOptimize), Qt::Checked);
    ASSERT_EQ(sizeWidget(boardRow("Shelf")), nullptr);

    list()->loadSettings("Mine");
    birch = listGroup("Birch ply");
    EXPECT_EQ(birch->checkState(Col::kOptimize), Qt::Unchecked);
    EXPECT_TRUE(birch->isExpanded());
    EXPECT_TRUE(birch->parent()->isExpanded());
    const auto offcuts = list()->getScrapSizesForGroup(birch);
    ASSERT_EQ(offcuts.size(), 1);
    EXPECT_EQ(offcuts[0].first, QSizeF(300, 200));
    EXPECT_EQ(qobject_cast<QComboBox*>(sizeWidget(birch))->currentData().toInt(), size);
    auto* own = qobject_cast<QComboBox*>(sizeWidget(boardRow("Shelf")));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->currentData().toInt(), size);
    // A board without a record must not be given a size of its own by the load.
    EXPECT_EQ(sizeWidget(boardRow("Top")), nullptr);
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(NamedConfigurations, RecordsThatNoLongerMatchAreReportedTogether)
{
    open();
    // Board id -1 makes a record speak for a whole material group; any other id makes it speak for
    // one board.
    auto record = [](int materialId, int boardId, const QString& name) {
        OptimizerSettingElement element;
        element.materialId = materialId;
        element.thickness = 18;
        element.boardId = boardId;
        element.name = name;
        return element;
    };
    // Written past the list, which could save only rows it holds. Materials 901 to 903 are not in
    // the project, and board 99 is none of 11, 12 and 13.
    ASSERT_TRUE(OptimizerSettingsManager().saveSettings(
        5, "Old", {record(901, -1, "A"), record(902, -1, "B"), record(903, -1, "C"), record(ply, 99, "Door")}));
    list()->loadSettings("Old");
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Missing objects");
    // All the misses share one warning with a line for each kind: three groups take the plural,
    // one board the singular.
    EXPECT_EQ(prompt->warnings[0].text, "Material groups:  A, B, C no longer exist.\nBoard Door no longer exists.");
}

// The scripted answers are used up in order. Yes opens the name prompt, the empty name is warned
// of, "Kept" is taken and its overwriting declined, and the third prompt is cancelled. That makes
// two questions, one warning and three prompts.
TEST_F(NamedConfigurations, TheSaveQuestionAsksAgainUntilANameIsGivenOrCancelled)
{
    open();
    ASSERT_TRUE(list()->saveSettings("Kept"));
    prompt->answers = {0, 1};
    prompt->texts = {QString(""), QString("Kept"), std::nullopt};
    // Giving up at the name prompt still returns true; only Cancel on the save question itself
    // gives false, as the next test shows.
    EXPECT_TRUE(list()->checkSaveSettings(nullptr));
    ASSERT_EQ(prompt->questions.size(), 2u);
    EXPECT_EQ(prompt->questions[0].title, "Save configuration?");
    EXPECT_EQ(prompt->questions[0].buttons, (QStringList{"Yes", "No", "Cancel"}));
    EXPECT_EQ(prompt->questions[1].title, "Overwrite configuration?");
    EXPECT_EQ(prompt->questions[1].text, "Do you want to overwrite Kept configuration?");
    EXPECT_EQ(prompt->questions[1].defaultButton, 1);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Configuration name is blank");
    ASSERT_EQ(prompt->textQuestions.size(), 3u);
    EXPECT_EQ(prompt->textQuestions[0].title, "Configuration");
    EXPECT_EQ(prompt->textQuestions[0].text, "Configuration name:");
    EXPECT_TRUE(prompt->notes.empty());
}

TEST_F(NamedConfigurations, TheSaveQuestionSavesANewNameAndCancelStops)
{
    open();
    prompt->answers = {0};
    prompt->texts = {QString("Fresh")};
    EXPECT_TRUE(list()->checkSaveSettings(nullptr));
    EXPECT_TRUE(noted("Configuration saved", "Configuration Fresh successfully saved"));
    // One record, for the group: no board was given a size of its own.
    EXPECT_EQ(stored("Fresh").size(), 1);

    // The answers are positions in Yes, No, Cancel: 2 stops the caller, while 1 lets it go on
    // without saving.
    prompt->answers = {2};
    EXPECT_FALSE(list()->checkSaveSettings(nullptr));
    prompt->answers = {1};
    EXPECT_TRUE(list()->checkSaveSettings(nullptr));
}

TEST_F(NamedConfigurations, AFileThatCannotBeWrittenIsWarnedNotConfirmed)
{
    // Set after the fixture's SetUp has kept the earlier folder, so TearDown puts that one back
    // without help from here.
    Config::instance()->m_dataFolder = "/nonexistent-plankvane-folder";
    open();
    prompt->answers = {0};
    prompt->texts = {QString("Lost")};
    EXPECT_TRUE(list()->checkSaveSettings(nullptr));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Configuration not saved");
    EXPECT_TRUE(prompt->notes.empty());
}

TEST_F(NamedConfigurations, TheBarsCommandsOnAShownBar)
{
    open();
    const OptimizerDialogForm& bar = window->form();
    // The bar is hidden when the window opens, so it is shown before its buttons are clicked.
    bar.controlsContainerWidget->show();
    EXPECT_EQ(bar.settingsCmbBx->currentIndex(), -1);
    EXPECT_FALSE(bar.saveBtn->isEnabled());

    // New turns the combo box into a text field. It stays one after the blank name is refused and
    // becomes a plain list again once the name is saved.
    QTest::mouseClick(bar.newBtn, Qt::LeftButton);
    ASSERT_TRUE(bar.settingsCmbBx->isEditable());
    QTest::mouseClick(bar.saveBtn, Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Configuration name is blank");

    bar.settingsCmbBx->lineEdit()->setText("Mine");
    QTest::mouseClick(bar.saveBtn, Qt::LeftButton);
    EXPECT_TRUE(noted("Configuration saved", "Configuration Mine successfully saved"));
    EXPECT_FALSE(bar.settingsCmbBx->isEditable());
    EXPECT_EQ(bar.settingsCmbBx->currentText(), "Mine");
    EXPECT_EQ(stored("Mine").size(), 1);

    // Cleared so that the note of the first save cannot hide a second one: declining to overwrite
    // must leave no note.
    prompt->notes.clear();
    prompt->answers = {1};
    QTest::mouseClick(bar.saveBtn, Qt::LeftButton);
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].title, "Overwrite configuration?");
    EXPECT_TRUE(prompt->notes.empty());

    // Gives the layout results to lose, because choosing a configuration has to empty it. The
    // signal is emitted by hand in place of a choice in the box.
    optimize();
    ASSERT_GT(layout().results.count(), 0);
    emit bar.settingsCmbBx->textActivated("Mine");
    EXPECT_EQ(layout().results.count(), 0);
    EXPECT_TRUE(bar.delBtn->isEnabled());

    QTest::mouseClick(bar.delBtn, Qt::LeftButton);
    EXPECT_EQ(bar.settingsCmbBx->findText("Mine"), -1);
    // The names are read back from the store, to show that Delete removed more than the entry in
    // the box.
    QStringList names;
    EXPECT_TRUE(OptimizerSettingsManager().listSettingsForProject(5, names));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_FALSE(bar.delBtn->isEnabled());
}

TEST_F(NamedConfigurations, ThePickerListsEachOfferedSizeWithItsWaste)
{
    open();
    QTreeWidgetItem* birch = listGroup("Birch ply");
    listTree()->setCurrentItem(birch);
    QSignalSpy cut(list(), &MaterialOptimizationWidget::CutRequest);
    QStringList row;
    // Queued before the call, because the picker is modal: the timer fires inside its event loop,
    // reads the rows and presses OK, which lets the call below return.
    QTimer::singleShot(0, qApp, [&row] {
        auto* picker = qobject_cast<CPickAutoOptimizedSet*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->windowTitle(), "Automatic Material Picker");
        for (int r = 0; r < picker->table()->rowCount(); ++r)
            row << picker->table()->item(r, 0)->text() << picker->table()->item(r, 1)->text();
        // A picker without rows is closed too, so that the test fails rather than hangs.
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    });
    list()->onAutoOptimizeGroup();
    // Each 900 x 400 board takes a 1000 x 500 sheet: 360000 of 500000 is 72% used, so 28% is
    // waste.
    EXPECT_EQ(row, (QStringList{"1000x500", "28%"}));
    EXPECT_EQ(cut.count(), 1);
    // The cut request starts a run, which has to end before the fixture deletes the window.
    waitForRun();
}

} // namespace
