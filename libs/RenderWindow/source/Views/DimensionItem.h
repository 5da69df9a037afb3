#pragma once

#include <OgrePolygon.h>
#include <OgreVector.h>

#include <QMetaType>

#include <array>

namespace render {

class Hole;
class Object;

// One dimension line as the dimensioning tool of a view holds it: the two measured ends on
// render objects, the direction the line is drawn in and its offset from the ends.
//
// Points are held in the item frame (model axes, z up); the mouse rays, the engine's hits and
// the hover record are in the render frame (y up). toRenderFrame / toItemFrame convert.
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
        // Within the end's outline; -1 for a round hole's centre.
        int vertexIndex = 0;
    };

    std::array<End, 2> ends;
    LineOrientation orientation = LO_HORIZONTAL;
    // The two measured points, item frame.
    std::array<Ogre::Vector3, 2> points{Ogre::Vector3::ZERO, Ogre::Vector3::ZERO};
    // Distance in space between the points; filled when the item is completed or inserted.
    float length = 0.0f;
    float offsetDistance = 0.0f;
    // Screen-space pick area of the line as last drawn; rebuilt by the overlay every frame.
    Ogre::Polygon labelPolygon;
    // Being placed or edited: drawn highlighted.
    bool selected = false;
};

// The exchange of the second and third components, which takes a point from the item frame to
// the render frame and back.
inline Ogre::Vector3 toRenderFrame(const Ogre::Vector3& itemPoint)
{
    return {itemPoint.x, itemPoint.z, itemPoint.y};
}

inline Ogre::Vector3 toItemFrame(const Ogre::Vector3& renderPoint)
{
    return toRenderFrame(renderPoint);
}

// The modes of the dimension tool, as its tool bar sets them.
enum InternalSelectionMode : int
{
    ISM_SELECT = 0,
    ISM_DELETE_LINE = 1,
    ISM_SIZE = 2,
    ISM_HORIZONTAL_SIZE = 3,
    ISM_VERTICAL_SIZE = 4,
    ISM_DISTANCE = 5,
    ISM_HV_DISTANCE = 6
};

} // namespace render

Q_DECLARE_METATYPE(render::DimensionItem)
