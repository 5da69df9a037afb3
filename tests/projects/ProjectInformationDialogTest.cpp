#include "OnboardingFixture.h"
#include "FieldEntries.h"
#include "LengthEntries.h"
#include "SpinBoxTyping.h"
#include "KeptNote.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Persistence/EntityTreePersistence.h"
#include "Model/DALUtils.h"
#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"
#include "Onboarding/onboarding/CustomerInformationDialog.h"
#include "Onboarding/onboarding/ProjectInformationDialog.h"
#include "ui/widgets/Switcher.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
const char* const kSizeMessages = "Project Width should have a positive value.\n"
                                  "Project Height should have a positive value.\n"
                                  "Project Depth should have a positive value.";

FractionSpinBox* box(const QWidget& dialog, const char* name)
{
    return child<FractionSpinBox>(dialog, name);
}

void typeName(const QWidget& dialog, const QString& name)
{
    auto* edit = child<QLineEdit>(dialog, "projectNameEdit");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, name);
}

void typeSizes(const QWidget& dialog, const QString& height, const QString& width, const QString& depth)
{
    typeInto(*box(dialog, "projectHeightSpinBox"), height);
    typeInto(*box(dialog, "projectWidthSpinBox"), width);
    typeInto(*box(dialog, "projectDepthSpinBox"), depth);
}

// "+ New Customer", then the customer dialog it opens, driven by keys and clicks.
void addCustomerThroughItsDialog(const QWidget& dialog, const QString& name)
{
    QTest::mouseClick(child(dialog, "newCustomerButton"), Qt::LeftButton);
    auto* customerDialog = dialog.findChild<CustomerInformationDialog*>();
    ASSERT_NE(customerDialog, nullptr);
    ASSERT_TRUE(customerDialog->isVisible());
    QTest::keyClicks(child<QLineEdit>(*customerDialog, "customerNameEdit"), name);
    QTest::mouseClick(child(*customerDialog, "createButton"), Qt::LeftButton);
}

// Opens the drop-down with a click, walks to the entry with the arrow keys, takes it with Return.
void chooseInPopup(QComboBox& combo, const QString& text)
{
    QTest::mouseClick(&combo, Qt::LeftButton);
    QAbstractItemView* list = combo.view();
    ASSERT_TRUE(list->isVisible());
    const int wanted = combo.findText(text);
    ASSERT_GE(wanted, 0);
    const int current = list->currentIndex().row();
    const Qt::Key step = wanted > current ? Qt::Key_Down : Qt::Key_Up;
    for (int row = current; row != wanted; row += wanted > current ? 1 : -1)
        QTest::keyClick(list, step);
    QTest::keyClick(list, Qt::Key_Return);
}

// The dialog's reason line as the user reads it: empty while it is hidden.
QString reasonLine(const QWidget& dialog)
{
    const auto* line = dialog.findChild<QLabel*>(QStringLiteral("refusalReasonLine"));
    return line && line->isVisibleTo(&dialog) ? line->text() : QString();
}

class ProjectDialog : public OnboardingFixture
{
protected:
    void SetUp() override
    {
        OnboardingFixture::SetUp();
        smith = application.addCustomer("Smith");
        kitchen = application.addProject("Kitchen", smith, {900, 2400, 600});
        application.addProject("Hall", smith);
    }

    int smith = 0;
    int kitchen = 0;
};

TEST_F(OnboardingFixture, AddModeWithoutCustomersNamesEveryMissingValue)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), QString(kSizeMessages) + "\nInvalid project customer.");
    EXPECT_FALSE(dialog.isProjectCreated());
}

TEST_F(ProjectDialog, AddModeOpensWithCreateDisabledAndTheSizeMessages)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Add New Project");
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), QString(kSizeMessages) + "\nField 'Project Name' is required.");
    EXPECT_EQ(reasonLine(dialog), infoMessage(dialog).section('\n', 0, 0))
        << "the first need said in the dialog, not only in the sign's tip";

    typeName(dialog, QStringLiteral("Kitchen"));
    typeSizes(dialog, "10", "10", "10");
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "Customer 'Smith' already contains a project with name 'Kitchen'.");
    EXPECT_EQ(reasonLine(dialog), infoMessage(dialog).section('\n', 0, 0));

    typeName(dialog, QStringLiteral("Pantry"));
    EXPECT_TRUE(child(dialog, "createButton")->isEnabled());
    EXPECT_TRUE(infoMessage(dialog).isEmpty());
    EXPECT_TRUE(reasonLine(dialog).isEmpty());
}

