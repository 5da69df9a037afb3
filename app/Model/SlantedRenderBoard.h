#pragma once

class CSlantingData;

namespace render {
class Board;
}

// Gives the render board the slant's pre-slant outline and slants it as the slant records.
void slantRenderBoard(const CSlantingData& slanting, render::Board& board);
