#include "Onboarding/NewProjectModel.h"

#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>

#include <memory>

namespace
{
CModel& model()
{
    return *static_cast<CModel*>(CController::getController()->accessModel());
}
}

bool NewProjectModel::open(CProject* project)
{
    if (!project)
        return false;
    const CProject* current = model().getCurrentProject();
    if (current == project)
        return true;
    if (current) {
        CController::getController()->prompt().warn(
            QCoreApplication::translate("NewProjectModel", "New Project"),
            QCoreApplication::translate("NewProjectModel",
                                        "Close the open project before a new project is started here."));
        return false;
    }
    model().setCurrentProject(project);
    return true;
}

void NewProjectModel::setCustomer(const ICustomerInfo& customer)
{
    std::unique_ptr<ICustomerInfo> copy(customer.clone(true, true));
    if (auto* info = dynamic_cast<CCustomerInfo*>(copy.get())) {
        copy.release();
        model().setCurrentCustomerInfo(std::unique_ptr<CCustomerInfo>(info));
    }
}

void NewProjectModel::dropUnsaved(const CProject* project)
{
    if (project && model().getCurrentProject() == project && project->getId() == 0)
        model().setCurrentProject(nullptr);
}
