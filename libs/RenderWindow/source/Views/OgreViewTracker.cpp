/*
 * Collects what a view knows about itself, its target and the mouse position into one
 * ViewHintTracker::Input, and lets ViewHintTracker turn that into rows of labels and values. An
 * attached contour editor writes into the same rows beforehand and may supply a point of its own.
 */
#include "Views/OgreView.h"

#include "Board.h"
#include "SettingsManager.h"
#include "Views/IContourEditor.h"
#include "Views/ViewHintTracker.h"
#include "Views/ViewLayout.h"

#include <OgreCamera.h>
#include <OgreRay.h>
#include <OgreViewport.h>

namespace render {

bool OgreView::getShowTracker() const
{
    if (mTrackerSuppressed || !isCurrent())
        return false;
    return ViewHintTracker::shownFor(viewType(), viewMode());
}

void OgreView::updateTracker(std::vector<std::string>& labels, std::vector<std::string>& values)
{
    ViewHintTracker::Rows rows;
    ViewHintTracker::Input input;
    if (mContourEditor) {
        Ogre::Vector2 point = Ogre::Vector2::ZERO;
        input.hasEditorPoint = mContourEditor->appendTracker(rows.labels, rows.values, point);
        input.editorPoint = point;
    }
    input.viewType = viewType();
    input.viewMode = viewMode();
    input.imperial = fractionsForDimLines();
    input.autoFitStep = viewLayout() ? viewLayout()->autoFitStep() : 0;
    if (const Board* board = dynamic_cast<const Board*>(mTarget)) {
        input.boardOrientation = board->getBoardOrientation();
        input.boardSecondDimension = board->getDimensions().y;
    }
    Ogre::Viewport* viewport = getViewport();
    // The mouse position is divided by the viewport's size below, so a viewport without width or
    // height counts as having no camera, and input.pointer then keeps its initial value.
    input.hasCamera = mCamera && viewport && viewport->getActualWidth() > 0 && viewport->getActualHeight() > 0;
    if (input.hasCamera) {
        // Mouse pixels become fractions of the viewport: x = 200 in a width of 800 gives 0.25.
        const Ogre::Ray ray = mCamera->getCameraToViewportRay(
                float(mMousePos.x()) / float(viewport->getActualWidth()),
                float(mMousePos.y()) / float(viewport->getActualHeight()));
        input.pointer = SettingsManager::instance().toSnapped(ray.getOrigin(), mGridStep);
    }
    ViewHintTracker::append(input, rows);
    // Whatever the caller's vectors held is replaced, not extended.
    labels = std::move(rows.labels);
    values = std::move(rows.values);
}

std::string OgreView::toString(float value)
{
    return ViewHintTracker::toString(value);
}

} // namespace render
