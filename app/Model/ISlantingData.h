#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

class ISlantingData : public CEntity, public IClonable<ISlantingData>
{
public:
    virtual double getHeight() const = 0;
    virtual void setHeight(double height) = 0;
    virtual double getWidth() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double getDepth() const = 0;
    virtual void setDepth(double depth) = 0;
    virtual int getIndexSide() const = 0;
    virtual void setIndexSide(int packed) = 0;
    virtual double getVerticalOffset() const = 0;
    virtual void setVerticalOffset(double offset) = 0;
    virtual double getHorizontalOffset() const = 0;
    virtual void setHorizontalOffset(double offset) = 0;
    virtual geometry::Vec3 getBBoxMin() const = 0;
    virtual void setBBoxMin(const geometry::Vec3& min) = 0;
    virtual geometry::Vec3 getBBoxMax() const = 0;
    virtual void setBBoxMax(const geometry::Vec3& max) = 0;
};
