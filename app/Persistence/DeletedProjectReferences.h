#pragma once

#include "IDatabase.h"

#include <vector>

class IProject;

// Rows that still name a project after its tree's rows were deleted. SQLite hands a deleted
// row's id to the next new row, so a new project (or a copy saved over this one) would take
// these rows for its own. Library objects stay in the library, their link to the project or
// to its containers cleared (NULL, no container); the project's walls and the drawings of the
// project and its items go.
namespace DeletedProjectReferences {

// The database ids of a project and of the containers of its loaded tree.
struct Containers
{
    int project = 0;
    std::vector<int> assemblies, doors, drawers, hardware;
};

// Taken before the tree's rows are deleted.
Containers namedBy(IProject& project);
// Inside the delete's transaction, after the tree's rows went.
bool clear(IDatabase& database, const Containers& ids);

} // namespace DeletedProjectReferences
