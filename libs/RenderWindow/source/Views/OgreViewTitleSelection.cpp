// The view overlay layer's selection dimensions: where each selected object stands and how
// large it is, and the angle while an object turns, drawn with pooled panels.
#include "Views/OgreViewTitle.h"

#include "Board.h"
#include "Object.h"
#include "Views/IViewSelection.h"
#include "Views/OgreView.h"
#include "Views/SelectionDimensionLayout.h"
#include "Views/SelectionLineBatch.h"
#include "Views/ViewServices.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <QString>

#include <algorithm>
#include <cmath>

namespace render {

// Draws the position and size lines of the selected objects and the angle of a running rotation,
// using panels shared by all layers and found again by name. initDimLines is the way in: it hides
// what was shown before, resets the counters, draws, and commits the batch. The line and arrow
// panels only hold place and size and are transparent; what is seen of them are the shapes
// collected in mLineBatch between clearTriangles and commit. Labels are real text panels, and a
// later one gives way to those already placed.
unsigned OgreViewTitle::msLinePanelsCount = 0;
unsigned OgreViewTitle::msArrowPanelsCount = 0;
std::vector<Ogre::OverlayElement*> OgreViewTitle::msShownPanels;

namespace {

// These two names have to match the ones under which ensureDimensionMaterials creates the
// materials.
const char* const kLineMaterial = "DimensionLineMaterial";
const char* const kArrowMaterial = "ArrowheadMaterial";
// The second arrowhead of a line is numbered this far past the first.
constexpr unsigned kSecondArrowOffset = 153;
constexpr float kArrowLength = 12.0f;
constexpr float kArrowWidth = 8.0f;
// One arrowhead's length. Between 12 and 24 pixels the two heads of a line overlap.
constexpr float kShortestLine = 12.0f;
constexpr int kSelectionCharHeight = 16;
constexpr int kAngleCharHeight = 24;
const Ogre::ColourValue kAngleColour(0.3f, 0.3f, 0.3f, 1.0f);

std::string lineName(unsigned n)
{
    return "Line2d_" + std::to_string(n);
}

std::string arrowName(unsigned n)
{
    return "ArrowHead_" + std::to_string(n);
}

std::string secondArrowName(unsigned n)
{
    return "ArrowHeadL_" + std::to_string(n + kSecondArrowOffset);
}

std::string labelName(unsigned n)
{
    return "LineLabelPanel_" + std::to_string(n);
}

// With create set the name must be new, since the overlay manager throws on a duplicate. Without
// it an existing panel is reused, and a missing one is made all the same.
Ogre::PanelOverlayElement* panel(const std::string& name, Ogre::Overlay* overlay, const char* material, bool create)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!create && overlays.hasOverlayElement(name))
        return static_cast<Ogre::PanelOverlayElement*>(overlays.getOverlayElement(name));
    auto* made = static_cast<Ogre::PanelOverlayElement*>(overlays.createOverlayElement("Panel", name));
    made->setMetricsMode(Ogre::GMM_PIXELS);
    made->setPosition(0, 0);
    made->setDimensions(2, 2);
    made->setMaterialName(material);
    // The line batch draws it.
    made->setTransparent(true);
    overlay->add2D(made);
    return made;
}

// Every setter below rebuilds the element's geometry, even with the value it has: a frame that
// draws what the last one drew sets nothing.
void placeAt(Ogre::OverlayElement* element, float left, float top)
{
    if (element->getLeft() != left || element->getTop() != top)
        element->setPosition(left, top);
}

void sizeTo(Ogre::OverlayElement* element, float width, float height)
{
    if (element->getWidth() != width || element->getHeight() != height)
        element->setDimensions(width, height);
}

void mapUV(Ogre::PanelOverlayElement* panel, float u1, float v1, float u2, float v2)
{
    Ogre::Real a = 0, b = 0, c = 0, d = 0;
    panel->getUV(a, b, c, d);
    if (a != u1 || b != v1 || c != u2 || d != v2)
        panel->setUV(u1, v1, u2, v2);
}

void useMaterial(Ogre::OverlayElement* element, const char* material)
{
    if (element->getMaterialName() != material)
        element->setMaterialName(material);
}

enum class Pointing { Up, Down, Left, Right };

