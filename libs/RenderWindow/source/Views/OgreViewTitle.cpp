// The view overlay layer: the shared overlay and its elements, and the layout before each render.
#include "Views/OgreViewTitle.h"

#include "Overlay/GlyphTable.h"
#include "Overlay/OgreDimensionOverlayElement.h"
#include "Overlay/OgreTextAreaOverlayElementEx.h"
#include "SettingsManager.h"
#include "Views/MagnifyingGlass.h"
#include "Views/OgreView.h"
#include "Views/SelectionLineBatch.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderTarget.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <Overlay/OgreBorderPanelOverlayElement.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <cstring>

namespace render {

// Builds one overlay layer shared by all views and lays it out for the view about to be rendered.
// The first OgreViewTitle creates the materials and elements under fixed names, and later ones
// look the same elements up, so text, position and visibility left by one view are still there
// when the next is drawn. preRenderTargetUpdate() therefore sets the layer up for each render and
// postRenderTargetUpdate() hides it again. The two must be called in pairs, because a depth
// counter decides when to hide.
const char* const OgreViewTitle::kFontName = "BlueHighway";
// Raised by each title built and not lowered by the destructor, so a later title does not reuse
// the layer number of an earlier one.
int OgreViewTitle::msNextLayerNumber = 0;

namespace {

const char* const kOverlayName = "ViewTitle";
const char* const kDimensionElementName = "DimensionOverlay";
const char* const kLineBatchName = "SelectionLineBatch";
const char* const kHintPanelName = "ViewHintPanel";
const char* const kScaleRectName = "ScaleToAreaRect";
const char* const kActiveMaterial = "ViewTitlePanelActive";
const char* const kBorderMaterial = "ViewTitlePanelBorder";
const char* const kSelectedMaterial = "ViewTitlePanelSelected";
const char* const kButtonTexture = "PanelBorderTexture";
const char* const kButtonMaterial = "ButtonTextureMaterial";
const Ogre::ColourValue kHelperTextColour(0.4f, 0.4f, 0.4f, 1.0f);
const Ogre::ColourValue kDimensionLinesColour(0.7f, 0.0f, 0.0f, 1.0f);
constexpr int kDimensionExtension = 5;
constexpr int kDimensionArrowSize = 15;
constexpr int kDimensionLineWidth = 2;
constexpr int kButtonTextureSize = 16;

std::string helperPanelName(int i)
{
    return "HelperPanel_" + std::to_string(i);
}

std::string helperTextName(int i)
{
    return "HelperText_" + std::to_string(i);
}

std::string hintTextName(int row, int column)
{
    return "ViewHintText_" + std::to_string(row) + "_" + std::to_string(column);
}

Ogre::OverlayManager& overlays()
{
    return Ogre::OverlayManager::getSingleton();
}

// The cast is unchecked: Element must match the type the name was created with in
// createElements().
template <class Element>
Element* element(const std::string& name)
{
    return static_cast<Element*>(overlays().getOverlayElement(name));
}

template <class Element>
Element* makeElement(const std::string& type, const std::string& name)
{
    auto* made = static_cast<Element*>(overlays().createOverlayElement(type, name));
    // Set before callers give positions or sizes, so that setDimensions(100, 20) means 100 by 20
    // pixels and not multiples of the screen size.
    made->setMetricsMode(Ogre::GMM_PIXELS);
    return made;
}

// A translucent colour without a texture, drawn over the scene.
void makePanelMaterial(const char* name, const Ogre::ColourValue& colour, float alpha)
{
    // Ogre refuses a second material of the same name, so this may run only once per name; the
    // constructor ensures that by calling createElements() only when the overlay does not exist
    // yet.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    // LBX_SOURCE1 takes the manual colour alone and ignores the second source. The alpha below
    // works the same way: 0.5 mixes panel and scene in equal parts.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, alpha);
    material->setCullingMode(Ogre::CULL_NONE);
    material->load();
}

// Two colours side by side in every row, blue-green-red-alpha bytes.
void makeButtonMaterial()
{
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            kButtonTexture, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, kButtonTextureSize, kButtonTextureSize, 0,
            Ogre::PF_BYTE_BGRA, Ogre::TU_DEFAULT);
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer();
    // HBL_DISCARD gives up the old contents, so the loop has to write every pixel.
    const Ogre::PixelBox& box = buffer->lock(Ogre::Box(0, 0, kButtonTextureSize, kButtonTextureSize),
                                             Ogre::HardwareBuffer::HBL_DISCARD);
    const Ogre::uint8 light[4] = {229, 170, 140, 127};
    const Ogre::uint8 dark[4] = {76, 58, 30, 127};
    for (int row = 0; row < kButtonTextureSize; ++row) {
        // rowPitch counts pixels, hence the factor of 4 bytes. It can exceed the texture width, so
        // rows are addressed through it: with a pitch of 16, row 2 starts at byte 128.
        Ogre::uint8* pixel = box.data + row * box.rowPitch * 4;
        // Columns 0 to 7 get the light colour and 8 to 15 the dark one.
        for (int column = 0; column < kButtonTextureSize; ++column, pixel += 4)
            std::memcpy(pixel, column < kButtonTextureSize / 2 ? light : dark, 4);
    }
    // The buffer must be unlocked before the texture can be used for drawing.
    buffer->unlock();
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(kButtonMaterial, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->createTextureUnitState(kButtonTexture);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    material->setCullingMode(Ogre::CULL_NONE);
    material->load();
}

// The material comes from the font, so the font name has to be set first. Texts with the same font
// share that material, and the change reaches them too.
void setCullingNone(Ogre::TextAreaOverlayElement* text)
{
    if (const Ogre::MaterialPtr& material = text->getMaterial())
        material->setCullingMode(Ogre::CULL_NONE);
}

Ogre::TextAreaOverlayElement* makeText(const std::string& type, const std::string& name, float left, float top)
{
    auto* text = makeElement<Ogre::TextAreaOverlayElement>(type, name);
    text->setPosition(left, top);
    text->setFontName(OgreViewTitle::kFontName);
    text->setCharHeight(OgreViewTitle::kTextHeight);
    setCullingNone(text);
    return text;
}

Ogre::BorderPanelOverlayElement* makeBorderPanel(const std::string& name, float width, float height)
{
    auto* panel = makeElement<Ogre::BorderPanelOverlayElement>("BorderPanel", name);
    panel->setPosition(100, 100);
    panel->setDimensions(width, height);
    panel->setBorderSize(1);
    panel->setBorderMaterialName(kBorderMaterial);
    return panel;
}

} // namespace

OgreViewTitle::OgreViewTitle(OgreView* view)
    : mView(view)
    , mGrids(view->sceneManager(), msNextLayerNumber++)
{
    // The overlay's existence tells whether an earlier title has already built the layer.
    mOverlay = overlays().getByName(kOverlayName);
    if (mOverlay)
        lookUpElements();
    else
        createElements();
}

// Hides panels but destroys neither overlay nor elements, since other titles hold pointers to
// them.
OgreViewTitle::~OgreViewTitle()
{
    hideShownPanels();
}

// Mirrors createElements(): an element stored in a member there must be fetched here under the
// same name, or only the first title would have it.
void OgreViewTitle::lookUpElements()
{
    mDimensionElement = element<OgreDimensionOverlayElement>(kDimensionElementName);
    mLineBatch = element<SelectionLineBatch>(kLineBatchName);
    for (int i = 0; i < 4; ++i) {
        mHelperPanels[i] = element<Ogre::OverlayContainer>(helperPanelName(i));
        mHelperTexts[i] = element<OgreTextAreaOverlayElementEx>(helperTextName(i));
        for (int j = 0; j < 2; ++j)
            mHintTexts[i][j] = element<Ogre::TextAreaOverlayElement>(hintTextName(i, j));
    }
    mHintPanel = element<Ogre::BorderPanelOverlayElement>(kHintPanelName);
    mScaleToAreaRect = element<Ogre::BorderPanelOverlayElement>(kScaleRectName);
}

void OgreViewTitle::createElements()
{
    // The materials come before the elements, because makeBorderPanel() and the hint panel refer
    // to them by name.
    makePanelMaterial(kActiveMaterial, Ogre::ColourValue(0.25f, 0.45f, 0.6f), 0.5f);
    makePanelMaterial(kBorderMaterial, Ogre::ColourValue(0.1f, 0.1f, 0.1f), 0.8f);
    makePanelMaterial(kSelectedMaterial, Ogre::ColourValue(0.38f, 0.69f, 0.9f), 0.6f);

    mDimensionElement = makeElement<OgreDimensionOverlayElement>(OgreDimensionOverlayElement::msTypeName,
                                                                   kDimensionElementName);
    mDimensionElement->setTextColour(Ogre::ColourValue::Black);
    mDimensionElement->setLinesColour(kDimensionLinesColour);
    mDimensionElement->setExtendBeyondDimLine(kDimensionExtension);
    mDimensionElement->setTextOffset(0);
    mDimensionElement->setArrowSize(kDimensionArrowSize);
    mDimensionElement->setLineWidth(kDimensionLineWidth);
    mDimensionElement->setFontName(kFontName);
    mDimensionElement->setCharHeight(float(mView->getDimensionFontSize()));

    makeButtonMaterial();
    mOverlay = overlays().create(kOverlayName);
    // Drawn in the order added: the neighbours' names first, so that a size line along an edge
    // runs over a name there, not under it.
    for (int i = 0; i < 4; ++i) {
        mHelperPanels[i] = makeElement<Ogre::OverlayContainer>("Panel", helperPanelName(i));
        mHelperPanels[i]->setPosition(0, 0);
        mHelperPanels[i]->setDimensions(100, 20);
        mOverlay->add2D(mHelperPanels[i]);
        // The downcast holds because the type name passed to makeText() is that of
        // OgreTextAreaOverlayElementEx.
        auto* text = static_cast<OgreTextAreaOverlayElementEx*>(
                makeText(OgreTextAreaOverlayElementEx::msTypeName, helperTextName(i), 6, 4));
        text->setCaption("Title");
        text->setColour(kHelperTextColour);
        // Panels 1 and 3 carry text turned by a quarter; 0 and 2 stay horizontal.
        if (i % 2 == 1)
            text->setRotate(Ogre::Radian(Ogre::Math::HALF_PI));
        mHelperPanels[i]->addChild(text);
        mHelperTexts[i] = text;
    }
    mOverlay->add2D(mDimensionElement);
    mLineBatch = makeElement<SelectionLineBatch>(SelectionLineBatch::msTypeName, kLineBatchName);
    mOverlay->add2D(mLineBatch);

    mHintPanel = makeBorderPanel(kHintPanelName, float(mHintWidth), float(mHintHeight));
    mHintPanel->setMaterialName(kActiveMaterial);
    mOverlay->add2D(mHintPanel);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Two columns 60 pixels apart and four rows 19 pixels apart: row 2, column 1 lands at
            // left 66, top 43.
            mHintTexts[i][j] = makeText("TextArea", hintTextName(i, j), 6.0f + 60.0f * j, 5.0f + 19.0f * i);
            mHintPanel->addChild(mHintTexts[i][j]);
        }
    }

    mScaleToAreaRect = makeBorderPanel(kScaleRectName, 100, 100);
    mOverlay->add2D(mScaleToAreaRect);
    mOverlay->show();
}

