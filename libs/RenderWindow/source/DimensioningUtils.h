#pragma once

#include <OgreVector.h>

#include <vector>

namespace render {

class Board;

// Points of the model that dimension lines can be hung on, in the item frame (model axes).
namespace DimensioningUtils {

// Whether the points of an edge profile of that type and subtype (the joinery kind of type
// 11) can be given.
bool isSupportedJoineryType(int type, int subtype);

// The joinery outline of one edge of the board: the selected points of its profile at the
// start and at the end of the profiled stretch. mirrored gives them in the board's own mesh
// frame (where its corner points stand). The list is emptied first; it stays empty for an
// unknown edge, an empty profile or a profile that ends before it starts.
void ConvertJoineryContourToGlobalCoordinates(Board* board, int edge, std::vector<Ogre::Vector3>& points,
                                              bool mirrored);

} // namespace DimensioningUtils

} // namespace render