// The half of the arrowhead diamond that the panel shows, as one triangle.
void batchArrow(SelectionLineBatch& batch, const Ogre::OverlayElement& panel, Pointing pointing)
{
    // Overlay y grows downwards, so t is the upper edge and b the lower. In each case below the
    // tip is the first corner.
    const float l = panel.getLeft(), t = panel.getTop();
    const float r = l + panel.getWidth(), b = t + panel.getHeight();
    const float cx = (l + r) / 2, cy = (t + b) / 2;
    switch (pointing) {
    case Pointing::Up:
        batch.addTriangle({cx, t}, {r, b}, {l, b});
        break;
    case Pointing::Down:
        batch.addTriangle({cx, b}, {l, t}, {r, t});
        break;
    case Pointing::Left:
        batch.addTriangle({l, cy}, {r, t}, {r, b});
        break;
    case Pointing::Right:
        batch.addTriangle({r, cy}, {l, b}, {l, t});
        break;
    }
}

// Model axes (width, depth, height) to scene axes (x, y up, z depth).
Ogre::Vector3 sceneAxes(const Ogre::Vector3& v)
{
    // Swaps y and z: (600, 300, 18) becomes (600, 18, 300).
    return {v.x, v.z, v.y};
}

bool overlaps(const Ogre::OverlayElement* a, const Ogre::OverlayElement* b)
{
    // The comparisons are strict, so panels that only touch do not overlap: one from 0 to 50 and
    // one starting at 50 can both stay.
    return a->getLeft() < b->getLeft() + b->getWidth() && b->getLeft() < a->getLeft() + a->getWidth() &&
           a->getTop() < b->getTop() + b->getHeight() && b->getTop() < a->getTop() + a->getHeight();
}

SelectionDimensionLayout::Placement placementOf(const Object& object, bool absolute)
{
    SelectionDimensionLayout::Placement placement;
    placement.nearCorner = sceneAxes(object.getPosition());
    const auto* board = object.getType() == OgreEngine::OT_BOARD ? dynamic_cast<const Board*>(&object) : nullptr;
    // A slanted board takes its far corner from the world box of its scene node, which encloses
    // the board as it stands. Other objects, and a board without a node, use position plus
    // dimensions.
    if (board && board->isSlanted(true) && object.getSceneNode())
        placement.farCorner = object.getSceneNode()->_getWorldAABB().getMaximum();
    else
        placement.farCorner = placement.nearCorner + sceneAxes(object.getDimensions());
    // A shift and not a position: a near corner at 100 with an absolute coordinate of 350 gives
    // 250.
    if (absolute)
        placement.absoluteShift = sceneAxes(object.getAbsoluteCoordPosition()) - placement.nearCorner;
    // Compares the squared length, so an orientation vector up to 0.001 long counts as not turned.
    placement.rotated = object.getOrientation().squaredLength() > 1e-6f;
    return placement;
}

} // namespace

void OgreViewTitle::initDimLines()
{
    hideShownPanels();
    // Numbering starts at 0 again, so an unchanged selection meets the same panels with the same
    // values and the comparing setters have nothing to do.
    mLinesUsed = mArrowsUsed = mLabelsUsed = 0;
    startDimensionFrame();
    mLineBatch->clearTriangles();
    // SetHVLine, SetLineLabel and drawSelectionDimensions use the viewport without a test of their
    // own and rely on this return.
    if (!mView->getViewport())
        return;
    drawRotationAndSelection();
    // Has to follow the last line drawn. The batch holds pixel coordinates, so it is given the
    // size of the viewport they belong to.
    mLineBatch->commit(float(mView->getViewport()->getActualWidth()), float(mView->getViewport()->getActualHeight()));
}

// The list is what hideShownPanels goes by: a panel shown without being entered here would stay on
// screen in the next frame.
void OgreViewTitle::showPanel(Ogre::OverlayElement* panel)
{
    panel->show();
    msShownPanels.push_back(panel);
}

void OgreViewTitle::hideShownPanels()
{
    for (Ogre::OverlayElement* panel : msShownPanels)
        panel->hide();
    msShownPanels.clear();
}

void OgreViewTitle::drawRotationAndSelection()
{
    if (mView->isRotateInProgress())
        drawRotationAngle();
    if (!drawsSelectionDimensions())
        return;
    IViewSelection* selection = ViewServices::selection();
    if (!selection)
        return;
    // One list for all the objects, so a label also gives way to the labels of the objects before
    // its own.
    std::vector<Ogre::OverlayElement*> placed;
    for (const Object* object : selection->selectedObjects()) {
        if (!object->isHidden() && !object->isParentHidden())
            drawSelectionDimensions(*object, placed);
    }
}

