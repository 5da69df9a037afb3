#pragma once

#include <vector>

class IEntity;

// Collects, during a walk of the project, every assembly, board, hardware, door and drawer,
// whatever its parent; it never stops the walk.
class CollectContainersDelegate
{
public:
    explicit CollectContainersDelegate(std::vector<IEntity*>& found) : m_found(found) {}

    bool operator()(IEntity& entity);

private:
    std::vector<IEntity*>& m_found;
};
