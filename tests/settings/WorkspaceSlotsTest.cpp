#include "LinkCatcher.h"
#include "ModalStep.h"
#include "TempConfiguration.h"
#include "../commands/ProbeCommands.h"
#include "../projects/ApplicationDatabase.h"
#include "../workspace/WorkspaceFixture.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/ui/ReportDialog.h"
#include "Reporting/ui/ReportHierarchicalViewDialog.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Reporting/ui/Ui_ReportDialog.h"
#include "ui/dialogs/ModalDialogs.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/general-information-dialog/GeneralInformationDialog.h"
#include "ui/misc/MainWindow.h"
#include "Application/MainWindowController.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSlider>

namespace
{
constexpr int kYes = 0;
constexpr int kNo = 1;
const ItemIdentifier kSide(0, 0, eBoardInAssembly);

class WorkspaceSlotsTest : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        WorkspaceFixture::SetUp();
    }

    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
    }

    QTimer* autoSaveTimer() const { return window->findChild<QTimer*>(QStringLiteral("autoSaveTimer")); }

    // Runs the step inside the settings dialog that the settings action opens.
    void inSettings(std::function<void(SettingsDialog&)> step)
    {
        bool ran = false;
        const auto poll = whenDialogUp<SettingsDialog>([&ran, step](SettingsDialog& dialog) {
            ran = true;
            step(dialog);
        });
        named("kSetupAction")->trigger();
        ASSERT_TRUE(ran);
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A project never saved before, with the board the probe command renames.
    void openSavableProject()
    {
        auto* project = new CProject;
        project->setName("Saved");
        auto* assembly = new CAssembly;
        assembly->setName("Base");
        project->insertAssembly(assembly, -1);
        auto* board = new CBoard;
        board->setName("Side");
        assembly->insertBoard(board, -1);
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    }

    void refuseProjectSaves()
    {
        ASSERT_TRUE(application.run("create trigger refuse_project before insert on project "
                                    "begin select raise(abort, 'refused'); end"));
    }

    int notesStartingWith(const QString& text) const
    {
        int count = 0;
        for (const ScriptedPrompt::Question& note : prompt->notes)
            count += note.text.startsWith(text) ? 1 : 0;
        return count;
    }

    TempConfiguration files;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"))};
};

TEST_F(WorkspaceSlotsTest, AcceptedSettingsWithAutosaveOffStopTheTimer)
{
    autoSaveAtStart = true;
    window.reset();
    WorkspaceFixture::SetUp();
    ASSERT_TRUE(autoSaveTimer()->isActive());
    inSettings([](SettingsDialog& dialog) {
        clickBox(dialog.form().autoSaveCheckBox);
        click(dialog.form().btnApply);
    });
    EXPECT_FALSE(autoSaveTimer()->isActive());
}

TEST_F(WorkspaceSlotsTest, AcceptedSettingsKeepARunningTimerAndStartAStoppedOne)
{
    ASSERT_FALSE(autoSaveTimer()->isActive());
    inSettings([](SettingsDialog& dialog) {
        clickBox(dialog.form().autoSaveCheckBox);
        click(dialog.form().btnApply);
    });
    ASSERT_TRUE(autoSaveTimer()->isActive());
    QTest::qWait(30);
    const int remaining = autoSaveTimer()->remainingTime();
    inSettings([](SettingsDialog& dialog) {
        dialog.form().zoomingHorizontalSlider->setValue(6);
        click(dialog.form().btnApply);
    });
    EXPECT_TRUE(autoSaveTimer()->isActive());
    EXPECT_LE(autoSaveTimer()->remainingTime(), remaining) << "the interval does not restart";
}

TEST_F(WorkspaceSlotsTest, CancelledSettingsLeaveTheTimerAlone)
{
    inSettings([](SettingsDialog& dialog) {
        clickBox(dialog.form().autoSaveCheckBox);
        click(dialog.form().btnCancel);
    });
    EXPECT_FALSE(autoSaveTimer()->isActive());
}

