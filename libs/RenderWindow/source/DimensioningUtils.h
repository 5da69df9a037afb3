#pragma once

#include "Engine/OgreEngine.h"
#include "Views/DimensionItem.h"
#include "Views/IMeasurementOverlay.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <utility>
#include <vector>

namespace render {

class Board;
class Object;
class OgreView;

// Points of the model that dimension lines can be hung on, in the item frame (model axes).
// The vertex numbers given here are stored with every dimension line: they must not change.
namespace DimensioningUtils {

using EdgeList = std::vector<std::pair<int, int>>;

// One hit of a detection; the point is in the render frame.
struct DetectedItem
{
    Object* object = nullptr;
    Ogre::Vector3 point = Ogre::Vector3::ZERO;
    // The object is of the drawing owner's kind.
    bool isOwnerKind = false;
};

// The render objects under the ray, in order of preference: the owner's children first, then
// objects of the owner's kind. maximum counts per pass.
std::vector<DetectedItem> detectObjects(const Ogre::Ray& ray, OgreEngine::ObjectType ownerKind, bool pointMode,
                                        int maximum);
// The first of detectObjects, or an empty item.
DetectedItem detectObject(const Ogre::Ray& ray, OgreEngine::ObjectType ownerKind, bool pointMode);

// The point or edge of the object under the render-frame point, written into the item's
// end(s) from pickedCount on; the hover tells what was found.
bool detectSubObject(OgreView* view, Object* object, InternalSelectionMode mode, bool isOwnerKind, DimensionItem& item,
                     unsigned& pickedCount, const Ogre::Vector3& point, DimensionHoveringData& hover);

// The point is in the object's frame.
bool getPoint(OgreView* view, Object* object, const Ogre::Vector3& point, DimensionItem& item, int end);
bool getEdge(OgreView* view, Object* object, const Ogre::Vector3& point, DimensionItem& item);
bool getHoleEdge(OgreView* view, Object* object, const Ogre::Vector3& point, DimensionItem& item);

bool checkDirection(OgreView* view, InternalSelectionMode mode, const DimensionItem& item);
// False for an edge seen end-on.
bool isVisible(OgreView* view, const Ogre::Vector3& a, const Ogre::Vector3& b);
// Whether the view looks at the board's face, where its surface holes are seen.
bool searchSurfaceHoles(OgreView* view, Board* board);

// The nearest vertex within the point tolerance (the later of equals), else -1.
int findVertex3(OgreView* view, const Ogre::Vector3& point, const std::vector<Ogre::Vector3>& vertices);
// The nearest edge within the edge tolerance (the later of equals), else (-1, -1).
std::pair<int, int> findEdge(OgreView* view, const Ogre::Vector3& point, const std::vector<Ogre::Vector3>& vertices,
                             const EdgeList& edges);
float getNearPointTolerance(OgreView* view);

// The object's outline: a board's faces, else the box of its dimensions.
void ConvertContourToGlobalCoordinates(Object* object, std::vector<Ogre::Vector3>& vertices, EdgeList* edges = nullptr);
Ogre::Vector3 getVertexCoodinate3DFrom2DBoard(Board* board, int index);
Ogre::Vector3 getVertexCoodinate3DFrom2DObject(Object* object, int index);

// edgeIndex -1 names a surface hole.
void ConvertNonRoundedHoleContourToGlobalCoordinates(Board* board, int edgeIndex, int holeId,
                                                     std::vector<Ogre::Vector3>& vertices, EdgeList* edges = nullptr);
// A surface hole's second centre is the other end of its axis.
void ConvertRoundedHoleCenterToGlobalCoordinates(Board* board, int edgeIndex, int holeId, Ogre::Vector3& centre,
                                                 Ogre::Vector3* secondCentre = nullptr);

// Whether the points of an edge profile of that type and subtype (the joinery kind of type
// 11) can be given.
bool isSupportedJoineryType(int type, int subtype);

// The joinery outline of one edge of the board: the selected points of its profile at the
// start and at the end of the profiled stretch. mirrored gives them in the board's own mesh
// frame (where its corner points stand). The list is emptied first; it stays empty for an
// unknown edge, an empty profile or a profile that ends before it starts.
void ConvertJoineryContourToGlobalCoordinates(Board* board, int edge, std::vector<Ogre::Vector3>& points,
                                              bool mirrored);

} // namespace DimensioningUtils

} // namespace render
