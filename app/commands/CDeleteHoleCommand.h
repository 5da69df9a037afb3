#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/AttributeIdentifier.h"

#include <memory>

class AttributeActionDetails;
class CHole;

// Sets one hole of an edge or surface aside for deletion at the next save; undo puts a copy
// back under the same model id.
class CDeleteHoleCommand : public ICommand
{
public:
    // Builds the deletion of the hole and runs it through the controller as one undo step.
    // The change source is not used.
    static bool createAndExecute(const AttributeIdentifier& hole, eElementChangeSource source);
    static CDeleteHoleCommand* create(const AttributeIdentifier& hole);

    ~CDeleteHoleCommand() override;

    const AttributeIdentifier& getHoleIdentifier() const { return m_identifier; }

protected:
    explicit CDeleteHoleCommand(const AttributeIdentifier& hole);

    std::shared_ptr<AttributeActionDetails> m_details;
    AttributeIdentifier m_identifier;
    std::unique_ptr<CHole> m_snapshot;
};