struct ReportRow
{
    const char* name;
    QAction* Ui_PV_V21Class::*action;
    // The preview's column labels.
    const char* labels;
};

class ReportSlots : public WorkspaceSlotsTest, public ::testing::WithParamInterface<ReportRow>
{
protected:
    void TearDown() override
    {
        ModalDialogs::install(nullptr);
        WorkspaceSlotsTest::TearDown();
    }

    void trigger() { (ui().*(GetParam().action))->trigger(); }

    // The board of the saved project gets an edging and a hole, so that every report has rows.
    void openReportableProject()
    {
        ASSERT_TRUE(application.run("INSERT INTO material (material_id, material_name, material_type) "
                                    "VALUES (901, 'Oak band', 0)"));
        openSavableProject();
        auto* board = static_cast<CBoard*>(controller->accessModel()->getEntityFromId(kSide));
        auto* edging = new CEdging();
        edging->setMaterialId(901);
        board->getEdgeByIndex(0)->setEdging(edging);
        auto* hole = new CHole();
        hole->setHoleName("Pin");
        hole->setDiameter(5.0);
        hole->setDimensions({5.0, 5.0, 12.0});
        int id = -1;
        board->getSurfaceByNumber(0, id)->insertHole(hole, -1);
    }
};

TEST_P(ReportSlots, SaveTheProjectBeforeTheReport)
{
    openReportableProject();
    ASSERT_EQ(application.count("project"), 0);
    QStringList previews;
    ModalDialogs::install([&previews](QDialog& dialog) {
        if (auto* preview = qobject_cast<reporting::ReportVisualizerDialog*>(&dialog))
            previews << dialog.windowTitle() + ": " + preview->table()->get_row(0, 0);
        return int(QDialog::Rejected);
    });
    trigger();
    EXPECT_EQ(application.count("project"), 1);
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_TRUE(prompt->notes.empty()) << prompt->notes.front().title.toStdString() << ": "
                                       << prompt->notes.front().text.toStdString();
    EXPECT_EQ(previews, QStringList{QStringLiteral("Report Preview: ") + QString::fromLatin1(GetParam().labels)});
}

