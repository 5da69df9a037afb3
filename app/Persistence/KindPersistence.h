/*
 * Declares, as one overload set per operation, how each stored kind saves, loads, removes and
 * purges itself and how it lists its standard children. Every step works through the TreeSession
 * it is given, so the steps of one tree share the same database, journal, rows and line queue. Not
 * every kind has every operation, so code that dispatches by kind has to know which ones exist.
 * Dimension lines take two phases on saving and on loading, because their ends refer to other
 * entities of the tree.
 */
#pragma once

#include "Model/eTable.h"
#include "Persistence/TreeSession.h"

// Forward declarations are enough here since the steps take references only. An IEntity reference
// matches none of the kind overloads, so a caller has to cast to the concrete class before it can
// pick one.
class CAssembly;
class CBoard;
class CDimensionDrawing;
class CDimensionLine;
class CDoor;
class CDrawer;
class CHardware;
class IEntity;
class CProject;
class CWall;
class StandardChildren;
class CContouring;
class CControlPoint;
class CEdge;
class CEdging;
class CHole;
class CJoinery;
class CNonslantedControlPoint;
class CSlantingData;
class CSurface;

// Each stored kind's own steps of the tree protocol.
namespace persistence::kinds {

// The parent is passed as an id with its table, because an id alone does not tell which kind of
// parent is meant.
bool save(CBoard& board, TreeSession& session, int parentId, eTable parentTable);
bool load(CBoard& board, TreeSession& session, bool announce);
// Boards have no purge or appendStandard overload here, unlike the four library kinds that follow.
bool remove(CBoard& board, TreeSession& session);
// Reads the stored tree without the outline repair, so that every stored row is found.
void loadForRemoval(CBoard& board, TreeSession& session);

bool save(CAssembly& assembly, TreeSession& session, int parentId, eTable parentTable);
bool load(CAssembly& assembly, TreeSession& session, bool announce);
bool remove(CAssembly& assembly, TreeSession& session);
// The findings go into the children argument, so one StandardChildren can be passed through
// several calls and gather them all.
bool appendStandard(CAssembly& assembly, TreeSession& session, StandardChildren& children);
// Purge is the step behind removeFromDeletedWithChildren and is separate from remove, which serves
// deleteWithChildren.
bool purge(CAssembly& assembly, TreeSession& session);

bool save(CDoor& door, TreeSession& session, int parentId, eTable parentTable);
bool load(CDoor& door, TreeSession& session, bool announce);
bool remove(CDoor& door, TreeSession& session);
bool appendStandard(CDoor& door, TreeSession& session, StandardChildren& children);
bool purge(CDoor& door, TreeSession& session);

bool save(CDrawer& drawer, TreeSession& session, int parentId, eTable parentTable);
bool load(CDrawer& drawer, TreeSession& session, bool announce);
bool remove(CDrawer& drawer, TreeSession& session);
bool appendStandard(CDrawer& drawer, TreeSession& session, StandardChildren& children);
bool purge(CDrawer& drawer, TreeSession& session);

bool save(CHardware& hardware, TreeSession& session, int parentId, eTable parentTable);
bool load(CHardware& hardware, TreeSession& session, bool announce);
bool remove(CHardware& hardware, TreeSession& session);
bool appendStandard(CHardware& hardware, TreeSession& session, StandardChildren& children);
bool purge(CHardware& hardware, TreeSession& session);

bool save(CProject& project, TreeSession& session, int parentId, eTable parentTable);
bool load(CProject& project, TreeSession& session, bool announce);
bool remove(CProject& project, TreeSession& session);
// A project can list standard children but has no purge overload.
bool appendStandard(CProject& project, TreeSession& session, StandardChildren& children);

// Walls have only save and remove; there is no load overload to dispatch to.
bool save(CWall& wall, TreeSession& session, int parentId, eTable parentTable);
bool remove(CWall& wall, TreeSession& session);

bool save(CDimensionDrawing& drawing, TreeSession& session, int parentId, eTable parentTable);
bool load(CDimensionDrawing& drawing, TreeSession& session, bool announce);
bool remove(CDimensionDrawing& drawing, TreeSession& session);
// Drawings are the reverse of projects: they have a purge but no appendStandard.
bool purge(CDimensionDrawing& drawing, TreeSession& session);

// Only queues the line: writeLines stores the queued lines once the whole tree has its ids.
bool save(CDimensionLine& line, TreeSession& session, int parentId, eTable parentTable);
// Must be given the session that ran the save, after that save succeeded. EntityTreePersistence
// calls the two in this order within one callable.
bool writeLines(TreeSession& session, IEntity& root);
// After a project's load: the stored line ends become model-id paths again; an end that
// names nothing any more is reported.
void resolveLineEnds(CProject& project, TreeSession& session);
// Unlike save, this has no second phase to wait for. Lines have no load overload either; their
// ends are handled by resolveLineEnds.
bool remove(CDimensionLine& line, TreeSession& session);

bool save(CEdge& edge, TreeSession& session, int parentId, eTable parentTable);
bool load(CEdge& edge, TreeSession& session, bool announce);
bool remove(CEdge& edge, TreeSession& session);

bool save(CSurface& surface, TreeSession& session, int parentId, eTable parentTable);
bool load(CSurface& surface, TreeSession& session, bool announce);
bool remove(CSurface& surface, TreeSession& session);

bool save(CHole& hole, TreeSession& session, int parentId, eTable parentTable);
bool load(CHole& hole, TreeSession& session, bool announce);
bool remove(CHole& hole, TreeSession& session);

bool save(CSlantingData& slanting, TreeSession& session, int parentId, eTable parentTable);
bool load(CSlantingData& slanting, TreeSession& session, bool announce);
bool remove(CSlantingData& slanting, TreeSession& session);

bool save(CNonslantedControlPoint& point, TreeSession& session, int parentId, eTable parentTable);
bool load(CNonslantedControlPoint& point, TreeSession& session, bool announce);
bool remove(CNonslantedControlPoint& point, TreeSession& session);

// Control points have save and remove but no load, whereas the non-slanted points above have all
// three.
bool save(CControlPoint& point, TreeSession& session, int parentId, eTable parentTable);
bool remove(CControlPoint& point, TreeSession& session);

} // namespace persistence::kinds
