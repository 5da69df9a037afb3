#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

#include <QPixmap>

#include <string>

// A box-shaped container of parts placed in a project.
class IAssembly : public CEntity, public IClonable<IAssembly>
{
public:
    virtual int getProjectId() const = 0;
    virtual void setProjectId(int id) = 0;
    virtual std::string getAssemblyNotes() const = 0;
    virtual void setAssemblyNotes(const std::string& notes) = 0;
    virtual geometry::Vec3 getPivotCoordinates() const = 0;
    virtual void setPivotCoordinates(const geometry::Vec3& pivot) = 0;
    virtual geometry::Vec3 getHandleCoordinates() const = 0;
    virtual void setHandleCoordinates(const geometry::Vec3& handle) = 0;
    virtual int getDirection() const = 0;
    virtual void setDirection(int direction) = 0;
    virtual QPixmap getPreviewImage() const = 0;
    virtual void setPreviewImage(const QPixmap& image) = 0;
    virtual bool getExplodeMode() const = 0;
    virtual void setExplodeMode(bool exploded) = 0;
    virtual double getRotAngleZ() const = 0;
    virtual void setRotAngleZ(double angle) = 0;
    virtual double getRotAngleY() const = 0;
    virtual void setRotAngleY(double angle) = 0;
    virtual double getRotAngleX() const = 0;
    virtual void setRotAngleX(double angle) = 0;
};