void OgreViewTitle::drawRotationAngle()
{
    Label label;
    LabelItem item;
    item.text = (QString::number(mView->rotationAngle()) + " degrees").toStdString();
    item.colour = kAngleColour;
    label[0].push_back(item);
    label.update(kAngleCharHeight, kFontName);
    // A list of its own: the angle gives way to no other label, and the selection's labels do not
    // give way to it.
    std::vector<Ogre::OverlayElement*> own;
    // A box without size centres the label on x = 70, near the bottom of the view, as y counts
    // upwards here.
    SetLineLabel(Ogre::AxisAlignedBox(Ogre::Vector3(70, 20, 0), Ogre::Vector3(70, 20, 0)), label, own);
}

bool OgreViewTitle::drawsSelectionDimensions() const
{
    const int type = mView->viewType();
    const int mode = mView->viewMode();
    const Object* target = mView->getViewTarget();
    // The range test relies on the order of the view types. A view whose target is itself a board
    // shows no selection dimensions.
    return mView->dimLinesShown() && type >= View::VT_BACK && type <= View::VT_RIGHT &&
           (mode == View::VM_PROJECT || mode == View::VM_ASSEMBLY || mode == View::VM_BOARD) &&
           !mView->isExploded() && !(target && target->getType() == OgreEngine::OT_BOARD);
}

void OgreViewTitle::drawSelectionDimensions(const Object& object, std::vector<Ogre::OverlayElement*>& placed)
{
    // The lines are measured from the parent's origin; an object without one has nothing to show.
    const Object* parent = object.getParent();
    const Ogre::Camera* camera = mView->getCamera();
    if (!parent || !parent->getSceneNode() || !camera)
        return;
    // The layout's points are in the parent's coordinates, hence the parent's transform and not
    // the object's. This overwrites the matrix the other dimension drawing uses, which
    // PrepareDimensioning sets again later.
    mMvp = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix() *
           const_cast<Ogre::SceneNode*>(parent->getSceneNode())->_getFullTransform();
    const float width = float(mView->getViewport()->getActualWidth());
    const float height = float(mView->getViewport()->getActualHeight());
    const int type = mView->viewType();
    std::vector<DimensionInfo> dimensions = SelectionDimensionLayout::build(
            type, placementOf(object, mView->isAbsoluteCoordSysMode()), mView->fractionsForDimLines());
    for (DimensionInfo& info : dimensions) {
        for (Ogre::Vector3& point : info.points) {
            // Dividing by w gives -1 to 1, which is then mapped to pixels: 0.5 in a view 800 wide
            // becomes 1.5 / 2 * 800 = 600. Clip y points up, so the result counts from the bottom,
            // as SetHVLine expects. The points are replaced in place, and all that follows works
            // in pixels.
            const Ogre::Vector4 clip = mMvp * Ogre::Vector4(point.x, point.y, point.z, 1.0f);
            point = Ogre::Vector3((clip.x / clip.w + 1.0f) / 2.0f * width, (clip.y / clip.w + 1.0f) / 2.0f * height, 0);
        }
        SetHVLine(Ogre::Vector2(info.points[0].x, info.points[0].y), Ogre::Vector2(info.points[1].x, info.points[1].y),
                  true);
        // Comes between the two lines: the first is drawn where it was projected, the second only
        // after the shift.
        SelectionDimensionLayout::shiftSecondLine(info, type);
        // An entry brings either one line of two points or two lines with four.
        if (info.points.size() > 2)
            SetHVLine(Ogre::Vector2(info.points[2].x, info.points[2].y),
                      Ogre::Vector2(info.points[3].x, info.points[3].y), true);
        // Must come before SetLineLabel, which reads the text width and the items' places from the
        // label.
        info.label.update(kSelectionCharHeight, kFontName);
        SetLineLabel(SelectionDimensionLayout::labelBox(info), info.label, placed);
    }
}

