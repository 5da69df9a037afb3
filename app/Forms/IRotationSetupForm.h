#pragma once

// What the dock asks of the rotation panel: the corner its turns start from (-1 none).
class IRotationSetupForm
{
public:
    virtual ~IRotationSetupForm() = default;
    virtual void setPivotCorner(int corner) = 0;
};
