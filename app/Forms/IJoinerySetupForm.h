#pragma once

#include "Forms/ICancellableSetupForm.h"

#include <QString>

#include <memory>
#include <utility>

class CJoinery;
class PreviewLayout;

// What the dock asks of the joinery setup form of one edge.
class IJoinerySetupForm : public ICancellableSetupForm
{
public:
    struct Parameters
    {
        double edgeLength = 0.0;
        double thickness = 0.0;
        double depth = 0.0;
        bool fractional = false;
        int edgeIndex = -1;
        PreviewLayout* previewLayout = nullptr;
        // The edge's own joinery, still owned by the edge; null when it has none.
        const CJoinery* joinery = nullptr;
    };

    virtual void init(const Parameters& parameters) = 0;
    // False with the reason in error when the values do not make a joinery; a null joinery
    // for the type None.
    virtual std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(QString& error) = 0;
};
