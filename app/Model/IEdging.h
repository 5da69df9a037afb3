#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

class IEdging : public CEntity, public IClonable<IEdging>
{
public:
    virtual int getMaterialId() const = 0;
    virtual void setMaterialId(int materialId) = 0;
    virtual double getShortensBy() const = 0;
    virtual void setShortensBy(double thickness) = 0;
};
