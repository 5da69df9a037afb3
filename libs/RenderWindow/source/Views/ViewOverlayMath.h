#pragma once

#include "View.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <optional>
#include <string>
#include <vector>

namespace render {

// The numbers behind a view's overlay layer: grid scale, outline-editor grid sizes, the names a
// turned perspective camera shows at the edges and the width of the hint panel.
namespace ViewOverlayMath {

// A power of ten, at least 0.1, that keeps grid lines of the step at least 2 pixels apart and
// thins them while they would be more than 20 steps apart; pixelsPerStep is the step's width in
// pixels. None unless both are finite and above 0.
std::optional<float> gridScaleFactor(double pixelsPerStep, double step);

// The outline editor's grid for a spacing (below 0.01 counts as 0.01): lines at (i - half)
// spacing for i below count, each running from -halfLength to halfLength.
struct ContourGridSize
{
    float spacing = 0.0f;
    int span = 0;
    int count = 0;
    int half = 0;
    int halfLength = 0;
};
ContourGridSize contourGridSize(float spacing);

// Halves away from zero; 0 stays 0.
double roundAway(double value);

// The cube face the camera looks at, by its direction: one of the orthographic types, or none.
View::ViewType faceSeen(const Ogre::Vector3& direction);
// How many places the four edge names turn for a camera of that orientation facing the face;
// the name at edge i is then name (i + turn) mod 4.
int nameTurn(View::ViewType face, const Ogre::Quaternion& orientation);
View::NeighborNames turnedNames(const View::NeighborNames& names, int turn);

// The hint panel's width for its rows: the widest left text, and the widest right text beside
// it with the gaps; never below the width it had.
struct HintWidths
{
    int panelWidth = 0;
    float leftColumn = 0.0f;
};
HintWidths hintWidths(const std::vector<float>& left, const std::vector<float>& right, int previousWidth);

} // namespace ViewOverlayMath

} // namespace render
