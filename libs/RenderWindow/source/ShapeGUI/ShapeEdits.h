#pragma once

#include "ShapeGUI/LineProperties.h"
#include "ShapeGUI/PointProperties.h"

#include <QString>

class OgreContourEditor;

// What both shape panels read from and write to the contour editor. The panels show the outline
// with x and y swapped when the board's thickness runs along X; the swap is its own inverse.
namespace ShapeEdits {

// The names of the shown x and y axes: the board's sides they run towards.
void axisNames(const OgreContourEditor& editor, QString& x, QString& y);
Ogre::Vector2 shown(const OgreContourEditor& editor, const Ogre::Vector2& outline);
// The captured point as shown; the editor must hold one.
PointProperties capturedPoint(const OgreContourEditor& editor);
// The straight edge from point index to the next one, as shown.
LineProperties edge(const OgreContourEditor& editor, int index);
// With snap to grid on, moves the location to the closest grid point; true when it did.
bool snapToGrid(const OgreContourEditor& editor, PointProperties& point);
// Moves the captured point, if any, to the edited values.
void applyPoint(OgreContourEditor& editor, const PointProperties& point);
void applyLine(OgreContourEditor& editor, int index, const LineProperties& line);

} // namespace ShapeEdits
