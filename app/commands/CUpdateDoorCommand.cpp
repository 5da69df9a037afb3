#include "commands/CUpdateDoorCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateDoorCommand::CUpdateDoorCommand() = default;

CUpdateDoorCommand::CUpdateDoorCommand(CDoor* door) : direction(door->getDirection())
{
    capture(*door, &CDoor::getDoorNotes);
    ItemIdentifier identifier;
    door->getIdentifier(&identifier);
    assemblyId = identifier.ids.size() > 0 ? identifier.ids[0] : -1;
    doorId = identifier.ids.size() > 1 ? identifier.ids[1] : -1;
    changeSource = static_cast<eElementChangeSource>(identifier.type);
}

std::vector<CActionInfo> CUpdateDoorCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CUpdateDoorCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CUpdateDoorCommand::getChangeSource() const
{
    return changeSource;
}

bool CUpdateDoorCommand::isValid() const
{
    return hasPositiveDimensions();
}

std::vector<CActionInfo> CUpdateDoorCommand::ValueExchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    const CProject* project = model->getCurrentProject();
    const CAssembly* assembly = project ? project->getAssemblyByID(assemblyId) : nullptr;
    CDoor* door = assembly ? assembly->getDoorByID(doorId) : nullptr;
    if (!door)
        return {CActionInfo(getChangeSource(), m_details)};

    CDoor& d = *door;
    d.setIsUnchangedClone(false);
    bool changed = exchangePlacement(d, &CDoor::getDoorNotes, &CDoor::setDoorNotes);
    changed |= exchange(direction, d, &CDoor::getDirection, &CDoor::setDirection);
    changed |= exchangeFlags(d);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    ItemIdentifier identifier;
    if (d.getIdentifier(&identifier))
        m_details->setIdentifier(identifier);
    return {CActionInfo(getChangeSource(), m_details)};
}
