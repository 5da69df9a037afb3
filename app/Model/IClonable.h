#pragma once

// Cloning over a kind's own interface (IBoard derives from IClonable<IBoard>). A copy has no
// parent, model id -1 and is not an unchanged clone; without keepIds its database id is 0; a
// deep copy takes the live children, never the pending-deleted ones.
// Kinds that override the two-flag form add `using IClonable<I>::clone;` to keep the short one.
template <class T>
class IClonable
{
public:
    virtual T* clone() const { return clone(false, false); }
    virtual T* clone(bool deep, bool keepIds) const = 0;

protected:
    ~IClonable() = default;
};
