#pragma once

#include "IDatabase.h"
#include "Model/EntityCollection.h"
#include "Model/IAssembly.h"
#include "Model/IBoard.h"
#include "Model/IDoor.h"
#include "Model/IDrawer.h"
#include "Model/IHardware.h"

#include <QByteArray>

#include <map>
#include <string>

// Library ("standard") objects: rows of the ordinary tables whose standard column is not 0.
namespace persistence {

bool loadByStandard(IDatabase& database, bool standard, EntityCollection<IAssembly>& items, bool withChildren);
bool loadByStandard(IDatabase& database, bool standard, EntityCollection<IBoard>& items, bool withChildren);
bool loadByStandard(IDatabase& database, bool standard, EntityCollection<IDoor>& items, bool withChildren);
bool loadByStandard(IDatabase& database, bool standard, EntityCollection<IDrawer>& items, bool withChildren);
bool loadByStandard(IDatabase& database, bool standard, EntityCollection<IHardware>& items, bool withChildren);
bool loadByStandard(bool standard, EntityCollection<IAssembly>& items, bool withChildren);
bool loadByStandard(bool standard, EntityCollection<IBoard>& items, bool withChildren);
bool loadByStandard(bool standard, EntityCollection<IDoor>& items, bool withChildren);
bool loadByStandard(bool standard, EntityCollection<IDrawer>& items, bool withChildren);
bool loadByStandard(bool standard, EntityCollection<IHardware>& items, bool withChildren);
// Flag codes -5, -1, 0, 1, 2 and 4; any other is logged as unsupported, loads nothing and
// answers false.
bool loadByStandardFlag(int flagCode, EntityCollection<IAssembly>& items, bool withChildren);
bool loadByStandardFlag(int flagCode, EntityCollection<IBoard>& items, bool withChildren);
bool loadByStandardFlag(int flagCode, EntityCollection<IDoor>& items, bool withChildren);
bool loadByStandardFlag(int flagCode, EntityCollection<IDrawer>& items, bool withChildren);
bool loadByStandardFlag(int flagCode, EntityCollection<IHardware>& items, bool withChildren);
// The same with the preview images left encoded, for a caller that may never show them: each
// entity's preview stays empty and its stored bytes go into the map (decodePixmap decodes them).
using EncodedPreviews = std::map<const IEntity*, QByteArray>;
bool loadByStandardFlag(int flagCode, EntityCollection<IAssembly>& items, bool withChildren, EncodedPreviews& previews);
bool loadByStandardFlag(int flagCode, EntityCollection<IBoard>& items, bool withChildren, EncodedPreviews& previews);
bool loadByStandardFlag(int flagCode, EntityCollection<IDoor>& items, bool withChildren, EncodedPreviews& previews);
bool loadByStandardFlag(int flagCode, EntityCollection<IDrawer>& items, bool withChildren, EncodedPreviews& previews);
bool loadByStandardFlag(int flagCode, EntityCollection<IHardware>& items, bool withChildren, EncodedPreviews& previews);

// Children by parent, library objects (standard true) or ordinary ones; no grandchildren.
bool loadBoardsByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards);
bool loadBoardsByDoor(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards);
bool loadBoardsByDrawer(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards);
bool loadBoardsByHardware(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards);
bool loadDoorsByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IDoor>& doors);
bool loadDrawersByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IDrawer>& drawers);
bool loadHardwareByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IHardware>& items);
bool loadHardwareByDoor(IDatabase& database, int parentId, bool standard, EntityCollection<IHardware>& items);
bool loadHardwareByDrawer(IDatabase& database, int parentId, bool standard, EntityCollection<IHardware>& items);
// Every assembly of the project, whatever its standard value.
bool loadAssembliesByProject(IDatabase& database, int projectId, EntityCollection<IAssembly>& assemblies);
bool loadStandardAssembliesByProject(IDatabase& database, int projectId, EntityCollection<IAssembly>& assemblies);
// The project's own assemblies: those that are no library object.
bool loadProjectAssemblies(IDatabase& database, int projectId, EntityCollection<IAssembly>& assemblies);

// Stores a copy (all ids 0) of a project object as a new library object with its tree.
bool makeStandard(IAssembly& assembly, bool mark);
bool makeStandard(IBoard& board, bool mark);
bool makeStandard(IDoor& door, bool mark);
bool makeStandard(IDrawer& drawer, bool mark);
bool makeStandard(IHardware& hardware, bool mark);

// Renames to name + "_Standard_" + the first n that no library object of the kind carries.
void makeUniqueStandardName(IBoard& board);
void makeUniqueStandardName(IDoor& door);
void makeUniqueStandardName(IDrawer& drawer);
void makeUniqueStandardName(IHardware& hardware);

bool isStandardAssemblyNameUnique(const std::string& name);
bool isStandardBoardNameUnique(const std::string& name);
bool isStandardDoorNameUnique(const std::string& name);
bool isStandardDrawerNameUnique(const std::string& name);
bool isStandardHardwareNameUnique(const std::string& name);

// On the context's database, in a transaction of its own: all of the tree or nothing.
bool deleteWithChildren(IEntity& entity);

} // namespace persistence
