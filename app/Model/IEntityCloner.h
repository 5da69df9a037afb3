#pragma once

class IEntity;

// The kind's two-flag clone, reachable from IEntity; the caller owns the copy.
class IEntityCloner
{
public:
    virtual ~IEntityCloner() = default;
    virtual IEntity* cloneEntity(bool deep, bool keepIds) const = 0;
};
