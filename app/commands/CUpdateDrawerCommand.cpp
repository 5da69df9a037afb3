#include "commands/CUpdateDrawerCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateDrawerCommand::CUpdateDrawerCommand() = default;

CUpdateDrawerCommand::CUpdateDrawerCommand(CDrawer* drawer)
    : name(drawer->getName()), coordinates(drawer->getCoordinates()), dimensions(drawer->getDimensions()),
      fractional(drawer->isFractional()), fractionFixed(drawer->isFractionConverted()), rotAngleX(drawer->getRotAngleX()),
      rotAngleY(drawer->getRotAngleY()), rotAngleZ(drawer->getRotAngleZ()), notes(drawer->getDrawerNotes()),
      hidden(drawer->isHidden()), originShown(drawer->isOriginShown()), direction(drawer->getDirection()),
      pivotCoordinates(drawer->getPivotCoordinates()), handleCoordinates(drawer->getHandleCoordinates())
{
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
    return dimensions.x > 0 && dimensions.y > 0 && dimensions.z > 0;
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
    exchange(name, d, &CDrawer::getName, &CDrawer::setName);
    bool changed = exchangeRounded(coordinates, d, &CDrawer::getCoordinates, &CDrawer::setCoordinates);
    changed |= exchangeRounded(dimensions, d, &CDrawer::getDimensions, &CDrawer::setDimensions);
    exchange(notes, d, &CDrawer::getDrawerNotes, &CDrawer::setDrawerNotes);
    changed |= exchange(rotAngleX, d, &CDrawer::getRotAngleX, &CDrawer::setRotAngleX);
    changed |= exchange(rotAngleY, d, &CDrawer::getRotAngleY, &CDrawer::setRotAngleY);
    changed |= exchange(rotAngleZ, d, &CDrawer::getRotAngleZ, &CDrawer::setRotAngleZ);
    changed |= exchangeVec3(pivotCoordinates, d, &CDrawer::getPivotCoordinates, &CDrawer::setPivotCoordinates);
    changed |= exchangeVec3(handleCoordinates, d, &CDrawer::getHandleCoordinates, &CDrawer::setHandleCoordinates);
    changed |= exchange(direction, d, &CDrawer::getDirection, &CDrawer::setDirection);
    changed |= exchange(fractional, d, &CDrawer::isFractional, &CDrawer::setFractional);
    changed |= exchange(hidden, d, &CDrawer::isHidden, &CDrawer::setHidden);
    changed |= exchange(originShown, d, &CDrawer::isOriginShown, &CDrawer::setShowOrigin);
    changed |= exchange(fractionFixed, d, &CDrawer::isFractionConverted, &CDrawer::setFractionConverted);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    ItemIdentifier identifier;
    if (d.getIdentifier(&identifier))
        m_details->setIdentifier(identifier);
    return {CActionInfo(getChangeSource(), m_details)};
}
