#pragma once

#include "Model/eDimensionNames.h"

class IEntity;

// What the content of a resized container may do along the resize dimension.
namespace ContentAdjustment {

// Boards, doors, drawers, hardware and assemblies. Edges, surfaces, holes, drawings and the
// other parts of items are never resized, shifted or measured with the content.
bool isItem(const IEntity& entity);
// False for hardware and for a board whose thickness lies along the dimension; a container
// stretches when one of its direct children does (an empty one does not); anything else does.
bool isEntityResizable(IEntity& entity, eDimensionNames dimension);

} // namespace ContentAdjustment
