// The view overlay layer's texts: neighbour names at the edges, the hint panel, the scale rectangle.
#include "Views/OgreViewTitle.h"

#include "Overlay/OgreTextAreaOverlayElementEx.h"
#include "Views/OgreView.h"
#include "Views/ViewOverlayMath.h"

#include <OgreCamera.h>
#include <OgreViewport.h>
#include <Overlay/OgreBorderPanelOverlayElement.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cstdlib>

// The views keep their cameras on no node, placed by the cameras' own orientation.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace render {

namespace {

// Pixels around the text of a name or hint panel.
constexpr float kNamePadding = 12.0f;
constexpr float kNameBarHeight = 19.0f;
// The right and bottom bars start this far in from the edge. Being 19 thick, they reach one pixel
// past it.
constexpr float kNameBarInset = 18.0f;
// Equals the number of rows in mHintTexts, which the loops index up to this bound.
constexpr int kHintRows = 4;
constexpr int kHintRowHeight = 20;
constexpr int kHintOffset = 20;
constexpr float kHintColumnGap = 16.0f;

// Overlay elements rebuild their geometry on every setter; these leave an unchanged one alone.
void setCaption(Ogre::OverlayElement* element, const std::string& text)
{
    if (element->getCaption() != Ogre::UTFString(text))
        element->setCaption(text);
}

void setPosition(Ogre::OverlayElement* element, float left, float top)
{
    if (element->getLeft() != left || element->getTop() != top)
        element->setPosition(left, top);
}

void setDimensions(Ogre::OverlayElement* element, float width, float height)
{
    if (element->getWidth() != width || element->getHeight() != height)
        element->setDimensions(width, height);
}

void setShown(Ogre::OverlayElement* element, bool shown)
{
    if (element->isVisible() == shown)
        return;
    if (shown)
        element->show();
    else
        element->hide();
}

} // namespace

void OgreViewTitle::showHelperPanels(bool show)
{
    for (Ogre::OverlayContainer* panel : mHelperPanels)
        setShown(panel, show);
}

std::array<std::string, 4> OgreViewTitle::neighbourNames() const
{
    const Ogre::Camera* camera = mView->getCamera();
    // Outside the perspective view the neighbours follow from the view itself, and no camera is
    // needed.
    if (mView->viewType() != View::VT_PERSPECTIVE || !camera)
        return mView->getViewNeighborsNames();
    // The perspective view takes the neighbours of the face the camera looks at, then turns the
    // four names to suit the camera's orientation, so they follow as it orbits.
    const View::ViewType face = ViewOverlayMath::faceSeen(camera->getDirection());
    const int turn = ViewOverlayMath::nameTurn(face, camera->getOrientation());
    return ViewOverlayMath::turnedNames(mView->getViewNeighborsNames(face), turn);
}

void OgreViewTitle::layOutHelperPanels()
{
    const Ogre::Viewport* viewport = mView->getViewport();
    if (!mView->hintsShown() || !viewport) {
        showHelperPanels(false);
        return;
    }
    const float width = float(viewport->getActualWidth());
    const float height = float(viewport->getActualHeight());
    const std::array<std::string, 4> names = neighbourNames();
    for (int i = 0; i < 4; ++i) {
        const float t = getTextWidth(kFontName, kTextHeight, names[i]);
        const float along = t + kNamePadding;
        Ogre::OverlayContainer* panel = mHelperPanels[i];
        // Even numbers are the top (0) and bottom (2) bars, odd ones the right (1) and left (3).
        // There the text runs along the side, so length and thickness change places.
        if (i % 2 == 0)
            setDimensions(panel, along, kNameBarHeight);
        else
            setDimensions(panel, kNameBarHeight, along);
        setShown(panel, true);
        setCaption(mHelperTexts[i], names[i]);
        switch (i) {
        case 0:
            // In a view 800 wide a text of 88 pixels makes a bar of 100, which starts at 350.
            setPosition(panel, (width - along) / 2, 0);
            break;
        case 1:
            setPosition(panel, width - kNameBarInset, (height - along) / 2);
            // The text's length plus half the padding: with t = 88 the bar is 100 long and the
            // text is placed at 94, 6 pixels from the lower end.
            setPosition(mHelperTexts[i], 4, t + 6);
            break;
        case 2:
            setPosition(panel, (width - along) / 2, height - kNameBarInset);
            break;
        default:
            setPosition(panel, 0, (height - along) / 2);
            setPosition(mHelperTexts[i], 4, t + 6);
            break;
        }
    }
}

