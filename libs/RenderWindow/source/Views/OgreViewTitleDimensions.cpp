// The view overlay layer's dimension drawing: the view tool's lines, its hover marker and the
// tape measure's, and the pick bands that find a line under the pointer.
#include "Views/OgreViewTitle.h"

#include "Object.h"
#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/DimensionLineLayout.h"
#include "Views/MeasurementTape.h"
#include "Views/OgreView.h"
#include "Views/OgreViewHelpers.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <cmath>

namespace render {

// Draws the view tool's dimension items and hover markers into the shared dimension element, and
// rewrites the pick polygon of an item as it is drawn. updateDimensions runs a frame: it restarts
// the pooled panels through initDimLines, takes the view's matrix in PrepareDimensioning, then
// adds the hover markers and the items. The projections here depend on mMvp, which initDimLines
// overwrites for selected objects, so PrepareDimensioning has to come after it. Point markers are
// panels found again by name and numbered from 0 in each frame.
unsigned OgreViewTitle::msPointPanelsCount = 0;

namespace {

const char* const kLineMaterial = "DimensionLineMaterial";
const char* const kArrowTexture = "ArrowheadTexture";
const char* const kArrowMaterial = "ArrowheadMaterial";
const char* const kPointTexture = "Point2DTexture";
const char* const kPointMaterial = "Point2DMaterial";
const Ogre::ColourValue kDimensionColour(0.7f, 0.0f, 0.0f, 1.0f);
// The diamond's formula in ensureDimensionMaterials has column 10 and rows 9 and 18 written out
// for this size, so the two change together.
constexpr int kArrowTextureSize = 20;
// Hover points closer than this in both directions are one point.
constexpr float kSamePixel = 1.0f;
// Ends whose x differ by no more than this count as a vertical line when AddDimension orders them.
constexpr float kFloatEpsilon = 1.1920929e-7f;

// The number is the only key to a pooled marker: the same number gives the same element in every
// layer.
std::string pointPanelName(unsigned i)
{
    return "Circle2d_" + std::to_string(i);
}

// A texture in the dimension colour, opaque where the shape says, blue-green-red-alpha bytes.
template <class Opaque>
void makeShapeTexture(const char* name, int size, Opaque opaque)
{
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, Ogre::uint(size), Ogre::uint(size), 0, Ogre::PF_BYTE_BGRA,
            Ogre::TU_DEFAULT);
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer();
    // Discarding gives up the old contents, so the loop has to write every pixel, the transparent
    // ones too.
    const Ogre::PixelBox& box = buffer->lock(Ogre::Box(0, 0, Ogre::uint32(size), Ogre::uint32(size)),
                                             Ogre::HardwareBuffer::HBL_DISCARD);
    // 0.7 * 255 is cut to 178. Blue and green are written as 0 below, so only the red part of the
    // colour reaches the texture.
    const auto red = Ogre::uint8(kDimensionColour.r * 255);
    for (int r = 0; r < size; ++r) {
        // rowPitch counts pixels and may exceed the size, so each row's start is computed from it,
        // at 4 bytes a pixel, and not carried on from the row before.
        Ogre::uint8* pixel = box.data + std::size_t(r) * box.rowPitch * 4;
        for (int c = 0; c < size; ++c, pixel += 4) {
            pixel[0] = 0;
            pixel[1] = 0;
            pixel[2] = red;
            pixel[3] = opaque(r, c) ? 255 : 0;
        }
    }
    buffer->unlock();
}

void makeTexturedMaterial(const char* name, const char* texture)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->createTextureUnitState(texture);
    // The shape depends on this: the texels outside it have alpha 0 and vanish only through
    // blending.
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    material->setCullingMode(Ogre::CULL_NONE);
    material->load();
}

// The materials and textures of all 2D dimension drawing, once per run.
void ensureDimensionMaterials(int pointSize)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // The line material stands for the whole set. Once it exists the rest is taken as made, so the
    // point size of the first call fixes the point texture.
    if (materials.resourceExists(kLineMaterial, Ogre::RGN_DEFAULT))
        return;
    Ogre::MaterialPtr line = materials.create(kLineMaterial, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = line->getTechnique(0)->getPass(0);
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    // The colour comes from the unit's manual value and not from a texture; the next line does the
    // same for alpha, fixed at 1.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, kDimensionColour);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, 1.0f);
    line->setCullingMode(Ogre::CULL_NONE);
    line->load();
    // A diamond whose halves serve as arrowheads.
    makeShapeTexture(kArrowTexture, kArrowTextureSize, [](int r, int c) {
        // Row 0 is opaque at column 10 only, row 9 from column 1 to 19, and row 18 at column 10
        // again. Row 19 gives a bound of -1 and stays empty.
        return r <= 9 ? std::abs(c - 10) <= r : std::abs(c - 10) <= 18 - r;
    });
    makeTexturedMaterial(kArrowMaterial, kArrowTexture);
    // For size 7, k is 3 and the limit is 12: the pixel at row 3, column 0 has a squared distance
    // of 9 and is inside, the one at row 1, column 0 has 4 + 9 = 13 and is outside.
    const int k = pointSize / 2;
    const int limit = pointSize * pointSize / 4;
    makeShapeTexture(kPointTexture, pointSize,
                     [k, limit](int r, int c) { return (r - k) * (r - k) + (c - k) * (c - k) < limit; });
    makeTexturedMaterial(kPointMaterial, kPointTexture);
}

} // namespace

