#pragma once

#include "View.h"

#include <OgreColourValue.h>
#include <OgreRay.h>
#include <OgreVector.h>

#include <QObject>

#include <array>
#include <map>
#include <vector>

namespace render {

class Object;

// What is selected in the 3D views, in three independent highlight buffers: render objects,
// walls of the render project, single edges and surfaces of render boards. A pick resolves
// to what the view mode and the filter allow, toggles it and reports the change; listeners
// map the render objects back to the model. The engine owns the one manager. GUI thread only.
//
// The buffers hold plain pointers: every render object leaves them when it is destroyed.
class SelectionManager : public QObject
{
    Q_OBJECT

public:
    // Bits, so that a set of them is one filter mask; not the render objects' own kinds.
    enum SelectionType {
        ST_NONE = 0,
        ST_WALL = 1,
        ST_ASSEMBLY = 2,
        ST_DOOR = 4,
        ST_DRAWER = 8,
        ST_HARDWARE = 16,
        ST_BOARD = 32,
        ST_EDGE = 64,
        ST_SURFACE = 128,
        ST_TYPE64_OBJECT = 256,
        ST_TYPE128_OBJECT = 512,
        ST_ALL = 1023
    };

    using SelectionBufferType = int;
    static constexpr int kBufferCount = 3;

    // index: wall number, edge index or surface number; -1 for a whole object.
    struct Selection
    {
        int index = -1;
        Object* object = nullptr;
        int type = ST_NONE;

        bool operator==(const Selection& other) const
        {
            return index == other.index && object == other.object && type == other.type;
        }
    };

    using SelectionList = std::vector<Selection>;
    using BufferMap = std::map<SelectionBufferType, SelectionList>;

    // One change: what was added and removed per buffer, in order.
    struct ActionData
    {
        BufferMap selected;
        BufferMap deselected;
        bool additive = false;
    };

    SelectionManager();
    ~SelectionManager() override;

    // The engine's manager; null before the engine and after its end.
    static SelectionManager* instance();

    // One pick; true when the current buffer changed (or the pre-clearing removed something).
    bool process(const Ogre::Ray& ray, View::ViewMode mode, Object* viewObject, bool additive,
                 Ogre::Vector3* hitPoint = nullptr);
    void select(const Selection& selection, bool on);
    // Silent: no signal. Off removes the first equal entry (and un-highlights it anyway).
    void select(SelectionBufferType buffer, const Selection& selection, bool on);
    void deselect(int position);
    bool deselectAll(bool all);
    bool deselectAll(bool all, ActionData* record);
    bool hasSelection(SelectionBufferType buffer, const Selection& selection, int& position) const;
    bool isSelected(const Object* object) const;
    void setSelectionBuffer(SelectionBufferType buffer) { mSelectionBuffer = buffer; }
    SelectionBufferType selectionBuffer() const { return mSelectionBuffer; }
    void updateSelection(View::ViewMode mode);
    // Re-applies the highlights of the object's entries after it rebuilt its meshes.
    void updateSelection(Object* object);
    void removeFromSelectionList(const Object* object);
    // A selected object that is shown again: its corner points, resize points and coordinate
    // system follow the three switches. Nothing for an object without an entry.
    void applyHandleSwitches(Object* object) const;
    std::vector<Object*> getAllHitObjects(const Ogre::Ray& ray, View::ViewMode mode, Object* viewObject);
    void undo(const ActionData& action);
    void redo(const ActionData& action);
    void emitEmptySelectionChangedSignal();

    void setMultiSelection(bool on) { mMultiSelection = on; }
    bool multiSelection() const { return mMultiSelection; }
    int getSelectionFilter() const { return mSelectionFilter; }
    void setSelectionFilter(int filter) { mSelectionFilter = filter; }
    bool getShowCornerPoints() const { return mShowCornerPoints; }
    void setShowCornerPoints(bool on) { mShowCornerPoints = on; }
    bool getShowResizePoints() const { return mShowResizePoints; }
    void setShowResizePoints(bool on) { mShowResizePoints = on; }
    bool getShowCoordinateSystem() const { return mShowCoordinateSystem; }
    void setShowCoordinateSystem(bool on) { mShowCoordinateSystem = on; }
    const SelectionList& getSelections(SelectionBufferType buffer) const { return mSelections.at(buffer); }
    const Selection& getLastSelection() const { return mLastSelection; }
    const Ogre::ColourValue& colour(SelectionBufferType buffer) const { return mColours.at(buffer); }
    View::ViewMode viewMode() const { return mViewMode; }

signals:
    void selectionChanged();
    void selectionChanged(const render::SelectionManager::ActionData& action);

private:
    void selectElement(const Selection& selection, bool on, const Ogre::ColourValue& colour);
    void showHandles(const Selection& selection, bool on);
    int pickMask(View::ViewMode mode) const;
    Selection resolve(Object* hit, View::ViewMode mode, Object* viewObject, unsigned long index,
                      unsigned short subMesh) const;
    Selection resolveFace(Object* hit, unsigned long index, unsigned short subMesh) const;
    bool wants(int type) const { return (mSelectionFilter & type) != 0; }
    void emitChange(const ActionData& action);

    SelectionBufferType mSelectionBuffer = 0;
    bool mMultiSelection = true;
    Selection mLastSelection;
    std::array<SelectionList, kBufferCount> mSelections;
    std::array<Ogre::ColourValue, kBufferCount> mColours;
    View::ViewMode mViewMode = View::VM_NONE;
    int mSelectionFilter = ST_ALL;
    bool mShowCornerPoints = true;
    bool mShowResizePoints = true;
    bool mShowCoordinateSystem = false;

    static SelectionManager* msInstance;
};

} // namespace render

Q_DECLARE_METATYPE(render::SelectionManager::ActionData)