void OgreViewTitle::layOutHints()
{
    std::vector<std::string> labels;
    std::vector<std::string> values;
    mView->updateTracker(labels, values);
    // The panel has four rows; further hint lines are left out.
    const int count = std::min(int(labels.size()), kHintRows);
    if (count < 1) {
        setShown(mHintPanel, false);
        return;
    }
    // mHintWidth goes into hintWidths below and comes back as the panel's width, so it carries
    // over from one frame to the next. The reset has to drop it before that call.
    if (mView->takeHintWidthReset())
        mHintWidth = 0;
    std::vector<float> left(std::size_t(count), 0.0f);
    std::vector<float> right(std::size_t(count), 0.0f);
    for (int k = 0; k < count; ++k) {
        // There may be fewer values than labels. A missing one becomes an empty text, so no
        // caption of an earlier hint stays in the row.
        const std::string value = k < int(values.size()) ? values[std::size_t(k)] : std::string();
        left[std::size_t(k)] = getTextWidth(kFontName, kTextHeight, labels[std::size_t(k)]);
        right[std::size_t(k)] = getTextWidth(kFontName, kTextHeight, value);
        setCaption(mHintTexts[k][0], labels[std::size_t(k)]);
        setCaption(mHintTexts[k][1], value);
        setShown(mHintTexts[k][0], true);
        setShown(mHintTexts[k][1], true);
    }
    // Needs the text widths of all the rows, so the value column can be placed only in a second
    // loop.
    const ViewOverlayMath::HintWidths widths = ViewOverlayMath::hintWidths(left, right, mHintWidth);
    mHintWidth = widths.panelWidth;
    // All values start at the same x, past the label column and the gap; the row's own top is
    // kept.
    for (int k = 0; k < count; ++k)
        setPosition(mHintTexts[k][1], widths.leftColumn + kHintColumnGap, mHintTexts[k][1]->getTop());
    // Rows used by an earlier, longer hint would otherwise stay visible.
    for (int k = count; k < kHintRows; ++k) {
        setShown(mHintTexts[k][0], false);
        setShown(mHintTexts[k][1], false);
    }
    // Three rows give 60 pixels.
    mHintHeight = kHintRowHeight * count;
    int x = 0;
    int y = 0;
    mView->getMousePosition(x, y);
    setDimensions(mHintPanel, float(mHintWidth), float(mHintHeight));
    setPosition(mHintPanel, float(x + kHintOffset), float(y + kHintOffset));
}

void OgreViewTitle::layOutScaleRect()
{
    if (!mView->getShowScaleToAreaRect()) {
        setShown(mScaleToAreaRect, false);
        return;
    }
    int mx = 0;
    int my = 0;
    int px = 0;
    int py = 0;
    mView->getMousePosition(mx, my);
    mView->getCaptureMousePosition(px, py);
    // The pointer may have moved any way from where it was captured, so the smaller coordinates
    // give the corner and the absolute differences the size. From (300, 200) to (100, 250) the
    // rectangle stands at (100, 200) and is 200 by 50.
    setPosition(mScaleToAreaRect, float(std::min(mx, px)), float(std::min(my, py)));
    setDimensions(mScaleToAreaRect, float(std::abs(mx - px)), float(std::abs(my - py)));
    setShown(mScaleToAreaRect, true);
}

} // namespace render