// Both pointers are kept and read again at each update, so they must stay valid until they are
// replaced. Null means there is nothing of that kind to draw.
void OgreViewTitle::setDimLines(std::vector<DimensionItem>* items, DimensionHoveringData* hovering)
{
    mItems = items;
    mHovering = hovering;
}

void OgreViewTitle::startDimensionFrame()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (unsigned i = 0; i < mPointsUsed; ++i) {
        if (overlays.hasOverlayElement(pointPanelName(i)))
            overlays.getOverlayElement(pointPanelName(i))->hide();
    }
    mPointsUsed = 0;
    // SetHVLine's panels name these materials, and they are drawn before updateDimensions gets to
    // PrepareDimensioning.
    ensureDimensionMaterials(mPointSize);
}

bool OgreViewTitle::drawsDimensions() const
{
    const Object* target = mView->getViewTarget();
    const int type = mView->viewType();
    // The range test relies on the order of the view types in the enum.
    return target && target->getSceneNode() && type >= View::VT_PERSPECTIVE && type <= View::VT_RIGHT;
}

void OgreViewTitle::updateDimensions(int viewWidth, int viewHeight)
{
    // Runs before the drawsDimensions() test, so the hiding of old panels and the selection
    // dimensions do not depend on that test.
    initDimLines();
    MeasurementTape::instance()->update(mView, mView->isTapeMeasureMode());
    mDimensionElement->hide();
    if (mDimensionElement->getCharHeight() != float(mView->getDimensionFontSize()))
        mDimensionElement->setCharHeight(float(mView->getDimensionFontSize()));
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // startDimensionFrame hid only the markers this layer used; this goes over the markers made by
    // all layers.
    for (unsigned i = 0; i < msPointPanelsCount; ++i) {
        if (overlays.hasOverlayElement(pointPanelName(i)))
            overlays.getOverlayElement(pointPanelName(i))->hide();
    }
    if (!drawsDimensions())
        return;
    // initDimLines may have left mMvp set for the parent of a selected object, so the matrix is
    // taken anew before anything below projects a point.
    PrepareDimensioning();
    // An empty element stays as it is: nothing to rebuild.
    if (!mDimensionElement->lines().empty() || !mDimensionElement->dimensionLines().empty())
        mDimensionElement->clearDimentions();
    if (mHovering)
        drawHover(*mHovering);
    const DimensionHoveringData tape = MeasurementTape::instance()->dimensionHoveringData();
    // The tape is one instance for all views, so its record is drawn only where the view's type is
    // the tape's current one.
    if (MeasurementTape::instance()->getCurrentViewType() == mView->viewType() && tape.isValid)
        drawHover(tape);
    if (mItems) {
        for (DimensionItem& item : *mItems) {
            // AddDimension appends four corners, so the polygon must start empty or the last
            // frame's corners would stay in it.
            item.labelPolygon = Ogre::Polygon();
            AddDimension(item, viewWidth, viewHeight);
        }
    }
    if ((mItems && !mItems->empty()) || mHovering)
        mDimensionElement->show();
}

// Ends more than a pixel apart on screen give a line. Ends that fall together give a marker, but
// only for a valid record flagged as a point and not as a segment, so a segment seen end-on draws
// nothing.
void OgreViewTitle::drawHover(const DimensionHoveringData& hover)
{
    const Ogre::Vector2 first = OgreViewHelpers::projectToScreen(hover.first, mView, mMvp);
    const Ogre::Vector2 second = OgreViewHelpers::projectToScreen(hover.second, mView, mMvp);
    if (std::abs(first.x - second.x) > kSamePixel || std::abs(first.y - second.y) > kSamePixel)
        mDimensionElement->addLine(first, second);
    else if (!hover.isSegment && hover.isValid && hover.isPoint)
        SetPointCycle(first, true);
}

void OgreViewTitle::PrepareDimensioning()
{
    // Without a view target the matrix keeps its last value.
    if (mView->getViewTarget())
        mMvp = OgreViewHelpers::getMVP(mView);
    ensureDimensionMaterials(mPointSize);
}

