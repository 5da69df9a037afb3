#pragma once

#include "Forms/ICancellableSetupForm.h"

#include "Model/AttributeIdentifier.h"

#include <memory>
#include <utility>

class CContouring;
class CEdging;
class PreviewLayout;

// What the dock asks of the contouring setup form, for one edge or for one hole.
class IContouringSetupForm : public ICancellableSetupForm
{
public:
    enum Kind
    {
        EdgeKind = 1,
        HoleKind = 2
    };

    struct HoleInfo
    {
        AttributeIdentifier hole;
        bool inEdge = false;
    };

    // Edge kind: length, thickness, depth at the edge, edge index, contouring and edging.
    // Hole kind: length 1, the hole's depth as thickness, its clearance as depth, hole info
    // and its contouring. The records stay owned by the model.
    struct Parameters
    {
        Kind kind = EdgeKind;
        double length = 0.0;
        double thickness = 0.0;
        double depth = 0.0;
        bool fractional = false;
        int edgeIndex = -1;
        HoleInfo holeInfo;
        PreviewLayout* previewLayout = nullptr;
        const CContouring* contouring = nullptr;
        const CEdging* edging = nullptr;
    };

    virtual void init(const Parameters& parameters) = 0;
    virtual Parameters getParameters() const = 0;
    // False when the values do not make a contouring; a null one for None and band edging.
    virtual std::pair<bool, std::unique_ptr<CContouring>> generateContouring() = 0;
    // False when the values do not make an edging; a null one when no material is chosen.
    virtual std::pair<bool, std::unique_ptr<CEdging>> generateEdging() = 0;
};
