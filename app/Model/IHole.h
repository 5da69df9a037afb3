#pragma once

#include "Model/CEntity.h"
#include "Model/HoleType.h"
#include "Model/IClonable.h"
#include "Model/eUnits.h"

#include <string>

class IHole : public CEntity, public IClonable<IHole>
{
public:
    virtual int getHoleType() const = 0;
    virtual void setHoleType(int type) = 0;
    bool getHoleRounded() const { return getHoleType() == eRoundHole; }
    virtual int getEdgeId() const = 0;
    virtual void setEdgeId(int id) = 0;
    virtual std::string getHoleName() const = 0;
    virtual void setHoleName(const std::string& name) = 0;
    virtual double getDiameter() const = 0;
    virtual void setDiameter(double diameter) = 0;
    virtual int getContouringId() const = 0;
    virtual void setContouringId(int id) = 0;
    virtual int getEdgingId() const = 0;
    virtual void setEdgingId(int id) = 0;
    virtual int getSurfaceId() const = 0;
    virtual void setSurfaceId(int id) = 0;
    virtual int getUnits() const = 0;
    virtual void setUnits(int units) = 0;
    virtual double getDepthVal() const = 0;
    virtual void setDepthVal(double depth) = 0;
    virtual double getAngle() const = 0;
    virtual void setAngle(double angle) = 0;
    virtual int getOrientation() const = 0;
    virtual void setOrientation(int orientation) = 0;
    virtual int getSurfaces() const = 0;
    virtual void setSurfaces(int side) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& notes) = 0;
};
