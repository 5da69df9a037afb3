#pragma once

#include "Forms/ICancellableSetupForm.h"

class OgreContourEditor;

// What the dock asks of the board shape setup form.
class IShapeSetupForm : public ICancellableSetupForm
{
public:
    static constexpr int kNone = -1;

    struct Parameters
    {
        bool fractional = false;
        OgreContourEditor* contourEditor = nullptr;
    };

    virtual void init(const Parameters& parameters) = 0;
    // The commands the form had the controller execute since init; kNone for none.
    virtual int getExecutedCommandCount() const = 0;
};
