#include "Hole.h"

namespace render {

std::int64_t Hole::msNextGeneratedId = 0;

Hole::Hole()
    : mId(static_cast<std::int32_t>(msNextGeneratedId++))
{
}

bool Hole::getSide()
{
    return false;
}

} // namespace render