TEST_F(ProjectDialog, CreatesARowWithTheRoundedSizesAndThePreviewFlag)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    typeName(dialog, QStringLiteral("Pantry"));
    typeSizes(dialog, "24.125", "2.007", "1/64");
    QTest::keyClicks(child<QWidget>(dialog, "notesEdit"), QStringLiteral("oak"));
    QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.isProjectCreated());
    const auto stored = application.storedProject(dialog.getCreatedProjectID());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getName(), "Pantry");
    EXPECT_EQ(stored->getCustomerInfoId(), smith);
    EXPECT_EQ(stored->getUnits(), eUnits::eImperial);
    EXPECT_EQ(stored->getProjectNotes(), "oak");
    EXPECT_EQ(stored->getStartDate(), QDate::currentDate());
    const geometry::Vec3 size = stored->getProjectDimension();
    EXPECT_DOUBLE_EQ(size.x, 24.125);
    EXPECT_DOUBLE_EQ(size.y, 2.007);
    // 1/64 is 0.015625, shown with three decimals as 0.016.
    EXPECT_DOUBLE_EQ(size.z, 0.016);
    EXPECT_EQ(DALUtils::isAutoGeneratePreviewOnSaveEnabled(stored.get()), std::optional<bool>(true));
}

TEST_F(ProjectDialog, TheUnitSwitchKeepsTheNumbersAndSetsTheUnits)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    typeName(dialog, QStringLiteral("Pantry"));
    typeSizes(dialog, "24", "24 1/2", "24");
    QTest::mouseClick(dialog.findChild<Switcher*>(), Qt::LeftButton);
    EXPECT_FALSE(dialog.getProjectMeasurementUnits());
    EXPECT_DOUBLE_EQ(box(dialog, "projectHeightSpinBox")->value(), 24.0);
    EXPECT_EQ(shownText(*box(dialog, "projectWidthSpinBox")), "24.5");
    QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);

    const auto stored = application.storedProject(dialog.getCreatedProjectID());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getUnits(), eUnits::eMetric);
    EXPECT_DOUBLE_EQ(stored->getProjectDimension().x, 24.0);
    EXPECT_DOUBLE_EQ(stored->getProjectDimension().y, 24.5);
}

TEST_F(ProjectDialog, CreationLogsItsValues)
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    {
        ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
        dialog.show();
        typeName(dialog, QStringLiteral("Pantry"));
        QTest::mouseClick(dialog.findChild<Switcher*>(), Qt::LeftButton);
        typeSizes(dialog, "10", "20", "30");
        QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(lines.contains("Crate a new project:"));
    EXPECT_TRUE(lines.contains(QStringLiteral("    customer : \"name:'Smith', ID:%1\"").arg(smith)));
    EXPECT_TRUE(lines.contains("    project units :  Meetric"));
    EXPECT_TRUE(lines.contains("    project dimensions (rounded) : \"TB:10 x LR:20 x BF:30\""));
}

TEST_F(ProjectDialog, NewCustomerIsAddedAndSelected)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    addCustomerThroughItsDialog(dialog, QStringLiteral("Miller"));

    auto* combo = child<QComboBox>(dialog, "customerListComboBox");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Miller");
    EXPECT_NE(dialog.getProjectCustomerInfo(), nullptr);
}

// The first start: no customer yet, so the form is refused for its customer until one is made.
TEST_F(OnboardingFixture, ANewCustomerMadeFromTheDialogLetsCreateGoAtOnce)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    typeName(dialog, QStringLiteral("Pantry"));
    typeSizes(dialog, "30", "24", "12");
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "Invalid project customer.");

    addCustomerThroughItsDialog(dialog, QStringLiteral("Miller"));
    EXPECT_TRUE(child(dialog, "createButton")->isEnabled());
    EXPECT_TRUE(infoMessage(dialog).isEmpty());

    QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);
    ASSERT_TRUE(dialog.isProjectCreated());
    const auto stored = application.storedProject(dialog.getCreatedProjectID());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getName(), "Pantry");
}

TEST_F(ProjectDialog, ChoosingAnotherCustomerChecksTheNameAgainstThatCustomer)
{
    application.addCustomer("Jones");
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    auto* combo = child<QComboBox>(dialog, "customerListComboBox");
    combo->setCurrentIndex(combo->findText("Smith"));
    typeName(dialog, QStringLiteral("Kitchen"));
    typeSizes(dialog, "30", "24", "12");
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());

    chooseInPopup(*combo, QStringLiteral("Jones"));
    EXPECT_EQ(combo->currentText(), "Jones");
    EXPECT_TRUE(child(dialog, "createButton")->isEnabled());
    EXPECT_TRUE(infoMessage(dialog).isEmpty());

    chooseInPopup(*combo, QStringLiteral("Smith"));
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "Customer 'Smith' already contains a project with name 'Kitchen'.");
}

