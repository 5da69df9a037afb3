#pragma once

#include "Model/IBoardRenderSide.h"

// The eight corners of a slanted board computed from explicit slant values, the same way
// the render board does: board space has x along the width, y along the thickness and z
// along the length; face list 0 and 1 are the two faces, corner i of each the outline
// rectangle's corner i. Single precision, as on the render side.
class SlantedCorners
{
public:
    struct Slant
    {
        int side = 0;
        bool arc = false;
        bool trimEdges = false;
        bool trimOpposite = false;
        float horizontal = 0.0f;
        float vertical = 0.0f;
    };

    // orientation: 0, 1 or 2 (thickness along model axis 0, 1, other); position in render
    // order (model axes 1, 2, 0).
    static IBoardRenderSide::FaceCorners generate(const Slant& slant, float length, float width,
                                                  float thickness, int orientation,
                                                  const geometry::Vec3& position);
};
