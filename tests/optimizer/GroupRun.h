#pragma once

#include "optimizer/OptimizationResults.h"

#include <utility>
#include <vector>

class IOptimizer;

// Hands material groups to the engine the way the layout widget does (lengths scaled to whole
// engine units, offcuts before stock, grain-locked boards unrotatable) and reads every
// solution back into results within onFinish.
class GroupRun
{
public:
    GroupRun(IOptimizer& engine, double bladeWidth, double trimWidth);

    OptimizationResults run(const std::vector<OptimizationGroup>& groups);

private:
    void runGroup(const OptimizationGroup& group);
    void readSolution();
    void readSheet(long sheet);
    long toEngine(double length) const;
    double fromEngine(long length) const;

    IOptimizer& m_engine;
    double m_blade;
    double m_trim;
    double m_scale = 10000.0;
    OptimizationGroup m_group;
    OptimizationResults m_results;
};
