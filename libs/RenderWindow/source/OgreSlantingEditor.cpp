/*
 * Takes a slant on a render board from the choice of a side to its acceptance or withdrawal. A
 * press on a control point captures a side, and slant() then changes the board first and checks
 * the result afterwards, because the checks measure the slanted board itself. A failed check
 * undoes the step and warns. When the checks pass, slantingChanged is emitted, and its receiver
 * can still turn the slant down by calling refuseSlant() while the signal is being delivered.
 */
#include "OgreSlantingEditor.h"

#include "Board.h"
#include "Engine/OgreEngine.h"
#include "MeshSphere.h"
#include "SlantingGUI/SlantingWidget.h"

#include <OgreEntity.h>

#include <algorithm>

namespace {

// A slanted board may poke this far past its container.
constexpr double kContainerTolerance = 0.001;

} // namespace

// Shared by all editors and never counted down, so outline meshes and control points of editors
// that exist side by side get different names.
int OgreSlantingEditor::msNextGeneratedNameExt = 0;

// The cast gives null for an object that is not a board, and update() then returns without
// drawing. For a board, the first drawing shows the stored slant with no side captured yet.
OgreSlantingEditor::OgreSlantingEditor(render::Object* object)
    : mObject(object)
    , mBoard(dynamic_cast<render::Board*>(object))
{
    update(true, nullptr);
}

QWidget* OgreSlantingEditor::getSlantingWidget() const
{
    return mSlantingWidget;
}

void OgreSlantingEditor::initSlantingWidget()
{
    if (!mBoard)
        return;
    if (!mSlantingWidget)
        mSlantingWidget = new SlantingWidget(this);
    // Later calls reuse the panel but load the board's stored values again. The panel is told
    // last, when the side and the three flags are already in place.
    const render::SlantParameters& stored = mBoard->slantParameters();
    mCapturedPoint = stored.side % 4;
    mArcSlanting = stored.arc;
    mTrimEdges = stored.trimEdges;
    mTrimOpposite = stored.trimOpposite;
    mSlantingWidget->onPointSelected();
}

void OgreSlantingEditor::updateSlantingWidget()
{
    if (mSlantingWidget && mCapturedPoint >= 0 && mCapturedPoint <= 3)
        mSlantingWidget->onPointSelected();
}

void OgreSlantingEditor::setSlantingChangedListener(std::function<void(const render::SlantingActionData&)> listener)
{
    // Dropping the old connection first keeps at most one listener; an empty function therefore
    // just disconnects. With the editor as context, a signal emitted on the editor's thread calls
    // the listener directly, inside the emit, which the mRefused flag depends on.
    disconnect(mListener);
    if (listener)
        mListener = connect(this, &OgreSlantingEditor::slantingChanged, this, listener);
}

bool OgreSlantingEditor::mousePress(const Ogre::Ray& ray, Ogre::Viewport* viewport)
{
    if (!mBoard)
        return false;
    // Handle sizes depend on the view, so they are brought up to date before the ray is tested
    // against them.
    updateScales(viewport);
    Ogre::Entity* hit = render::OgreEngine::instance()->intersectSceneRay(
        ray, render::OgreEngine::OT_SPHERE_HANDLE, nullptr, nullptr, nullptr, nullptr);
    // The views' object handles answer the same mask; only this editor's points count.
    const auto found = std::find_if(mSpheres.begin(), mSpheres.end(),
                                    [hit](const render::MeshSphere* s) { return hit && s->getEntity() == hit; });
    if (found == mSpheres.end())
        return false;
    // There is one control point per side, in side order, so the position in the list is the side
    // number.
    const int edge = static_cast<int>(found - mSpheres.begin());
    if (edge == mCapturedPoint)
        return false;
    float horizontal = 0.0f, vertical = 0.0f;
    if (mSlantingWidget)
        mSlantingWidget->getOffsetsFromAngles(horizontal, vertical);
    const render::SlantParameters& stored = mBoard->slantParameters();
    const bool slanted = stored.vertical != 0.0f || stored.horizontal != 0.0f;
    // The question comes last in the condition and appears just when a slant would be lost. With
    // side 1 slanted and offsets in the panel, pressing side 2 asks, while pressing side 1 does
    // not. Declining leaves the captured side as it was.
    if (slanted && edge % 4 != stored.side % 4 && (horizontal != 0.0f || vertical != 0.0f)
        && !render::OgreEngine::instance()->askWarningQuestion(
            tr("Warning").toStdString(),
            tr("Board was already slanted.\nSlanting other edge will reset the board and will apply slanting on "
               "the selected edge")
                .toStdString()))
        return false;
    mCapturedPoint = edge;
    if (mSlantingWidget) {
        mSlantingWidget->onResetClicked();
        mSlantingWidget->onPointSelected();
    }
    update(true, nullptr);
    return true;
}

bool OgreSlantingEditor::isBoardResetNeeded(int edge, float vertical, float horizontal, float) const
{
    const render::SlantParameters& stored = mBoard->slantParameters();
    if (stored.vertical == 0.0f && stored.horizontal == 0.0f)
        return false;
    if (edge % 4 == stored.side % 4)
        return false;
    return vertical != 0.0f || horizontal != 0.0f;
}

void OgreSlantingEditor::setMaterialVerificationProperties(const MaterialVerificationProperties& properties)
{
    mMaterial = properties;
}

Ogre::Vector3 OgreSlantingEditor::getBoardDimensions() const
{
    return mBoard->getDimensions();
}

