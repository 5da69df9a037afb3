/*
 * Merges two assemblies by building, outside the model, a copy of the first that encloses both and
 * holds copies of the second's items. The factories queue the deletes of those sources that are in
 * the model ahead of the insert. Do then puts a fresh clone of the merged assembly into the
 * project, while the command keeps its own as a template. The identifier of the inserted clone
 * outlives undo, so that redo can reuse its id and the records can name it.
 */
#include "commands/CMergeAssembliesCommand.h"

#include "commands/ActionDetails.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/LevelHelpers.h"
#include "commands/UniqueObjectName.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include <algorithm>

namespace {

using geometry::Vec3;

// For boards the CBoard overload below is the closer match, so the templates that follow pick it
// from the static type of the item.
void moveBy(IEntity& item, const Vec3& by) { item.setCoordinates(item.getCoordinates() + by); }

// Boards move through their box so that the outline follows.
void moveBy(CBoard& board, const Vec3& by)
{
    Vec3 origin;
    Vec3 size;
    board.getAABB(origin, size);
    board.setAABB(origin + by, size, eNoDimension, 0.0, nullptr, nullptr);
}

template <class Helper>
void moveKind(CAssembly& assembly, const Vec3& by, const Helper& helper)
{
    for (int n = 0; n < helper.getObjectsNum(assembly); ++n) {
        int id = -1;
        if (auto* item = helper.getObjectByNum(assembly, n, id))
            moveBy(*item, by);
    }
}

// Copies of the source's items of one kind, moved into the target's frame and named
// uniquely among the target's items of that kind.
template <class Helper>
void addCopiesOfKind(CAssembly& source, CAssembly& target, const Vec3& by, const Helper& helper)
{
    using Child = typename Helper::ChildType;
    for (int n = 0; n < helper.getObjectsNum(source); ++n) {
        int id = -1;
        const Child* item = helper.getObjectByNum(source, n, id);
        auto* copy = item ? dynamic_cast<Child*>(EntityGraphOperations::clone(*item, true, false)) : nullptr;
        if (!copy)
            continue;
        moveBy(*copy, by);
        // The id -1 asks for no particular id. A refused copy has already been destroyed by
        // insertObject, so it must not be touched after a negative result.
        const int copyId = helper.insertObject(target, copy, -1);
        if (copyId >= 0)
            helpers::MakeAndSetUniqueObjectName(copyId, helper, target, "");
    }
}

// Calls f with one helper per kind of child. A kind left out here would be neither shifted nor
// copied by a merge.
template <class F>
void forEachKind(F&& f)
{
    f(helpers::CDoorHelper());
    f(helpers::CHardwareInAssemblyHelper());
    f(helpers::CDrawerHelper());
    f(helpers::CBoardInAssemblyHelper());
}

// A copy of the first assembly grown to enclose the second, holding copies of the second's
// items; every item keeps its place in the project.
std::unique_ptr<CAssembly> mergeAssemblies(const CAssembly& first, CAssembly& second)
{
    const Vec3 pA = first.getCoordinates();
    const Vec3 dA = first.getDimensions();
    const Vec3 pB = second.getCoordinates();
    const Vec3 dB = second.getDimensions();
    // Example for one axis: the first starts at 100 and is 50 long, the second starts at 40 and is
    // 80 long. The offset of -60 becomes 0, shiftA becomes 60, low is 40 and high is max(150, 120)
    // = 150, so the merged length is 110. An item at 0 in the first moves to 60, which is still
    // 100 in the project.
    Vec3 offsetB = pB - pA;
    Vec3 shiftA;
    Vec3 low;
    Vec3 high;
    bool shifted = false;
    for (int axis = eHeight; axis <= eDepth; ++axis) {
        double& offset = BoardPlaneAxes::at(offsetB, axis);
        if (offset < 0.0) {
            BoardPlaneAxes::at(shiftA, axis) = -offset;
            offset = 0.0;
            shifted = true;
        }
        BoardPlaneAxes::at(low, axis) = std::min(BoardPlaneAxes::at(pA, axis), BoardPlaneAxes::at(pB, axis));
        BoardPlaneAxes::at(high, axis) = std::max(BoardPlaneAxes::at(pA, axis) + BoardPlaneAxes::at(dA, axis),
                                                  BoardPlaneAxes::at(pB, axis) + BoardPlaneAxes::at(dB, axis));
    }

    std::unique_ptr<CAssembly> merged(dynamic_cast<CAssembly*>(first.clone(true, false)));
    if (!merged)
        return nullptr;
    merged->setCoordinates(low);
    merged->setDimensions(high - low);
    // This has to run before the second's items are copied in: offsetB is already measured from
    // the new corner, and a later shift would move those copies as well.
    if (shifted)
        forEachKind([&](const auto& helper) { moveKind(*merged, shiftA, helper); });
    forEachKind([&](const auto& helper) { addCopiesOfKind(second, *merged, offsetB, helper); });
    return merged;
}

CAssembly* assemblyOf(const ItemIdentifier& identifier)
{
    return dynamic_cast<CAssembly*>(GET_CONTROLLER()->accessModel()->getEntityFromId(identifier));
}

} // namespace

