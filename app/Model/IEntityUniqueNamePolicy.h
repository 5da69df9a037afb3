#pragma once

// Names the entity with its kind's default word followed by the number.
class IEntityUniqueNamePolicy
{
public:
    virtual ~IEntityUniqueNamePolicy() = default;
    virtual void generateUniqueName(const int& number) = 0;
};
