#pragma once

#include "IDatabase.h"

#include <vector>

class CDimensionLine;
class DalContext;
class PersistenceJournal;

namespace persistence {

class StoredRows;

// One walk over an entity tree: the caller's connected database, the repositories, the
// journal that keeps the model in step with the caller's transaction, and where a load finds
// its rows. Dimension lines are written after the whole tree, once every entity they
// measure has its database id.
struct TreeSession
{
    IDatabase& database;
    DalContext& dal;
    PersistenceJournal& journal;
    StoredRows& rows;
    std::vector<CDimensionLine*>& linesToWrite;
};

} // namespace persistence
