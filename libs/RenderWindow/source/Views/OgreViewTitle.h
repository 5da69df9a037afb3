#pragma once

#include "Views/DimensionItem.h"
#include "Views/DimensionLabel.h"
#include "Views/IDimensionLinesLayer.h"
#include "Views/IMeasurementOverlay.h"
#include "Views/ViewGrids.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix4.h>

#include <OgreRenderTargetListener.h>

#include <array>
#include <string>
#include <vector>

namespace Ogre {
class BorderPanelOverlayElement;
class Overlay;
class OverlayContainer;
class OverlayElement;
class TextAreaOverlayElement;
} // namespace Ogre

namespace render {

class OgreDimensionOverlayElement;
class SelectionLineBatch;
class OgreTextAreaOverlayElementEx;
class Object;
class OgreView;

// The 2D overlay of one view: the names of the four neighbouring views at the edge middles,
// the tool hints beside the pointer, the scale-to-area rectangle, the view grid of the
// orthographic views and the outline editor's grid. All views share one overlay "ViewTitle"
// and its elements; each layer lays them out for its own view right before the view renders
// and hides them right after, so nothing of one view shows in another. Elements are set only
// where their content changed.
class OgreViewTitle : public Ogre::RenderTargetListener, public IDimensionLinesLayer
{
public:
    // The view must have a render window; not owned.
    explicit OgreViewTitle(OgreView* view);
    ~OgreViewTitle() override;
    OgreViewTitle(const OgreViewTitle&) = delete;
    OgreViewTitle& operator=(const OgreViewTitle&) = delete;

    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;

    // Pixel width of the text in the font at the character height; 0 for an unknown font.
    static float getTextWidth(const std::string& fontName, float charHeight, const std::string& text);

    // --- Grids (OgreViewTitleGrids.cpp) ---
    // Builds the view grid on the first call, refills it on every call (last view type, grid step).
    void initGrid();
    // 0: plane z = 0, 1: y = 0, 2: x = 0, by the last view type.
    int getCoordType() const;
    // Makes the outline editor's grid and axes anew for the last contour grid step.
    void initContourEditorGrid();
    const ViewGrids& grids() const { return mGrids; }
    // The dimension element all layers draw their items in.
    OgreDimensionOverlayElement* dimensionElement() const { return mDimensionElement; }

    // --- Dimension lines (OgreViewTitleDimensions.cpp) ---
    // The view tool's items and hover record, redrawn before every frame; not owned.
    void setDimLines(std::vector<DimensionItem>* items, DimensionHoveringData* hovering) override;
    // Redraws the hover markers and the items for a render target of that size (0: the viewport's).
    void updateDimensions(int viewWidth, int viewHeight);
    // One item's line and label; rewrites its pick polygon.
    void AddDimension(DimensionItem& item, int viewWidth, int viewHeight);
    // View pixels, y from the bottom, rescaled to the target size when one is given.
    Ogre::Vector2 ProjectToScreen(const Ogre::Vector3& point, int viewWidth, int viewHeight) const;
    float FindProjectedLength(const DimensionItem& item, DimensionItem::LineOrientation orientation) const;
    void PrepareDimensioning();
    // The frame's next point marker at the view pixel.
    void SetPointCycle(const Ogre::Vector2& point, bool visible);
    // The first item whose last drawn pick band holds the projected point; -1 for none.
    int getDimAtPoint(const Ogre::Vector3& point) const override;

    // --- Selection dimensions (OgreViewTitleSelection.cpp) ---
    // Starts the frame's 2D dimension drawing, then draws the rotation angle and the position
    // and size of every selected object.
    void initDimLines();
    // One horizontal or vertical line in view pixels (y from the bottom), arrowheads at its ends;
    // a diagonal or a line shorter than 12 px draws nothing.
    void SetHVLine(const Ogre::Vector2& from, const Ogre::Vector2& to, bool arrows);
    // Places the label centred on the box (view pixels, y from the bottom) unless it overlaps
    // a panel already placed; a placed panel is appended.
    void SetLineLabel(const Ogre::AxisAlignedBox& box, const Label& label,
                      std::vector<Ogre::OverlayElement*>& placed);

    static const char* const kFontName;
    static constexpr float kTextHeight = 16.0f;

private:
    void lookUpElements();
    void createElements();
    void layOut(const Ogre::RenderTargetEvent& event);
    void updateGridRebuild();
    void updateContourGrid();
    void showOrthographicGrids();
    void hideSceneGrids();
    void showHelperPanels(bool show);
    void layOutHelperPanels();
    std::array<std::string, 4> neighbourNames() const;
    void startDimensionFrame();
    void drawHover(const DimensionHoveringData& hover);
    bool drawsDimensions() const;
    void drawRotationAndSelection();
    void showPanel(Ogre::OverlayElement* panel);
    void hideShownPanels();
    void drawRotationAngle();
    bool drawsSelectionDimensions() const;
    void drawSelectionDimensions(const Object& object, std::vector<Ogre::OverlayElement*>& placed);
    void layOutHints();
    void layOutScaleRect();

    OgreView* mView;
    OgreDimensionOverlayElement* mDimensionElement = nullptr;
    std::array<OgreTextAreaOverlayElementEx*, 4> mHelperTexts{};
    std::array<Ogre::OverlayContainer*, 4> mHelperPanels{};
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::BorderPanelOverlayElement* mScaleToAreaRect = nullptr;
    Ogre::BorderPanelOverlayElement* mHintPanel = nullptr;
    std::array<std::array<Ogre::TextAreaOverlayElement*, 2>, 4> mHintTexts{};
    float mLastContourGridStep = 0.0f;
    int mHintWidth = 10;
    int mHintHeight = 60;
    int mLastViewType = -1;
    float mLastGridStep = 0.0f;
    // Renders of this layer's view in progress: the magnifier draws its picture inside the
    // window's, and only the outermost end hides the overlay.
    int mRenderDepth = 0;
    ViewGrids mGrids;
    std::vector<DimensionItem>* mItems = nullptr;
    DimensionHoveringData* mHovering = nullptr;
    Ogre::Matrix4 mMvp = Ogre::Matrix4::IDENTITY;
    unsigned mPointsUsed = 0;
    unsigned mLinesUsed = 0;
    unsigned mArrowsUsed = 0;
    unsigned mLabelsUsed = 0;
    SelectionLineBatch* mLineBatch = nullptr;
    int mPointSize = 7;

    // Point-marker panels made so far, shared by all layers as the elements are.
    static unsigned msPointPanelsCount;
    // Line, arrowhead-pair and label panels made so far, shared likewise.
    static unsigned msLinePanelsCount;
    static unsigned msArrowPanelsCount;
    // Line, arrowhead and label panels shown by any layer since its frame began: the next frame
    // of any layer hides them first, since the panels are shared.
    static std::vector<Ogre::OverlayElement*> msShownPanels;

    static int msNextLayerNumber;
};

} // namespace render
