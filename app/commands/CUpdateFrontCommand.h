#pragma once

#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "commands/ContainerUpdateValues.h"
#include "commands/ICommand.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/IModel.h"

#include <memory>
#include <vector>

// Exchanges the editable values of one door or drawer with the values it holds; undo exchanges
// them back. Creators capture an item and overwrite what they change, or start empty and set
// every value. Command is the kind's command: it names the item's notes accessors (getNotes,
// setNotes), finds the item in its assembly (find) and may exchange values of its own
// (exchangeOwn, after the placement).
template <class Command, class Front>
class CUpdateFrontCommand : public ICommand, public ContainerUpdateValues
{
public:
    std::vector<CActionInfo> Do(IModel* model) override { return valueExchange(model, false); }
    std::vector<CActionInfo> Undo(IModel* model) override { return valueExchange(model, true); }
    eElementChangeSource getChangeSource() const override { return changeSource; }
    // All three held dimensions are positive.
    bool isValid() const override { return hasPositiveDimensions(); }

    int assemblyId = -1;
    int frontId = -1;
    eElementChangeSource changeSource = eInvalidItem;
    // The start value of new items, so a creator that never sets it writes the usual one.
    int direction = 1;

protected:
    CUpdateFrontCommand() = default;
    explicit CUpdateFrontCommand(const Front& front) : direction(front.getDirection())
    {
        capture(front, Command::getNotes);
        ItemIdentifier identifier;
        front.getIdentifier(&identifier);
        assemblyId = identifier.ids.size() > 0 ? identifier.ids[0] : -1;
        frontId = identifier.ids.size() > 1 ? identifier.ids[1] : -1;
        changeSource = static_cast<eElementChangeSource>(identifier.type);
    }

    bool exchangeOwn(Front&) { return false; }

private:
    std::vector<CActionInfo> valueExchange(IModel* model, bool undo)
    {
        using namespace UpdateValueExchange;
        m_details = std::make_shared<ActionDetails>();
        const CProject* project = model->getCurrentProject();
        const CAssembly* assembly = project ? project->getAssemblyByID(assemblyId) : nullptr;
        Front* front = assembly ? Command::find(*assembly, frontId) : nullptr;
        if (!front)
            return {CActionInfo(getChangeSource(), m_details)};

        Front& f = *front;
        f.setIsUnchangedClone(false);
        bool changed = exchangePlacement(f, Command::getNotes, Command::setNotes);
        changed |= static_cast<Command&>(*this).exchangeOwn(f);
        changed |= exchange(direction, f, &Front::getDirection, &Front::setDirection);
        changed |= exchangeFlags(f);

        m_details->actionType = ActionDetails::eUpdateAction;
        m_details->undo = undo;
        m_details->geometryChanged = changed;
        ItemIdentifier identifier;
        if (f.getIdentifier(&identifier))
            m_details->setIdentifier(identifier);
        return {CActionInfo(getChangeSource(), m_details)};
    }

    std::shared_ptr<ActionDetails> m_details;
};
