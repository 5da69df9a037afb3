#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class ActionDetails;
class CAssembly;
class CNestedCommands;

// Inserts a prepared merge of two assemblies into the current project. The factories build
// the whole step: the deletes of the sources, then this insert.
class CMergeAssembliesCommand : public ICommand
{
public:
    // Takes ownership of the merged assembly, which itself is never inserted.
    explicit CMergeAssembliesCommand(CAssembly* merged);
    ~CMergeAssembliesCommand() override;

    // Null when either identifier does not name an assembly of the model.
    static CNestedCommands* create(const ItemIdentifier& first, const ItemIdentifier& second);
    // Merges a prepared assembly that is not in the model into an existing one; the prepared
    // assembly stays the caller's. Null when either is missing.
    static CNestedCommands* create(CAssembly* prepared, const ItemIdentifier& existing);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    std::vector<CActionInfo> record(bool undo);

    std::shared_ptr<ActionDetails> m_details;
    std::unique_ptr<CAssembly> m_merged;
    ItemIdentifier m_inserted;
};
