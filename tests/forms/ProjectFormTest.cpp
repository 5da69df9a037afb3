// The project panel on a project read back from the application database: each accepted edit
// applied at once as one undo step, refusals kept out of the project, reloads only for
// updates made elsewhere.

#include "LengthEntries.h"
#include "TypedLengths.h"
#include "ProjectPanelFixture.h"
#include "SpinBoxTyping.h"
#include "Utils/EditLimits.h"

#include "FoldoutWidget.h"
#include "Forms/ProjectForm.h"
#include "Forms/ProjectPreviewImageWidget.h"
#include "Onboarding/CCustomerComboBox.h"
#include "Model/DALUtils.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "ui/widgets/SwitchWidget.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class ProjectPanel : public ProjectPanelFixture
{
protected:
    void SetUp() override
    {
        ProjectPanelFixture::SetUp();
        makePanel();
    }

    void TearDown() override
    {
        panel.reset();
        ProjectPanelFixture::TearDown();
    }

    void makePanel()
    {
        panel = std::make_unique<ProjectForm>();
        panel->show();
        // Active, so that a field left by the focus hears of it.
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        start = controller->commandCounter();
    }

    template <class T>
    T* child(const char* name) const
    {
        auto* widget = panel->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    int steps() const { return controller->commandCounter() - start; }

    QLineEdit* nameEdit() const { return child<QLineEdit>("projectNameEdit"); }

    // Selects all of the name, types the text and presses Return, as a user renames.
    void retype(const QString& text) const
    {
        nameEdit()->setFocus();
        nameEdit()->selectAll();
        QTest::keyClicks(nameEdit(), text);
        QTest::keyClick(nameEdit(), Qt::Key_Return);
    }

    std::unique_ptr<ProjectForm> panel;
    int start = 0;
};

} // namespace

TEST_F(ProjectPanel, ShowsTheProjectAndItsCustomer)
{
    EXPECT_TRUE(prompt->notes.empty()) << "building the panel over an open project applied an edit";
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_EQ(nameEdit()->text(), "Hall");
    EXPECT_EQ(child<FractionSpinBox>("projectWidthSpinBox")->value(), 3000);
    EXPECT_EQ(child<CCustomerComboBox>("customerListComboBox")->getCurrentCustomerInfoId(), smith);
    auto* units = child<SwitchWidget>("unitSystemSwitcher");
    EXPECT_FALSE(units->leftChecked()) << "a metric project shows Imperial";
    EXPECT_FALSE(units->isEnabled());
    QTest::mouseClick(units, Qt::LeftButton);
    EXPECT_FALSE(units->leftChecked());
    EXPECT_EQ(steps(), 0);
}

// The name field takes what an import of the project takes back.
TEST_F(ProjectPanel, TheNameTakesWhatTheImportTakes)
{
    const QString longest(EditLimits::kMaxProjectNameLength, QChar('n'));
    retype(longest + "n");
    EXPECT_EQ(nameEdit()->text(), longest);
    EXPECT_EQ(current()->getName(), longest.toStdString());
}

TEST_F(ProjectPanel, ANameAppliesOnReturnAsOneStepOneOfAnotherProjectOfTheCustomerNot)
{
    retype("Kitchen");
    EXPECT_EQ(current()->getName(), "Hall");
    EXPECT_EQ(steps(), 0) << "the name of another project applied";
    EXPECT_EQ(nameEdit()->text(), "Kitchen") << "the refused name left the field";
    EXPECT_TRUE(prompt->notes.empty());
    EXPECT_TRUE(prompt->warnings.empty());

    QTest::keyClicks(nameEdit(), "s");
    EXPECT_EQ(steps(), 0) << "a keystroke applied";
    QTest::keyClick(nameEdit(), Qt::Key_Return);
    EXPECT_EQ(current()->getName(), "Kitchens");
    EXPECT_EQ(steps(), 1);
    QTest::keyClick(nameEdit(), Qt::Key_Return);
    EXPECT_EQ(steps(), 1) << "Return on the applied name applied it again";
    controller->Undo(false);
    EXPECT_EQ(current()->getName(), "Hall");
}