void OgreViewTitle::SetHVLine(const Ogre::Vector2& from, const Ogre::Vector2& to, bool arrows)
{
    // A turned parent can make a line diagonal on screen: such a line is left out.
    if (std::abs(to.x - from.x) > 1.0f && std::abs(to.y - from.y) > 1.0f)
        return;
    float left = std::min(from.x, to.x);
    float right = std::max(from.x, to.x);
    float bottom = std::min(from.y, to.y);
    float top = std::max(from.y, to.y);
    const float H = float(mView->getViewport()->getActualHeight());
    const char* arrowMaterial = arrows ? kArrowMaterial : kLineMaterial;
    // The index equals the pool's size only when this frame needs one line more than were ever
    // made; only then is a panel created.
    Ogre::PanelOverlayElement* line = panel(lineName(mLinesUsed), mOverlay, kLineMaterial,
                                            mLinesUsed == msLinePanelsCount);
    msLinePanelsCount = std::max(msLinePanelsCount, mLinesUsed + 1);
    const bool newArrows = mArrowsUsed == msArrowPanelsCount;
    // The heads are named by the line number while the pool test uses mArrowsUsed. That works
    // because both counters are reset together and raised together.
    Ogre::PanelOverlayElement* head = panel(arrowName(mLinesUsed), mOverlay, arrowMaterial, newArrows);
    Ogre::PanelOverlayElement* tail = panel(secondArrowName(mLinesUsed), mOverlay, arrowMaterial, newArrows);
    if (newArrows)
        ++msArrowPanelsCount;
    // Raised before the length tests, so a line that turns out too short still uses up its number.
    ++mLinesUsed;
    ++mArrowsUsed;
    // A reused panel may have been made by a call with the other value of arrows.
    useMaterial(head, arrowMaterial);
    useMaterial(tail, arrowMaterial);
    float extraWidth = 0.0f;
    float extraHeight = 0.0f;
    bool arrowsPlaced = false;
    // Projected ends seldom agree exactly, so a width of up to 0.01 pixel counts as vertical.
    if (right - left <= 0.01f) {
        if (top - bottom < kShortestLine)
            return;
        // A vertical line has no width of its own; this makes it 2 pixels thick.
        extraWidth = 2.0f;
        if (arrows) {
            sizeTo(head, kArrowWidth, kArrowLength);
            sizeTo(tail, kArrowWidth, kArrowLength);
            // The head belongs to the end at "to", the tail to the one at "from". Since y counts
            // from the bottom, the greater y is the upper end.
            Ogre::PanelOverlayElement* upper = to.y > from.y ? head : tail;
            Ogre::PanelOverlayElement* lower = to.y > from.y ? tail : head;
            // The line covers left to left + 2 and the 8 pixel wide arrowhead left - 3 to left +
            // 5, so both are centred on left + 1.
            placeAt(upper, left - 3, H - top);
            // The upper half of the diamond points up; the lower arrowhead takes the other half.
            mapUV(upper, 0, 0, 1, 0.5f);
            // Sets the panel's lower edge on the line's lower end: with H = 600 and bottom = 100
            // it runs from 488 to 500.
            placeAt(lower, left - 3, H - bottom - kArrowLength);
            mapUV(lower, 0, 0.5f, 1, 1);
            batchArrow(*mLineBatch, *upper, Pointing::Up);
            batchArrow(*mLineBatch, *lower, Pointing::Down);
            // Takes back 10 of the arrowhead's 12 pixels at the "to" end, so the line ends inside
            // the head and does not cover its tip. A line from y = 100 to 200 keeps 90 pixels. The
            // heads are already placed, so they do not move.
            if (to.y > from.y)
                top -= 10;
            else
                bottom += 10;
            arrowsPlaced = true;
        }
    } else if (top - bottom <= 0.01f) {
        if (right - left < kShortestLine)
            return;
        extraHeight = 2.0f;
        if (arrows) {
            sizeTo(head, kArrowLength, kArrowWidth);
            sizeTo(tail, kArrowLength, kArrowWidth);
            // The same pairing as for vertical lines, with the greater x as the right end.
            Ogre::PanelOverlayElement* rightHead = to.x > from.x ? head : tail;
            Ogre::PanelOverlayElement* leftHead = to.x > from.x ? tail : head;
            // The line lies from H - top to 2 pixels below it; starting the 8 pixel high arrowhead
            // 3 above centres both on the same row.
            placeAt(rightHead, right - kArrowLength, H - top - 3);
            // The right half of the diamond points right, the left half left.
            mapUV(rightHead, 0.5f, 0, 1, 1);
            placeAt(leftHead, left, H - bottom - 3);
            mapUV(leftHead, 0, 0, 0.5f, 1);
            batchArrow(*mLineBatch, *rightHead, Pointing::Right);
            batchArrow(*mLineBatch, *leftHead, Pointing::Left);
            if (to.x > from.x)
                right -= 10;
            else
                left += 10;
            arrowsPlaced = true;
        }
    }
    // Uses the shortened ends: left = 100, right = 190 and a y of 50 in a view 600 high give a bar
    // of 90 by 2 at (100, 550).
    sizeTo(line, right - left + extraWidth, top - bottom + extraHeight);
    placeAt(line, left, H - top);
    mLineBatch->addRectangle(line->getLeft(), line->getTop(), line->getWidth(), line->getHeight());
    showPanel(line);
    // Without arrows the two panels exist but are neither placed nor entered as shown.
    if (arrowsPlaced) {
        showPanel(head);
        showPanel(tail);
    }
}

