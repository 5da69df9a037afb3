#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/AttributeIdentifier.h"

#include <memory>

class AttributeActionDetails;
class CHole;
class CNestedCommands;
class IModel;

// Sets one hole of an edge or surface aside for deletion at the next save; undo puts a copy
// back under the same model id.
class CDeleteHoleCommand : public ICommand
{
public:
    // Builds the deletion of the hole and runs it through the controller as one undo step.
    // The change source is not used.
    static bool createAndExecute(const AttributeIdentifier& hole, eElementChangeSource source);
    // The deletion createAndExecute runs: the dimension lines that measure to the hole, then the
    // hole, in one nested command that the caller owns; empty when the model has no such hole.
    static CNestedCommands* createWithDimensionLines(const AttributeIdentifier& hole, IModel& model);
    static CDeleteHoleCommand* create(const AttributeIdentifier& hole);

    ~CDeleteHoleCommand() override;

    const AttributeIdentifier& getHoleIdentifier() const { return m_identifier; }

protected:
    explicit CDeleteHoleCommand(const AttributeIdentifier& hole);

    std::shared_ptr<AttributeActionDetails> m_details;
    AttributeIdentifier m_identifier;
    std::unique_ptr<CHole> m_snapshot;
};