TEST_F(ProjectPanel, WithoutASavedCustomerNamesNeverApplyOtherFieldsDo)
{
    panel.reset();
    openProject(0);
    makePanel();
    child<CCustomerComboBox>("customerListComboBox")->clear();
    retype("Porch");
    EXPECT_EQ(current()->getName(), "Hall");
    EXPECT_EQ(steps(), 0);

    auto* notes = child<QPlainTextEdit>("notesTextEdit");
    notes->setFocus();
    QTest::keyClicks(notes, "ok");
    EXPECT_EQ(steps(), 0) << "the notes applied before they were left";
    nameEdit()->setFocus();
    EXPECT_EQ(current()->getProjectNotes(), "ok");
    EXPECT_EQ(steps(), 1);
}

// A note an older version let in, past the bound the panel shows whole: its start and length,
// read-only, and an edit of the project keeps it whole.
TEST_F(ProjectPanel, ANoteKeptFromAnOlderVersionIsShownInPartAndKeptWhole)
{
    const std::string kept = std::string(EditLimits::kMaxShownNoteLength, 'K') + "the end";
    current()->setProjectNotes(kept);
    panel.reset();
    makePanel();
    auto* notes = child<QPlainTextEdit>("notesTextEdit");
    EXPECT_TRUE(notes->isReadOnly());
    EXPECT_TRUE(notes->toPlainText().startsWith(QString(EditLimits::kMaxShownNoteLength, 'K') + "…"));
    EXPECT_FALSE(notes->toPlainText().contains("the end"));

    retype("Porch");
    ASSERT_EQ(current()->getName(), "Porch");
    EXPECT_EQ(current()->getProjectNotes(), kept) << "the note was changed by an edit of the project";
}

TEST_F(ProjectPanel, AWidthOfZeroComesBackWithoutACommand)
{
    auto* width = child<FractionSpinBox>("projectWidthSpinBox");
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "0");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(width->value(), 3000);
    EXPECT_EQ(current()->getProjectDimension().y, 3000);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(prompt->notes.empty());
}

TEST_F(ProjectPanel, ARefusedSizeShowsTheControllersMessagesAndChangesNothing)
{
    auto* height = child<FractionSpinBox>("projectHeightSpinBox");
    height->setValue(100);
    EXPECT_EQ(current()->getProjectDimension().x, 2400);
    EXPECT_EQ(steps(), 0);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->notes[0].text.contains("Project \"Hall\" dimensions can't be less than its contents."))
        << prompt->notes[0].text.toStdString();
    EXPECT_EQ(height->value(), 100) << "the panel keeps the user's value until the next reload";
}

TEST_F(ProjectPanel, AnOwnApplyDoesNotReloadAnUpdateFromElsewhereDoes)
{
    auto* notes = child<QPlainTextEdit>("notesTextEdit");
    notes->setFocus();
    QTest::keyClicks(notes, "n");
    nameEdit()->setFocus();
    nameEdit()->selectAll();
    QTest::keyClicks(nameEdit(), "Kitchen");
    EXPECT_EQ(current()->getProjectNotes(), "n");
    EXPECT_EQ(nameEdit()->text(), "Kitchen") << "the panel reloaded for its own command";

    auto* elsewhere = new CUpdateProjectInfoCommand(current());
    elsewhere->name = "Garage";
    elsewhere->notes = "From elsewhere";
    ASSERT_TRUE(controller->executeCommand(elsewhere, nullptr));
    EXPECT_EQ(notes->toPlainText(), "From elsewhere") << "an update from elsewhere reloads the panel";
    EXPECT_EQ(nameEdit()->text(), "Kitchen") << "but leaves the text being typed, not applied yet";
}