TEST_P(ReportSlots, StopAfterAFailedSave)
{
    refuseProjectSaves();
    openSavableProject();
    trigger();
    EXPECT_EQ(application.count("project"), 0);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_TRUE(prompt->warnings.front().text.contains(QStringLiteral("outdated")));
    EXPECT_TRUE(prompt->notes.empty()) << "the report is not run";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportSlots,
    ::testing::Values(
        ReportRow{"EdgeBanding", &Ui_PV_V21Class::actionEdgeBandingReport,
                  "Material Name,Band Thickness,Band Height,Band Length"},
        ReportRow{"Cutlist", &Ui_PV_V21Class::actionCutlistReport,
                  "Assembly,Sub-assembly,Part Name,Cut Thickness,Cut Width,Cut Length,Material Type,Material "
                  "Name,Notes"},
        ReportRow{"Location", &Ui_PV_V21Class::actionLocationReport,
                  "Assembly,Sub-assembly,Sub-detail,Part Name,Bottom,Left,Front,Part Width,Part Length,Part "
                  "Thickness,Grain,Orientation,Notes"},
        ReportRow{"HoleLocation", &Ui_PV_V21Class::actionHoleLocationReport,
                  "Assembly,Sub-assembly,Sub-detail,Part Name,Hole Name,Hole Depth,Hole Height,Hole Width,Hole "
                  "Diameter,Hole A,Hole B"},
        ReportRow{"JoineryContour", &Ui_PV_V21Class::actionJoineryContourReport,
                  "#,Assembly,Sub-assembly,Part Name,Sub-detail,Edge 1,Edge 2,Edge 3,Edge 4,Surface A,Surface B"},
        ReportRow{"Duplicates", &Ui_PV_V21Class::actionDuplicatesPartsListReport,
                  "Material Type,Material Name,Cut Thickness,Cut Width,Cut Length,Part Count"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WorkspaceSlotsTest, CutListExportAnsweredNoDoesNothing)
{
    openSavableProject();
    prompt->answers = {kNo};
    ui().actionCutList_Export->trigger();
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().title, QStringLiteral("Project saving confirmation"));
    EXPECT_EQ(application.count("project"), 0);
    EXPECT_TRUE(prompt->notes.empty());
}

TEST_F(WorkspaceSlotsTest, CutListExportWithNothingChangedExportsAtOnce)
{
    openSavableProject();
    ASSERT_FALSE(controller->isModelChanged());
    prompt->answers = {kYes};
    ui().actionCutList_Export->trigger();
    EXPECT_EQ(application.count("project"), 0) << "no save";
    EXPECT_TRUE(prompt->warnings.empty());
    ASSERT_EQ(prompt->notes.size(), 1u) << "the export ran on the empty database";
    EXPECT_EQ(prompt->notes.front().title, QStringLiteral("Empty result"));
    EXPECT_TRUE(prompt->saveFilters.empty()) << "no file dialog for an empty result";
}

TEST_F(WorkspaceSlotsTest, CutListExportTellsHowTheSaveWentThenExports)
{
    struct Case
    {
        bool refuse;
        const char* told;
    };
    for (const Case& c : {Case{false, "Project successfully saved"}, Case{true, "Error while saving project\nThe database said: refused"}}) {
        SCOPED_TRACE(c.told);
        if (c.refuse)
            refuseProjectSaves();
        prompt->notes.clear();
        prompt->warnings.clear();
        prompt->saveFilters.clear();
        controller->newModel();
        openSavableProject();
        controller->executeCommand(new AppendNameCommand(kSide, "-x"), nullptr);
        ASSERT_TRUE(controller->isModelChanged());
        prompt->answers = {kYes};
        ui().actionCutList_Export->trigger();
        const auto& told = c.refuse ? prompt->warnings : prompt->notes;
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front().text, QString::fromLatin1(c.told));
        // Saved, the board is there to export; refused, the database holds no project.
        if (c.refuse) {
            EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Empty result"));
        } else {
            EXPECT_EQ(prompt->saveFilters, std::vector<QString>{QStringLiteral("PV3X (*.pv3x)")});
        }
    }
}

