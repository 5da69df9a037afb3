#pragma once



namespace dal
{
struct EdgingRow
{
    int id = 0;
    int materialId = 0;
    double shortensBy = 0.0;
};
} // namespace dal
