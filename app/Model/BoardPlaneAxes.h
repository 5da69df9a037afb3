#pragma once

#include "Vec3.h"

// The container axes along which a board's outline x and y run, chosen by its thickness axis:
// 0 -> (1, 2), 1 -> (0, 2), 2 -> (1, 0); any other value has no plane axes.
struct BoardPlaneAxes
{
    int x = -1;
    int y = -1;

    static BoardPlaneAxes of(int thicknessAxis)
    {
        switch (thicknessAxis) {
        case 0: return {1, 2};
        case 1: return {0, 2};
        case 2: return {1, 0};
        default: return {};
        }
    }

    bool valid() const { return x >= 0 && y >= 0; }

    static double& at(geometry::Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
    static double at(const geometry::Vec3& v, int axis)
    {
        return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    }
};
