#pragma once

#include <OgreVector.h>

#include <vector>

class AttributeIdentifier;
class CBoard;
class ItemIdentifier;

namespace render {
class Board;
class Hole;
} // namespace render

// What the hole tools need of the boards shown in the views: the registered render board and
// hole, the face outline as drawn, and how far neighbouring edge profiles reach into a corner.
// The main view form provides it over its registry (HoleViewSide::install).
class IHoleViewSide
{
public:
    virtual ~IHoleViewSide() = default;

    // Null when the board (hole) has no registered render object.
    virtual render::Board* shownBoard(const ItemIdentifier& board) const = 0;
    virtual render::Hole* shownHole(const AttributeIdentifier& hole) const = 0;
    // The board's outline points in its face frame.
    virtual std::vector<Ogre::Vector2> faceOutline(const CBoard& board) const = 0;
    // (extrusion width, 0) of the edge before (after) edge i when its profile reaches the corner.
    virtual Ogre::Vector2 prevEdgeOffset(const CBoard& board, int edge) const = 0;
    virtual Ogre::Vector2 nextEdgeOffset(const CBoard& board, int edge) const = 0;
};
