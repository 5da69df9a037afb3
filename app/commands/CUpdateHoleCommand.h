#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/AttributeIdentifier.h"

#include <memory>

class AttributeActionDetails;
class CHole;

// Gives one live hole every value of an edited copy in one step; the live hole keeps its
// place in the model and its previous values become the held copy, so undo and redo are
// the same exchange again.
class CUpdateHoleCommand : public ICommand
{
public:
    // Takes ownership of the edited hole.
    static CUpdateHoleCommand* create(const AttributeIdentifier& hole, CHole* edited);

    ~CUpdateHoleCommand() override;

protected:
    CUpdateHoleCommand(const AttributeIdentifier& hole, CHole* edited);

    AttributeIdentifier m_identifier;
    std::unique_ptr<CHole> m_held;
    std::shared_ptr<AttributeActionDetails> m_details;
};