TEST_F(WorkspaceSlotsTest, CutListExportWritesTheBoardsOfTheSavedProject)
{
    QTemporaryDir folder;
    openSavableProject();
    controller->executeCommand(new AppendNameCommand(kSide, "-x"), nullptr);
    prompt->answers = {kYes};
    prompt->saveFiles = {folder.filePath(QStringLiteral("cuts"))};
    ui().actionCutList_Export->trigger();
    QFile file(folder.filePath(QStringLiteral("cuts.pv3x")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << "the header and the one board";
    EXPECT_EQ(lines[0], QStringLiteral("Part Name,Cut Thickness,Cut Width,Cut Length,Material Type,Material Name,Copies Count"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Side-x,"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",1")));
}

TEST_F(WorkspaceSlotsTest, PartsListReportSavesAndOpensTheWizardWhichGeneratesThePreview)
{
    openSavableProject();
    QStringList seen;
    ModalDialogs::install([&seen](QDialog& dialog) {
        if (auto* wizard = qobject_cast<reporting::ReportDialog*>(&dialog)) {
            seen << dialog.windowTitle();
            Ui_ReportDialog& form = wizard->form();
            const QList<QListWidgetItem*> name = form.availableColumnsList->findItems("Part Name", Qt::MatchExactly);
            EXPECT_EQ(name.size(), 1);
            if (!name.isEmpty())
                name.front()->setSelected(true);
            QTest::mouseClick(form.addSelectedButton, Qt::LeftButton);
            QTest::mouseClick(form.generateButton, Qt::LeftButton);
        } else if (auto* preview = qobject_cast<reporting::ReportVisualizerDialog*>(&dialog)) {
            seen << preview->table()->get_row(0, 0);
        } else if (qobject_cast<ReportHierarchicalViewDialog*>(&dialog)) {
            seen << dialog.windowTitle();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    ui().actionPartsListReport->trigger();
    ModalDialogs::install(nullptr);
    EXPECT_EQ(application.count("project"), 1) << "saved first";
    EXPECT_EQ(seen, (QStringList{"Parts List Report", "Shrink/expand rows before generating a preview", "Part Name"}));
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(WorkspaceSlotsTest, RenderQuestionAnsweredNoRendersNothing)
{
    prompt->answers = {kNo};
    named("kPhotoRenderAction")->trigger();
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().title, QStringLiteral("Missing render source"));
    EXPECT_TRUE(prompt->notes.empty());

    // Without 3D views a Yes has no view to render from either.
    prompt->answers = {kYes};
    named("kPhotoRenderAction")->trigger();
    EXPECT_EQ(prompt->questions.size(), 2u);
    EXPECT_TRUE(prompt->notes.empty());
}

struct HelpRow
{
    const char* name;
    QAction* Ui_PV_V21Class::*action;
    const char* address;
};

class HelpSlots : public WorkspaceSlotsTest, public ::testing::WithParamInterface<HelpRow>
{
};

TEST_P(HelpSlots, OpenTheirAddress)
{
    LinkCatcher links;
    (ui().*(GetParam().action))->trigger();
    const std::vector<QUrl>& opened = links.opened;
    const QString expected = QString::fromLatin1(GetParam().address);
    if (expected.isEmpty()) {
        EXPECT_TRUE(opened.empty());
    } else {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front().toString(), expected);
    }
    EXPECT_TRUE(prompt->notes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpSlots,
    ::testing::Values(
        HelpRow{"QuickGuide", &Ui_PV_V21Class::miQuickGuide, "https://www.plankvane.com/videos/quick-guide"},
        HelpRow{"VideoGuide", &Ui_PV_V21Class::miHelpVideoGuide, "https://www.plankvane.com/videos/lessons"},
        HelpRow{"Manual", &Ui_PV_V21Class::miHelpDownload_Manual_PDF,
                "https://www.plankvane.com/docs/plankvane-manual.pdf"},
        HelpRow{"RequestSupport", &Ui_PV_V21Class::miRequestSupport, "https://www.plankvane.com/support"},
        HelpRow{"Contact", &Ui_PV_V21Class::miHelpContact, "mailto:support@plankvane.com?subject=Plankvane"},
        HelpRow{"Tutorials", &Ui_PV_V21Class::miHelpTutorials, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WorkspaceSlotsTest, HelpAddressesComeFromTheSettings)
{
    QSettings().setValue(QStringLiteral("help-support-mail-address"), QStringLiteral("desk@example.org"));
    LinkCatcher links;
    ui().miHelpContact->trigger();
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened.front().toString(), QStringLiteral("mailto:desk@example.org?subject=Plankvane"));
}

TEST_F(WorkspaceSlotsTest, UserInformationFormOpensTheDialogWithoutTheStartupOption)
{
    bool opened = false;
    bool startupOptionShown = true;
    const auto poll = whenDialogUp<GeneralInformationDialog>([&](GeneralInformationDialog& dialog) {
        opened = true;
        startupOptionShown = dialog.form().showAtStartupCheckBox->isVisible();
        click(dialog.form().cancelButton);
    });
    ui().actionApplicationDatabaseConfiguration->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(startupOptionShown);
}

TEST_F(WorkspaceSlotsTest, StartUpOpensTheDialogWithItsOptionOnlyWhenTheFlagIsSet)
{
    window.reset();
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        files.config().m_showConfigurationAtStartup = flag;
        MainWindowController screens(*prompt, actions);
        screens.init();
        bool opened = false;
        bool startupOptionShown = false;
        std::unique_ptr<QTimer> poll;
        if (flag)
            poll = whenDialogUp<GeneralInformationDialog>([&](GeneralInformationDialog& dialog) {
                opened = true;
                startupOptionShown = dialog.form().showAtStartupCheckBox->isVisible();
                click(dialog.form().cancelButton);
            });
        screens.runApplicationUi();
        EXPECT_EQ(opened, flag);
        EXPECT_EQ(startupOptionShown, flag);
    }
}
}
