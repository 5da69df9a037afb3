/*
 * Routes saving, loading, removing, appending and purging of a tree entity to the code for its
 * concrete class. A public function packs its arguments into a small function object, dispatch
 * finds the entity's kind, and the object, called with the typed entity, goes on to a kinds
 * function or, for plain records, to a repository. The walks over child collections call back into
 * these functions for their children, so a tree is handled level by level, with the TreeSession
 * passed along as the shared state. The removeStored functions take the same route with a
 * temporary entity built from an id, which has to be given its keys and children before it is
 * removed.
 */
#include "Persistence/Mappers/BoardMapper.h"
#include "Persistence/Mappers/BoardPartMappers.h"
#include "Persistence/Mappers/ContainerMappers.h"
#include "Persistence/Mappers/DimensionMappers.h"
#include "Persistence/Mappers/ProjectMapper.h"
#include "Persistence/Mappers/RecordMappers.h"

#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CMachines.h"
#include "Model/CMaterial.h"
#include "Model/CPersonnel.h"
#include "Model/CProject.h"
#include "Model/CSoftwareUser.h"
#include "Model/CWall.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeWalks.h"

#include <QSqlQuery>
#include <QVariant>

#include <type_traits>
#include <typeinfo>

namespace persistence::tree {
namespace {

// Records without children: a row each, nothing to load.
template <class Repository, class Entity>
bool saveRecord(Repository& repository, Entity& entity, TreeSession& session)
{
    // The snapshot has to be taken before the save: if an insert turns id 0 into 12, a rollback
    // puts 0 back, and the next save inserts again instead of addressing a row that was never
    // committed.
    rememberRow(entity, session);
    // Row types kept by StoredRows are compared with the stored row first, and an unchanged one
    // counts as saved without a statement.
    return storeRow(repository, entity, session);
}

// Takes the plain IEntity because the id is all a delete needs.
template <class Repository>
bool removeRecord(Repository& repository, IEntity& entity, TreeSession& session)
{
    // Id 0 means the entity was never stored, so there is nothing to delete and the answer is
    // success.
    return entity.getId() == 0 || repository.deleteById(session.database, entity.getId());
}

// The stored kinds, in the order the casts try them.
template <class... Kinds>
struct KindList
{
    // True when the kind has another listed kind as a base; is_base_of also holds for a class and
    // itself, hence the is_same test.
    template <class Kind>
    static constexpr bool
        derivesFromAnother = ((std::is_base_of_v<Kinds, Kind> && !std::is_same_v<Kinds, Kind>) || ...);
    // Then the first cast that succeeds on an entity of a kind's own class names that kind.
    static constexpr bool disjoint = !(derivesFromAnother<Kinds> || ...);
};

using StoredKinds =
    KindList<CBoard, CEdge, CSurface, CHole, CControlPoint, CAssembly, CDoor, CDrawer, CHardware, CDimensionDrawing,
             CDimensionLine, CProject, CWall, CSlantingData, CNonslantedControlPoint, CContouring, CJoinery, CEdging,
             CCustomerInfo, CSoftwareUser, CMachines, CPersonnel, CMaterial>;
// Stops the build if a listed kind derives from another. Otherwise the result of the cast pass
// would depend on the order of the list.
static_assert(StoredKinds::disjoint);

// The return value says only whether the kind matched; the operation's own outcome goes into
// result. A hole whose save fails returns true here with result false, so the search ends and the
// failure still reaches the caller.
template <class Kind, class Operation>
bool callIfOwnClass(IEntity& entity, const std::type_info& type, Operation& operation, bool& result)
{
    // Comparing addresses is cheap, and a mismatch is not final: the same class may have a second
    // type_info in another library, which the cast pass then catches.
    if (&type != &typeid(Kind))
        return false;
    // The static_cast holds because the entity's dynamic type was just found to be exactly this
    // kind.
    result = operation(static_cast<Kind&>(entity));
    return true;
}

// Same contract as callIfOwnClass, but it also accepts classes derived from the kind; the
// operation then sees them as that kind.
template <class Kind, class Operation>
bool callIfCast(IEntity& entity, Operation& operation, bool& result)
{
    auto* kind = dynamic_cast<Kind*>(&entity);
    if (!kind)
        return false;
    result = operation(*kind);
    return true;
}

// Calls the first matching kind's operation; an entity of no stored kind gets the fallback.
// An entity of a kind's own class is found by its type alone, without a cast; only one of a
// class derived from a kind (or a type known twice across libraries) goes through the casts.
template <class Operation, class... Kinds>
bool dispatchAmong(IEntity& entity, Operation& operation, bool fallback, KindList<Kinds...>)
{
    bool result = fallback;
    const std::type_info& type = typeid(entity);
    // The fold stops at the first match, so at most one operation runs for an entity.
    if ((callIfOwnClass<Kinds>(entity, type, operation, result) || ...))
        return result;
    (callIfCast<Kinds>(entity, operation, result) || ...);
    return result;
}

template <class Operation>
bool dispatch(IEntity& entity, Operation operation, bool fallback)
{
    // The empty StoredKinds object serves only to let the compiler deduce the list of kinds.
    return dispatchAmong(entity, operation, fallback, StoredKinds{});
}

// Overload resolution prefers the plain overloads to the template, so the records named below go
// to their repositories and the other kinds to kinds::save. The parent is passed on only by the
// template; records are saved without one.
struct Save
{
    TreeSession& session;
    int parentId;
    eTable parentTable;

