#pragma once

#include <vector>

class CBoard;
class IEntity;

// Collects every visited entity that is a board with a hidden render object; always asks to
// go on.
class CollectHiddenBoardsDelegate
{
public:
    explicit CollectHiddenBoardsDelegate(std::vector<const CBoard*>& boards) : m_boards(boards) {}

    bool operator()(IEntity& entity) const;

private:
    std::vector<const CBoard*>& m_boards;
};
