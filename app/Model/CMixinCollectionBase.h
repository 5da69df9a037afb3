#pragma once

class IEntity;

// The container entity that a per-kind collection base belongs to (not owned).
class CMixinCollectionBase
{
public:
    explicit CMixinCollectionBase(IEntity* owner) : m_owner(owner) {}

    IEntity* getOwner() const { return m_owner; }

protected:
    IEntity* m_owner;
};
