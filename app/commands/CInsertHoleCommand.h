#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/FaceIdentifier.h"

#include <memory>

class AttributeActionDetails;
class CHole;

// Adds a copy of a prepared hole to an edge or a surface of a board; undo sets it aside.
// Every redo inserts a fresh copy under the model id of the first run.
class CInsertHoleCommand : public ICommand
{
public:
    // Takes ownership of the hole.
    static CInsertHoleCommand* create(const FaceIdentifier& face, CHole* hole);

    ~CInsertHoleCommand() override;

    int getModelId() const { return m_modelId; }

protected:
    CInsertHoleCommand(const FaceIdentifier& face, CHole* hole);

    std::shared_ptr<AttributeActionDetails> m_details;
    FaceIdentifier m_face;
    int m_modelId = -1;
    std::unique_ptr<CHole> m_prototype;
};
