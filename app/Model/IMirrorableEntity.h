#pragma once

#include "Model/eDimensionNames.h"

class IMirrorableEntity
{
public:
    virtual ~IMirrorableEntity() = default;
    virtual void Mirror(eDimensionNames axis) = 0;
};
