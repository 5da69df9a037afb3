#pragma once

#include "Library/KindDataProvider.h"

#include "Model/IBoard.h"

struct StandardBoardKind
{
    static const char* helpUrl() { return "standardboards.html"; }
    static std::string notes(const IBoard& item) { return item.getBoardNotes(); }
};

// The library's board objects.
class StandardBoardDataProvider : public KindDataProvider<IBoard, StandardBoardKind>
{
};
