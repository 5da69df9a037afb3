#pragma once

#include "Forms/ICancellableSetupForm.h"
#include "Forms/MultiEdgeSlotData.h"

#include <memory>
#include <utility>
#include <vector>

class CContouring;
class CEdging;
class PreviewLayout;

// What the dock asks of the contouring setup form of several edges.
class IMultiEdgeContouringSetupForm : public ICancellableSetupForm
{
public:
    struct Parameters
    {
        double thickness = 0.0;
        bool fractional = false;
        std::vector<MultiEdgeSlotData> edgeSlots;
        PreviewLayout* previewLayout = nullptr;
    };

    virtual void init(const Parameters& parameters) = 0;
    virtual Parameters getParameters() const = 0;
    virtual std::pair<bool, std::unique_ptr<CContouring>> generateContouring(int edgeIndex) = 0;
    virtual std::pair<bool, std::unique_ptr<CEdging>> generateEdging(int edgeIndex) = 0;
};