    template <class Kind>
    bool operator()(Kind& entity) const
    {
        rememberRow(entity, session);
        return kinds::save(entity, session, parentId, parentTable);
    }
    bool operator()(CContouring& entity) const { return saveRecord(session.dal.contourings(), entity, session); }
    bool operator()(CJoinery& entity) const { return saveRecord(session.dal.joineries(), entity, session); }
    bool operator()(CEdging& entity) const { return saveRecord(session.dal.edgings(), entity, session); }
    bool operator()(CCustomerInfo& entity) const { return saveRecord(session.dal.customerInfo(), entity, session); }
    bool operator()(CSoftwareUser& entity) const { return saveRecord(session.dal.softwareUsers(), entity, session); }
    bool operator()(CMachines& entity) const { return saveRecord(session.dal.machines(), entity, session); }
    bool operator()(CPersonnel& entity) const { return saveRecord(session.dal.personnel(), entity, session); }
    // Materials are stored only by the material functions.
    bool operator()(CMaterial&) const { return false; }
};

struct Remove
{
    TreeSession& session;

    template <class Kind>
    bool operator()(Kind& entity) const
    {
        return kinds::remove(entity, session);
    }
    bool operator()(CContouring& entity) const { return removeRecord(session.dal.contourings(), entity, session); }
    bool operator()(CJoinery& entity) const { return removeRecord(session.dal.joineries(), entity, session); }
    bool operator()(CEdging& entity) const { return removeRecord(session.dal.edgings(), entity, session); }
    bool operator()(CCustomerInfo& entity) const { return removeRecord(session.dal.customerInfo(), entity, session); }
    bool operator()(CSoftwareUser& entity) const { return removeRecord(session.dal.softwareUsers(), entity, session); }
    bool operator()(CMachines& entity) const { return removeRecord(session.dal.machines(), entity, session); }
    bool operator()(CPersonnel& entity) const { return removeRecord(session.dal.personnel(), entity, session); }
    // A material makes the call fail, unlike an entity of no stored kind, which gets the fallback
    // true.
    bool operator()(CMaterial&) const { return false; }
};

// Detects whether kinds::load accepts this kind: the specialization below is chosen only if the
// call compiles. The overload must be declared above this point, through the mapper headers;
// without its include the kind would silently count as having nothing to load.
template <class Kind, class = void>
struct HasLoad : std::false_type
{
};
template <class Kind>
struct HasLoad<Kind, std::void_t<decltype(kinds::load(std::declval<Kind&>(), std::declval<TreeSession&>(), true))>>
    : std::true_type
{
};

struct Load
{
    TreeSession& session;
    bool announce;

    template <class Kind>
    bool operator()(Kind& entity) const
    {
        // The constexpr branch drops the call for kinds without an overload, which would not
        // compile; they answer true.
        if constexpr (HasLoad<Kind>::value)
            return kinds::load(entity, session, announce);
        else
            return true;
    }
};

// Works like HasLoad, for kinds::appendStandard with the collected children as third argument.
template <class Kind, class = void>
struct HasAppend : std::false_type
{
};
template <class Kind>
struct HasAppend<Kind, std::void_t<decltype(kinds::appendStandard(std::declval<Kind&>(), std::declval<TreeSession&>(),
                                                                  std::declval<StandardChildren&>()))>> : std::true_type
{
};

struct Append
{
    TreeSession& session;
    StandardChildren& children;

    template <class Kind>
    bool operator()(Kind& entity) const
    {
        if constexpr (HasAppend<Kind>::value)
            return kinds::appendStandard(entity, session, children);
        else
            return true;
    }
};

// Works like HasLoad, for kinds::purge; a kind without one has no pending deletes to send and
// answers true.
template <class Kind, class = void>
struct HasPurge : std::false_type
{
};
template <class Kind>
struct HasPurge<Kind, std::void_t<decltype(kinds::purge(std::declval<Kind&>(), std::declval<TreeSession&>()))>>
    : std::true_type
{
};

struct Purge
{
    TreeSession& session;

