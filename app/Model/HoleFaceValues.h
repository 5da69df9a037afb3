#pragma once

#include "Vec3.h"

class CBoard;
class CEdge;
class IHole;

// A hole as seen on its face (point A, point B, width, height, depth) and the conversions to
// and from the hole's stored frame on the board. Round holes are placed by their centre, so
// the terms that subtract a size are 0 for them.
struct HoleFaceValues
{
    double a = 0.0;
    double b = 0.0;
    double width = 0.0;
    double height = 0.0;
    double depth = 0.0;

    static HoleFaceValues ofSurfaceHole(const CBoard& board, int surfaceNumber, const IHole& hole);
    static HoleFaceValues ofEdgeHole(const CBoard& board, const CEdge& edge, const IHole& hole);

    // In: position (A, B, 0) and size (H, W, D); out: the hole's coordinates and dimensions,
    // snapped to the face's borders.
    static void toSurfaceHole(const CBoard& board, int surfaceNumber, bool round, geometry::Vec3& position,
                              geometry::Vec3& size);
    static void toEdgeHole(const CBoard& board, const CEdge& edge, bool round, geometry::Vec3& position,
                           geometry::Vec3& size);

    geometry::Vec3 position() const { return {a, b, 0.0}; }
    geometry::Vec3 size() const { return {height, width, depth}; }
};
