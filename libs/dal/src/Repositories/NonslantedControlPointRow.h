#pragma once



namespace dal
{
// One point of a slanted board's outline before the slant, at its position in that outline.
struct NonslantedControlPointRow
{
    int id = 0;
    int slantingDataId = 0;
    int index = 0;
    int controlPointId = 0;
};
} // namespace dal
