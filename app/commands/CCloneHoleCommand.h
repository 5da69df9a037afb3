#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/AttributeIdentifier.h"

#include "Vec3.h"

#include <memory>
#include <string>

class AttributeActionDetails;

// Puts a copy of a hole onto the source hole's face, at a given position and under a name no
// other hole of the board carries. Every redo inserts a fresh copy under the same hole id.
class CCloneHoleCommand : public ICommand
{
public:
    // The copy lies just beside the source hole, along the second coordinate.
    static CCloneHoleCommand* create(const AttributeIdentifier& hole);
    // An empty name stands for the source hole's name followed by "_Cloned".
    static CCloneHoleCommand* create(const AttributeIdentifier& hole, const geometry::Vec3& position,
                                     const std::string& name);

    ~CCloneHoleCommand() override;

    const AttributeIdentifier& getCopyIdentifier() const { return m_copy; }
    const geometry::Vec3& getPosition() const { return m_position; }

protected:
    CCloneHoleCommand(const AttributeIdentifier& hole, const geometry::Vec3& position, const std::string& name);

    std::shared_ptr<AttributeActionDetails> m_details;
    AttributeIdentifier m_hole;
    AttributeIdentifier m_copy;
    geometry::Vec3 m_position;
    std::string m_name;
};
