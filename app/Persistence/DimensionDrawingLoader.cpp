#include "Persistence/DimensionDrawingLoader.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CDimensionDrawing.h"
#include "Persistence/Mappers/DimensionMappers.h"

#include <memory>

namespace persistence {

void collectEntityIdentifier(ItemIdentifier& identifier, const IEntity* entity, bool databaseIds)
{
    if (!entity)
        return;
    const bool isProject = entity->getType() == eProjectItem;
    if (isProject && !identifier.ids.empty())
        return;
    if (!isProject)
        collectEntityIdentifier(identifier, entity->getParent(), databaseIds);
    identifier.type = entity->getType();
    identifier.ids.push_back(databaseIds ? entity->getId() : entity->modelId());
    ++identifier.itemCount;
}

bool loadDimensionDrawings(IDatabase& database, const IEntity& owner, EntityCollection<IDimensionDrawing>& drawings)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    ItemIdentifier stored;
    collectEntityIdentifier(stored, &owner, true);
    std::vector<dal::DimensionDrawingRow> rows;
    const bool read = dal->dimensionDrawings().getByIdentifier(database, stored.type, stored.ids, rows);
    ItemIdentifier inMemory;
    collectEntityIdentifier(inMemory, &owner, false);
    for (const dal::DimensionDrawingRow& row : rows) {
        auto drawing = std::make_unique<CDimensionDrawing>();
        applyRow(row, *drawing);
        drawing->setItemIdentifier(inMemory);
        drawings.insert(std::move(drawing), -1);
    }
    return read;
}

} // namespace persistence