const render::SlantingActionData& OgreSlantingEditor::getSlantingActionData() const
{
    return mBoard->getSlantingActionData();
}

bool OgreSlantingEditor::isBoardSlanted() const
{
    return mBoard->isSlanted(true);
}

bool OgreSlantingEditor::slant(int edge, bool arc, bool trimEdges, bool trimOpposite, float vertical,
                               float horizontal, float perpendicular)
{
    // A copy is needed here, since the record changes with the slant and a reference would show
    // the new step.
    const render::SlantingActionData before = mBoard->getSlantingActionData();
    mBoard->slant(edge, arc, trimEdges, trimOpposite, vertical, horizontal, perpendicular);
    const bool valid = verifyAndEmitSlantingChanged();
    // The geometry is already back; the record must describe the slant in force again.
    if (!valid)
        mBoard->slantingActionData() = before;
    return valid;
}

bool OgreSlantingEditor::verifyAndEmitSlantingChanged()
{
    // All three results are taken before the first rejection, because rejectSlant() changes the
    // board they measure. The order of the tests below then decides which single warning appears.
    const bool inside = isBoardInsideAssembly();
    const bool fits = isMaterialBoardValid();
    const Ogre::Vector3 size = mBoard->getDimensions();
    const bool positive = size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
    if (!inside) {
        rejectSlant(outsideMessage());
        return false;
    }
    if (!fits) {
        rejectSlant("Board does not fit into the material selected.");
        return false;
    }
    if (!positive) {
        rejectSlant("Cannot create boards with negative dimensions.");
        return false;
    }
    // Cleared before the emit so that an earlier refusal cannot count against this slant; read
    // afterwards to learn what the receiver decided.
    mRefused = false;
    emit slantingChanged(mBoard->getSlantingActionData());
    const bool refused = mRefused;
    mRefused = false;
    return !refused;
}

void OgreSlantingEditor::refuseSlant(const std::string& message)
{
    mRefused = true;
    rejectSlant(message);
}

void OgreSlantingEditor::rejectSlant(const std::string& message)
{
    // Undo needs the record of the refused step, so slant() puts the earlier record back after
    // this has run. The geometry is rebuilt before the warning is shown.
    mBoard->undo(mBoard->getSlantingActionData());
    mBoard->update(render::Object::Geometry);
    render::OgreEngine::instance()->showWarningMessage("Warning", message);
}

std::string OgreSlantingEditor::outsideMessage() const
{
    const render::Object* container = mObject->getParent();
    const char* kind = "assembly";
    switch (container ? container->getType() : render::OgreEngine::OT_ASSEMBLY) {
    case render::OgreEngine::OT_DOOR: kind = "door"; break;
    case render::OgreEngine::OT_DRAWER: kind = "drawer"; break;
    case render::OgreEngine::OT_HARDWARE: kind = "hardware"; break;
    default: break;
    }
    return std::string("Board goes outside the ") + kind + ".";
}

bool OgreSlantingEditor::isBoardInsideAssembly() const
{
    const render::SlantParameters& stored = mBoard->slantParameters();
    // An unslanted board passes without being measured, as does a board with no container.
    if (stored.vertical == 0.0f && stored.horizontal == 0.0f && stored.perpendicular == 0.0f)
        return true;
    const render::Object* container = mObject->getParent();
    if (!container)
        return true;
    // The slanted corners are in the scene frame of the container, whose size the interface
    // gives with height and depth exchanged.
    const Ogre::Vector3 size = container->getDimensions();
    const Ogre::Vector3 room(size.x, size.z, size.y);
    const Ogre::AxisAlignedBox box = mBoard->getBoundingBox(true);
    for (int axis = 0; axis < 3; ++axis) {
        const double low = box.getMinimum()[axis];
        const double high = box.getMaximum()[axis];
        // With a room of 600 on an axis, a corner at 600.0005 passes and one at 600.002 fails; the
        // lower side has the same margin around zero.
        if (low < -kContainerTolerance || high > static_cast<double>(room[axis]) + kContainerTolerance)
            return false;
    }
    return true;
}

bool OgreSlantingEditor::isMaterialBoardValid() const
{
    const std::array<float, 3>& m = mMaterial.sizes;
    if (m[0] == 0.0f && m[1] == 0.0f && m[2] == 0.0f)
        return true;
    const Ogre::Vector3 size = mBoard->getDimensions();
    const float a = size.x, c = size.z;
    const int orientation = mBoard->getBoardOrientation();
    float p = 0.0f, q = 0.0f;
    if (((orientation == 0 || orientation == 2) && mMaterial.grainSelector == 3)
        || (orientation == 1 && mMaterial.grainSelector == 1)) {
        p = a;
        q = c;
    } else if (orientation >= 0 && orientation <= 2) {
        p = c;
        q = a;
    }
    // Without a fixed direction the larger side is compared with the larger sheet size and the
    // smaller with the smaller. For p = 500, q = 900 and sheet sizes 1000 and 600 this passes,
    // while orderSelector 1 fails the same board because 900 exceeds 600.
    if (mMaterial.grainSelector == 0 || mMaterial.orderSelector == 0)
        return std::max(p, q) <= std::max(m[1], m[2]) && std::min(p, q) <= std::min(m[1], m[2]);
    if (mMaterial.orderSelector == 1)
        return p <= m[1] && q <= m[2];
    return p <= m[2] && q <= m[1];
}