    template <class Kind>
    bool operator()(Kind& entity) const
    {
        if constexpr (HasPurge<Kind>::value)
            return kinds::purge(entity, session);
        else
            return true;
    }
};

// The entity stands in for the discarded one below its owner, whose path finds its drawings.
template <class Entity, class Prepare>
bool removeById(int id, IEntity& owner, TreeSession& session, Prepare prepare)
{
    Entity entity;
    entity.setId(id);
    entity.setParent(&owner);
    // The walk registers callbacks that refer to the temporary entity's collections. In the
    // caller's journal they would outlive the entity, which ends with this function.
    PersistenceJournal scratch;
    // Nothing is read ahead here, so loads ask the database by key. The caller's rows would not
    // do, since their groups are handed out only once.
    StoredRows rows(session.database, session.dal);
    // A list of its own keeps pointers to temporary lines out of the caller's linesToWrite.
    std::vector<CDimensionLine*> lines;
    TreeSession own{session.database, session.dal, scratch, rows, lines};
    // Must come before the removal, which can only reach children and owned records the entity
    // knows of.
    prepare(entity, own);
    return remove(entity, own);
}

// For kinds that need no foreign key set beforehand: the id alone is enough to load what lies
// below.
template <class Entity>
bool removeById(int id, IEntity& owner, TreeSession& session)
{
    return removeById<Entity>(id, owner, session, [](Entity& entity, TreeSession& own) { load(entity, own, false); });
}

} // namespace

// One foreign key of a stored row; the table and columns are fixed names, never a caller's.
int storedKey(TreeSession& session, const char* table, const char* keyColumn, const char* column, int id)
{
    // Asked for each row a removal stands in for: the statement is prepared once per connection.
    const QString sql = QString("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?").arg(column, table, keyColumn);
    // The parameter order differs from the order in the statement: table hole, key column hole_id,
    // column contouring_id and id 7 select contouring_id from hole where hole_id is 7.
    QSqlQuery query = session.database.preparedQuery(sql);
    query.bindValue(0, id);
    // A missing row, a failed query and a null column all give 0, the id that stands for no
    // record.
    const int key = query.exec() && query.next() ? query.value(0).toInt() : 0;
    // Closes the result so the prepared statement can be run again; the value has to be read
    // before this.
    query.finish();
    return key;
}

bool save(IEntity& entity, TreeSession& session, int parentId, eTable parentTable)
{
    return dispatch(entity, Save{session, parentId, parentTable}, true);
}

bool load(IEntity& entity, TreeSession& session, bool announce)
{
    return dispatch(entity, Load{session, announce}, true);
}

bool remove(IEntity& entity, TreeSession& session)
{
    return dispatch(entity, Remove{session}, true);
}

bool appendStandard(IEntity& entity, TreeSession& session, StandardChildren& children)
{
    return dispatch(entity, Append{session, children}, true);
}

bool purge(IEntity& entity, TreeSession& session)
{
    return dispatch(entity, Purge{session}, true);
}

template <>
bool removeStored<IBoard>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CBoard>(id, owner, session, [id](CBoard& board, TreeSession& own) {
        // The new board knows only its id, so the key of its slanting data is fetched from the
        // stored row before the load.
        board.setSlantingDataId(storedKey(own, "board", "board_id", "slanting_data_id", id));
        kinds::loadForRemoval(board, own);
    });
}

template <>
bool removeStored<IEdge>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CEdge>(id, owner, session, [id](CEdge& edge, TreeSession& own) {
        // An edge's row names up to three owned records; their keys are set before the load, one
        // statement for each.
        edge.setContouringId(storedKey(own, "edge", "edge_id", "contouring_id", id));
        edge.setJoineryId(storedKey(own, "edge", "edge_id", "joinery_id", id));
        edge.setEdgingId(storedKey(own, "edge", "edge_id", "edging_id", id));
        load(edge, own, false);
    });
}

template <>
bool removeStored<IHole>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CHole>(id, owner, session, [id](CHole& hole, TreeSession& own) {
        hole.setContouringId(storedKey(own, "hole", "hole_id", "contouring_id", id));
        load(hole, own, false);
    });
}

template <>
bool removeStored<INonslantedControlPoint>(int id, IEntity& owner, TreeSession& session)
{
    auto prepare = [id](CNonslantedControlPoint& point, TreeSession& own) {
        // The control point is named by a column of this row, so its id has to be in place before
        // the load.
        point.setControlPointId(
            storedKey(own, "nonslanted_control_point", "nonslanted_control_point_id", "control_point_id", id));
        load(point, own, false);
    };
    return removeById<CNonslantedControlPoint>(id, owner, session, prepare);
}

template <>
bool removeStored<ISurface>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CSurface>(id, owner, session);
}

template <>
bool removeStored<IControlPoint>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CControlPoint>(id, owner, session);
}

template <>
bool removeStored<IAssembly>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CAssembly>(id, owner, session);
}

template <>
bool removeStored<IDoor>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CDoor>(id, owner, session);
}

template <>
bool removeStored<IDrawer>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CDrawer>(id, owner, session);
}

template <>
bool removeStored<IHardware>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CHardware>(id, owner, session);
}

template <>
bool removeStored<IWall>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CWall>(id, owner, session);
}

template <>
bool removeStored<IDimensionDrawing>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CDimensionDrawing>(id, owner, session);
}

// The primary template in the header has no definition, so a new child type used with
// removePending needs a specialization like these or the program does not link.
template <>
bool removeStored<IDimensionLine>(int id, IEntity& owner, TreeSession& session)
{
    return removeById<CDimensionLine>(id, owner, session);
}

} // namespace persistence::tree
