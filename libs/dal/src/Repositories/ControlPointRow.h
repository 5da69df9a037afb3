#pragma once



namespace dal
{
struct ControlPointRow
{
    int id = 0;
    int boardId = 0;
    double locationX = 0.0;
    double locationY = 0.0;
    double tangent1X = 0.0;
    double tangent1Y = 0.0;
    double tangent2X = 0.0;
    double tangent2Y = 0.0;
    bool isPrevSpline = false;
    bool isSpline = false;
};
} // namespace dal
