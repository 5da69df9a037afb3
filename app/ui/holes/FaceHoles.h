#pragma once

#include "View.h"

class AttributeIdentifier;
class CBoard;
class CHole;
class FaceIdentifier;
namespace Widgets {
class HolePreview;
} // namespace Widgets

// The holes a hole form draws beside the one it edits.
namespace FaceHoles {

// Every other hole of the face, and on a surface the through holes of the opposite surface
// where they come out on this one; the hole named leftOut is not drawn.
void addOtherHoles(Widgets::HolePreview& preview, const CBoard& board, const FaceIdentifier& face, int faceIndex,
                   bool inEdge, const AttributeIdentifier& leftOut);

// The hole's face values; a round hole's diameter as width and height.
void faceValues(const CBoard& board, const FaceIdentifier& face, int faceIndex, bool inEdge, const CHole& hole,
                double& a, double& b, double& w, double& h, double& d);

// The view that looks at the face and the views around it, named as the 3D views are: a
// surface by its number, an edge by the way it runs from its outline point to the next.
render::View::BoardView viewNames(const CBoard& board, int faceIndex, bool inEdge);

} // namespace FaceHoles
