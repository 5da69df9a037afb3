#include "SelectionManager.h"

#include "Assembly.h"
#include "Board.h"
#include "Engine/OgreEngine.h"
#include "Project.h"

#include <OgreEntity.h>

#include <algorithm>

namespace render {

namespace {

using Selection = SelectionManager::Selection;

// Every pick may hit all object kinds but the project, and never the tool meshes above them.
constexpr int kAllObjectKinds = 255;
constexpr int kAllButProject = 254;

bool isObjectSelection(int type)
{
    return type == SelectionManager::ST_ASSEMBLY || type == SelectionManager::ST_DOOR
           || type == SelectionManager::ST_DRAWER || type == SelectionManager::ST_HARDWARE
           || type == SelectionManager::ST_BOARD;
}

bool isBoardMode(View::ViewMode mode)
{
    return mode == View::VM_BOARD || mode == View::VM_BOARD_SURFACE;
}

bool isAssemblyMode(View::ViewMode mode)
{
    return mode == View::VM_ASSEMBLY || mode == View::VM_ASSEMBLY_AUTOFIT || mode == View::VM_ASSEMBLY_AUTOADJUST;
}

// The first object of that kind from the hit up to the root; none when it is the excluded one.
Object* walkUp(Object* from, int objectType, const Object* excluded)
{
    for (Object* object = from; object; object = object->getParent()) {
        if (static_cast<int>(object->getType()) == objectType)
            return object == excluded ? nullptr : object;
    }
    return nullptr;
}

bool hasEntries(const SelectionManager::BufferMap& buffers)
{
    return std::any_of(buffers.begin(), buffers.end(), [](const auto& entry) { return !entry.second.empty(); });
}

} // namespace

SelectionManager* SelectionManager::msInstance = nullptr;

SelectionManager::SelectionManager()
    : mColours{Ogre::ColourValue(0.11f, 0.67f, 0.25f, 1.0f), Ogre::ColourValue(0.5f, 0.5f, 1.0f, 1.0f),
               Ogre::ColourValue(0.41f, 0.55f, 0.97f, 1.0f)}
{
    qRegisterMetaType<SelectionManager::ActionData>();
    msInstance = this;
}

SelectionManager::~SelectionManager()
{
    if (msInstance == this)
        msInstance = nullptr;
}

SelectionManager* SelectionManager::instance()
{
    return msInstance;
}

void SelectionManager::showHandles(const Selection& selection, bool on)
{
    if (!selection.object || !selection.object->isVisible() || !isObjectSelection(selection.type))
        return;
    if (mShowCornerPoints)
        selection.object->showCornerPoints(on);
    if (mShowResizePoints)
        selection.object->showResizePoints(on);
    if (mShowCoordinateSystem)
        selection.object->setCoordinateSystemVisible(on);
}

void SelectionManager::selectElement(const Selection& selection, bool on, const Ogre::ColourValue& colour)
{
    showHandles(selection, on);
    Object* object = selection.object;
    if (!object)
        return;
    switch (selection.type) {
    case ST_WALL:
        if (auto* project = dynamic_cast<Project*>(object))
            project->selectWall(selection.index, on, colour);
        break;
    case ST_ASSEMBLY:
        if (auto* assembly = dynamic_cast<Assembly*>(object))
            assembly->setAlternativeSelection(mViewMode != View::VM_PROJECT);
        object->select(on, colour);
        break;
    case ST_DOOR:
    case ST_DRAWER:
    case ST_HARDWARE:
    case ST_BOARD:
    case ST_TYPE64_OBJECT:
    case ST_TYPE128_OBJECT:
        object->select(on, colour);
        break;
    case ST_EDGE:
        if (auto* board = dynamic_cast<Board*>(object))
            board->selectEdge(selection.index, on, colour);
        break;
    case ST_SURFACE:
        // Surfaces always light in the third buffer's colour, whichever buffer holds them.
        if (auto* board = dynamic_cast<Board*>(object))
            board->selectSurface(selection.index, on, mColours[2]);
        break;
    default:
        break;
    }
}

int SelectionManager::pickMask(View::ViewMode mode) const
{
    int mask = isAssemblyMode(mode) ? kAllObjectKinds & ~OgreEngine::OT_ASSEMBLY : kAllObjectKinds;
    if (!wants(ST_HARDWARE))
        mask &= ~OgreEngine::OT_HARDWARE;
    if (!wants(ST_DOOR))
        mask &= ~OgreEngine::OT_DOOR;
    if (!wants(ST_DRAWER))
        mask &= ~(OgreEngine::OT_DRAWER | OgreEngine::OT_PROJECT);
    return mask & ~OgreEngine::OT_PROJECT;
}

Selection SelectionManager::resolveFace(Object* hit, unsigned long index, unsigned short subMesh) const
{
    auto* board = dynamic_cast<Board*>(walkUp(hit, OgreEngine::OT_BOARD, nullptr));
    if (!board)
        return {};
    if (wants(ST_EDGE)) {
        const int edge = board->getEdgeFromIndice(index, subMesh);
        if (edge >= 0)
            return {edge, board, ST_EDGE};
    }
    if (wants(ST_SURFACE)) {
        const int surface = board->getSurfaceFromIndice(index, subMesh);
        if (surface >= 0)
            return {surface, board, ST_SURFACE};
    }
    return {};
}

Selection SelectionManager::resolve(Object* hit, View::ViewMode mode, Object* viewObject, unsigned long index,
                                    unsigned short subMesh) const
{
    struct Rule
    {
        int selectionType;
        int objectType;
        const Object* excluded;
    };
    const auto firstOf = [&](std::initializer_list<Rule> rules) -> Selection {
        for (const Rule& rule : rules) {
            if (!wants(rule.selectionType))
                continue;
            if (Object* found = walkUp(hit, rule.objectType, rule.excluded))
                return {-1, found, rule.selectionType};
        }
        return {};
    };
    switch (mode) {
    case View::VM_PROJECT:
        return firstOf({{ST_ASSEMBLY, OgreEngine::OT_ASSEMBLY, nullptr}});
    case View::VM_ASSEMBLY:
        return firstOf({{ST_DRAWER, OgreEngine::OT_DRAWER, viewObject},
                        {ST_DOOR, OgreEngine::OT_DOOR, viewObject},
                        {ST_HARDWARE, OgreEngine::OT_HARDWARE, viewObject},
                        {ST_BOARD, OgreEngine::OT_BOARD, nullptr}});
    case View::VM_ASSEMBLY_AUTOFIT:
    case View::VM_ASSEMBLY_AUTOADJUST:
        return resolveFace(hit, index, subMesh);
    case View::VM_BOARD:
    case View::VM_BOARD_SURFACE: {
        const Selection object = firstOf({{ST_TYPE64_OBJECT, 64, viewObject}, {ST_TYPE128_OBJECT, 128, viewObject}});
        return object.type != ST_NONE ? object : resolveFace(hit, index, subMesh);
    }
    default:
        return {};
    }
}

bool SelectionManager::process(const Ogre::Ray& ray, View::ViewMode mode, Object* viewObject, bool additive,
                               Ogre::Vector3* hitPoint)
{
    OgreEngine* engine = OgreEngine::instance();
    unsigned long index = 0;
    unsigned short subMesh = 0;
    const Ogre::Entity* entity =
        engine ? engine->intersectSceneRay(ray, pickMask(mode), hitPoint, nullptr, &index, &subMesh) : nullptr;
    Object* hit = Object::fromEntity(entity);
    const bool alreadySelected = hit && isSelected(hit);
    const SelectionBufferType buffer = mSelectionBuffer;

    ActionData action;
    action.additive = additive;
    bool result = false;
    // Outside the board modes a pick on something selected itself clears and selects nothing.
    const bool clearsOnly = !isBoardMode(mode) && alreadySelected;
    if (!mMultiSelection || !additive || clearsOnly)
        result = deselectAll(false, &action);
    if (!hit || hit->getType() == 0 || clearsOnly) {
        emitChange(action);
        return result;
    }

    const Selection candidate = resolve(hit, mode, viewObject, index, subMesh);
    selectElement(candidate, true, mColours[buffer]);
    int position = -1;
    if (mMultiSelection && hasSelection(buffer, candidate, position)) {
        action.deselected[buffer].push_back(candidate);
        deselect(position);
        mLastSelection = {};
        emitChange(action);
        return true;
    }
    if (!mMultiSelection)
        mLastSelection = candidate;
    const auto* assembly = dynamic_cast<const Assembly*>(candidate.object);
    if (candidate.type == ST_NONE || (assembly && assembly->isContainerPreview())) {
        emitChange(action);
        return result;
    }
    action.selected[buffer].push_back(candidate);
    mSelections[buffer].push_back(candidate);
    mLastSelection = candidate;
    emitChange(action);
    return true;
}

void SelectionManager::emitChange(const ActionData& action)
{
    if (!hasEntries(action.selected) && !hasEntries(action.deselected))
        return;
    emit selectionChanged(action);
    emit selectionChanged();
}

void SelectionManager::select(const Selection& selection, bool on)
{
    select(mSelectionBuffer, selection, on);
    emit selectionChanged();
}

void SelectionManager::select(SelectionBufferType buffer, const Selection& selection, bool on)
{
    selectElement(selection, on, mColours[buffer]);
    SelectionList& list = mSelections[buffer];
    if (on) {
        list.push_back(selection);
        return;
    }
    const auto found = std::find(list.begin(), list.end(), selection);
    if (found != list.end())
        list.erase(found);
}

void SelectionManager::deselect(int position)
{
    SelectionList& list = mSelections[mSelectionBuffer];
    if (position < 0 || position >= static_cast<int>(list.size()))
        return;
    const Selection entry = list[position];
    list.erase(list.begin() + position);
    selectElement(entry, false, Ogre::ColourValue::White);
}

bool SelectionManager::deselectAll(bool all)
{
    return deselectAll(all, nullptr);
}

bool SelectionManager::deselectAll(bool all, ActionData* record)
{
    bool removed = false;
    for (SelectionBufferType buffer = 0; buffer < kBufferCount; ++buffer) {
        if (!all && buffer != mSelectionBuffer)
            continue;
        // Taken out first, so that highlights switched off below cannot reach the list.
        SelectionList entries;
        entries.swap(mSelections[buffer]);
        for (const Selection& entry : entries) {
            if (entry.type == ST_NONE)
                continue;
            if (record)
                record->deselected[buffer].push_back(entry);
            selectElement(entry, false, Ogre::ColourValue::White);
            removed = true;
        }
    }
    mLastSelection = {};
    return removed;
}

bool SelectionManager::hasSelection(SelectionBufferType buffer, const Selection& selection, int& position) const
{
    const SelectionList& list = mSelections.at(buffer);
    const auto found = std::find(list.begin(), list.end(), selection);
    position = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    return found != list.end();
}

bool SelectionManager::isSelected(const Object* object) const
{
    return std::any_of(mSelections.begin(), mSelections.end(), [object](const SelectionList& list) {
        return std::any_of(list.begin(), list.end(), [object](const Selection& s) { return s.object == object; });
    });
}

void SelectionManager::updateSelection(View::ViewMode mode)
{
    mViewMode = mode;
    for (const SelectionList& list : mSelections) {
        for (const Selection& entry : list) {
            if (entry.type != ST_ASSEMBLY)
                continue;
            if (auto* assembly = dynamic_cast<Assembly*>(entry.object))
                assembly->setAlternativeSelection(mode != View::VM_PROJECT);
        }
    }
}

void SelectionManager::updateSelection(Object* object)
{
    for (SelectionBufferType buffer = 0; buffer < kBufferCount; ++buffer) {
        const SelectionList entries = mSelections[buffer];
        for (const Selection& entry : entries) {
            if (entry.object == object)
                selectElement(entry, true, mColours[buffer]);
        }
    }
}

void SelectionManager::removeFromSelectionList(const Object* object)
{
    for (SelectionList& list : mSelections)
        list.erase(std::remove_if(list.begin(), list.end(), [object](const Selection& s) { return s.object == object; }),
                   list.end());
    if (mLastSelection.object == object)
        mLastSelection = {};
}

void SelectionManager::applyHandleSwitches(Object* object) const
{
    if (!object || !isSelected(object))
        return;
    object->showCornerPoints(mShowCornerPoints);
    object->showResizePoints(mShowResizePoints);
    object->setCoordinateSystemVisible(mShowCoordinateSystem);
}

std::vector<Object*> SelectionManager::getAllHitObjects(const Ogre::Ray& ray, View::ViewMode, Object*)
{
    OgreEngine* engine = OgreEngine::instance();
    return engine ? engine->getAllintersectedObjects(ray, kAllButProject) : std::vector<Object*>{};
}

void SelectionManager::undo(const ActionData& action)
{
    for (const auto& [buffer, entries] : action.selected) {
        for (const Selection& entry : entries)
            select(buffer, entry, false);
    }
    for (const auto& [buffer, entries] : action.deselected) {
        for (const Selection& entry : entries)
            select(buffer, entry, true);
    }
}

void SelectionManager::redo(const ActionData& action)
{
    for (const auto& [buffer, entries] : action.deselected) {
        for (const Selection& entry : entries)
            select(buffer, entry, false);
    }
    for (const auto& [buffer, entries] : action.selected) {
        for (const Selection& entry : entries)
            select(buffer, entry, true);
    }
}

void SelectionManager::emitEmptySelectionChangedSignal()
{
    emit selectionChanged(ActionData{});
}

} // namespace render
