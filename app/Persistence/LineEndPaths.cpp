/*
 * Translates the ends of dimension lines between the model ids used in memory and the negated
 * database ids used in storage. Saving looks up the entity an end names and writes its path of
 * database ids; loading finds the entity by type and database id, checks its whole path and puts
 * the model ids back. The loading side relies on an index of the project that is built at the
 * first lookup and then kept.
 */
#include "Persistence/LineEndPaths.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CDimensionLine.h"
#include "Model/CProject.h"
#include "Model/EntityLookup.h"

#include <algorithm>
#include <memory>

namespace persistence {
namespace {

// The ids of the entity's path below the project, database ids or model ids, top first.
std::vector<int> pathOf(const IEntity& entity, bool databaseIds)
{
    // Collected from the entity upwards and then reversed. The project itself is left out, so the
    // first id belongs to its direct child.
    std::vector<int> path;
    for (const IEntity* at = &entity; at && at->getType() != eProjectItem; at = at->getParent())
        path.push_back(databaseIds ? at->getId() : at->modelId());
    std::reverse(path.begin(), path.end());
    return path;
}

// The conversion returns an object the caller owns, so it is wrapped at once. The vertex it also
// reports is not needed here.
std::unique_ptr<ItemIdentifier> pointOf(const CDimensionLine& line, bool start)
{
    int vertex = 0;
    return std::unique_ptr<ItemIdentifier>(start ? line.convertStartPoint(vertex) : line.convertEndPoint(vertex));
}

// The type of the entity the point names: the item, its face or the face's hole.
int targetType(const ItemIdentifier& point)
{
    // Database ids need a type beside them to be looked up, and a face or hole keeps it in a field
    // of its own identifier class. The casts rely on getType matching the actual class.
    switch (point.getType()) {
    case ItemIdentifier::eAttributeIdentifier: return static_cast<const AttributeIdentifier&>(point).attributeType;
    case ItemIdentifier::eFaceIdentifier: return static_cast<const FaceIdentifier&>(point).faceType;
    default: return point.type;
    }
}

// Model ids are never negative: a first id below zero marks a path of database ids.
bool isStoredPath(const std::vector<int>& ids) { return !ids.empty() && ids.front() < 0; }

} // namespace

LineEndPaths::LineEndPaths(CProject* project)
    : m_project(project)
{
}

std::vector<int> LineEndPaths::storedIds(const CDimensionLine& line, bool start) const
{
    std::vector<int> ids = start ? line.getStartCommon() : line.getEndCommon();
    const std::unique_ptr<ItemIdentifier> point = pointOf(line, start);
    // Without a project there is nothing to look the end up in, and ends of a type below
    // eAssemblyItem are not translated, so in these cases the ids go out untouched.
    if (!m_project || ids.empty() || point->type < eAssemblyItem)
        return ids;
    const IEntity* target = EntityLookup(m_project).find(*point);
    std::vector<int> path = target ? pathOf(*target, true) : std::vector<int>();
    // An id of 0 means that some entity on the path has no row yet, and a path longer than the id
    // list would not fit. Either way an empty list is returned.
    const bool saved = !path.empty() && path.size() <= ids.size()
        && std::none_of(path.begin(), path.end(), [](int id) { return id == 0; });
    if (!saved)
        return {};
    // Zeros first, then the path over the front: a list of four ids with database path 12, 40
    // becomes -12, -40, 0, 0.
    std::fill(ids.begin(), ids.end(), 0);
    std::transform(path.begin(), path.end(), ids.begin(), [](int id) { return -id; });
    return ids;
}

bool LineEndPaths::resolve(CDimensionLine& line, bool start)
{
    std::vector<int> ids = start ? line.getStartCommon() : line.getEndCommon();
    if (pointOf(line, start)->type < eAssemblyItem)
        return true;
    // Ids that are not negative are model ids already and stay as they are; an empty list counts
    // as unresolved.
    if (!isStoredPath(ids))
        return !ids.empty();
    // The first id that is not negative ends the path, so -12, -40, 0, 0 gives -12, -40, and the
    // entity is looked up under database id 40.
    const auto pathEnd = std::find_if(ids.begin(), ids.end(), [](int id) { return id >= 0; });
    const std::vector<int> stored(ids.begin(), pathEnd);
    IEntity* target = stored.empty() ? nullptr : storedEntity(targetType(*pointOf(line, start)), -stored.back());
    std::vector<int> databasePath;
    std::transform(stored.begin(), stored.end(), std::back_inserter(databasePath), [](int id) { return -id; });
    // Finding the last id is not enough: if entity 40 now sits under 13 instead of 12, the paths
    // differ and the end is dropped.
    if (!target || pathOf(*target, true) != databasePath) {
        ids.clear();
        start ? line.setStartCommon(ids) : line.setEndCommon(ids);
        return false;
    }
    // Both paths come from the same walk up from the target, so they have equal length and the
    // copy fits; the zeros behind it stay.
    const std::vector<int> path = pathOf(*target, false);
    std::copy(path.begin(), path.end(), ids.begin());
    start ? line.setStartCommon(ids) : line.setEndCommon(ids);
    return true;
}

IEntity* LineEndPaths::storedEntity(int type, int databaseId)
{
    // The index is filled once, so entities added to the project later are not found through this
    // object. Without a project the map stays empty and the lookup gives null.
    if (!m_indexed && m_project) {
        m_project->forEachChild([this](IEntity& entity) {
            m_byDatabaseId.emplace(std::make_pair(static_cast<int>(entity.getType()), entity.getId()), &entity);
            return true;
        });
        m_indexed = true;
    }
    const auto found = m_byDatabaseId.find({type, databaseId});
    return found == m_byDatabaseId.end() ? nullptr : found->second;
}

} // namespace persistence
