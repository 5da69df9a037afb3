#pragma once



namespace dal
{
// surfacingId is reserved: the model always writes 0, so the column holds NULL.
struct SurfaceRow
{
    int id = 0;
    int boardId = 0;
    int surfacingId = 0;
};
} // namespace dal
