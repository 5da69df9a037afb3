#pragma once

#include "Model/eTable.h"
#include "Persistence/TreeSession.h"

class IAssembly;
class IBoard;
class IControlPoint;
class IDimensionDrawing;
class IDimensionLine;
class IDoor;
class IDrawer;
class IEdge;
class IEntity;
class IHardware;
class IHole;
class INonslantedControlPoint;
class ISurface;
class IWall;
class StandardChildren;

// The tree protocol by entity kind. An entity of a kind without persistence answers true and
// is left alone.
namespace persistence::tree {

bool save(IEntity& entity, TreeSession& session, int parentId, eTable parentTable);
bool load(IEntity& entity, TreeSession& session, bool announce);
bool remove(IEntity& entity, TreeSession& session);
bool appendStandard(IEntity& entity, TreeSession& session, StandardChildren& children);
// Containers only: sends the deletes of the saved pending-deleted children.
bool purge(IEntity& entity, TreeSession& session);

// One foreign key of a stored row; the table and columns are fixed names, never a caller's.
int storedKey(TreeSession& session, const char* table, const char* keyColumn, const char* column, int id);

// Deletes the stored subtree of a row whose entity is gone from memory (a discarded pending
// deletion) below the owner. A row that is no longer there counts as deleted.
template <class T>
bool removeStored(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IAssembly>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IBoard>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IControlPoint>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IDimensionDrawing>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IDimensionLine>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IDoor>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IDrawer>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IEdge>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IHardware>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IHole>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<INonslantedControlPoint>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<ISurface>(int id, IEntity& owner, TreeSession& session);
template <>
bool removeStored<IWall>(int id, IEntity& owner, TreeSession& session);

} // namespace persistence::tree
