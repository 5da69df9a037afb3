#pragma once

#include "Model/IModelEnvironment.h"

// The process-wide model environment (not owned). Without one there is no model: units are
// -1 (rounded as metric) and no material is found.
class ModelEnvironment
{
public:
    // Returns the environment it replaces, for a stand-in that puts it back.
    static IModelEnvironment* install(IModelEnvironment* environment);
    static int currentUnits();
    static const IMaterial* getTexture(int materialId);
    static const EntityCollection<IMaterial>* materials();
    static void startWorkTime(const QDateTime& timeSpent);
    // None while no tracker runs.
    static std::optional<QDateTime> workTime();
    static int currentLevel();
    // Rounds to the current unit grid: 1/64 in imperial projects, else 0.001; halves away
    // from zero.
    static double unitRound(double value);
    static double unitRound(double value, int units);

private:
    static IModelEnvironment* s_environment;
};
