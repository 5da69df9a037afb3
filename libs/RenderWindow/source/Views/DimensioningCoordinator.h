#pragma once

#include "Engine/OgreEngine.h"
#include "SelectionManager.h"
#include "Views/DimensioningNotifier.h"
#include "Views/IDimensionTargets.h"
#include "Views/IDimensioningCoordinator.h"

#include <QObject>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace render {

class Board;
class Object;
class OgreViewTitle;
class View;

// The dimension tool of one view. Picks in the view become dimension items (two measured
// points, an orientation and an offset); the user places, edits and deletes them, and every
// finished edit leaves as a signal of the notifier. The tool never changes the model: its
// owner turns the signals into commands and feeds the stored lines back through
// insertDimension, updateDimension and deleteDimension, inside the signal. The view's overlay
// layer draws the items and the hover before every frame.
//
// States: kPicking (the ends of a new item), kPlacing (the current item follows the pointer),
// kChoosing (a press picks an existing line by its label).
class DimensioningCoordinator : public QObject, public IDimensioningCoordinator
{
    Q_OBJECT

public:
    enum State : int
    {
        kPicking = 0,
        kPlacing = 1,
        kChoosing = 2
    };

    // The view is not owned and may be null; without targets the scene's search is used.
    explicit DimensioningCoordinator(View* view, std::unique_ptr<IDimensionTargets> targets = nullptr);
    ~DimensioningCoordinator() override;

    // The target search reads the view's camera itself.
    void setCamera(Ogre::Camera*) override {}
    void setOgreViewTitle(Ogre::RenderTargetListener* title) override;
    Ogre::RenderTargetListener* getOgreViewTitle() const override { return mTitle; }
    Ogre::AxisAlignedBox getAABB() const override;
    float getCharHeight() const override;

    bool notifyMouseClick(const Ogre::Ray& ray, const Ogre::Vector2& screenPosition) override;
    bool notifyMouseMove(const Ogre::Ray& ray) override;
    bool notifyMouseRelease() override;
    bool notifyKeyPress(int key) override;
    bool notifyKeyRelease(int key) override;

    void enableDimensioningMode(bool on) override;
    bool isEnabled() const { return mEnabled; }
    void setReadOnlyMode(bool on) override { mReadOnly = on; }
    bool isReadOnlyMode() const override { return mReadOnly; }
    void setParentObjectType(int type) override { mParentObjectType = static_cast<OgreEngine::ObjectType>(type); }
    int getParentObjectType() const override { return mParentObjectType; }
    void insertDimension(int lineId, const DimensionItem& item, int startVertex, int endVertex, double offset,
                         DimensionItem::LineOrientation orientation, bool parentIsBoard) override;
    void deleteDimension(int lineId) override;
    void updateDimension(int lineId, double offset, DimensionItem::LineOrientation orientation) override;
    DimensioningNotifier& notifier() override { return mNotifier; }

    void setSelfNum(int number) override { mSelfNum = number; }
    int getSelfNum() const override { return mSelfNum; }
    int getType() const override;
    OgreView* getOgreView() const override;
    void setDimensioningMode(InternalSelectionMode mode) override;
    InternalSelectionMode getDimensioningMode() const { return mMode; }
    State getState() const { return mState; }
    int getCurrentIndex() const { return mCurrentIndex; }
    void saveDimension() override;
    void saveDimensionAs() override;
    void copyElements(const IDimensioningCoordinator* other) override;
    const std::vector<DimensionItem>& getItems() const override { return mItems; }
    const DimensionHoveringData& getHoveringData() const override { return mHover; }
    // The stored line bound to the item, -1 for none.
    int lineIdOf(int index) const;

    // Each emits its signal for the item at the index; an item without a stored line emits
    // nothing (the insert form needs none).
    void processNotifyInsertDimension(int index);
    void processNotifyUpdateDimension(int index);
    void processNotifyDeleteDimLine(int index);
    void processNotifyDeleteDimension(int index);

public slots:
    // Switches the tool on without dropping what it holds.
    void onEnterDimensioningMode();
    void onSelectionChanged(const render::SelectionManager::ActionData& action);

private:
    bool pressWhilePicking(const Ogre::Ray& ray);
    bool pressOnLabel(const Ogre::Ray& ray);
    bool hoverWhilePicking(const Ogre::Ray& ray);
    bool placeCurrentItem(const Ogre::Ray& ray);
    void completePendingItem();
    std::vector<DimensioningUtils::DetectedItem> detect(const Ogre::Ray& ray);
    // With Shift held after the first point of a distance, the ray is moved level with it.
    Ogre::Ray translateMouseRay(const Ogre::Ray& ray) const;
    // The orientation and offset that the pointer at m gives the line from a to b, all in the
    // (horizontal, vertical) plane of the view.
    void updateDimLineOrientationAndDistance(DimensionItem& item, const Ogre::Vector2& a, const Ogre::Vector2& b,
                                             const Ogre::Vector2& m) const;
    // A stored end's point in the item frame, from the object as it is now; none when the end
    // cannot be resolved.
    std::optional<Ogre::Vector3> findItemCoordinates(const DimensionItem& item, int end, int vertex,
                                                     bool boardLevel) const;
    std::optional<Ogre::Vector3> findBoardCoordinates(Board& board, const DimensionItem::End& end, int vertex) const;
    void bindLine(int lineId, int index);
    template <class Emit>
    void notify(Emit send);
    void requestRedraw();
    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(mItems.size()); }

    View* mView;
    std::unique_ptr<IDimensionTargets> mTargets;
    DimensioningNotifier mNotifier;
    Ogre::RenderTargetListener* mTitle = nullptr;
    bool mEnabled = false;
    InternalSelectionMode mMode = ISM_SELECT;
    State mState = kChoosing;
    unsigned mPickedCount = 0;
    bool mShiftHeld = false;
    // The first end of a distance, render frame.
    Ogre::Vector3 mFirstPoint = Ogre::Vector3::ZERO;
    std::vector<DimensionItem> mItems;
    int mCurrentIndex = -1;
    DimensionHoveringData mHover;
    DimensionItem mPendingItem;
    // Stored line id to item index and back; both hold exactly the items with a stored line.
    std::unordered_map<int, int> mDimensionLineMap;
    std::unordered_map<int, int> mInverseDimensionLineMap;
    // Raised while the tool's own signal runs: the owner's answer confirms what the tool holds.
    bool mNotifying = false;
    int mSelfNum = -1;
    bool mHitIsOwner = false;
    bool mReadOnly = false;
    OgreEngine::ObjectType mParentObjectType = OgreEngine::OT_PROJECT;
    Object* mCurrentObject = nullptr;
};

} // namespace render
