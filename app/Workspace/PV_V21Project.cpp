// The workspace window's project handling: new, save, save as, project and customer
// information, close, and loading a project into the window.

#include "Workspace/PV_V21.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include "Workspace/CollectEntityNamesDelegate.h"
#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "Workspace/LayoutManager.h"
#include "Workspace/SaveFailureText.h"
#include "Widgets/PendingEdits.h"

#include "Forms/ItemFormController.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "Forms/ProjectForm.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Scene/PreviewLayout.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "Model/CAssembly.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "ImportExport/ProjectExportImport.h"
#include "Onboarding/CCustomerInfoDialog.h"
#include "Onboarding/SaveAsDialog.h"
#include "Onboarding/WarnedPersistence.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Persistence/ModelPersistence.h"
#include "Shell/Config.h"
#include "Shell/TimeManager.h"
#include "Model/DALUtils.h"
#include "Model/IModelStore.h"
#include "Model/ModelStore.h"
#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/VerificationMessageBox.h"
#include "commands/NameGenerator.h"
#include "commands/ProjectEditModes.h"
#include "Onboarding/onboarding/CustomerInformationDialog.h"
#include "Onboarding/onboarding/OpenProjectDialog.h"
#include "Onboarding/onboarding/ProjectInformationDialog.h"

#include "Assembly.h"
#include "Project.h"

#include <QAction>
#include <QDate>
#include <QDateTime>

#include <exception>
#include <memory>

namespace
{
IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}

const QStringList& yesNo()
{
    static const QStringList buttons{QObject::tr("Yes"), QObject::tr("No")};
    return buttons;
}

constexpr int kYes = 0;
constexpr int kNo = 1;

// Yes and No, No the default and the answer when the box is dismissed.
bool confirmed(const QString& title, const QString& text)
{
    return CController::getController()->prompt().ask(title, text, yesNo(), kNo, kNo) == kYes;
}

// What the store said of the last save of the model: why it failed.
std::vector<std::string> saveMessages()
{
    const auto* current = dynamic_cast<const CModel*>(model());
    return current ? current->getSaveMessages() : std::vector<std::string>();
}

// The first project of the database named exactly so (letter case counts); 0 when none is.
int projectNamed(const std::string& name)
{
    EntityCollection<IProject> projects;
    persistence::loadAllProjects(projects);
    for (const auto& entry : projects.liveElements()) {
        if (entry.second->getName() == name)
            return entry.second->getId();
    }
    return 0;
}

// Today for the start, and for due and delivery dates already past.
void bringDatesForward(CProject& copy)
{
    const QDate today = QDate::currentDate();
    copy.setStartDate(today);
    if (copy.getDueDate() < today)
        copy.setDueDate(today);
    if (copy.getDeliveryDate() < today)
        copy.setDeliveryDate(today);
    copy.setLastActivityTimestamp(QDateTime::currentDateTime());
}

// A file its load would refuse is refused here too, with the same words.
bool writeCopy(CProject& copy, int overwrittenId, bool warn, std::vector<std::string>& messages)
{
    return withWarnedPersistence([&](ModelPersistence& persistence, CDatabase& database) {
        IModelStore* store = ModelStore::current();
        const std::string problem = store ? store->problemIn(database) : std::string();
        if (!problem.empty()) {
            messages.push_back(problem);
            return false;
        }
        const bool written =
            persistence.replaceWithCopy(database, copy, copy.getCustomerInfoId(), overwrittenId, warn);
        messages = persistence.messages();
        return written;
    });
}
}

void PV_V21::informWindow(const QString& text)
{
    CController::getController()->prompt().inform(tr("Plankvane 3D"), text);
}

void PV_V21::warnWindow(const QString& title, const QString& text)
{
    CController::getController()->prompt().warn(title, text);
}

bool PV_V21::applyPendingEdit()
{
    // The one door: a refused text is named with the way back to its field.
    return TypedTextBeforeSwitch::mayGoOn() && takeOpenSetups();
}

bool PV_V21::takeOpenSetups()
{
    return m_openSetupGate.takeHeldSetups();
}

bool PV_V21::saveBeforeLeaving()
{
    if (!applyPendingEdit())
        return false;
    if (!model()->getCurrentProject() || model()->save())
        return true;
    return confirmed(tr("Plankvane 3D"),
                     saveFailureText(tr("The project could not be saved. Do you want to go on and lose the unsaved "
                                        "changes?"),
                                     saveMessages()));
}

void PV_V21::leaveEditModes()
{
    CProject* project = model()->getCurrentProject();
    if (!project)
        return;
    IController* controller = GET_CONTROLLER();
    if (ProjectEditModes::of(*project).surfaceEditMode)
        controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr);
    if (ProjectEditModes::of(*project).slantingEditMode)
        controller->executeCommand(CSwitchOnOffEditSlantingCommand::create(false), nullptr);
}