TEST_F(ProjectDialog, TheCustomerListOpensUnderItsBox)
{
    application.addCustomer("Jones");
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Placed by the program itself, centred on the screen, so that it knows where the box is.
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_LE((dialog.geometry().center() - screen.center()).manhattanLength(), 2)
        << "the dialog is at " << dialog.pos().x() << ", " << dialog.pos().y();
    auto* combo = child<QComboBox>(dialog, "customerListComboBox");
    QTest::mouseClick(combo, Qt::LeftButton);
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible());

    const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    const QRect list = popup->frameGeometry();
    EXPECT_EQ(list.left(), box.left()) << "the list opens at x " << list.left() << ", its box at " << box.left();
    EXPECT_GE(list.width(), box.width());
    EXPECT_TRUE(list.intersects(box.adjusted(0, 0, 0, box.height())))
        << "the list is not at its box: " << list.top() << " against " << box.top();
    combo->hidePopup();
}

TEST_F(ProjectDialog, EditModeDoesNotCheckAnUnchangedName)
{
    const auto stored = application.storedProject(kitchen);
    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, stored.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Project Information");
    EXPECT_EQ(child<QLineEdit>(dialog, "projectNameEdit")->text(), "Kitchen");
    EXPECT_DOUBLE_EQ(box(dialog, "projectWidthSpinBox")->value(), 2400.0);
    EXPECT_FALSE(dialog.getProjectMeasurementUnits());
    EXPECT_TRUE(child(dialog, "saveButton")->isEnabled());

    typeName(dialog, QStringLiteral("Hall"));
    EXPECT_FALSE(child(dialog, "saveButton")->isEnabled());
    typeName(dialog, QStringLiteral("Kitchen"));
    EXPECT_TRUE(child(dialog, "saveButton")->isEnabled());
}

TEST_F(ProjectDialog, EditingAStoredProjectWritesOnlyTheDatabaseAndKeepsItsOtherData)
{
    auto stored = application.storedProject(kitchen);
    stored->addAuxiliaryData(DALUtils::kProjectDimensionFontSize, 12);
    auto* base = new CAssembly;
    base->setName("Base");
    // Small enough for the project's size, which the dialog verifies before it stores.
    base->setDimensions({0.001, 0.001, 0.001});
    auto* side = new CBoard;
    side->setName("Side");
    base->insertBoard(side, -1);
    stored->insertAssembly(base, -1);
    application.database().connect();
    ASSERT_TRUE(EntityTreePersistence::saveWithChildren(*stored, application.database(), smith, eCustomerInfoTable));
    application.database().disconnect();
    stored = application.storedProject(kitchen);
    const std::string openName = project->getName();

    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, stored.get());
    dialog.show();
    typeName(dialog, QStringLiteral("Pantry"));
    typeInto(*box(dialog, "projectDepthSpinBox"), "650");
    QTest::mouseClick(child(dialog, "saveButton"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto after = application.storedProject(kitchen);
    EXPECT_EQ(after->getName(), "Pantry");
    EXPECT_DOUBLE_EQ(after->getProjectDimension().z, 650.0);
    EXPECT_EQ(DALUtils::getDimensionFontSize(after.get()), 12);
    EXPECT_EQ(application.count("project"), 2);
    EXPECT_EQ(application.count("assembly"), 1);
    EXPECT_EQ(application.count("board"), 1);
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_EQ(project->getName(), openName);
}

class OpenProjectDialog : public ProjectDialog
{
protected:
    void SetUp() override
    {
        ProjectDialog::SetUp();
        project->setName("Workshop");
        project->setCustomerInfoId(smith);
        project->setProjectDimension({1000, 2000, 1000});
        openId = application.addProject(*project);
        model()->setCurrentLevel(eBoardInAssemblyLevel);
        model()->setCurrentContainer(ItemIdentifier(0, 0, eBoardInAssembly));
    }

    int openId = 0;
};

TEST_F(OpenProjectDialog, EditingTheOpenProjectIsOneUndoStepBackAtProjectLevel)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, project);
    dialog.show();
    typeName(dialog, QStringLiteral("Garage"));
    QTest::mouseClick(child(dialog, "saveButton"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(project->getName(), "Garage");
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    EXPECT_EQ(application.storedProject(openId)->getName(), "Workshop");

    controller->Undo(false);
    EXPECT_EQ(project->getName(), "Workshop");
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(OpenProjectDialog, ARefusedVerificationIsToldAndKeepsTheDialogOpen)
{
    // The rename is valid; the refusal is scripted.
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages.push_back("Project \"Garage\" dimensions can't be less than its contents.");
        return false;
    });
    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, project);
    dialog.show();
    typeName(dialog, QStringLiteral("Garage"));
    QTest::mouseClick(child(dialog, "saveButton"), Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->notes[0].text.contains("dimensions can't be less than its contents."));
    EXPECT_EQ(child<QLineEdit>(dialog, "projectNameEdit")->text(), "Garage");
    EXPECT_EQ(project->getName(), "Workshop");
    EXPECT_EQ(model()->getCurrentLevel(), eBoardInAssemblyLevel);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(ProjectDialog, AFailedWriteOfAStoredProjectIsToldAndKeepsTheDialogOpen)
{
    ASSERT_TRUE(application.run("CREATE TRIGGER refuse_projects BEFORE UPDATE ON project "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const auto stored = application.storedProject(kitchen);
    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, stored.get());
    dialog.show();
    typeName(dialog, QStringLiteral("Pantry"));
    QTest::mouseClick(child(dialog, "saveButton"), Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "The project 'Pantry' could not be saved.\nThe database "
                                            + application.database().path() + " did not take the change.");
    EXPECT_EQ(application.storedProject(kitchen)->getName(), "Kitchen");
}
}

