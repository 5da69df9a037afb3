#pragma once

#include <QMetaType>

#include <array>

namespace render {

class Hole;
class Object;

// One dimension line as the dimensioning tool of a view holds it: the two measured ends on
// render objects, the direction the line is drawn in and its offset from the ends.
struct DimensionItem
{
    enum LineOrientation
    {
        LO_HORIZONTAL = 0,
        LO_VERTICAL = 1,
        LO_ALIGNED = 2
    };

    // What an end is taken from.
    enum EndKind
    {
        EK_VERTEX = 0,
        EK_NON_ROUND_HOLE = 1,
        EK_ROUND_HOLE = 2,
        EK_EDGE = 3
    };

    struct End
    {
        Object* object = nullptr;
        int kind = EK_VERTEX;
        // Set for the hole kinds; not owned.
        Hole* hole = nullptr;
        // The board edge of an edge end (or of a hole in an edge); -1 for none.
        int edgeIndex = -1;
        int vertexIndex = 0;
    };

    std::array<End, 2> ends;
    LineOrientation orientation = LO_HORIZONTAL;
    float offsetDistance = 0.0f;
};

} // namespace render

Q_DECLARE_METATYPE(render::DimensionItem)
