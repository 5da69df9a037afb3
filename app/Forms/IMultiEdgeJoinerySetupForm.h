#pragma once

#include "Forms/ICancellableSetupForm.h"
#include "Forms/MultiEdgeSetupParameters.h"

#include <QString>

#include <memory>
#include <utility>

class CJoinery;

// What the dock asks of the joinery setup form of several edges.
class IMultiEdgeJoinerySetupForm : public ICancellableSetupForm
{
public:
    using Parameters = MultiEdgeSetupParameters;

    virtual void init(const Parameters& parameters) = 0;
    virtual Parameters getParameters() const = 0;
    // As the one-edge form, for the slot of that edge.
    virtual std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(int edgeIndex, QString& error) = 0;
};