// Gives 0 for an unknown font, so callers get a usable width. The font is loaded first because its
// glyph data is not there before.
float OgreViewTitle::getTextWidth(const std::string& fontName, float charHeight, const std::string& text)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(fontName, Ogre::RGN_DEFAULT);
    if (!font)
        return 0.0f;
    font->load();
    return GlyphTable(font.get()).textWidth(charHeight, text);
}

// Besides Ogre, OgreView::render() calls this by hand for pictures, with the picture's texture as
// event source.
void OgreViewTitle::preRenderTargetUpdate(const Ogre::RenderTargetEvent& event)
{
    ++mRenderDepth;
    mView->showViewDependentStuff(true);
    layOut(event);
}

void OgreViewTitle::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    // In a nested render only the outermost end hides the layer: pre, pre, post, post counts 1, 2,
    // 1, 0, and the first post returns here.
    if (--mRenderDepth > 0)
        return;
    // An end without a beginning would leave -1. From there two nested beginnings would count only
    // to 1, and the inner end would hide the layer too early.
    mRenderDepth = 0;
    mOverlay->hide();
    mView->showViewDependentStuff(false);
    hideSceneGrids();
}

void OgreViewTitle::layOut(const Ogre::RenderTargetEvent& event)
{
    const float titleWidth = getTextWidth(kFontName, kTextHeight, mView->getViewName());
    // The area is 12 pixels wider than the text, with the fraction cut off: a width of 57.8 gives
    // 69.
    mView->setTitleArea(int(titleWidth + 12), 19);
    mOverlay->show();
    // Comes before the grids are shown below, so that a changed step or view type takes effect in
    // this same render.
    updateGridRebuild();
    updateContourGrid();
    // Both branches are needed: the panel is shared, and another view may have left it shown or
    // hidden.
    if (mView->getShowTracker() && !MagnifyingGlass::instance().isActive())
        mHintPanel->show();
    else
        mHintPanel->hide();
    // Uses the size of the target being drawn, which for a picture can differ from the view's
    // window. Without a source the dimensions are not updated.
    if (event.source)
        updateDimensions(int(event.source->getWidth()), int(event.source->getHeight()));
    const int type = mView->viewType();
    // Compares by range, so it depends on the order of the view types in the enumeration.
    // Perspective gets helper panels but no orthographic grids.
    if (type >= View::VT_PERSPECTIVE && type <= View::VT_RIGHT) {
        if (type != View::VT_PERSPECTIVE)
            showOrthographicGrids();
        layOutHelperPanels();
    } else {
        // Types outside the range must hide the shared panels themselves, as the previous view may
        // have shown them.
        showHelperPanels(false);
        hideSceneGrids();
    }
    if (mView->getShowTracker())
        layOutHints();
    layOutScaleRect();
}

void OgreViewTitle::updateGridRebuild()
{
    // Exact comparison of the step works here because the remembered value is a plain copy of the
    // setting, not a computed one.
    const float step = SettingsManager::instance().snapRelativeStep;
    if (mView->viewType() == mLastViewType && step == mLastGridStep)
        return;
    mHintWidth = 0;
    mLastViewType = mView->viewType();
    mLastGridStep = step;
    // A step of zero or less builds no grid, but it has been remembered above, so the next render
    // returns early.
    if (step > 0)
        initGrid();
}

} // namespace render
