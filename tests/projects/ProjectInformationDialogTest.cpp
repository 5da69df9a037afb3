#include "OnboardingFixture.h"
#include "SpinBoxTyping.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Persistence/EntityTreePersistence.h"
#include "Model/DALUtils.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/onboarding/ProjectInformationDialog.h"
#include "ui/widgets/Switcher.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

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

    typeName(dialog, QStringLiteral("Kitchen"));
    typeSizes(dialog, "10", "10", "10");
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "Customer 'Smith' already contains a project with name 'Kitchen'.");

    typeName(dialog, QStringLiteral("Pantry"));
    EXPECT_TRUE(child(dialog, "createButton")->isEnabled());
    EXPECT_TRUE(infoMessage(dialog).isEmpty());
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
    QTimer::singleShot(0, qApp, [] {
        QWidget* customerDialog = QApplication::activeModalWidget();
        ASSERT_NE(customerDialog, nullptr);
        QTest::keyClicks(child<QLineEdit>(*customerDialog, "customerNameEdit"), QStringLiteral("Miller"));
        QTest::mouseClick(child(*customerDialog, "createButton"), Qt::LeftButton);
    });
    QTest::mouseClick(child(dialog, "newCustomerButton"), Qt::LeftButton);

    auto* combo = child<QComboBox>(dialog, "customerListComboBox");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Miller");
    EXPECT_NE(dialog.getProjectCustomerInfo(), nullptr);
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
    EXPECT_EQ(prompt->warnings[0].text, "The project 'Pantry' could not be saved.");
    EXPECT_EQ(application.storedProject(kitchen)->getName(), "Kitchen");
}
}
