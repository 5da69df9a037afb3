/*
 * Writes, reads and deletes a board together with its edges, surfaces, control points, dimension
 * drawings and optional slanting data. Saving starts with what other rows refer to: slanting data,
 * then the board row, then control points, then edges, because a row stores the ids of the rows it
 * names. Loading fills the collections first, then filters the outline, sets the parents and lets
 * the parts load their own contents. The functions share one TreeSession, which carries the
 * repositories, the row reader and the journal for messages and for work put off until commit.
 */
#include "Persistence/Mappers/BoardMapper.h"
#include "Persistence/Mappers/BoardPartMappers.h"

#include "DalContext.h"
#include "Model/CBoard.h"
#include "Persistence/DimensionDrawingLoader.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/UserMessage.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeWalks.h"

#include <QtGlobal>

#include <memory>

namespace persistence::kinds {
namespace {

const char* const kBrokenOutline = QT_TRANSLATE_NOOP(
    "ModelPersistence", "The board '%1' was loaded with its stored edges as they are: they do not close an outline.");

constexpr int kOldTenonJoinery = 11;
constexpr int kOldDadoJoinery = 12;

// Sets the parent id that matches the table the board is saved under. For another table, such as
// eNoTable, the board's parent ids stay as they are.
void setContainerId(CBoard& board, int parentId, eTable parentTable)
{
    switch (parentTable) {
    case eAssemblyTable: board.setAssemblyId(parentId); break;
    case eDoorTable: board.setDoorId(parentId); break;
    case eDrawerTable: board.setDrawerId(parentId); break;
    case eHardwareTable: board.setHardwareId(parentId); break;
    default: break;
    }
}

// Once the control points have their ids, each edge takes its outline position and its
// points' ids, so that its row is written once.
void numberEdges(CBoard& board, TreeSession& session)
{
    // The position advances only for edges that are found, so indexes have no gaps: if the second
    // of three entries has no edge, the other two get 0 and 1.
    int position = 0;
    for (const auto& entry : board.edgeOrder()) {
        CEdge* edge = board.getEdgeByID(entry.first);
        if (!edge)
            continue;
        tree::rememberRow(*edge, session);
        edge->setIndex(position++);
        edge->setStartPointId(edge->startPoint() ? edge->startPoint()->getId() : 0);
        edge->setEndPointId(edge->endPoint() ? edge->endPoint()->getId() : 0);
    }
}

// A board that names no slanting data counts as success; false means that the named row could not
// be read.
bool readSlantingData(CBoard& board, TreeSession& session, bool announce)
{
    if (board.getSlantingDataId() == 0)
        return true;
    dal::SlantingDataRow row;
    if (!session.rows.slantingData(board.getSlantingDataId(), row))
        return false;
    auto slanting = std::make_unique<CSlantingData>();
    applyRow(row, *slanting);
    // The board takes the object over through release(), so this plain pointer is what remains for
    // loading it once it is attached.
    CSlantingData* kept = slanting.get();
    board.setSlantingData(slanting.release());
    tree::load(*kept, session, announce);
    return true;
}

// Inserts the stored parts as they are, without filtering them. The callers empty the collections
// first, since the parts are added to what is already there.
void readParts(CBoard& board, TreeSession& session)
{
    for (const dal::EdgeRow& row : session.rows.edgesOfBoard(board.getId())) {
        auto edge = std::make_unique<CEdge>();
        applyRow(row, *edge);
        board.insertEdge(edge.release());
    }
    for (const dal::SurfaceRow& row : session.rows.surfacesOfBoard(board.getId())) {
        auto surface = std::make_unique<CSurface>();
        applyRow(row, *surface);
        board.surfaces().insert(std::move(surface), -1);
    }
    for (const dal::ControlPointRow& row : session.rows.controlPointsOfBoard(board.getId())) {
        auto point = std::make_unique<CControlPoint>();
        applyRow(row, *point);
        board.insertControlPoint(point.release());
    }
    loadDimensionDrawings(session.rows, board, board.dimensionDrawings());
}

// Type 11 becomes 10 and 12 becomes 13; other types are kept. Only the loaded objects change, no
// row is written here.
void normaliseJoineryTypes(CBoard& board)
{
    for (const auto& entry : board.edges().liveElements()) {
        CJoinery* joinery = static_cast<CEdge*>(entry.second.get())->joinery();
        if (!joinery)
            continue;
        if (joinery->getJoineryType() == kOldTenonJoinery)
            joinery->setJoineryType(kOldTenonJoinery - 1);
        else if (joinery->getJoineryType() == kOldDadoJoinery)
            joinery->setJoineryType(kOldDadoJoinery + 1);
    }
}

} // namespace

bool save(CBoard& board, TreeSession& session, int parentId, eTable parentTable)
{
    if (!tree::removePending(board.edges(), board, session)
        || !tree::removePending(board.surfaces(), board, session)
        || !tree::removePending(board.controlPoints(), board, session)
        || !tree::removePending(board.dimensionDrawings(), board, session))
        return false;
    // The slanting data goes first because the board row stores its id.
    if (CSlantingData* slanting = board.getSlantingData()) {
        if (!tree::save(*slanting, session, 0, eNoTable))
            return false;
        board.setSlantingDataId(slanting->getId());
    }
    setContainerId(board, parentId, parentTable);
    if (!tree::storeRow(session.dal.boards(), board, session))
        return false;
    const int id = board.getId();
    // Points need the board's id and edges need the points' ids. If the board row gets 40 and its
    // points 7 and 8, an edge between them is then written with start 7 and end 8.
    if (!tree::saveLive(board.controlPoints(), session, id, eBoardTable))
        return false;
    numberEdges(board, session);
    return tree::saveLive(board.edges(), session, id, eBoardTable)
        && tree::saveLive(board.surfaces(), session, id, eBoardTable)
        && tree::saveLive(board.dimensionDrawings(), session, id, eBoardTable);
}

// Unlike load, this keeps edges and points that the outline filters would drop, so that their rows
// are removed too.
void loadForRemoval(CBoard& board, TreeSession& session)
{
    readSlantingData(board, session, false);
    board.clearEdges();
    board.surfaces().clear();
    board.controlPoints().clear();
    board.dimensionDrawings().clear();
    readParts(board, session);
    tree::loadEach(board.edges(), session, false);
    tree::loadEach(board.surfaces(), session, false);
    tree::loadEach(board.dimensionDrawings(), session, false);
}

bool load(CBoard& board, TreeSession& session, bool announce)
{
    if (!readSlantingData(board, session, announce))
        return false;
    board.clearEdges();
    board.surfaces().clear();
    board.controlPoints().clear();
    board.dimensionDrawings().clear();
    if (board.getId() == 0)
        return true;
    readParts(board, session);
    // Control points are filtered only against an outline that closes. Otherwise the parts stay as
    // stored, a message is added and the result is false, although the rest of the load still
    // runs.
    const bool outlineCloses = board.filterEdges(board);
    if (outlineCloses)
        board.filterControlPoints(board, board);
    else
        session.journal.addMessage(userMessage(kBrokenOutline, board.getName()));
    tree::setParentOfEach(board.edges(), &board);
    tree::setParentOfEach(board.surfaces(), &board);
    tree::setParentOfEach(board.controlPoints(), &board);
    tree::setParentOfEach(board.dimensionDrawings(), &board);
    board.placeEdgesInOutlineOrder();
    tree::loadEach(board.edges(), session, announce);
    tree::loadEach(board.surfaces(), session, announce);
    tree::loadEach(board.controlPoints(), session, announce);
    tree::loadEach(board.dimensionDrawings(), session, announce);
    normaliseJoineryTypes(board);
    board.restoreSlantAfterLoad();
    return outlineCloses;
}

bool remove(CBoard& board, TreeSession& session)
{
    if (board.getId() == 0)
        return true;
    if (CSlantingData* slanting = board.getSlantingData()) {
        if (!tree::remove(*slanting, session))
            return false;
        // Put off until commit, so that a rollback leaves the board as it was. The board must
        // still exist when the journal commits.
        session.journal.onCommit([&board] { board.setSlantingData(nullptr); });
    }
    if (!tree::removeAll(board.edges(), board, session) || !tree::removeAll(board.surfaces(), board, session)
        || !tree::removeAll(board.controlPoints(), board, session)
        || !tree::removeAll(board.dimensionDrawings(), board, session))
        return false;
    session.journal.onCommit([&board] { board.clearEdges(); });
    return session.dal.boards().deleteById(session.database, board.getId());
}

} // namespace persistence::kinds
