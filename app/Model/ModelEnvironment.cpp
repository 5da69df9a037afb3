/*
 * Forwards static calls to the installed environment and answers with a fixed fallback while there
 * is none. The pointer is read anew on each call, so a replacement takes effect at once.
 */
#include "Model/ModelEnvironment.h"

#include "Model/eUnits.h"

#include <cmath>

IModelEnvironment* ModelEnvironment::s_environment = nullptr;

// Nested replacements have to be undone in reverse order, each passing back the pointer it got
// here.
IModelEnvironment* ModelEnvironment::install(IModelEnvironment* environment)
{
    IModelEnvironment* previous = s_environment;
    s_environment = environment;
    return previous;
}

int ModelEnvironment::currentUnits()
{
    return s_environment ? s_environment->currentUnits() : -1;
}

const IMaterial* ModelEnvironment::getTexture(int materialId)
{
    return s_environment ? s_environment->getTexture(materialId) : nullptr;
}

const EntityCollection<IMaterial>* ModelEnvironment::materials()
{
    return s_environment ? s_environment->materials() : nullptr;
}

void ModelEnvironment::startWorkTime(const QDateTime& timeSpent)
{
    if (s_environment)
        s_environment->startWorkTime(timeSpent);
}

std::optional<QDateTime> ModelEnvironment::workTime()
{
    return s_environment ? s_environment->workTime() : std::nullopt;
}

int ModelEnvironment::currentLevel()
{
    return s_environment ? s_environment->currentLevel() : -1;
}

double ModelEnvironment::unitRound(double value)
{
    return unitRound(value, currentUnits());
}

double ModelEnvironment::unitRound(double value, int units)
{
    // Any value other than eImperial, -1 included, takes the 0.001 grid. In imperial 0.3 becomes
    // 19.2 steps, rounds to 19 and gives 0.296875.
    const double steps = units == eUnits::eImperial ? 64.0 : 1000.0;
    return std::round(value * steps) / steps;
}
