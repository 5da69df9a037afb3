#pragma once



namespace dal
{
// A slanted board's slant; the box corners are split as bottom (first), left (second), front (third).
struct SlantingDataRow
{
    int id = 0;
    double height = 0.0;
    double width = 0.0;
    double depth = 0.0;
    int indexSide = 0;
    double verticalOffset = 0.0;
    double horizontalOffset = 0.0;
    double bboxMinLeft = 0.0;
    double bboxMinFront = 0.0;
    double bboxMinBottom = 0.0;
    double bboxMaxLeft = 0.0;
    double bboxMaxFront = 0.0;
    double bboxMaxBottom = 0.0;
};
} // namespace dal
