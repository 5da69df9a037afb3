/*
 * Translates between the contour editor's outline coordinates and the values shown in the panels.
 * Reading passes every position through shown(), and writing passes it through the same function
 * again, which undoes the swap. The results are plain copies, so editing them changes nothing in
 * the outline until applyPoint or applyLine is called.
 */
#include "ShapeGUI/ShapeEdits.h"

#include "Board.h"
#include "OgreContourEditor.h"

#include <QCoreApplication>

namespace ShapeEdits {

void axisNames(const OgreContourEditor& editor, QString& x, QString& y)
{
    // The names belong to the axes after the swap done by shown(), so the two must be changed
    // together.
    switch (editor.getBoard()->getBoardOrientation()) {
    case render::Board::ThicknessAlongZ:
        x = QCoreApplication::translate("ShapeEdits", "Left");
        y = QCoreApplication::translate("ShapeEdits", "Front");
        break;
    case render::Board::ThicknessAlongX:
        x = QCoreApplication::translate("ShapeEdits", "Front");
        y = QCoreApplication::translate("ShapeEdits", "Bottom");
        break;
    case render::Board::ThicknessAlongY:
        x = QCoreApplication::translate("ShapeEdits", "Left");
        y = QCoreApplication::translate("ShapeEdits", "Bottom");
        break;
    }
}

Ogre::Vector2 shown(const OgreContourEditor& editor, const Ogre::Vector2& outline)
{
    // With thickness along X, (2, 5) becomes (5, 2), and a second call gives (2, 5) back.
    const bool swapped = editor.getBoard()->getBoardOrientation() == render::Board::ThicknessAlongX;
    return swapped ? Ogre::Vector2(outline.y, outline.x) : outline;
}

PointProperties capturedPoint(const OgreContourEditor& editor)
{
    const render::ContourPoint* point = editor.getCapturedControl();
    PointProperties shownPoint;
    shownPoint.location = shown(editor, point->location);
    shownPoint.tangent1 = shown(editor, point->tangent1);
    shownPoint.tangent2 = shown(editor, point->tangent2);
    shownPoint.hasTangent1 = point->arrivesCurved();
    shownPoint.hasTangent2 = point->leavesCurved();
    return shownPoint;
}

LineProperties edge(const OgreContourEditor& editor, int index)
{
    const auto& points = editor.getBoard()->outline().controlPoints;
    const std::size_t i = static_cast<std::size_t>(index);
    // The modulo closes the outline: with 4 points, edge 3 runs from point 3 to point 0. The index
    // must name an existing control point, as it is not checked here.
    return LineProperties(shown(editor, points[i]->location), shown(editor, points[(i + 1) % points.size()]->location));
}

bool snapToGrid(const OgreContourEditor& editor, PointProperties& point)
{
    if (!editor.getSnapToGridSelected())
        return false;
    point.location = editor.getClosestGridPoint(point.location);
    return true;
}

void applyPoint(OgreContourEditor& editor, const PointProperties& point)
{
    render::ContourPoint* captured = editor.getCapturedControl();
    if (!captured)
        return;
    // Location and handles are all positions, so each needs the swap back to outline coordinates.
    captured->location = shown(editor, point.location);
    captured->tangent1 = shown(editor, point.tangent1);
    captured->tangent2 = shown(editor, point.tangent2);
    // Called last, once the captured point holds all its new values.
    editor.modifyCapturedPoint(true);
}

void applyLine(OgreContourEditor& editor, int index, const LineProperties& line)
{
    editor.modifyLine(index, shown(editor, line.first), shown(editor, line.second));
}

} // namespace ShapeEdits
