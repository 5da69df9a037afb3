#pragma once

#include "IDatabase.h"

class DalContext;
class PersistenceJournal;

namespace persistence {

// One walk over an entity tree: the caller's connected database, the repositories and the
// journal that keeps the model in step with the caller's transaction.
struct TreeSession
{
    IDatabase& database;
    DalContext& dal;
    PersistenceJournal& journal;
};

} // namespace persistence
