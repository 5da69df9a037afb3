#pragma once

#include "IDatabase.h"

class DalContext;
class PersistenceJournal;

namespace persistence {

class StoredRows;

// One walk over an entity tree: the caller's connected database, the repositories, the
// journal that keeps the model in step with the caller's transaction, and where a load finds
// its rows.
struct TreeSession
{
    IDatabase& database;
    DalContext& dal;
    PersistenceJournal& journal;
    StoredRows& rows;
};

} // namespace persistence