// With a viewport 800 wide and a viewWidth of 1600, x = 400 becomes 800. A size of 0 leaves that
// coordinate alone, and without a viewport nothing is rescaled.
Ogre::Vector2 OgreViewTitle::ProjectToScreen(const Ogre::Vector3& point, int viewWidth, int viewHeight) const
{
    Ogre::Vector2 p = OgreViewHelpers::projectToScreen(point, mView, mMvp);
    const Ogre::Viewport* viewport = mView->getViewport();
    if (!viewport)
        return p;
    if (viewWidth != 0)
        p.x *= float(viewWidth) / float(viewport->getActualWidth());
    if (viewHeight != 0)
        p.y *= float(viewHeight) / float(viewport->getActualHeight());
    return p;
}

float OgreViewTitle::FindProjectedLength(const DimensionItem& item, DimensionItem::LineOrientation orientation) const
{
    return DimensionLineLayout::findProjectedLength(item, orientation, mView->viewType());
}

void OgreViewTitle::AddDimension(DimensionItem& item, int viewWidth, int viewHeight)
{
    const Ogre::Vector2 a = ProjectToScreen(toRenderFrame(item.points[0]), viewWidth, viewHeight);
    const Ogre::Vector2 b = ProjectToScreen(toRenderFrame(item.points[1]), viewWidth, viewHeight);
    // The screen offset between the origin and (1, 1, 1). Taking the difference removes where the
    // origin itself falls on the screen.
    const Ogre::Vector2 unit = ProjectToScreen(Ogre::Vector3::UNIT_SCALE, viewWidth, viewHeight) -
                               ProjectToScreen(Ogre::Vector3::ZERO, viewWidth, viewHeight);
    const DimensionLineLayout::Drawn drawn =
            DimensionLineLayout::layOut(a, b, unit, item.orientation, item.offsetDistance);
    // The length is taken along the orientation layOut returned, not the item's own, so the number
    // belongs to the line that is drawn.
    const std::string text = DimensionLineLayout::lengthLabel(FindProjectedLength(item, drawn.orientation),
                                                              mView->fractionsForDimLines());
    const Ogre::Vector2& p = drawn.firstEnd;
    const Ogre::Vector2& q = drawn.secondEnd;
    const Ogre::UTFString label(text);
    // The end with the smaller x goes first, so that the label reads left to right or upwards.
    if (p.x > q.x || (std::abs(q.x - p.x) <= kFloatEpsilon && p.y > q.y))
        mDimensionElement->addDimensionLine(b, a, q, p, label, item.selected);
    else
        mDimensionElement->addDimensionLine(a, b, p, q, label, item.selected);
    // The pick band is the drawn line widened by kPickReach to both sides. The corners go round
    // the band in order, so its edges do not cross, and z is 0 as in getDimAtPoint's test point.
    const Ogre::Vector2 h = drawn.offsetDirection * DimensionLineLayout::kPickReach;
    for (const Ogre::Vector2& corner : {q - h, p - h, p + h, q + h})
        item.labelPolygon.insertVertex(Ogre::Vector3(corner.x, corner.y, 0));
}

void OgreViewTitle::SetPointCycle(const Ogre::Vector2& point, bool visible)
{
    // Integer division: size 7 gives 3, and so a panel of 6 by 6 pixels.
    const float half = float(mPointSize / 2);
    const std::string name = pointPanelName(mPointsUsed++);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::OverlayElement* panel = nullptr;
    if (overlays.hasOverlayElement(name)) {
        panel = overlays.getOverlayElement(name);
    } else {
        auto* made = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name));
        made->setMetricsMode(Ogre::GMM_PIXELS);
        made->setPosition(0, 0);
        made->setDimensions(2, 2);
        made->setMaterialName(kPointMaterial);
        mOverlay->add2D(made);
        // mPointsUsed was already raised for this marker, so it is a count that includes it.
        msPointPanelsCount = std::max(msPointPanelsCount, mPointsUsed);
        panel = made;
    }
    const float height = mView->getViewport() ? float(mView->getViewport()->getActualHeight()) : 0.0f;
    panel->setDimensions(2 * half, 2 * half);
    // The point counts y from the bottom, the overlay from the top. With a height of 600, y = 100
    // and half = 3 the panel starts at 497 and is centred on 500.
    panel->setPosition(point.x - half, height - (point.y + half));
    if (visible)
        panel->show();
    else
        panel->hide();
}

// Reads mMvp and the polygons as the last update left them, so a camera moved since then does not
// count yet. Where bands overlap, the lower index wins.
int OgreViewTitle::getDimAtPoint(const Ogre::Vector3& point) const
{
    if (!mItems)
        return -1;
    const Ogre::Vector2 p = OgreViewHelpers::projectToScreen(point, mView, mMvp);
    for (std::size_t i = 0; i < mItems->size(); ++i) {
        if ((*mItems)[i].labelPolygon.isPointInside(Ogre::Vector3(p.x, p.y, 0)))
            return int(i);
    }
    return -1;
}

} // namespace render