TEST_F(ProjectPanel, AGeneratedPictureIsTwoUndoStepsALoadedOneOne)
{
    QPixmap generated(200, 50);
    generated.fill(Qt::blue);
    QSignalSpy asked(panel.get(), &ProjectForm::makeProjectPreviewSnapshot);
    auto* preview = child<ProjectPreviewImageWidget>("projectPreviewImageWidget");
    emit preview->generatePreview();
    EXPECT_EQ(asked.count(), 1);
    preview->enableAutoGenerateOnSave(false);
    start = controller->commandCounter();
    panel->onPreviewImageGenerated(generated);
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(current()->getPreviewImage().size(), QSize(100, 25));
    EXPECT_EQ(DALUtils::isAutoGeneratePreviewOnSaveEnabled(current()), std::optional<bool>(true));

    QTemporaryDir folder;
    QPixmap file(80, 60);
    file.fill(Qt::red);
    filePrompt->file = folder.filePath("picture.png");
    ASSERT_TRUE(file.save(filePrompt->file));
    start = controller->commandCounter();
    QMetaObject::invokeMethod(preview, "onLoad");
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(current()->getPreviewImage().size(), QSize(80, 60));
    controller->Undo(false);
    EXPECT_EQ(current()->getPreviewImage().size(), QSize(100, 25));
}

TEST_F(ProjectPanel, DefaultsEmptyTheEditorsAndTheCustomerListUntilTheNextLoad)
{
    panel->setDefaults();
    EXPECT_TRUE(nameEdit()->text().isEmpty());
    EXPECT_EQ(child<CCustomerComboBox>("customerListComboBox")->count(), 0);
    EXPECT_FALSE(child<ProjectPreviewImageWidget>("projectPreviewImageWidget")->hasPreviewImage());
    EXPECT_EQ(steps(), 0);
    panel->fillProjectData();
    EXPECT_EQ(child<CCustomerComboBox>("customerListComboBox")->getCurrentCustomerInfoId(), smith);
}

TEST_F(ProjectPanel, LoadingTheCustomersLeavesTheConnectionAsItFoundIt)
{
    CDatabase& database = application.database();
    database.connect();
    panel->loadCustomers(-1);
    EXPECT_TRUE(database.isConnected());
    database.disconnect();
    panel->loadCustomers(-1);
    EXPECT_FALSE(database.isConnected());
    EXPECT_EQ(child<CCustomerComboBox>("customerListComboBox")->getCurrentCustomerInfoId(), smith);
}

namespace {

class ProjectPanelLength : public ProjectPanel, public ::testing::WithParamInterface<TypedLength>
{
};

// The project's height as a user types it, in a project of either unit: stored as taken, one
// undo step, or refused with the reason and nothing stored.
TEST_P(ProjectPanelLength, IsStoredAsTakenOrRefused)
{
    const TypedLength& c = GetParam();
    panel.reset();
    openProject(smith, c.imperial ? eUnits::eImperial : eUnits::eMetric, false);
    makePanel();
    auto* sizes = child<FoldoutWidget>("dimensionsFoldoutWidget");
    QTest::mouseClick(sizes->findChild<QLabel*>(), Qt::LeftButton);
    ASSERT_TRUE(sizes->isOpen());
    auto* height = child<FractionSpinBox>("projectHeightSpinBox");
    height->setFocus();
    commit(*height, c.typed);
    if (c.taken) {
        EXPECT_DOUBLE_EQ(current()->getProjectDimension().x, *c.taken);
        EXPECT_EQ(shownText(*height), c.shown);
        EXPECT_EQ(steps(), 1);
        return;
    }
    EXPECT_EQ(current()->getProjectDimension().x, 2400);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(height->refusal(), c.refusal);
    EXPECT_EQ(shownReason(*height), c.refusal) << "the reason stays in view, not only in a passing tip";
}

INSTANTIATE_TEST_SUITE_P(BothUnits, ProjectPanelLength, ::testing::ValuesIn(typedLengthsInBothUnits()),
                         [](const auto& info) { return info.param.name; });

} // namespace
