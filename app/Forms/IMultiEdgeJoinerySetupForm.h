#pragma once

#include "Forms/ICancellableSetupForm.h"
#include "Forms/MultiEdgeSlotData.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class CJoinery;
class PreviewLayout;

// What the dock asks of the joinery setup form of several edges.
class IMultiEdgeJoinerySetupForm : public ICancellableSetupForm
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
    // As the one-edge form, for the slot of that edge.
    virtual std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(int edgeIndex, QString& error) = 0;
};
