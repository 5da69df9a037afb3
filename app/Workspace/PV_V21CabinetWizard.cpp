// The workspace window's way into the cabinet wizard: the Tools command and the model file
// a later start hands over.

#include "Workspace/PV_V21.h"

#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "CabinetWizard/CWASettings.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Shell/Config.h"
#include "Workspace/CollectEntityNamesDelegate.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "commands/NameGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The models that come with the program, beside its other bundled resources.
QString applicationModelsFolder()
{
    // The path starts from the executable's own folder, so it does not depend on the working
    // directory. cleanPath folds the "..": a program in /opt/pv/bin gets
    // /opt/pv/share/plankvane/addons/pcab.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/plankvane/addons/pcab"));
}
} // namespace

CabinetBuilder::CWAFrameWidget* PV_V21::cabinetWizardWindow() const
{
    return cabinetWizard;
}

void PV_V21::onCabinetWizardTriggered()
{
    // Qt counts a minimized window as visible, so it is restored here with its state kept. A
    // closed or hidden window falls through and is replaced by a new one.
    if (cabinetWizard && cabinetWizard->isVisible()) {
        if (cabinetWizard->isMinimized())
            cabinetWizard->showNormal();
        else
            cabinetWizard->raise();
        return;
    }
    CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (project) {
        std::vector<std::string> names;
        CollectEntityNamesDelegate collect(names);
        project->forEachChild(collect);
        // The counters take in the names of the project's children before the new wizard window
        // exists.
        Utils::NameGenerator::updateCounters(names);
    }
    // Metric is used when no project is open or when the project's units value is 0; other values
    // switch it off.
    CabinetBuilder::CWASettings::instance().setUseMetricUnits(!project || project->getUnits() == 0);
    // On the first opening the pointer is null and delete does nothing, so both cases share this
    // path.
    delete cabinetWizard;
    cabinetWizard = new CabinetBuilder::CWAFrameWidget(this);
    cabinetWizard->addConfigurationRoot(applicationModelsFolder(), false);
    cabinetWizard->addConfigurationRoot(Config::getAddonsFolderPath(), true);
    cabinetWizard->show();
}

void PV_V21::onReceiveOpenCWAFileRequest(const QString& path)
{
    if (!GET_CONTROLLER()->accessModel()->getCurrentProject()) {
        CController::getController()->prompt().inform(QStringLiteral("Cabinet Wizard Accelerator"),
                                                      tr("Please open a project first."));
        return;
    }
    // After this call cabinetWizard is set, whether the visible window was kept or a new one made,
    // so the next two lines use it unchecked.
    onCabinetWizardTriggered();
    cabinetWizard->importConfiguration(path, true);
    // The configuration is loaded by bare file name, so /tmp/in/base.xml is asked for as base.xml.
    // The import must therefore come first.
    cabinetWizard->loadConfigurationByFileName(QFileInfo(path).fileName(), true);
}