CMergeAssembliesCommand::CMergeAssembliesCommand(CAssembly* merged) : m_merged(merged) {}

// Defaulted here because the header only forward-declares CAssembly, and unique_ptr needs the
// complete type to delete it.
CMergeAssembliesCommand::~CMergeAssembliesCommand() = default;

CNestedCommands* CMergeAssembliesCommand::create(const ItemIdentifier& first, const ItemIdentifier& second)
{
    CAssembly* a = assemblyOf(first);
    CAssembly* b = assemblyOf(second);
    if (!a || !b)
        return nullptr;
    std::unique_ptr<CAssembly> merged = mergeAssemblies(*a, *b);
    if (!merged)
        return nullptr;
    auto* nested = new CNestedCommands;
    // The merge has already been read from the live sources, so they can be deleted first. The
    // group also undoes first to last, so both deletes are undone before the merged assembly is
    // taken out.
    nested->pushCommand(CDeleteObjectCommand::create(second));
    nested->pushCommand(CDeleteObjectCommand::create(first));
    nested->pushCommand(new CMergeAssembliesCommand(merged.release()));
    return nested;
}

CNestedCommands* CMergeAssembliesCommand::create(CAssembly* prepared, const ItemIdentifier& existing)
{
    CAssembly* a = assemblyOf(existing);
    if (!a || !prepared)
        return nullptr;
    // The prepared assembly takes the part of the second one, so its coordinates must be in the
    // same frame as those of the existing assembly. Only the existing one needs a delete.
    std::unique_ptr<CAssembly> merged = mergeAssemblies(*a, *prepared);
    if (!merged)
        return nullptr;
    auto* nested = new CNestedCommands;
    nested->pushCommand(CDeleteObjectCommand::create(existing));
    nested->pushCommand(new CMergeAssembliesCommand(merged.release()));
    return nested;
}

std::vector<CActionInfo> CMergeAssembliesCommand::Do(IModel* model)
{
    m_details = std::make_shared<ActionDetails>();
    CProject* project = model->getCurrentProject();
    if (!project || !m_merged)
        return {};
    // A redo takes the id of the first run, so that later commands in the history that
    // name the merged assembly still find it.
    int id = -1;
    if (!m_inserted.ids.empty()) {
        id = m_inserted.ids.front();
        EntityGraphOperations::removeFromDeleted(*project, m_inserted);
    }
    // Inserting a clone leaves m_merged as it was built, whatever later commands do to the
    // inserted assembly.
    auto* copy = dynamic_cast<CAssembly*>(m_merged->clone(true, false));
    if (project->insertAssembly(copy, id) < 0)
        return {};
    m_inserted = ItemIdentifier();
    copy->getIdentifier(&m_inserted);
    return record(false);
}

std::vector<CActionInfo> CMergeAssembliesCommand::Undo(IModel* model)
{
    m_details = std::make_shared<ActionDetails>();
    CProject* project = model->getCurrentProject();
    // The identifier is kept after the delete, since the record below names the removed assembly
    // by it and a redo takes its id.
    if (project && !m_inserted.ids.empty())
        project->assemblies().deleteElem(m_inserted.ids.front());
    return record(true);
}

eElementChangeSource CMergeAssembliesCommand::getChangeSource() const { return eAssemblyItem; }

// Reports both directions as an insert and tells them apart by the undo flag. The callers make new
// details first, so filling them in here does not alter those of an earlier run.
std::vector<CActionInfo> CMergeAssembliesCommand::record(bool undo)
{
    m_details->setIdentifier(m_inserted);
    m_details->itemKind = eAssemblyItem;
    m_details->actionType = ActionDetails::eInsertAction;
    m_details->undo = undo;
    m_details->geometryChanged = true;
    return {CActionInfo(eAssemblyItem, m_details)};
}
