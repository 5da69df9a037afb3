// Replaying a view's camera records for view undo and redo.
#include "Views/OgreView.h"

#include "Views/ModelViewCamera.h"

namespace render {

void OgreView::applyCameraRecord(const ViewActionData& data, bool after)
{
    if (!mCurrentCamera)
        return;
    if (mModelViewCamera)
        mModelViewCamera->setFlyMode(mFlyMode);
    const ViewCamera::State& state = after ? data.after : data.before;
    mCurrentCamera->set(state.position, state.orientation, state.focalLength);
    requestUpdate();
}

void OgreView::undo(const ViewActionData& data)
{
    if (data.kind == ViewActionData::ViewTypeChange)
        setView(static_cast<ViewType>(data.oldViewType), false);
    else if (data.kind < ViewActionData::Zoom || data.kind > ViewActionData::ViewTypeChange)
        return;
    applyCameraRecord(data, false);
}

void OgreView::redo(const ViewActionData& data)
{
    if (data.kind == ViewActionData::ViewTypeChange)
        setView(static_cast<ViewType>(data.newViewType), false);
    else if (data.kind < ViewActionData::Zoom || data.kind > ViewActionData::ViewTypeChange)
        return;
    applyCameraRecord(data, true);
}

} // namespace render