namespace
{
// A size typed in the units the switch shows; the largest a project may have is 100 m.
struct SizeBound
{
    const char* name;
    bool metric;
    const char* width;
    bool accepted;
};

class ProjectSizeBound : public ProjectDialog, public ::testing::WithParamInterface<SizeBound>
{
};
}

TEST_P(ProjectSizeBound, SizesUpTo100MetresAreAccepted)
{
    const SizeBound& c = GetParam();
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    typeName(dialog, QStringLiteral("Pantry"));
    if (c.metric)
        QTest::mouseClick(dialog.findChild<Switcher*>(), Qt::LeftButton);
    typeSizes(dialog, "2400", c.width, "600");
    EXPECT_EQ(box(dialog, "projectWidthSpinBox")->value(), QString(c.width).toDouble()) << "the typed width changed";
    EXPECT_EQ(child(dialog, "createButton")->isEnabled(), c.accepted);
    EXPECT_EQ(infoMessage(dialog), c.accepted ? QString() : QStringLiteral("Project Width should be at most 100 m."));
}

INSTANTIATE_TEST_SUITE_P(Widths, ProjectSizeBound,
    ::testing::Values(SizeBound{"HundredMetres", true, "100000", true},
        SizeBound{"JustBeyondInMillimetres", true, "100001", false},
        SizeBound{"FourKilometres", true, "4194406", false}, SizeBound{"Inches3937", false, "3937", true},
        SizeBound{"Inches3938", false, "3938", false}, SizeBound{"FourMillionInches", false, "4194406", false}),
    [](const auto& info) { return std::string(info.param.name); });

class ProjectWidthEntry : public ProjectDialog, public ::testing::WithParamInterface<LengthEntry>
{
};

