#include "commands/CUpdateDoorCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateDoorCommand::CUpdateDoorCommand() = default;

CUpdateDoorCommand::CUpdateDoorCommand(CDoor* door)
    : name(door->getName()), coordinates(door->getCoordinates()), dimensions(door->getDimensions()),
      fractional(door->isFractional()), fractionFixed(door->isFractionConverted()), rotAngleX(door->getRotAngleX()),
      rotAngleY(door->getRotAngleY()), rotAngleZ(door->getRotAngleZ()), notes(door->getDoorNotes()),
      hidden(door->isHidden()), originShown(door->isOriginShown()), direction(door->getDirection())
{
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
    return dimensions.x > 0 && dimensions.y > 0 && dimensions.z > 0;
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
    exchange(name, d, &CDoor::getName, &CDoor::setName);
    bool changed = exchangeRounded(coordinates, d, &CDoor::getCoordinates, &CDoor::setCoordinates);
    changed |= exchangeRounded(dimensions, d, &CDoor::getDimensions, &CDoor::setDimensions);
    exchange(notes, d, &CDoor::getDoorNotes, &CDoor::setDoorNotes);
    changed |= exchange(rotAngleX, d, &CDoor::getRotAngleX, &CDoor::setRotAngleX);
    changed |= exchange(rotAngleY, d, &CDoor::getRotAngleY, &CDoor::setRotAngleY);
    changed |= exchange(rotAngleZ, d, &CDoor::getRotAngleZ, &CDoor::setRotAngleZ);
    changed |= exchange(direction, d, &CDoor::getDirection, &CDoor::setDirection);
    changed |= exchange(fractional, d, &CDoor::isFractional, &CDoor::setFractional);
    changed |= exchange(hidden, d, &CDoor::isHidden, &CDoor::setHidden);
    changed |= exchange(originShown, d, &CDoor::isOriginShown, &CDoor::setShowOrigin);
    changed |= exchange(fractionFixed, d, &CDoor::isFractionConverted, &CDoor::setFractionConverted);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    ItemIdentifier identifier;
    if (d.getIdentifier(&identifier))
        m_details->setIdentifier(identifier);
    return {CActionInfo(getChangeSource(), m_details)};
}
