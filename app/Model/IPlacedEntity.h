#pragma once

#include "Model/IRotatableEntity.h"

#include "Vec3.h"

#include <QPixmap>

// The placement that assemblies, boards, hardware items and door or drawer bodies share: pivot
// and handle, direction, the rotation angles and the preview picture.
class IPlacedEntity : public IRotatableEntity
{
public:
    virtual geometry::Vec3 getPivotCoordinates() const = 0;
    virtual void setPivotCoordinates(const geometry::Vec3& pivot) = 0;
    virtual geometry::Vec3 getHandleCoordinates() const = 0;
    virtual void setHandleCoordinates(const geometry::Vec3& handle) = 0;
    virtual int getDirection() const = 0;
    virtual void setDirection(int direction) = 0;
    virtual QPixmap getPreviewImage() const = 0;
    virtual void setPreviewImage(const QPixmap& image) = 0;
};
