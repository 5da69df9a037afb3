#pragma once

#include <map>
#include <utility>
#include <vector>

class CDimensionLine;
class CProject;
class IEntity;

namespace persistence {

// A dimension line end names its entity by the path of ids from the assembly down. In memory
// these are model ids, which every load numbers afresh; stored, they are the database ids of
// the same path, negated so that they are told apart from the model ids that older files
// hold (kept as they are). An end whose entity is gone is stored without ids and stays
// unresolved. Ids past the entity's path are stored as zeros.
class LineEndPaths
{
public:
    // Without a project (a library object's tree) the ids are stored as they are.
    explicit LineEndPaths(CProject* project);

    // The ids to store for the start or the end of the line.
    std::vector<int> storedIds(const CDimensionLine& line, bool start) const;
    // Turns stored ids of a loaded line end back into model ids; false when the end names
    // no entity of the project (its ids are then dropped).
    bool resolve(CDimensionLine& line, bool start);

private:
    IEntity* storedEntity(int type, int databaseId);

    CProject* m_project;
    std::map<std::pair<int, int>, IEntity*> m_byDatabaseId;
    bool m_indexed = false;
};

} // namespace persistence
