#pragma once

#include "IDatabase.h"
#include "Model/eTable.h"

#include <vector>

class IEntity;
class PersistenceJournal;
class StandardChildren;

// One entity's subtree in the database, by the entity's kind. None of these connects or opens
// a transaction: the caller hands a connected database and wraps writes in its transaction.
// Without a journal the model is brought in line at once: on success the sent pending
// deletions leave memory, on failure the ids of the inserts are taken back.
namespace EntityTreePersistence {

bool appendStandardChildren(IEntity& entity, IDatabase& database, StandardChildren& children);
bool loadChildren(IEntity& entity, IDatabase& database, bool announce);
bool deleteWithChildren(IEntity& entity, IDatabase& database);
bool removeFromDeletedWithChildren(IEntity& entity, IDatabase& database);
bool saveWithChildren(IEntity& entity, IDatabase& database, int parentId, eTable parentTable);
// Each entity's children as loadChildren reads them; the library objects without a parent
// come from one read of their kind's trees. False when one could not be read or is null.
bool loadChildren(const std::vector<IEntity*>& entities, IDatabase& database, bool announce);

// The same, with the model's changes held in the journal until the caller's transaction ends;
// a load keeps its messages (what it could not read whole) in the journal.
bool loadChildren(IEntity& entity, IDatabase& database, bool announce, PersistenceJournal& journal);
bool deleteWithChildren(IEntity& entity, IDatabase& database, PersistenceJournal& journal);
bool removeFromDeletedWithChildren(IEntity& entity, IDatabase& database, PersistenceJournal& journal);
bool saveWithChildren(IEntity& entity, IDatabase& database, int parentId, eTable parentTable,
                      PersistenceJournal& journal);

} // namespace EntityTreePersistence