void OgreViewTitle::SetLineLabel(const Ogre::AxisAlignedBox& box, const Label& label,
                                 std::vector<Ogre::OverlayElement*>& placed)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const std::string name = labelName(mLabelsUsed++);
    Ogre::OverlayContainer* container = nullptr;
    if (overlays.hasOverlayElement(name)) {
        container = static_cast<Ogre::OverlayContainer*>(overlays.getOverlayElement(name));
    } else {
        container = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
        container->setMetricsMode(Ogre::GMM_PIXELS);
        container->setPosition(0, 0);
        container->setDimensions(10, 10);
        mOverlay->add2D(container);
    }
    unsigned number = 0;
    for (const Label::Row& row : label.rows()) {
        for (const LabelItem& item : row) {
            // The number runs on across the rows, so a label with other rows still finds the same
            // text areas.
            const std::string textName = name + "_Label" + std::to_string(number++);
            Ogre::TextAreaOverlayElement* text = nullptr;
            if (overlays.hasOverlayElement(textName)) {
                text = static_cast<Ogre::TextAreaOverlayElement*>(overlays.getOverlayElement(textName));
            } else {
                text = static_cast<Ogre::TextAreaOverlayElement*>(overlays.createOverlayElement("TextArea", textName));
                text->setMetricsMode(Ogre::GMM_PIXELS);
                text->setFontName(item.fontName);
                container->addChild(text);
            }
            // A text area made here always has a font, so its name can be asked.
            if (text->getFontName() != item.fontName)
                text->setFontName(item.fontName);
            // Each of these rebuilds the text's geometry: set only what changed.
            if (text->getCharHeight() != float(item.charHeight))
                text->setCharHeight(float(item.charHeight));
            const Ogre::UTFString caption(item.text);
            if (text->getCaption() != caption)
                text->setCaption(caption);
            if (text->getColour() != item.colour)
                text->setColour(item.colour);
            // The text is a child of the container, so its place counts from the container's
            // corner and moves with it.
            placeAt(text, item.x, item.y);
            sizeTo(text, item.width, item.height);
            text->show();
        }
    }
    // Hides the texts left over from a label that had more items under this number. The numbers
    // have no gaps, so the first missing name ends the loop.
    for (std::string rest = name + "_Label" + std::to_string(number); overlays.hasOverlayElement(rest);
         rest = name + "_Label" + std::to_string(++number))
        overlays.getOverlayElement(rest)->hide();
    const float H = float(mView->getViewport()->getActualHeight());
    const float panelWidth = label.textWidth();
    const float panelHeight = float(label.rows().size()) * float(label.charHeight());
    // For a view 600 high, a box from y = 100 to 120 and a panel 16 high, the top below comes to
    // 480 + 10 - 8 + 4 = 486. The panel's middle is then at 494, 4 pixels below that of the box.
    const Ogre::Vector3 centre = box.getCenter();
    const Ogre::Vector3 size = box.getSize();
    sizeTo(container, panelWidth, panelHeight);
    // Never under the band of the view's name and the name of the view above it.
    const float top = std::max((H - box.getMaximum().y) + size.y / 2 - panelHeight / 2 + 4,
                               float(mView->titleArea().second));
    placeAt(container, centre.x - panelWidth / 2, top);
    // Compared only now, since the test needs the container's final place and size.
    for (const Ogre::OverlayElement* other : placed) {
        if (overlaps(container, other)) {
            // The texts inside disappear with their container. It is not appended to the list, so
            // a dropped label blocks no later one.
            container->hide();
            return;
        }
    }
    placed.push_back(container);
    showPanel(container);
}

} // namespace render
