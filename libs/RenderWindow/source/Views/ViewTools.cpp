/*
 * Hands out view tools in two ways. Dimensioning tools and titles are new objects that the caller
 * owns, while editors come from two maps keyed by board or object and are given back through the
 * matching delete call.
 */
#include "Views/ViewTools.h"

#include "OgreContourEditor.h"
#include "OgreSlantingEditor.h"
#include "Views/DimensioningCoordinator.h"
#include "Views/OgreView.h"
#include "Views/OgreViewTitle.h"

#include <OgreRenderTargetListener.h>

namespace render {

ViewTools::ViewTools() = default;

// Both are defined here, where the editor types are complete; the header only forward-declares
// them.
ViewTools::~ViewTools() = default;

std::unique_ptr<IDimensioningCoordinator> ViewTools::createDimensioningCoordinator(OgreView* view)
{
    return view ? std::make_unique<DimensioningCoordinator>(view) : nullptr;
}

std::unique_ptr<Ogre::RenderTargetListener> ViewTools::createViewTitle(OgreView* view)
{
    return view ? std::make_unique<OgreViewTitle>(view) : nullptr;
}

IContourEditor* ViewTools::createContourEditor(Board* board)
{
    // A null board gives no editor and leaves the map untouched.
    return board ? mContourEditors.acquire(board) : nullptr;
}

void ViewTools::deleteContourEditor(Board* board)
{
    mContourEditors.release(board);
}

ISlantingEditor* ViewTools::createSlantingEditor(Object* object)
{
    return object ? mSlantingEditors.acquire(object) : nullptr;
}

void ViewTools::deleteSlantingEditor(Object* object)
{
    mSlantingEditors.release(object);
}

} // namespace render
