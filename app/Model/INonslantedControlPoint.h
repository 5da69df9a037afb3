#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

class INonslantedControlPoint : public CEntity, public IClonable<INonslantedControlPoint>
{
public:
    virtual int getSlantingDataId() const = 0;
    virtual void setSlantingDataId(int id) = 0;
    virtual int getIndex() const = 0;
    virtual void setIndex(int index) = 0;
    virtual int getControlPointId() const = 0;
    virtual void setControlPointId(int id) = 0;
};
