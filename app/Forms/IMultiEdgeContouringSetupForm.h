#pragma once

#include "Forms/ICancellableSetupForm.h"
#include "Forms/MultiEdgeSetupParameters.h"

#include <memory>
#include <utility>

class CContouring;
class CEdging;

// What the dock asks of the contouring setup form of several edges.
class IMultiEdgeContouringSetupForm : public ICancellableSetupForm
{
public:
    using Parameters = MultiEdgeSetupParameters;

    virtual void init(const Parameters& parameters) = 0;
    virtual Parameters getParameters() const = 0;
    virtual std::pair<bool, std::unique_ptr<CContouring>> generateContouring(int edgeIndex) = 0;
    virtual std::pair<bool, std::unique_ptr<CEdging>> generateEdging(int edgeIndex) = 0;
};
