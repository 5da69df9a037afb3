#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/IPlacedEntity.h"

#include <string>

// A box-shaped group of boards placed and sized as one item in an assembly, door or drawer.
class IHardware : public CEntity, public IClonable<IHardware>, public IPlacedEntity
{
public:
    virtual int getAssemblyId() const = 0;
    virtual void setAssemblyId(int id) = 0;
    virtual int getDoorId() const = 0;
    virtual void setDoorId(int id) = 0;
    virtual int getDrawerId() const = 0;
    virtual void setDrawerId(int id) = 0;
    virtual std::string getHardwareNotes() const = 0;
    virtual void setHardwareNotes(const std::string& notes) = 0;
};
