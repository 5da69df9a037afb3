/*
 * Saves, loads and removes parts of a board: edges, surfaces, holes, slanting data and control
 * points. A save deletes the children pending removal, stores the records the part owns so that
 * their ids can go into its row, then stores the row and last the children, which need its id. A
 * load rebuilds owned records and children from the session's rows. A remove deletes owned records
 * and children before the row itself and treats id 0 as never stored. A failed step of a save or
 * remove returns false at once.
 */
#include "Persistence/Mappers/BoardPartMappers.h"

#include "DalContext.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CNonslantedControlPoint.h"
#include "Model/CSlantingData.h"
#include "Model/CSurface.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeWalks.h"

#include <memory>
#include <optional>

namespace persistence::kinds {
namespace {

// Reads a single owned record by the id its owner stores; none when the row is missing.
template <class Entity, class Read>
std::unique_ptr<Entity> readOwned(Read read, int id)
{
    // The row type is taken from what toRow returns for the entity; declval serves only for that
    // and nothing is run.
    typename std::remove_reference_t<decltype(toRow(std::declval<const Entity&>()))> row;
    if (!read(id, row))
        return nullptr;
    auto entity = std::make_unique<Entity>();
    applyRow(row, *entity);
    return entity;
}

auto contouringOf(TreeSession& session)
{
    // The lambda holds the session by reference, so use it only while the session lives.
    return [&session](int id, dal::ContouringRow& row) { return session.rows.contouring(id, row); };
}

// Written before the owner with no parent; the owner's foreign key takes the id.
template <class Record, class SetId>
bool saveFirst(Record* record, TreeSession& session, SetId setId)
{
    // Owning no record counts as success, and the owner's key is left as it stands.
    if (!record)
        return true;
    if (!tree::save(*record, session, 0, eNoTable))
        return false;
    setId(record->getId());
    return true;
}

// Deleted with the owner; the record leaves memory on commit.
template <class Record, class Drop>
bool removeOwned(Record* record, TreeSession& session, Drop drop)
{
    if (!record)
        return true;
    if (!tree::remove(*record, session))
        return false;
    // Until the commit the owner still holds the record. The callers' lambdas capture the owner by
    // reference, so it must still exist when the journal runs them.
    session.journal.onCommit(drop);
    return true;
}

// The contouring the hole's stored row names, 0 for a hole not stored yet.
int storedContouringOf(const CHole& hole, TreeSession& session)
{
    if (!hole.getId())
        return 0;
    // An optional that holds 0 is an answer too, meaning no contouring; only an empty one leads to
    // the lookup by key.
    if (const std::optional<int> read = session.rows.storedContouringOfHole(hole.getId()))
        return *read;
    return tree::storedKey(session, "hole", "hole_id", "contouring_id", hole.getId());
}

} // namespace

bool save(CEdge& edge, TreeSession& session, int parentId, eTable)
{
    if (!tree::removePending(edge.getHoles(), edge, session))
        return false;
    // Each id is set on the edge before storeRow writes the row; the first failure skips the rest.
    if (!saveFirst(edge.contouring(), session, [&edge](int id) { edge.setContouringId(id); })
        || !saveFirst(edge.joinery(), session, [&edge](int id) { edge.setJoineryId(id); })
        || !saveFirst(edge.edging(), session, [&edge](int id) { edge.setEdgingId(id); }))
        return false;
    edge.setBoardId(parentId);
    if (!tree::storeRow(session.dal.edges(), edge, session))
        return false;
    // The holes go in last because they are given this edge's id, which a new edge has only once
    // its row is stored.
    return tree::saveLive(edge.getHoles(), session, edge.getId(), eEdgeTable);
}

bool load(CEdge& edge, TreeSession& session, bool announce)
{
    // Emptied first, so loading twice does not double the holes.
    edge.getHoles().clear();
    // A key of 0 means the edge owns no such record. A key whose row is missing fails the load,
    // and records set before that stay on the edge.
    if (edge.getContouringId()) {
        auto contouring = readOwned<CContouring>(contouringOf(session), edge.getContouringId());
        if (!contouring)
            return false;
        edge.setContouring(contouring.release());
    }
    if (edge.getJoineryId()) {
        auto joinery = readOwned<CJoinery>([&session](int id, auto& row) { return session.rows.joinery(id, row); },
                                          edge.getJoineryId());
        if (!joinery)
            return false;
        edge.setJoinery(joinery.release());
    }
    if (edge.getEdgingId()) {
        auto edging = readOwned<CEdging>([&session](int id, auto& row) { return session.rows.edging(id, row); },
                                        edge.getEdgingId());
        if (!edging)
            return false;
        edge.setEdging(edging.release());
    }
    if (edge.getId() == 0)
        return true;
    // This gives each hole only its row's values; its contouring is read by load(CHole&).
    for (const dal::HoleRow& row : session.rows.holesOf(eEdgeTable, edge.getId())) {
        auto hole = std::make_unique<CHole>();
        applyRow(row, *hole);
        edge.insertHole(hole.release(), -1);
    }
    tree::setParentOfEach(edge.getHoles(), &edge);
    tree::loadEach(edge.getHoles(), session, announce);
    return true;
}

bool remove(CEdge& edge, TreeSession& session)
{
    if (edge.getId() == 0)
        return true;
    if (!removeOwned(edge.contouring(), session, [&edge] { edge.setContouring(nullptr); })
        || !removeOwned(edge.joinery(), session, [&edge] { edge.setJoinery(nullptr); })
        || !removeOwned(edge.edging(), session, [&edge] { edge.setEdging(nullptr); }))
        return false;
    // Hole rows name the edge, so they are deleted before it.
    if (!tree::removeAll(edge.getHoles(), edge, session))
        return false;
    return session.dal.edges().deleteById(session.database, edge.getId());
}

bool save(CSurface& surface, TreeSession& session, int parentId, eTable)
{
    // A surface has no owned records to store first, so its save is the edge's without that middle
    // step.
    if (!tree::removePending(surface.getHoles(), surface, session))
        return false;
    surface.setBoardId(parentId);
    if (!tree::storeRow(session.dal.surfaces(), surface, session))
        return false;
    return tree::saveLive(surface.getHoles(), session, surface.getId(), eSurfaceTable);
}

bool load(CSurface& surface, TreeSession& session, bool announce)
{
    surface.getHoles().clear();
    if (surface.getId() == 0)
        return true;
    for (const dal::HoleRow& row : session.rows.holesOf(eSurfaceTable, surface.getId())) {
        auto hole = std::make_unique<CHole>();
        applyRow(row, *hole);
        surface.insertHole(hole.release(), -1);
    }
    tree::setParentOfEach(surface.getHoles(), &surface);
    tree::loadEach(surface.getHoles(), session, announce);
    return true;
}

bool remove(CSurface& surface, TreeSession& session)
{
    if (surface.getId() == 0)
        return true;
    if (!tree::removeAll(surface.getHoles(), surface, session))
        return false;
    return session.dal.surfaces().deleteById(session.database, surface.getId());
}

bool save(CHole& hole, TreeSession& session, int parentId, eTable parentTable)
{
    // Read before storeRow, which overwrites the stored key. If the row names contouring 7 and the
    // hole now has 9, row 7 is deleted once the hole's row no longer names it; with 7 in both
    // places nothing is deleted.
    const int storedContouring = storedContouringOf(hole, session);
    // Say undo brings back contouring 7, whose row is gone, while the stored key is 0: the lookup
    // finds nothing, the id becomes 0 and saveFirst stores it as a new row. An id equal to the
    // stored key skips the lookup.
    CContouring* contouring = hole.contouring();
    // A contouring brought back by undo may name a row an earlier save removed: store it anew.
    if (contouring && contouring->getId() && contouring->getId() != storedContouring
        && !tree::storedKey(session, "contouring", "contouring_id", "contouring_id", contouring->getId()))
        contouring->setId(0);
    if (!saveFirst(hole.contouring(), session, [&hole](int id) { hole.setContouringId(id); }))
        return false;
    // The parent table decides whether the id goes into the surface key or the edge key. Any other
    // table changes neither.
    if (parentTable == eSurfaceTable)
        hole.setSurfaceId(parentId);
    else if (parentTable == eEdgeTable)
        hole.setEdgeId(parentId);
    if (!tree::storeRow(session.dal.holes(), hole, session))
        return false;
    // A contouring the hole has dropped or replaced would otherwise stay behind, referred to by nothing.
    if (storedContouring && storedContouring != hole.getContouringId())
        return session.dal.contourings().deleteById(session.database, storedContouring);
    return true;
}

bool load(CHole& hole, TreeSession& session, bool)
{
    if (!hole.getContouringId())
        return true;
    auto contouring = readOwned<CContouring>(contouringOf(session), hole.getContouringId());
    if (!contouring)
        return false;
    hole.setContouring(contouring.release());
    return true;
}

// The hole's contouring row goes with it, so no row is left that nothing refers to.
bool remove(CHole& hole, TreeSession& session)
{
    if (hole.getId() == 0)
        return true;
    if (!removeOwned(hole.contouring(), session, [&hole] { hole.setContouring(nullptr); }))
        return false;
    return session.dal.holes().deleteById(session.database, hole.getId());
}

// The parent's id and table are ignored: the slanting row gets no parent key here. The points take
// the slanting id, so they follow its row.
bool save(CSlantingData& slanting, TreeSession& session, int, eTable)
{
    auto& points = slanting.collection();
    if (!tree::removePending(points, slanting, session))
        return false;
    if (!tree::storeRow(session.dal.slantingData(), slanting, session))
        return false;
    return tree::saveLive(points, session, slanting.getId(), eSlantingDataTable);
}

bool load(CSlantingData& slanting, TreeSession& session, bool announce)
{
    auto& points = slanting.collection();
    points.clear();
    if (slanting.getId() == 0)
        return true;
    for (const dal::NonslantedControlPointRow& row : session.rows.nonslantedPointsOf(slanting.getId())) {
        auto point = std::make_unique<CNonslantedControlPoint>();
        applyRow(row, *point);
        slanting.insertNonslantedControlPoint(point.release());
    }
    // Parents are set once all points are in the collection, and before loadEach goes through
    // them.
    tree::setParentOfEach(points, &slanting);
    tree::loadEach(points, session, announce);
    return true;
}

bool remove(CSlantingData& slanting, TreeSession& session)
{
    if (slanting.getId() == 0)
        return true;
    if (!tree::removeAll(slanting.collection(), slanting, session))
        return false;
    return session.dal.slantingData().deleteById(session.database, slanting.getId());
}

bool save(CNonslantedControlPoint& point, TreeSession& session, int parentId, eTable)
{
    // The control point goes first, as the nonslanted row stores its id.
    if (!saveFirst(point.controlPoint(), session, [&point](int id) { point.setControlPointId(id); }))
        return false;
    point.setSlantingDataId(parentId);
    return tree::storeRow(session.dal.nonslantedControlPoints(), point, session);
}

bool load(CNonslantedControlPoint& point, TreeSession& session, bool)
{
    // A key of 0 is a valid state, while a key without its row fails the load.
    if (!point.getControlPointId())
        return true;
    auto controlPoint = readOwned<CControlPoint>([&session](int id, auto& row) { return session.rows.controlPoint(id, row); },
                                                     point.getControlPointId());
    if (!controlPoint)
        return false;
    point.setControlPoint(controlPoint.release());
    return true;
}

bool remove(CNonslantedControlPoint& point, TreeSession& session)
{
    if (point.getId() == 0)
        return true;
    if (!removeOwned(point.controlPoint(), session, [&point] { point.setControlPoint(nullptr); }))
        return false;
    return session.dal.nonslantedControlPoints().deleteById(session.database, point.getId());
}

bool save(CControlPoint& point, TreeSession& session, int parentId, eTable)
{
    // A control point stored through saveFirst comes with parent 0, so its board id is set to 0.
    point.setBoardId(parentId);
    return tree::storeRow(session.dal.controlPoints(), point, session);
}

bool remove(CControlPoint& point, TreeSession& session)
{
    // Id 0 ends the test early, so a point never stored succeeds without touching the database.
    return point.getId() == 0 || session.dal.controlPoints().deleteById(session.database, point.getId());
}

} // namespace persistence::kinds
