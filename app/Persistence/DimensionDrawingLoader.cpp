#include "Persistence/DimensionDrawingLoader.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CDimensionDrawing.h"
#include "Persistence/Mappers/DimensionMappers.h"
#include "Persistence/StoredRows.h"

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
    StoredRows rows(database, *dal);
    return loadDimensionDrawings(rows, owner, drawings);
}

bool loadDimensionDrawings(StoredRows& storedRows, const IEntity& owner, EntityCollection<IDimensionDrawing>& drawings)
{
    ItemIdentifier stored;
    collectEntityIdentifier(stored, &owner, true);
    bool read = true;
    const std::vector<dal::DimensionDrawingRow> rows = storedRows.drawingsOf(stored.type, stored.ids, read);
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
