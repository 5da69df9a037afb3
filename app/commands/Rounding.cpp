#include "commands/Rounding.h"

#include "Model/ModelEnvironment.h"

namespace Rounding {

double UnitRound(double value)
{
    return ModelEnvironment::unitRound(value);
}

void Vec3UnitRound(const geometry::Vec3& value, geometry::Vec3& rounded)
{
    rounded = {UnitRound(value.x), UnitRound(value.y), UnitRound(value.z)};
}

} // namespace Rounding
