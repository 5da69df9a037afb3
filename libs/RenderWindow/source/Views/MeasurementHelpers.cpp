/*
 * Finds the points a measuring tape can snap to and supplies the overlay element it draws with.
 * Hover data comes from the dimension tool's detection and is turned into a point by projecting
 * onto the hovered edge; scene picking and the objects' own handles give points too. The functions
 * that return bool write their output point only on success, so a caller can try them one after
 * another. Nothing is kept here between calls except the overlay element, which the overlay
 * manager holds by name.
 */
#include "Views/MeasurementHelpers.h"

#include "DimensioningUtils.h"
#include "Object.h"
#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/OgreView.h"

#include <OgreMatrix3.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

namespace render::MeasurementHelpers {

namespace {

const char* const kElementName = "MeasurementTape_OverlayContainer";
const char* const kOverlayName = "MeasurementTape_Overlay";
const Ogre::ColourValue kTapeColour(1, 0, 0, 1);
// Object kinds are bits: 254 leaves out bit 0, and 252 leaves out bit 1 as well.
constexpr int kAssemblyModesMask = 252;
constexpr int kOtherModesMask = 254;

// A null transform leaves the point as it is.
Ogre::Vector3 mapped(const Ogre::Matrix4* transform, const Ogre::Vector3& point)
{
    return transform ? *transform * point : point;
}

} // namespace

OgreDimensionOverlayElement* measurementOverlay()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The name is the only key, and the cast relies on no other kind of element being registered
    // under it. Settings below are made once, so what a caller changes later on the element stays.
    if (overlays.hasOverlayElement(kElementName))
        return static_cast<OgreDimensionOverlayElement*>(overlays.getOverlayElement(kElementName));
    auto* element = static_cast<OgreDimensionOverlayElement*>(
            overlays.createOverlayElement(OgreDimensionOverlayElement::msTypeName, kElementName));
    element->setMetricsMode(Ogre::GMM_PIXELS);
    element->setLinesColour(kTapeColour);
    element->setTextColour(kTapeColour);
    element->setExtendBeyondDimLine(5);
    element->setTextOffset(0);
    element->setArrowSize(18);
    element->setLineWidth(3);
    element->setFontName("BlueHighway");
    element->setCharHeight(16);
    Ogre::Overlay* overlay = overlays.getByName(kOverlayName);
    // Looked up apart from the element, since the overlay may already exist. A new overlay starts
    // hidden, hence the show.
    if (!overlay) {
        overlay = overlays.create(kOverlayName);
        overlay->show();
    }
    overlay->add2D(element);
    return element;
}

bool getDimensioningHoveringData(OgreView* view, const Ogre::Ray& ray, OgreEngine::ObjectType ownerKind,
                                 DimensionHoveringData& hover, Ogre::Vector3& hit)
{
    hover.isValid = false;
    // Points are tried over the whole scene before edges, so a point wins wherever both could be
    // found.
    for (const bool pointMode : {true, false}) {
        const DimensioningUtils::DetectedItem detected = DimensioningUtils::detectObject(ray, ownerKind, pointMode);
        if (!detected.object)
            continue;
        DimensionItem item;
        unsigned picked = 0;
        // Detection fills a local, so that a failed try leaves nothing half written in the
        // caller's hover.
        DimensionHoveringData found;
        const InternalSelectionMode mode = pointMode ? ISM_DISTANCE : ISM_SIZE;
        if (!DimensioningUtils::detectSubObject(view, detected.object, mode, detected.isOwnerKind, item, picked,
                                                detected.point, found))
            continue;
        // Copies the valid flag along with the rest; the ends are then replaced by the item's
        // points in the render frame.
        hover = found;
        hover.first = toRenderFrame(item.points[0]);
        // Equal ends mark a point hover, and snapPointToDimension tells the two kinds apart by
        // that.
        hover.second = pointMode ? hover.first : toRenderFrame(item.points[1]);
        hit = detected.point;
        return true;
    }
    return false;
}

Ogre::Vector3 projectPointOnSegment(const Ogre::Vector3& point, const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    Ogre::Vector3 u = b - a;
    // With a equal to b, u stays zero and the result is a, with no division by zero.
    if (u.length() > 0)
        u.normalise();
    // For a = (0,0,0), b = (10,0,0) and the point (12,5,0) the result is (12,0,0), which lies
    // beyond b.
    return a + u * (point - a).dotProduct(u);
}

