#pragma once

// The bounds of the shape tool bar's fields, as the program's table of limits gives them to the
// tool bar's creator: this library lies below that table.
struct ShapeFieldLimits
{
    struct Range
    {
        double lowest;
        double highest;
    };

    // A point's coordinates, either way from the origin.
    Range position;
    // An edge's length.
    Range length;
    // The spacing of the editor view's grid.
    Range gridSpacing;
    // An edge's direction, in degrees.
    Range angle;
};
