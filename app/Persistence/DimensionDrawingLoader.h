#pragma once

#include "IDatabase.h"
#include "Model/EntityCollection.h"
#include "Model/IDimensionDrawing.h"
#include "Model/ItemIdentifier.h"

class IEntity;

namespace persistence {

class StoredRows;

// The owner's path of ids from the project down, with the owner's type; database ids or
// model ids.
void collectEntityIdentifier(ItemIdentifier& identifier, const IEntity* entity, bool databaseIds);

// The drawings stored under the owner, each given the owner's model-id identifier.
bool loadDimensionDrawings(IDatabase& database, const IEntity& owner,
                           EntityCollection<IDimensionDrawing>& drawings);
bool loadDimensionDrawings(StoredRows& rows, const IEntity& owner, EntityCollection<IDimensionDrawing>& drawings);

} // namespace persistence
