#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

#include <string>

// A room wall of a project, between two points of the floor plan.
class IWall : public CEntity, public IClonable<IWall>
{
public:
    virtual int getProjectId() const = 0;
    virtual void setProjectId(int id) = 0;
    virtual double getStartPointX() const = 0;
    virtual void setStartPointX(double x) = 0;
    virtual double getStartPointY() const = 0;
    virtual void setStartPointY(double y) = 0;
    virtual double getEndPointX() const = 0;
    virtual void setEndPointX(double x) = 0;
    virtual double getEndPointY() const = 0;
    virtual void setEndPointY(double y) = 0;
    virtual std::string getWallName() const = 0;
    virtual void setWallName(const std::string& name) = 0;
    virtual std::string getWallNotes() const = 0;
    virtual void setWallNotes(const std::string& notes) = 0;
};
