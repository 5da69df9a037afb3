#include "commands/CUpdateAssemblyCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateAssemblyCommand::CUpdateAssemblyCommand() = default;

CUpdateAssemblyCommand::CUpdateAssemblyCommand(CAssembly* assembly, int const& assemblyId)
    : assemblyId(assemblyId), name(assembly->getName()), coordinates(assembly->getCoordinates()),
      dimensions(assembly->getDimensions()), fractional(assembly->isFractional()),
      fractionFixed(assembly->isFractionConverted()), rotAngleX(assembly->getRotAngleX()),
      rotAngleY(assembly->getRotAngleY()), rotAngleZ(assembly->getRotAngleZ()),
      notes(assembly->getAssemblyNotes()), hidden(assembly->isHidden()), originShown(assembly->isOriginShown())
{
}

std::vector<CActionInfo> CUpdateAssemblyCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CUpdateAssemblyCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CUpdateAssemblyCommand::getChangeSource() const
{
    return eAssemblyItem;
}

bool CUpdateAssemblyCommand::isValid() const
{
    return dimensions.x > 0 && dimensions.y > 0 && dimensions.z > 0;
}

std::vector<CActionInfo> CUpdateAssemblyCommand::ValueExchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    const CProject* project = model->getCurrentProject();
    CAssembly* assembly = project ? project->getAssemblyByID(assemblyId) : nullptr;
    if (!assembly)
        return {CActionInfo(getChangeSource(), m_details)};

    CAssembly& a = *assembly;
    a.setIsUnchangedClone(false);
    exchange(name, a, &CAssembly::getName, &CAssembly::setName);
    bool changed = exchangeRounded(coordinates, a, &CAssembly::getCoordinates, &CAssembly::setCoordinates);
    changed |= exchangeRounded(dimensions, a, &CAssembly::getDimensions, &CAssembly::setDimensions);
    exchange(notes, a, &CAssembly::getAssemblyNotes, &CAssembly::setAssemblyNotes);
    changed |= exchange(fractional, a, &CAssembly::isFractional, &CAssembly::setFractional);
    changed |= exchange(hidden, a, &CAssembly::isHidden, &CAssembly::setHidden);
    changed |= exchange(originShown, a, &CAssembly::isOriginShown, &CAssembly::setShowOrigin);
    changed |= exchange(fractionFixed, a, &CAssembly::isFractionConverted, &CAssembly::setFractionConverted);
    changed |= exchange(rotAngleX, a, &CAssembly::getRotAngleX, &CAssembly::setRotAngleX);
    changed |= exchange(rotAngleY, a, &CAssembly::getRotAngleY, &CAssembly::setRotAngleY);
    changed |= exchange(rotAngleZ, a, &CAssembly::getRotAngleZ, &CAssembly::setRotAngleZ);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    m_details->setIdentifier(ItemIdentifier(assemblyId, eAssemblyItem));
    return {CActionInfo(getChangeSource(), m_details)};
}
