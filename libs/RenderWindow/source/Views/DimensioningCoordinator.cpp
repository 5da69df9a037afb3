// The dimension tool of a view: construction, modes, the binding to the overlay layer and
// the signals to the owner.
#include "Views/DimensioningCoordinator.h"

#include "View.h"
#include "Views/OgreView.h"
#include "Views/IDimensionLinesLayer.h"
#include "Views/OgreViewTitle.h"

namespace render {

DimensioningCoordinator::DimensioningCoordinator(View* view, std::unique_ptr<IDimensionTargets> targets)
    : mView(view)
    , mTargets(targets ? std::move(targets) : std::make_unique<SceneDimensionTargets>())
{
    if (SelectionManager* selection = SelectionManager::instance())
        connect(selection, qOverload<const SelectionManager::ActionData&>(&SelectionManager::selectionChanged), this,
                &DimensioningCoordinator::onSelectionChanged);
}

DimensioningCoordinator::~DimensioningCoordinator() = default;

void DimensioningCoordinator::setOgreViewTitle(Ogre::RenderTargetListener* title)
{
    mTitle = title;
    if (auto* layer = dynamic_cast<IDimensionLinesLayer*>(mTitle))
        layer->setDimLines(&mItems, &mHover);
}

float DimensioningCoordinator::getCharHeight() const
{
    const OgreView* view = getOgreView();
    return static_cast<float>(view ? view->getDimensionFontSize() : OgreViewTitle::kTextHeight);
}

int DimensioningCoordinator::getType() const
{
    return mView ? mView->viewType() : View::VT_NONE;
}

OgreView* DimensioningCoordinator::getOgreView() const
{
    return qobject_cast<OgreView*>(mView);
}

void DimensioningCoordinator::enableDimensioningMode(bool on)
{
    if (mEnabled == on)
        return;
    mEnabled = on;
    mMode = ISM_SELECT;
    // Lines held while off were copied in for a picture; they are not the drawing's.
    mItems.clear();
    if (on) {
        mState = kChoosing;
        mPickedCount = 0;
    } else {
        mDimensionLineMap.clear();
        mInverseDimensionLineMap.clear();
        mCurrentIndex = -1;
        mHover.second = mHover.first;
        mHover.isValid = false;
        mCurrentObject = nullptr;
    }
    if (OgreView* view = getOgreView())
        view->enterDimensioningMode(on);
}

void DimensioningCoordinator::onEnterDimensioningMode()
{
    if (mEnabled)
        return;
    mEnabled = true;
    mMode = ISM_SELECT;
    mState = kChoosing;
    mPickedCount = 0;
    if (OgreView* view = getOgreView())
        view->enterDimensioningMode(true);
}

void DimensioningCoordinator::setDimensioningMode(InternalSelectionMode mode)
{
    if (mode < ISM_SELECT || mode > ISM_HV_DISTANCE)
        return;
    mMode = mode;
    mState = mode <= ISM_DELETE_LINE ? kChoosing : kPicking;
    mPickedCount = 0;
}

void DimensioningCoordinator::onSelectionChanged(const SelectionManager::ActionData& action)
{
    if (!mEnabled)
        return;
    mCurrentObject = nullptr;
    for (const auto& [buffer, entries] : action.selected) {
        if (!entries.empty()) {
            mCurrentObject = entries.front().object;
            return;
        }
    }
}

// Not an announcement of the tool's own: a save as reopens the drawing, and its lines come
// back through insertDimension.
void DimensioningCoordinator::saveDimension()
{
    emit mNotifier.notifySaveDimension(mSelfNum, false);
}

void DimensioningCoordinator::saveDimensionAs()
{
    emit mNotifier.notifySaveDimension(mSelfNum, true);
}

void DimensioningCoordinator::copyElements(const IDimensioningCoordinator* other)
{
    if (!other)
        return;
    if (other != this)
        mItems = other->getItems();
    mHover = other->getHoveringData();
    setOgreViewTitle(mTitle);
}

int DimensioningCoordinator::lineIdOf(int index) const
{
    const auto found = mInverseDimensionLineMap.find(index);
    return found == mInverseDimensionLineMap.end() ? -1 : found->second;
}

template <class Emit>
void DimensioningCoordinator::notify(Emit send)
{
    const bool outer = mNotifying;
    mNotifying = true;
    send();
    mNotifying = outer;
}

void DimensioningCoordinator::processNotifyInsertDimension(int index)
{
    if (!validIndex(index))
        return;
    mItems[static_cast<std::size_t>(index)].selected = false;
    // A copy: the owner's answer appends to the list the reference would point into.
    const DimensionItem item = mItems[static_cast<std::size_t>(index)];
    notify([&] { emit mNotifier.notifyInsertDimension(mSelfNum, item); });
}

void DimensioningCoordinator::processNotifyUpdateDimension(int index)
{
    const int lineId = lineIdOf(index);
    if (lineId < 0 || !validIndex(index))
        return;
    DimensionItem& item = mItems[static_cast<std::size_t>(index)];
    item.selected = false;
    const double offset = item.offsetDistance;
    const DimensionItem::LineOrientation orientation = item.orientation;
    notify([&] { emit mNotifier.notifyUpdateDimension(mSelfNum, lineId, offset, orientation); });
}

void DimensioningCoordinator::processNotifyDeleteDimLine(int index)
{
    const int lineId = lineIdOf(index);
    if (lineId >= 0)
        notify([&] { emit mNotifier.notifyDeleteDimLine(mSelfNum, lineId); });
}

void DimensioningCoordinator::processNotifyDeleteDimension(int index)
{
    const int lineId = lineIdOf(index);
    if (lineId >= 0)
        notify([&] { emit mNotifier.notifyDeleteDimension(mSelfNum, lineId); });
}

void DimensioningCoordinator::requestRedraw()
{
    if (mView)
        mView->requestUpdate();
}

} // namespace render
