#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

#include <QPixmap>

#include <string>

// A box-shaped group of boards placed and sized as one item in an assembly, door or drawer.
class IHardware : public CEntity, public IClonable<IHardware>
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
    virtual geometry::Vec3 getPivotCoordinates() const = 0;
    virtual void setPivotCoordinates(const geometry::Vec3& pivot) = 0;
    virtual geometry::Vec3 getHandleCoordinates() const = 0;
    virtual void setHandleCoordinates(const geometry::Vec3& handle) = 0;
    virtual int getDirection() const = 0;
    virtual void setDirection(int direction) = 0;
    virtual double getRotAngleZ() const = 0;
    virtual void setRotAngleZ(double angle) = 0;
    virtual double getRotAngleY() const = 0;
    virtual void setRotAngleY(double angle) = 0;
    virtual double getRotAngleX() const = 0;
    virtual void setRotAngleX(double angle) = 0;
    virtual QPixmap getPreviewImage() const = 0;
    virtual void setPreviewImage(const QPixmap& image) = 0;
};
