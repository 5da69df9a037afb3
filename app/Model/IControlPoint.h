/*
 * Declares a point that belongs to a board through an id and carries a location, two tangents and
 * two spline flags, each coordinate having its own accessor pair.
 */
#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

class IControlPoint : public CEntity, public IClonable<IControlPoint>
{
public:
    virtual int getBoardId() const = 0;
    virtual void setBoardId(int id) = 0;
    virtual double getLocationX() const = 0;
    virtual void setLocationX(double x) = 0;
    virtual double getLocationY() const = 0;
    virtual void setLocationY(double y) = 0;
    virtual double getTangent1X() const = 0;
    virtual void setTangent1X(double x) = 0;
    virtual double getTangent1Y() const = 0;
    virtual void setTangent1Y(double y) = 0;
    virtual double getTangent2X() const = 0;
    virtual void setTangent2X(double x) = 0;
    virtual double getTangent2Y() const = 0;
    virtual void setTangent2Y(double y) = 0;
    /* Separate from getIsSpline: the two flags are read and set independently, and this interface
       ties neither to the tangents. */
    virtual bool getIsPrevSpline() const = 0;
    virtual void setIsPrevSpline(bool spline) = 0;
    virtual bool getIsSpline() const = 0;
    virtual void setIsSpline(bool spline) = 0;
};