void PV_V21::resetViews()
{
    if (!m_mainViewProject)
        return;
    if (OgreForm* views = m_mainViewProject->mainViewForm())
        views->layout()->resetViewMode();
    if (PreviewLayout* preview = m_mainViewProject->getPreviewLayout()) {
        preview->resetViewMode();
        // The item previewed belongs to the project that goes.
        preview->clearPreview();
    }
}

void PV_V21::onNewProject()
{
    if (!saveBeforeLeaving())
        return;
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.isProjectCreated())
        return;
    if (confirmed(tr("Project closing confirmation"),
                  tr("You have project currently opened. You need to close it before new created project can be "
                     "launched. Do you want it to close now?")))
        loadProjectById(dialog.getCreatedProjectID(), true);
}

void PV_V21::onOpenCreateProject()
{
    if (!saveBeforeLeaving())
        return;
    OpenProjectDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        loadProjectById(dialog.getSelectedProjectID(), false);
}

void PV_V21::onRestoreBackup()
{
    // Only the dialog's restore action runs; the dialog is never shown.
    CCustomerInfoDialog dialog(this);
    dialog.onRestoreBackupClick();
}

QPixmap PV_V21::projectPicture(IEntity* project) const
{
    if (!m_mainViewProject || !project)
        return QPixmap();
    return ViewUtils::getScreenshot(project, m_mainViewProject->mainViewForm()->layout(), QSize(512, 512));
}

void PV_V21::updateProjectPreviewImage(IProject* project) const
{
    const QPixmap picture = projectPicture(project);
    if (picture.isNull())
        return;
    CUpdateProjectInfoCommand update(project);
    update.previewImage = DALUtils::preparePreviewImage(picture);
    // The picture is no edit of the user's: applied without the controller's history, whose
    // every command drops the redo list, and not announced, since a save reloads no panel (a
    // reload would disturb the field being typed in); the project panel shows the new picture.
    try {
        update.Do(model());
    } catch (const std::exception& failure) {
        VerificationMessageBox::show(CController::getController()->prompt(), {failure.what()});
        return;
    }
    if (auto* panel = itemForms ? dynamic_cast<ProjectForm*>(itemForms->existingForm(ItemFormController::eProjectForm))
                                : nullptr)
        panel->showPreviewImage();
}

void PV_V21::onSaveModel()
{
    if (!applyPendingEdit())
        return;
    auto* current = static_cast<CModel*>(model());
    CProject* project = current->getCurrentProject();
    if (project && DALUtils::shouldAutoGeneratePreviewOnSave(project)) {
        DALUtils::enableAutoGeneratePreviewOnSave(project, true);
        updateProjectPreviewImage(project);
    }
    if (!GET_CONTROLLER()->saveModel()) {
        warnWindow(tr("Plankvane 3D"), saveFailureText(tr("Error while saving project"), current->getSaveMessages()));
        return;
    }
    QString text = tr("Project successfully saved");
    for (const std::string& message : current->getSaveMessages())
        text += QLatin1Char('\n') + QString::fromStdString(message);
    informWindow(text);
}

