#pragma once

class IDatabase;

// Deletes the rows of the saved pending-deleted children, then drops those children.
class IRestorableEntity
{
public:
    virtual ~IRestorableEntity() = default;
    virtual bool removeFromDeletedWithChildren(IDatabase* database) = 0;
};
