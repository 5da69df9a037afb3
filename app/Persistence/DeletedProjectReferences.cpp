#include "Persistence/DeletedProjectReferences.h"

#include "Model/CAssembly.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/eElementChangeSource.h"
#include "Repositories/DimensionDrawingRepository.h"

#include <QSqlError>
#include <QStringList>
#include <QVariantList>
#include <QtDebug>

#include <vector>

namespace DeletedProjectReferences {
namespace {

void collectHardware(EntityCollection<IHardware>& items, Containers& ids)
{
    for (const auto& entry : items.liveElements())
        if (entry.second->getId() > 0)
            ids.hardware.push_back(entry.second->getId());
}

template <class Front, class Interface>
void collectFronts(EntityCollection<Interface>& fronts, std::vector<int>& frontIds, Containers& ids)
{
    for (const auto& entry : fronts.liveElements()) {
        auto* front = static_cast<Front*>(entry.second.get());
        if (front->getId() > 0)
            frontIds.push_back(front->getId());
        collectHardware(front->hardwareItems(), ids);
    }
}

void collectContainers(CProject& project, Containers& ids)
{
    for (const auto& entry : project.assemblies().liveElements()) {
        auto* assembly = static_cast<CAssembly*>(entry.second.get());
        if (assembly->getId() > 0)
            ids.assemblies.push_back(assembly->getId());
        collectFronts<CDoor>(assembly->doors(), ids.doors, ids);
        collectFronts<CDrawer>(assembly->drawers(), ids.drawers, ids);
        collectHardware(assembly->hardwareItems(), ids);
    }
}

bool run(IDatabase& database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = database.createQuery();
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (query.exec())
        return true;
    qWarning().noquote() << sql << query.lastError().text();
    return false;
}

// The library rows of a table below one kind of container lose that link.
bool detachLibraryRows(IDatabase& database, const char* table, const char* column, const std::vector<int>& parents)
{
    const QString sql = QString("UPDATE \"%1\" SET \"%2\" = NULL WHERE \"%2\" = ? AND \"%1_standard\" <> 0;")
                            .arg(QLatin1String(table), QLatin1String(column));
    for (const int parent : parents)
        if (!run(database, sql, {parent}))
            return false;
    return true;
}

// A drawing's owner is stored as the path of ids from the project down; the same owner kind
// in a library object has a shorter path (no project at its root), so the length tells them apart.
int projectPathLength(int changeSource)
{
    switch (changeSource) {
    case eProjectItem: return 1;
    case eAssemblyItem: return 2;
    case eBoardInAssembly:
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly: return 3;
    case eBoardInDoor:
    case eBoardInDrawer:
    case eHardwareInDoor:
    case eHardwareInDrawer:
    case eBoardInHardware: return 4;
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: return 5;
    default: return 0;
    }
}

QString projectDrawingsCondition()
{
    QStringList kinds;
    for (int source = eProjectItem; source <= eBoardInHardwareInDrawer; ++source) {
        const int length = projectPathLength(source);
        QString kind = QString("(\"dimension_drawing_change_source\" = %1"
                               " AND \"dimension_drawing_common_%2\" IS NOT NULL")
                           .arg(source)
                           .arg(length - 1);
        if (length < static_cast<int>(dal::DimensionDrawingRepository::kMaxOwnerNumbers))
            kind += QString(" AND \"dimension_drawing_common_%1\" IS NULL").arg(length);
        kinds << kind + ")";
    }
    return QString("\"dimension_drawing_common_0\" = ? AND (%1)").arg(kinds.join(" OR "));
}

bool deleteDrawings(IDatabase& database, int projectId)
{
    const QString condition = projectDrawingsCondition();
    return run(database,
               QString("DELETE FROM \"dimension_line\" WHERE \"dimension_drawing_id\" IN "
                       "(SELECT \"dimension_drawing_id\" FROM \"dimension_drawing\" WHERE %1);")
                   .arg(condition),
               {projectId})
        && run(database, QString("DELETE FROM \"dimension_drawing\" WHERE %1;").arg(condition), {projectId});
}

} // namespace

Containers namedBy(IProject& project)
{
    Containers ids;
    ids.project = project.getId();
    if (auto* concrete = dynamic_cast<CProject*>(&project))
        collectContainers(*concrete, ids);
    return ids;
}

bool clear(IDatabase& database, const Containers& ids)
{
    if (ids.project <= 0)
        return true;
    const int projectId = ids.project;
    return run(database, "UPDATE \"assembly\" SET \"project_id\" = NULL WHERE \"project_id\" = ?;", {projectId})
        && run(database, "DELETE FROM \"wall\" WHERE \"project_id\" = ?;", {projectId})
        && deleteDrawings(database, projectId)
        && detachLibraryRows(database, "door", "assembly_id", ids.assemblies)
        && detachLibraryRows(database, "drawer", "assembly_id", ids.assemblies)
        && detachLibraryRows(database, "hardware", "assembly_id", ids.assemblies)
        && detachLibraryRows(database, "hardware", "door_id", ids.doors)
        && detachLibraryRows(database, "hardware", "drawer_id", ids.drawers)
        && detachLibraryRows(database, "board", "assembly_id", ids.assemblies)
        && detachLibraryRows(database, "board", "door_id", ids.doors)
        && detachLibraryRows(database, "board", "drawer_id", ids.drawers)
        && detachLibraryRows(database, "board", "hardware_id", ids.hardware);
}

} // namespace DeletedProjectReferences
