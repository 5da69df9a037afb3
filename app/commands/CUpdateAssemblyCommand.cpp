/*
 * Trades the held values with those of the assembly found by id in the current project. Do and
 * Undo run the same exchange and differ only in the undo flag they report.
 */
#include "commands/CUpdateAssemblyCommand.h"

#include "commands/ActionDetails.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

CUpdateAssemblyCommand::CUpdateAssemblyCommand() = default;

CUpdateAssemblyCommand::CUpdateAssemblyCommand(CAssembly* assembly, int const& assemblyId) : assemblyId(assemblyId)
{
    // The assembly is dereferenced here, so it must not be null.
    capture(*assembly, &CAssembly::getAssemblyNotes);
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
    return hasPositiveDimensions();
}

std::vector<CActionInfo> CUpdateAssemblyCommand::ValueExchange(IModel* model, bool undo)
{
    // Each run gets its own details object, so writing this run's values does not alter the one
    // made before. If the assembly is not found, the record goes out with these details unfilled.
    m_details = std::make_shared<ActionDetails>();
    const CProject* project = model->getCurrentProject();
    CAssembly* assembly = project ? project->getAssemblyByID(assemblyId) : nullptr;
    if (!assembly)
        return {CActionInfo(getChangeSource(), m_details)};

    assembly->setIsUnchangedClone(false);
    bool changed = exchangePlacement(*assembly, &CAssembly::getAssemblyNotes, &CAssembly::setAssemblyNotes);
    // The compound assignment calls exchangeFlags even when the placement has already changed, so
    // the flags are always swapped.
    changed |= exchangeFlags(*assembly);

    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    m_details->setIdentifier(ItemIdentifier(assemblyId, eAssemblyItem));
    return {CActionInfo(getChangeSource(), m_details)};
}
