#pragma once

// True when two children of the entity carry the same name.
class IDuplicateChildNameCheck
{
public:
    virtual ~IDuplicateChildNameCheck() = default;
    virtual bool haveDublicatingChildrenNames(bool flag) = 0;
};
