#pragma once

class ItemIdentifier;

// Fills an identifier with the entity's path of model ids and its item type.
class IEntityIdentity
{
public:
    virtual ~IEntityIdentity() = default;
    virtual bool getIdentifier(ItemIdentifier* identifier) const = 0;
};
