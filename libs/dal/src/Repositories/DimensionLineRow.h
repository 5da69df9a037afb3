#pragma once

#include <vector>

namespace dal
{
// Each end is an item identifier as the line holds it, with its face and attribute parts;
// at most five numbers per end are stored.
struct DimensionLineRow
{
    int id = 0;
    int dimensionDrawingId = 0;
    std::vector<int> startCommon;
    int startChangeSource = 0;
    int startIdentifierType = 0;
    int startFaceType = 0;
    int startFaceNumbers = 0;
    int startAttributeType = 0;
    int startAttributeNumbers = 0;
    std::vector<int> endCommon;
    int endChangeSource = 0;
    int endIdentifierType = 0;
    int endFaceType = 0;
    int endFaceNumbers = 0;
    int endAttributeType = 0;
    int endAttributeNumbers = 0;
    int startVertexId = 0;
    int endVertexId = 0;
    double carryOver = 0.0;
    int preferredOrientation = 0;
};
} // namespace dal
