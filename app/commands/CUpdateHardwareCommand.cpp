#include "commands/CUpdateHardwareCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CHardware.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateHardwareCommand::CUpdateHardwareCommand() = default;

CUpdateHardwareCommand::CUpdateHardwareCommand(CHardware* hardware, eElementChangeSource changeSource)
    : changeSource(changeSource), direction(hardware->getDirection())
{
    capture(*hardware, &CHardware::getHardwareNotes);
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
    return hasPositiveDimensions();
}

std::vector<CActionInfo> CUpdateHardwareCommand::ValueExchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    auto* hardware = dynamic_cast<CHardware*>(model->getEntityFromId(identifier));
    if (!hardware)
        return {CActionInfo(getChangeSource(), m_details)};

    CHardware& h = *hardware;
    h.setIsUnchangedClone(false);
    bool changed = exchangePlacement(h, &CHardware::getHardwareNotes, &CHardware::setHardwareNotes);
    changed |= exchange(direction, h, &CHardware::getDirection, &CHardware::setDirection);
    changed |= exchangeFlags(h);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    ItemIdentifier own;
    if (h.getIdentifier(&own))
        m_details->setIdentifier(own);
    return {CActionInfo(getChangeSource(), m_details)};
}
