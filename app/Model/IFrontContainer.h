#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/IPlacedEntity.h"

// The accessors that doors and drawers share; each kind adds its own notes accessors.
template <class TKind>
class IFrontContainer : public CEntity, public IClonable<TKind>, public IPlacedEntity
{
public:
    virtual int getAssemblyId() const = 0;
    virtual void setAssemblyId(int id) = 0;
};
