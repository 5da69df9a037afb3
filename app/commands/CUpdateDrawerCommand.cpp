#include "commands/CUpdateDrawerCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateDrawerCommand::CUpdateDrawerCommand() = default;

CUpdateDrawerCommand::CUpdateDrawerCommand(CDrawer* drawer)
    : direction(drawer->getDirection()), pivotCoordinates(drawer->getPivotCoordinates()),
      handleCoordinates(drawer->getHandleCoordinates())
{
    capture(*drawer, &CDrawer::getDrawerNotes);
    ItemIdentifier identifier;
    drawer->getIdentifier(&identifier);
    assemblyId = identifier.ids.size() > 0 ? identifier.ids[0] : -1;
    drawerId = identifier.ids.size() > 1 ? identifier.ids[1] : -1;
    changeSource = static_cast<eElementChangeSource>(identifier.type);
}

std::vector<CActionInfo> CUpdateDrawerCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CUpdateDrawerCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CUpdateDrawerCommand::getChangeSource() const
{
    return changeSource;
}

bool CUpdateDrawerCommand::isValid() const
{
    return hasPositiveDimensions();
}

std::vector<CActionInfo> CUpdateDrawerCommand::ValueExchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    const CProject* project = model->getCurrentProject();
    const CAssembly* assembly = project ? project->getAssemblyByID(assemblyId) : nullptr;
    CDrawer* drawer = assembly ? assembly->getDrawerByID(drawerId) : nullptr;
    if (!drawer)
        return {CActionInfo(getChangeSource(), m_details)};

    CDrawer& d = *drawer;
    d.setIsUnchangedClone(false);
    bool changed = exchangePlacement(d, &CDrawer::getDrawerNotes, &CDrawer::setDrawerNotes);
    changed |= exchangeVec3(pivotCoordinates, d, &CDrawer::getPivotCoordinates, &CDrawer::setPivotCoordinates);
    changed |= exchangeVec3(handleCoordinates, d, &CDrawer::getHandleCoordinates, &CDrawer::setHandleCoordinates);
    changed |= exchange(direction, d, &CDrawer::getDirection, &CDrawer::setDirection);
    changed |= exchangeFlags(d);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    ItemIdentifier identifier;
    if (d.getIdentifier(&identifier))
        m_details->setIdentifier(identifier);
    return {CActionInfo(getChangeSource(), m_details)};
}