bool snapPointToDimension(const Ogre::Matrix4* transform, const DimensionHoveringData& hover,
                          const Ogre::Vector3& point, Ogre::Vector3& snapped)
{
    if (!hover.isValid)
        return false;
    snapped = hover.first != hover.second ? projectPointOnSegment(point, hover.first, hover.second) : hover.first;
    // Mapped last, because the hover's ends and the point given are both still unmapped during the
    // projection.
    snapped = mapped(transform, snapped);
    return true;
}

int intersectionMask(View::ViewMode mode)
{
    const bool assemblyMode =
            mode == View::VM_ASSEMBLY || mode == View::VM_ASSEMBLY_AUTOFIT || mode == View::VM_ASSEMBLY_AUTOADJUST;
    return assemblyMode ? kAssemblyModesMask : kOtherModesMask;
}

bool getIntersection(const OgreView* view, const Ogre::Ray& ray, const Ogre::Matrix4* transform, Ogre::Vector3& hit)
{
    OgreEngine* engine = OgreEngine::instance();
    // A local point keeps hit untouched when the ray meets nothing.
    Ogre::Vector3 point;
    if (!engine || !view || !engine->intersectSceneRay(ray, intersectionMask(view->viewMode()), &point, nullptr,
                                                       nullptr, nullptr))
        return false;
    hit = mapped(transform, point);
    return true;
}

bool getHighlightedPoint(const std::vector<Object*>& objects, const Ogre::Matrix4* transform, Ogre::Vector3& point)
{
    // The order of the objects counts first: a hovered resize point of an earlier object wins over
    // a corner point of a later one. An index of -1 means that no point is hovered.
    for (const Object* object : objects) {
        if (!object)
            continue;
        if (object->cornerPointsVisible() && object->hoveredCornerPoint() != -1) {
            point = mapped(transform, object->getCornerPointPosition(object->hoveredCornerPoint()));
            return true;
        }
        if (object->resizePointsVisible() && object->hoveredResizePoint() != -1) {
            point = mapped(transform, object->getResizePointPosition(object->hoveredResizePoint()));
            return true;
        }
    }
    return false;
}

float minimumDistance(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& p)
{
    const float l = a.squaredDistance(b);
    // Both ends coincide, and the division below would be by zero.
    if (l == 0)
        return p.distance(a);
    // Position of the foot along the segment, 0 at a and 1 at b. For a = (0,0), b = (10,0), p =
    // (13,4), t = 130 / 100 = 1.3, so the distance is taken to b and is 5, not the 4 to the line.
    const float t = (p - a).dotProduct(b - a) / l;
    if (t < 0)
        return p.distance(a);
    if (t > 1)
        return p.distance(b);
    return p.distance(a + t * (b - a));
}

void getDerivedPositionOrientation(const Object* object, bool ignoreOwnOrientation, Ogre::Vector3& position,
                                   Ogre::Quaternion& orientation)
{
    const Ogre::Vector3 p = object->getPosition();
    // The object's y and z change places on the way to the render frame.
    position = Ogre::Vector3(p.x, p.z, p.y);
    orientation = Ogre::Quaternion::IDENTITY;
    if (!ignoreOwnOrientation) {
        const Ogre::Vector3 angles = object->getOrientation();
        Ogre::Matrix3 rotation;
        // The first angle turns about Y, the second about X and the third about Z, all in radians.
        rotation.FromEulerAnglesYXZ(Ogre::Radian(angles.x), Ogre::Radian(angles.y), Ogre::Radian(angles.z));
        orientation = Ogre::Quaternion(rotation);
    }
    if (!object->getParent())
        return;
    Ogre::Vector3 parentPosition;
    Ogre::Quaternion parentOrientation;
    // Ancestors are asked with false, so the option leaves out only the angles of the object first
    // asked for.
    getDerivedPositionOrientation(object->getParent(), false, parentPosition, parentOrientation);
    orientation = parentOrientation * orientation;
    // The parent turns the child's offset before its own position is added. A parent at (10,0,0)
    // turned 90 degrees about Y puts a child offset of (1,0,0) at (10,0,-1).
    position = parentOrientation * position + parentPosition;
}

} // namespace render::MeasurementHelpers
