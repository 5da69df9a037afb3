#pragma once

#include <set>

class IEntity;

// Hides the render object of every visited board that is not hidden yet and remembers it, or
// shows again only the boards it remembers, so that boards hidden before a transform stay
// hidden after it. Other entities are passed over; no stored value changes.
class HideChildrenBoardsDelegate
{
public:
    HideChildrenBoardsDelegate(bool hidden, std::set<const IEntity*>& hiddenBoards);

    bool operator()(IEntity& entity) const;

private:
    bool m_hidden;
    std::set<const IEntity*>& m_hiddenBoards;
};
