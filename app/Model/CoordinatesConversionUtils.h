#pragma once

#include "Utils/BoundingBox.h"
#include "Utils/ClampAngleConverter.h"
#include "Utils/DefaultAngleConverter.h"

#include <functional>
#include <optional>

class IEntity;

// Positions and sizes of an item as they appear in the project's axes, whatever the turns of
// the item and its containers, and back. Results are rounded to six decimals.
namespace CCL {

// Degrees to radians: a ClampAngleConverter or a DefaultAngleConverter.
using AngleConverter = std::function<double(double)>;

// The stored coordinates and dimensions; all zero for a null entity.
BoundingBox getBoundingBox(const IEntity* entity);
// The box that the entity's two opposite corners span in project axes, its position measured
// from the minimum of its parent's box. The entity must not be null.
std::optional<BoundingBox> findViewSpaceBoundingBox(const IEntity* entity, const AngleConverter& converter);
// The inverse: the coordinates in the parent and the dimensions that give the region. The
// entity must not be null.
std::optional<BoundingBox> findLocalRegion(const IEntity* entity, const BoundingBox& region,
                                           const AngleConverter& converter);

} // namespace CCL
