#include "commands/CUpdateHardwareCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CHardware.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateHardwareCommand::CUpdateHardwareCommand() = default;

CUpdateHardwareCommand::CUpdateHardwareCommand(CHardware* hardware, eElementChangeSource changeSource)
    : changeSource(changeSource), name(hardware->getName()), coordinates(hardware->getCoordinates()),
      dimensions(hardware->getDimensions()), fractional(hardware->isFractional()),
      fractionFixed(hardware->isFractionConverted()), rotAngleX(hardware->getRotAngleX()),
      rotAngleY(hardware->getRotAngleY()), rotAngleZ(hardware->getRotAngleZ()), notes(hardware->getHardwareNotes()),
      hidden(hardware->isHidden()), originShown(hardware->isOriginShown()), direction(hardware->getDirection())
{
    hardware->getIdentifier(&identifier);
}

std::vector<CActionInfo> CUpdateHardwareCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CUpdateHardwareCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CUpdateHardwareCommand::getChangeSource() const
{
    return changeSource;
}

bool CUpdateHardwareCommand::isValid() const
{
    return dimensions.x > 0 && dimensions.y > 0 && dimensions.z > 0;
}

std::vector<CActionInfo> CUpdateHardwareCommand::ValueExchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    auto* hardware = dynamic_cast<CHardware*>(model->getEntityFromId(identifier));
    if (!hardware)
        return {CActionInfo(getChangeSource(), m_details)};

    CHardware& h = *hardware;
    h.setIsUnchangedClone(false);
    exchange(name, h, &CHardware::getName, &CHardware::setName);
    bool changed = exchangeRounded(coordinates, h, &CHardware::getCoordinates, &CHardware::setCoordinates);
    changed |= exchangeRounded(dimensions, h, &CHardware::getDimensions, &CHardware::setDimensions);
    exchange(notes, h, &CHardware::getHardwareNotes, &CHardware::setHardwareNotes);
    changed |= exchange(rotAngleX, h, &CHardware::getRotAngleX, &CHardware::setRotAngleX);
    changed |= exchange(rotAngleY, h, &CHardware::getRotAngleY, &CHardware::setRotAngleY);
    changed |= exchange(rotAngleZ, h, &CHardware::getRotAngleZ, &CHardware::setRotAngleZ);
    changed |= exchange(direction, h, &CHardware::getDirection, &CHardware::setDirection);
    changed |= exchange(fractional, h, &CHardware::isFractional, &CHardware::setFractional);
    changed |= exchange(hidden, h, &CHardware::isHidden, &CHardware::setHidden);
    changed |= exchange(originShown, h, &CHardware::isOriginShown, &CHardware::setShowOrigin);
    changed |= exchange(fractionFixed, h, &CHardware::isFractionConverted, &CHardware::setFractionConverted);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    ItemIdentifier own;
    if (h.getIdentifier(&own))
        m_details->setIdentifier(own);
    return {CActionInfo(getChangeSource(), m_details)};
}