TEST_P(ProjectWidthEntry, IsTakenWholeOrRefusedWithCreateDisabled)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    typeName(dialog, QStringLiteral("Pantry"));
    QTest::mouseClick(dialog.findChild<Switcher*>(), Qt::LeftButton);
    for (const char* name : {"projectHeightSpinBox", "projectWidthSpinBox", "projectDepthSpinBox"}) {
        box(dialog, name)->setFocus();
        typeInto(*box(dialog, name), name == std::string("projectHeightSpinBox") ? "2400" : "600");
        QTest::keyClick(box(dialog, name), Qt::Key_Tab);
    }
    ASSERT_TRUE(child(dialog, "createButton")->isEnabled());
    expectEntryHandled(GetParam(), *box(dialog, "projectWidthSpinBox"), *child(dialog, "createButton"), 600,
                       Qt::Key_Tab);
    if (!box(dialog, "projectWidthSpinBox")->refusal().isEmpty()) {
        QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << "no project made";
        EXPECT_EQ(dialog.getCreatedProjectID(), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Metric, ProjectWidthEntry, ::testing::ValuesIn(metricLengthEntries()), lengthEntryName);

// The project's sizes over the table of every numeric field's texts, in both units: taken
// whole, or refused at the field with Create disabled, no project made and no row written.
struct ProjectSizeRow
{
    const char* field;
    FieldEntry entry;
    bool imperial;
};

class ProjectSizeEntry : public ProjectDialog, public ::testing::WithParamInterface<ProjectSizeRow>
{
};

std::vector<ProjectSizeRow> projectSizeRows()
{
    std::vector<ProjectSizeRow> rows;
    for (const bool imperial : {true, false})
        for (const char* field : {"projectWidthSpinBox", "projectHeightSpinBox", "projectDepthSpinBox"})
            for (const FieldEntry& entry : fieldEntries(imperial))
                rows.push_back({field, entry, imperial});
    return rows;
}

TEST_P(ProjectSizeEntry, IsTakenWholeOrRefusedWithCreateDisabled)
{
    const ProjectSizeRow& row = GetParam();
    const QString before = databaseDump();
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    typeName(dialog, QStringLiteral("Pantry"));
    if (!row.imperial)
        QTest::mouseClick(dialog.findChild<Switcher*>(), Qt::LeftButton);
    for (const char* name : {"projectHeightSpinBox", "projectWidthSpinBox", "projectDepthSpinBox"}) {
        box(dialog, name)->setFocus();
        typeInto(*box(dialog, name), "60");
        QTest::keyClick(box(dialog, name), Qt::Key_Tab);
    }
    ASSERT_EQ(box(dialog, row.field)->isImperial(), row.imperial);
    ASSERT_TRUE(child(dialog, "createButton")->isEnabled());
    if (expectFieldEntry(row.entry, *box(dialog, row.field), *child(dialog, "createButton"), 60, Qt::Key_Tab))
        return;
    QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "no project made";
    EXPECT_EQ(dialog.getCreatedProjectID(), -1);
    EXPECT_EQ(databaseDump(), before);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProjectSizeEntry, ::testing::ValuesIn(projectSizeRows()),
                         [](const ::testing::TestParamInfo<ProjectSizeRow>& info) {
                             return std::string(info.param.imperial ? "Imperial_" : "Metric_") + info.param.field +
                                    "_" + info.param.entry.name;
                         });

TEST_F(ProjectDialog, SwitchingUnitsChecksTheBoundAgain)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    typeName(dialog, QStringLiteral("Pantry"));
    QTest::mouseClick(dialog.findChild<Switcher*>(), Qt::LeftButton);
    typeSizes(dialog, "2400", "5000", "600");
    EXPECT_TRUE(child(dialog, "createButton")->isEnabled()) << "5 m in millimetres";
    QTest::mouseClick(dialog.findChild<Switcher*>(), Qt::LeftButton);
    ASSERT_TRUE(dialog.getProjectMeasurementUnits());
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled()) << "5000 in is 127 m";
    EXPECT_EQ(infoMessage(dialog), "Project Width should be at most 100 m.");
}

// The first need is one row of text at the dialog's width: the line keeps no room for the rows
// it would wrap to in a narrower place, so the dialog opens no taller than its content.
TEST_F(ProjectDialog, OpensWithItsReasonLineAsHighAsItsText)
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    dialog.show();
    QApplication::processEvents();
    const auto* line = dialog.findChild<QLabel*>(QStringLiteral("refusalReasonLine"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    QLabel measure(line->text());
    measure.setWordWrap(true);
    measure.setFont(line->font());
    EXPECT_EQ(line->height(), measure.heightForWidth(line->width()));
    EXPECT_EQ(line->minimumHeight(), line->height());
}

// A note an older version let in, as the file holds it: both modes show its start, read-only,
// and a save of the other fields keeps it whole in the file.
TEST_F(ProjectDialog, AKeptNoteIsShownInPartReadOnlyAndSavedWhole)
{
    const QString file = application.path();
    const QString where = QStringLiteral("project_project_name = 'Kitchen'");
    ASSERT_EQ(kept_note::store(file, "project", "project_project_notes", where), 1);
    for (const auto mode : {ProjectInformationDialog::ShowMode, ProjectInformationDialog::EditMode}) {
        SCOPED_TRACE(mode);
        const auto stored = application.storedProject(kitchen);
        ASSERT_TRUE(stored->getProjectNotes() == kept_note::note());
        ProjectInformationDialog dialog(mode, stored.get());
        dialog.show();
        const auto* notes = child<QPlainTextEdit>(dialog, "notesEdit");
        EXPECT_TRUE(notes->isReadOnly());
        EXPECT_LT(notes->toPlainText().size(), EditLimits::kMaxShownNoteLength + 200);
        EXPECT_TRUE(notes->toPlainText().startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"));
        if (mode != ProjectInformationDialog::EditMode)
            continue;
        typeInto(*box(dialog, "projectDepthSpinBox"), "650");
        QTest::mouseClick(child(dialog, "saveButton"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(application.storedProject(kitchen)->getProjectDimension().z, 650.0);
    }
    EXPECT_TRUE(kept_note::heldWhole(file, "project", "project_project_notes", where));
}
