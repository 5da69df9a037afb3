#pragma once

#include "Tools/HoleViewData.h"

#include "Vec3.h"

#include <set>
#include <string>

class AttributeIdentifier;
class CBoard;
class CContouring;
class CHole;
class FaceIdentifier;
class ItemIdentifier;

namespace render {
class Hole;
}

// Holes between the model and the render side. Holes are entered as face values (point A from
// the face's bottom edge, point B from its left edge, width or diameter, height, depth) and
// stored in the board's hole frame; these convert between the two, build the render holes the
// views draw and check hole positions. Nothing is kept between calls.
namespace HoleUtils {

// The record the views add or update a render hole from; with withEdgeQuadrant the quadrant of
// the hole's parent edge, when it has one.
HoleViewData getHoleData(const CHole& hole, bool withEdgeQuadrant);

// A new render hole (round or not) for the model hole, in the frame of its face; the caller
// owns it. edgeQuadrant is the parent edge's direction quadrant, -1 on a surface.
render::Hole* getViewHole(const CHole& hole, bool inEdge, int edgeQuadrant);

// Gives the render hole the wall profile of the contouring; nothing without a contouring, for
// contouring type 0 or when the render hole is not of the kind the round flag names.
void updateViewHoleContouring(render::Hole* hole, const CContouring* contouring, bool round);

// Twice the reach of the hole's profile into the face: the spacing a cloned hole keeps. 0 without
// a profile and for profiles that have no reach value (chamfer, V groove).
double getHoleContouringOffset(const CHole& hole);

// Face values to the hole frame. In: coordinates (A, B, 0) and dimensions (H, W, D), a round
// hole's diameter in both size slots; out: the stored coordinates and dimensions, snapped to
// the face's borders. faceIndex is the edge's position in the board's edge list, or the
// surface number. Nothing changes when the board or the edge is not found.
void convert2DHoleValuesTo3DParams(geometry::Vec3& coordinates, geometry::Vec3& dimensions,
                                   const ItemIdentifier& board, int faceIndex, bool inEdge, bool round);
void convert2DHoleValuesTo3DParams(geometry::Vec3& coordinates, geometry::Vec3& dimensions, const CBoard& board,
                                   int faceIndex, bool inEdge, bool round);

// The hole frame back to face values, without snapping. The board is the face's item; an edge
// hole is looked up on the edge with the face's last id. The flag is kept for callers, which
// all pass false. Nothing is written when the board or edge is not found.
void findHoleDialogParameters(const FaceIdentifier& face, const CHole& hole, double& a, double& b, double& w,
                              double& h, double& d, bool flag);
void convert3DHoleParamsTo2DValues(const FaceIdentifier& face, const CHole& hole, double& a, double& b, double& w,
                                   double& h, double& d, bool flag);
void findEdgeHoleDialogParameters(const CBoard& board, const CHole& hole, int edgeId, double& a, double& b,
                                  double& w, double& h, double& d, bool flag);
void findSurfaceHoleDialogParameters(const CBoard& board, const CHole& hole, int surfaceNumber, double& a, double& b,
                                     double& w, double& h, double& d, bool flag);

// Whether the hole may stand where it is, on the board shown in the views (its own render
// hole left out of the overlap test) or, when the board is not shown, on a scratch copy with
// the board's other holes. True for an identifier that names no hole. The reason is appended
// to the message when one is given.
bool verifyHole(const AttributeIdentifier& hole, std::string* message);
// Whether a copy of the hole beside it (along B, past its profile and 0.5 apart) would fit.
bool verifyClonedHole(const AttributeIdentifier& hole, std::string* message);
// Whether a hole not in the model yet may stand where it is. Its parent is the face it would
// stand on (set, but the face does not hold it); leftOut, a hole of the model or null, is the
// hole it replaces and stays out of the overlap test. Checked on the shown board, else on a
// scratch copy. True when the face is on no board.
bool verifyCandidateHole(const CHole& candidate, const CHole* leftOut, std::string* message);

// Every hole of the board against its outline with the edge profiles and against the holes
// checked before it, surface holes first, on a scratch copy of the board so that the shown scene
// is left alone. Stops at the first hole that fails and appends "(name) error: reason" to the
// message when one is given. Needs the 3D engine.
bool verifyHoles(const CBoard& board, std::string* message);

// The holes of the board that may not stand where they are, each checked as verifyHole checks
// it, in one pass: on the shown board, or on one scratch copy that holds every hole. Without
// the 3D engine (panels run on their own) nothing can be checked and none is named.
std::set<const CHole*> illegalHoles(const CBoard& board);

// Whether a render hole not on the board fits on its face: on the shown board, else on a
// scratch copy with every hole of the board. edgeIndex is -1 for a surface.
bool fitsOnBoard(const CBoard& board, render::Hole& viewHole, int edgeIndex, std::string* message);

} // namespace HoleUtils
