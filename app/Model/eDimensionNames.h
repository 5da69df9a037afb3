#pragma once

// An axis of the model, and the index of its component in a geometry::Vec3 of the model
// (coordinates and dimensions are stored height, width, depth).
enum eDimensionNames : int
{
    eHeight = 0,
    eWidth = 1,
    eDepth = 2,
    eNoDimension = 3
};
