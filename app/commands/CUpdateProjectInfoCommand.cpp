#include "commands/CUpdateProjectInfoCommand.h"

#include "commands/ActionDetails.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

namespace {

template <class Value, class Get, class Set>
void exchange(Value& held, IProject& project, Get get, Set set)
{
    Value current = (project.*get)();
    (project.*set)(held);
    held = std::move(current);
}

} // namespace

CUpdateProjectInfoCommand::CUpdateProjectInfoCommand(const IProject* project)
    : customerId(project->getCustomerInfoId()), name(project->getName()), timeSpent(project->getTimeSpent()),
      startDate(project->getStartDate()), deliveryDate(project->getDeliveryDate()), dueDate(project->getDueDate()),
      projectDimension(project->getProjectDimension()), acceptanceStatus(project->getAcceptanceStatus()),
      completeness(project->getCompleteness()), units(project->getUnits()), notes(project->getProjectNotes()),
      previewImage(project->getPreviewImage()), auxiliaryData(project->getAuxiliaryData())
{
}

std::vector<CActionInfo> CUpdateProjectInfoCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CUpdateProjectInfoCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CUpdateProjectInfoCommand::getChangeSource() const
{
    return eProjectItem;
}

std::vector<CActionInfo> CUpdateProjectInfoCommand::ValueExchange(IModel* model, bool undo)
{
    IProject& project = *model->getCurrentProject();
    const int previousCustomer = project.getCustomerInfoId();
    if (customerId != 0)
        project.setCustomerInfoId(customerId);
    customerId = previousCustomer;
    exchange(name, project, &IProject::getName, &IProject::setName);
    exchange(timeSpent, project, &IProject::getTimeSpent, &IProject::setTimeSpent);
    exchange(startDate, project, &IProject::getStartDate, &IProject::setStartDate);
    exchange(deliveryDate, project, &IProject::getDeliveryDate, &IProject::setDeliveryDate);
    exchange(dueDate, project, &IProject::getDueDate, &IProject::setDueDate);
    exchange(projectDimension, project, &IProject::getProjectDimension, &IProject::setProjectDimension);
    exchange(acceptanceStatus, project, &IProject::getAcceptanceStatus, &IProject::setAcceptanceStatus);
    exchange(completeness, project, &IProject::getCompleteness, &IProject::setCompleteness);
    exchange(units, project, &IProject::getUnits, &IProject::setUnits);
    exchange(notes, project, &IProject::getProjectNotes, &IProject::setProjectNotes);
    exchange(previewImage, project, &IProject::getPreviewImage, &IProject::setPreviewImage);
    AuxiliaryDataMap current = project.getAuxiliaryData();
    project.setAuxiliaryData(std::move(auxiliaryData));
    auxiliaryData = std::move(current);

    m_details = std::make_shared<ActionDetails>();
    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->setIdentifier(ItemIdentifier(eProjectItem, {}));
    return {CActionInfo(eProjectItem, m_details)};
}
