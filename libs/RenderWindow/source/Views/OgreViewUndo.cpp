// Replaying a view's camera records for view undo and redo.
#include "Views/OgreView.h"

#include "Views/ModelViewCamera.h"

#include <QSignalBlocker>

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

void OgreView::replayViewType(int type)
{
    // The type's own framing would otherwise land on the undo stack while it is replayed.
    const QSignalBlocker quiet(this);
    setView(static_cast<ViewType>(type), false);
}

void OgreView::undo(const ViewActionData& data)
{
    if (data.kind == ViewActionData::ViewTypeChange)
        replayViewType(data.oldViewType);
    else if (data.kind < ViewActionData::Zoom || data.kind > ViewActionData::ViewTypeChange)
        return;
    applyCameraRecord(data, false);
}

void OgreView::redo(const ViewActionData& data)
{
    if (data.kind == ViewActionData::ViewTypeChange)
        replayViewType(data.newViewType);
    else if (data.kind < ViewActionData::Zoom || data.kind > ViewActionData::ViewTypeChange)
        return;
    applyCameraRecord(data, true);
}

} // namespace render
