/*
 * Sets the current assembly's explode mode to a fixed target and remembers the mode it replaced.
 * Unlike a swap, Do writes the same target on each run, and Undo writes the mode stored by the
 * latest Do.
 */
#include "commands/CToggleExplodeModeCommand.h"

#include "commands/CController.h"
#include "Model/IModel.h"

#include "Model/CAssembly.h"

namespace {

void announceMode(bool on)
{
    emit CController::getController()->broadcastInfoMessage(on ? QStringLiteral("Explode mode ON")
                                                               : QStringLiteral("Ready"));
}

} // namespace

CToggleExplodeModeCommand::CToggleExplodeModeCommand(bool on) : m_targetMode(on) {}

CToggleExplodeModeCommand* CToggleExplodeModeCommand::create(bool on)
{
    return new CToggleExplodeModeCommand(on);
}

std::vector<CActionInfo> CToggleExplodeModeCommand::Do(IModel* model)
{
    // Reset first so that, without an assembly, an undo announces the mode as off instead of using
    // a value from an earlier run. The message is sent even then.
    m_previousMode = false;
    if (CAssembly* assembly = model->getCurrentAssembly()) {
        m_previousMode = assembly->getExplodeMode();
        assembly->setExplodeMode(m_targetMode);
    }
    announceMode(m_targetMode);
    return {CActionInfo(eExplodeMode)};
}

std::vector<CActionInfo> CToggleExplodeModeCommand::Undo(IModel* model)
{
    if (CAssembly* assembly = model->getCurrentAssembly())
        assembly->setExplodeMode(m_previousMode);
    announceMode(m_previousMode);
    return {CActionInfo(eExplodeMode)};
}

eElementChangeSource CToggleExplodeModeCommand::getChangeSource() const
{
    return eExplodeMode;
}
