#pragma once

#include "Engine/OgreEngine.h"
#include "View.h"
#include "Views/IMeasurementOverlay.h"

#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreRay.h>

#include <vector>

namespace render {

class Object;
class OgreDimensionOverlayElement;
class OgreView;

// What the tape measure uses to snap its ends and to draw itself. A transform, when given,
// maps every point written out.
namespace MeasurementHelpers {

// The tape's element in its own overlay, made on first use and kept for the process.
OgreDimensionOverlayElement* measurementOverlay();

// The dimension target under the ray as the dimension tool finds it, render frame: a point
// first, else an edge in any direction. hit is the engine's hit point. False, with the hover not
// valid and otherwise as it was, when neither is found.
bool getDimensioningHoveringData(OgreView* view, const Ogre::Ray& ray, OgreEngine::ObjectType ownerKind,
                                 DimensionHoveringData& hover, Ogre::Vector3& hit);

// Onto the hovered target: a point hover gives its point, an edge hover the projection onto
// the edge's line (not clamped to its ends). False when the hover is not valid.
bool snapPointToDimension(const Ogre::Matrix4* transform, const DimensionHoveringData& hover,
                          const Ogre::Vector3& point, Ogre::Vector3& snapped);

// Object kinds the tape can hit: no assemblies in the assembly modes, never the project.
int intersectionMask(View::ViewMode mode);
// The first scene hit of the ray with the view mode's mask.
bool getIntersection(const OgreView* view, const Ogre::Ray& ray, const Ogre::Matrix4* transform, Ogre::Vector3& hit);

// The first shown and highlighted corner point, else resize point, of the objects in order.
bool getHighlightedPoint(const std::vector<Object*>& objects, const Ogre::Matrix4* transform, Ogre::Vector3& point);

// Distance from p to the segment a–b.
float minimumDistance(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& p);

// World pose in the render frame built from the positions and angles of the object and its
// ancestors; the object's own angles left out when asked.
void getDerivedPositionOrientation(const Object* object, bool ignoreOwnOrientation, Ogre::Vector3& position,
                                   Ogre::Quaternion& orientation);

// The foot of the perpendicular from the point on the line through a and b.
Ogre::Vector3 projectPointOnSegment(const Ogre::Vector3& point, const Ogre::Vector3& a, const Ogre::Vector3& b);

} // namespace MeasurementHelpers

} // namespace render
