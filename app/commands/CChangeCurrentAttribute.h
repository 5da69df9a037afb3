#pragma once

#include "commands/ICommand.h"

#include "Model/AttributeIdentifier.h"

#include <memory>

class AttributeActionDetails;

// Makes an attribute of a face (a hole) current. create builds the hole change.
class CChangeCurrentAttribute : public ICommand
{
public:
    static CChangeCurrentAttribute* create(const AttributeIdentifier& hole);

    bool editModel() override;

protected:
    explicit CChangeCurrentAttribute(const AttributeIdentifier& hole);

    std::shared_ptr<AttributeActionDetails> m_details;
    AttributeIdentifier m_hole;
};
