#pragma once

class ProjectTransferHelper;

// Prepares a subtree for writing into another database; the flag is handed down unchanged.
class IEntityTraversal
{
public:
    virtual ~IEntityTraversal() = default;
    virtual void traverse(ProjectTransferHelper* helper, bool flag) = 0;
};
