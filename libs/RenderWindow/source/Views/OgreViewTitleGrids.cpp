// The view overlay layer's grids: when they are rebuilt, scaled, placed and shown.
#include "Views/OgreViewTitle.h"

#include "SettingsManager.h"
#include "Views/OgreView.h"
#include "Views/ViewOverlayMath.h"

#include <OgreCamera.h>
#include <OgreViewport.h>

namespace render {

// Decides when the view's grids are rebuilt, how they are scaled and whether they show, and leaves
// the geometry to mGrids. The builders read mLastViewType and the last steps, so these must be
// stored before a build. The outline editor's grid is kept only in board surface mode and is
// destroyed on the first update outside it.
void OgreViewTitle::initGrid()
{
    mGrids.initGrid(mLastViewType, mLastGridStep);
}

int OgreViewTitle::getCoordType() const
{
    return ViewGrids::coordType(mLastViewType);
}

void OgreViewTitle::initContourEditorGrid()
{
    mGrids.initContourEditorGrid(mLastViewType, mLastContourGridStep);
}

void OgreViewTitle::updateContourGrid()
{
    if (mView->viewMode() != View::VM_BOARD_SURFACE) {
        mGrids.destroyContourEditorGrid();
        return;
    }
    const float spacing = mView->contourEditorGridSpacing();
    const bool changed = spacing != mLastContourGridStep && spacing > 0;
    // The rebuild request is asked for first, so it is taken even when the spacing has changed as
    // well.
    if (!mView->takeContourGridRebuild() && !changed)
        return;
    mLastContourGridStep = spacing;
    initContourEditorGrid();
}

void OgreViewTitle::showOrthographicGrids()
{
    const float step = SettingsManager::instance().snapRelativeStep;
    const Ogre::Viewport* viewport = mView->getViewport();
    const Ogre::Camera* camera = mView->getCamera();
    if (step > 0 && viewport && camera) {
        // A viewport 800 pixels wide, an ortho window of 400 and a step of 10 give 800 / 400 * 10
        // = 20 pixels per step.
        const double pixelsPerStep = double(viewport->getActualWidth()) / camera->getOrthoWindowWidth() * step;
        const std::optional<float> factor = ViewOverlayMath::gridScaleFactor(pixelsPerStep, step);
        if (factor) {
            mView->setGridStep(*factor);
            mGrids.setGridScale(*factor);
        }
        // Without a factor the grid is hidden, whatever the view's own setting.
        mGrids.setGridVisible(factor && mView->gridShown());
    }
    if (mView->viewMode() == View::VM_BOARD_SURFACE) {
        mGrids.setContourVisible(mView->contourEditorGridShown());
        if (camera)
            mGrids.placeContourGrid(*camera, mLastViewType, mView->contourEditorGridSpacing(), mLastContourGridStep);
    }
}

void OgreViewTitle::hideSceneGrids()
{
    mGrids.setGridVisible(false);
    mGrids.setContourVisible(false);
}

} // namespace render
