#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/IProject.h"

#include <memory>
#include <string>

class ActionDetails;

// Exchanges the current project's information (customer, name, dates, size, status, units,
// notes, preview, auxiliary data) with the values it holds. Creators capture a project and
// then overwrite the values they change.
class CUpdateProjectInfoCommand : public ICommand
{
public:
    explicit CUpdateProjectInfoCommand(const IProject* project);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    // A customer id of 0 leaves the project's customer as it is.
    int customerId = 0;
    std::string name;
    QDateTime timeSpent;
    QDate startDate;
    QDate deliveryDate;
    QDate dueDate;
    geometry::Vec3 projectDimension;
    IProject::eAcceptance acceptanceStatus = 0;
    int completeness = 0;
    eUnits units = eUnits::eImperial;
    std::string notes;
    QPixmap previewImage;
    AuxiliaryDataMap auxiliaryData;

private:
    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    std::shared_ptr<ActionDetails> m_details;
};