void PV_V21::onSaveModelAs()
{
    CProject* project = model()->getCurrentProject();
    if (!project || !applyPendingEdit())
        return;
    SaveAsDialog dialog(QStringLiteral("%1 (copy)").arg(QString::fromStdString(project->getName())),
                        project->getCustomerInfoId(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.getProjectName();
    if (name.isEmpty()) {
        warnWindow(tr("Plankvane 3D"), tr("Empty project name"));
        return;
    }
    const int overwrittenId = projectNamed(name.toStdString());
    if (overwrittenId && !confirmed(tr("Overwrite?"), tr("A project with the same name exists! Overwrite?")))
        return;
    std::unique_ptr<CProject> copy(dynamic_cast<CProject*>(project->clone(true, false)));
    if (!copy)
        return;
    copy->setCustomerInfoId(dialog.getCustomerId());
    copy->setName(name.toStdString());
    if (DALUtils::shouldAutoGeneratePreviewOnSave(copy.get())) {
        DALUtils::enableAutoGeneratePreviewOnSave(copy.get(), true);
        const QPixmap picture = projectPicture(project);
        if (!picture.isNull())
            copy->setPreviewImage(DALUtils::preparePreviewImage(picture));
    }
    bringDatesForward(*copy);
    std::vector<std::string> messages;
    if (!writeCopy(*copy, overwrittenId, overwrittenId != project->getId(), messages)) {
        warnWindow(tr("Plankvane 3D"), saveFailureText(tr("Error while saving project"), messages));
        return;
    }
    // Only once the copy is stored: a failed copy leaves the views on the open project.
    resetViews();
    if (itemForms)
        itemForms->setCurrentFormDefaults();
    GET_CONTROLLER()->loadModel(0, copy->getId());
    setInitialHierarchicalLevel();
}

void PV_V21::onProjectExportImport()
{
    if (!model()->getCurrentProject())
        return;
    IUserPrompt& prompt = CController::getController()->prompt();
    if (sender() == named("kExportProjectAction")) {
        // The file holds what the user sees; the export reads the stored rows.
        if (saveBeforeExport())
            ProjectExportImport::exportProject(model()->getCurrentProject()->getId(), this, prompt);
        return;
    }
    if (sender() != named("kImportProjectAction") || !saveBeforeLeaving())
        return;
    int imported = -1;
    if (ProjectExportImport::importProject(model()->getCurrentProject()->getCustomerInfoId(), imported, this, prompt))
        loadProjectById(imported, false);
}

bool PV_V21::saveBeforeExport()
{
    if (!applyPendingEdit())
        return false;
    if (model()->save())
        return true;
    return confirmed(tr("Plankvane 3D"),
                     saveFailureText(tr("The project could not be saved. Export its last saved state?"), saveMessages()));
}

void PV_V21::onSetupProjectInfo()
{
    CProject* project = model()->getCurrentProject();
    if (!project || !saveBeforeLeaving())
        return;
    ProjectInformationDialog dialog(ProjectInformationDialog::EditMode, project, this);
    if (dialog.exec() == QDialog::Accepted)
        GET_CONTROLLER()->emitModelChanged({CActionInfo(eProjectItem)});
}

void PV_V21::onSetupCustomerInfo()
{
    CProject* project = model()->getCurrentProject();
    if (!project)
        return;
    CustomerInformationDialog dialog(project->getCustomerInfoId(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    customerInfoDetails->actionType = ActionDetails::eUpdateAction;
    GET_CONTROLLER()->emitModelChanged({CActionInfo(eProjectItem, customerInfoDetails)});
}

void PV_V21::onCloseProject()
{
    // What is typed is taken or refused before the question, as every way out takes it.
    if (model()->getCurrentProject() && !applyPendingEdit())
        return;
    if (confirmed(tr("Project closing confirmation"), tr("Do you really want to close this project?")))
        closeProject();
}

void PV_V21::closeProject()
{
    if (!saveBeforeLeaving())
        return;
    if (cabinetWizard) {
        cabinetWizard->close();
        delete cabinetWizard;
    }
    leaveEditModes();
    resetViews();
    if (itemForms)
        itemForms->setAllFormDefaults();
    IController* controller = GET_CONTROLLER();
    controller->newModel();
    GET_TIME_MANAGER()->resetTimer();
    checkMenuAvailablility({CActionInfo(eModelLoaded)});
    emit openProjectRequest();
}

void PV_V21::loadProjectById(int projectId, bool newProject)
{
    leaveEditModes();
    Config::instance()->m_lastOpenedProjectId = projectId;
    IController* controller = GET_CONTROLLER();
    controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    resetViews();
    if (itemForms)
        itemForms->setAllFormDefaults();
    if (!controller->loadModel(0, projectId)) {
        // Told why; nothing of it stays open, and the user is back where projects are chosen.
        controller->newModel();
        GET_TIME_MANAGER()->resetTimer();
        checkMenuAvailablility({CActionInfo(eModelLoaded)});
        emit openProjectRequest();
        return;
    }
    setInitialHierarchicalLevel();

    std::vector<std::string> names;
    if (CProject* project = model()->getCurrentProject()) {
        CollectEntityNamesDelegate collect(names);
        project->forEachChild(collect);
    }
    Utils::NameGenerator::dropAllData();
    Utils::NameGenerator::updateCounters(names);

    LayoutManager::instance()->restoreWorkspace(this);
    if (newProject)
        AddAssembly();
}

void PV_V21::showRenderProjectOf(const CAssembly& assembly)
{
    OgreForm* views = m_mainViewProject ? m_mainViewProject->mainViewForm() : nullptr;
    auto* shown = GraphicsHolder::m_instance.getItem<render::Assembly>(ItemIdentifier(assembly.modelId(), eAssemblyItem));
    if (views && shown)
        views->layout()->setViewMode(dynamic_cast<render::Project*>(shown->getParent()));
}

void PV_V21::setInitialHierarchicalLevel()
{
    IModel* current = model();
    CProject* project = current->getCurrentProject();
    if (!project)
        return;
    int id = -1;
    CAssembly* assembly = project->getCurrentAssembly(id);
    if (!assembly)
        return;
    if (current->getCurrentLevel() == eAssemblyLevel || project->assemblies().size() != 1) {
        showRenderProjectOf(*assembly);
        return;
    }
    // The start level is no edit of the user's: it is applied without entering the history.
    std::unique_ptr<CNestedCommands> change(
        CChangeCurrentLevelCommand::create(eAssemblyLevel, ItemIdentifier(assembly->modelId(), eAssemblyItem), true));
    GET_CONTROLLER()->emitModelChanged(change->Do(current));
}
