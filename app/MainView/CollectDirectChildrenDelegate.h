#pragma once

#include <vector>

class IEntity;

// Collects, of the entities a walk visits, those whose parent is the given entity: the walks
// visit every descendant, so the direct children are picked by their parent. Without a parent
// entity nothing is collected.
class CollectDirectChildrenDelegate
{
public:
    explicit CollectDirectChildrenDelegate(const IEntity* parentEntity);

    bool operator()(IEntity& entity);
    const std::vector<IEntity*>& children() const;

private:
    const IEntity* m_parentEntity;
    std::vector<IEntity*> m_children;
};
