#pragma once



namespace dal
{
struct EdgeRow
{
    int id = 0;
    int boardId = 0;
    int edgingId = 0;
    int contouringId = 0;
    int index = 0;
    int startPointId = 0;
    int endPointId = 0;
    int joineryId = 0;
};
} // namespace dal
