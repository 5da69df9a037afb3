#pragma once

#include "Model/AttributeIdentifier.h"
#include "Model/FaceIdentifier.h"

class CContouring;
class CHole;
namespace Widgets {
class HolePreview;
} // namespace Widgets

// What the dock asks of the holes setup form of one board face.
class IHolesSetupForm
{
public:
    struct Parameters
    {
        bool fractional = false;
        bool inEdge = false;
        int faceIndex = -1;
        FaceIdentifier face;
        Widgets::HolePreview* holePreview = nullptr;
        // The hole being edited, owned by the model; null for a new hole.
        CHole* hole = nullptr;
        // Names nothing (type -1) for a new hole.
        AttributeIdentifier holeIdentifier;
    };

    virtual ~IHolesSetupForm() = default;
    virtual void init(const Parameters& parameters) = 0;
    virtual Parameters getParameters() const = 0;
    // A contouring made for the hole being edited, handed over by the dock itself; the form
    // keeps a copy, which its save carries in its hole command.
    virtual void onHoleContouringCreated(const CContouring* contouring) = 0;
};
