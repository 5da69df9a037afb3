#pragma once

// Rotation angles about the three axes, in degrees.
class IRotatableEntity
{
public:
    virtual ~IRotatableEntity() = default;
    virtual double getRotAngleZ() const = 0;
    virtual void setRotAngleZ(double angle) = 0;
    virtual double getRotAngleY() const = 0;
    virtual void setRotAngleY(double angle) = 0;
    virtual double getRotAngleX() const = 0;
    virtual void setRotAngleX(double angle) = 0;
};
