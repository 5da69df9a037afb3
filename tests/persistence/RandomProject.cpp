/*
 * Builds and edits random project trees from one seeded generator, so a seed and the same order of
 * calls repeat the same project in one build. build() makes the assemblies and their boards first
 * and the drawings last, because dimension lines pick their ends among boards already in the tree.
 * Each board gets its outline or slant before its decoration. edit() works on the project it is
 * given, which may be a reloaded one, and carries on with the same generator and name counter.
 */
#include "RandomProject.h"

#include "Model/AttributeIdentifier.h"
#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CNonslantedControlPoint.h"
#include "Model/CSlantingData.h"
#include "Model/EntityGraphOperations.h"
#include "Model/FaceIdentifier.h"

#include <cmath>

namespace persistence_test {
namespace {

// A line end may name at most five ids.
constexpr std::size_t kMostEndIds = 5;
// The flags packed beside the slanted side.
constexpr int kEdgesNotTrimmed = 0x100;
// Each flag is a single bit above the side index 0 to 3, so slant() can combine them with OR: side
// 2 with opposite trim and arc gives 0x602.
constexpr int kOppositeTrim = 0x200;
constexpr int kArc = 0x400;

template <class Interface>
std::vector<Interface*> live(const EntityCollection<Interface>& collection)
{
    return collection.toStdVector();
}

// Looks up the key of each edge order entry as an edge id. The vector gives decorate() a list to
// walk and addLine() one it can index at random.
std::vector<CEdge*> edgesOf(const CBoard& board)
{
    std::vector<CEdge*> edges;
    for (const auto& entry : board.edgeOrder())
        edges.push_back(board.getEdgeByID(entry.first));
    return edges;
}

} // namespace

// With slants the branch taken in newBoard() changes, and with it everything drawn afterwards, so
// one seed gives unrelated projects for the two settings.
RandomProject::RandomProject(unsigned seed, bool slants)
    : m_random(seed)
    , m_slants(slants)
{
}

// Both bounds are inclusive, so callers index a list with 0 to size - 1. low must not exceed high,
// which means an empty list must never be picked from.
int RandomProject::pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

// A quarter of the range is negative, so lengths that must be positive go through fabs at the
// caller.
double RandomProject::number() { return std::uniform_real_distribution<double>(-500.0, 1500.0)(m_random); }

// A call advances the shared generator, so adding, removing or moving one shifts all later draws
// of a seed.
bool RandomProject::chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

// One counter serves all kinds, so no two names are alike, across build() and edit() too: a fresh
// object gives "Project 1", then "notes 2".
std::string RandomProject::name(const char* kind) { return std::string(kind) + " " + std::to_string(++m_names); }

std::unique_ptr<CProject> RandomProject::build()
{
    auto project = std::make_unique<CProject>();
    project->setName(name("Project"));
    project->setProjectNotes(name("notes"));
    // The count is drawn in the initialiser, once per loop; in the condition it would be drawn
    // anew on each pass. The other loops here do the same.
    for (int i = pick(1, 3); i > 0; --i) {
        auto* assembly = new CAssembly();
        assembly->setName(name("Assembly"));
        assembly->setCoordinates({number(), number(), number()});
        project->insertAssembly(assembly, -1);
        fillAssembly(*assembly);
    }
    // Needs at least one board in the project. The lower bounds of 1 for assemblies here and for
    // boards in fillAssembly() guarantee it.
    addDrawings(*project);
    return project;
}

// Boards end up at several depths: directly in the assembly, in a door, drawer or hardware, and in
// a hinge inside a door. The depth decides how many ids a line end needs to name them.
void RandomProject::fillAssembly(CAssembly& assembly)
{
    for (int i = pick(1, 4); i > 0; --i)
        assembly.insertBoard(newBoard(), -1);
    for (int i = pick(0, 2); i > 0; --i) {
        auto* door = new CDoor();
        door->setName(name("Door"));
        assembly.insertDoor(door, -1);
        door->insertBoard(newBoard(), -1);
        if (chance(0.6)) {
            auto* hinge = new CHardware();
            hinge->setName(name("Hinge"));
            door->insertHardware(hinge, -1);
            hinge->insertBoard(newBoard(), -1);
        }
    }
    if (chance(0.6)) {
        auto* drawer = new CDrawer();
        drawer->setName(name("Drawer"));
        assembly.insertDrawer(drawer, -1);
        drawer->insertBoard(newBoard(), -1);
        auto* runner = new CHardware();
        runner->setName(name("Runner"));
        drawer->insertHardware(runner, -1);
    }
    for (int i = pick(0, 2); i > 0; --i) {
        auto* hardware = new CHardware();
        hardware->setName(name("Hardware"));
        assembly.insertHardware(hardware, -1);
        for (int b = pick(0, 2); b > 0; --b)
            hardware->insertBoard(newBoard(), -1);
    }
}

// Returns a board that is in no container yet; the caller inserts it. decorate() must come last,
// since shape() clears the edges that joinery, contouring and edging are attached to.
CBoard* RandomProject::newBoard()
{
    auto* board = new CBoard();
    board->setName(name("Board"));
    board->setCoordinates({number(), number(), number()});
    // The first two sizes fall between 1 and 1501 and the third between 17.5 and 19.5. Braces
    // evaluate from left to right, so the draws reach the sizes in a fixed order.
    board->setDimensions({std::fabs(number()) + 1.0, std::fabs(number()) + 1.0, 18.0 + number() / 1000.0});
    board->setMilledThickness(number());
    board->setBoardNotes(name("board notes"));
    // Without slants half the boards get a random outline and the rest keep the one they were
    // constructed with. With slants a fifth get a random outline and the rest are slanted.
    if (m_slants ? chance(0.2) : chance(0.5))
        shape(*board);
    else if (m_slants)
        slant(*board);
    decorate(*board);
    return board;
}

// A closed outline of three to seven points, some of them splines.
void RandomProject::shape(CBoard& board)
{
    // Edges refer to control points by pointer, so they go before the points do.
    board.clearEdges();
    board.controlPoints().clear();
    const int corners = pick(3, 7);
    std::vector<CControlPoint*> points;
    for (int i = 0; i < corners; ++i) {
        // Corners are spaced evenly on a circle of radius 300, four of them at 0, 90, 180 and 270
        // degrees. The shift of -5 to 15 per coordinate is too small to change their order, so the
        // straight outline does not cross itself.
        const double angle = 2.0 * M_PI * i / corners;
        auto* point = new CControlPoint(300.0 * std::cos(angle) + number() / 100.0,
                                        300.0 * std::sin(angle) + number() / 100.0);
        if (chance(0.3)) {
            point->setIsSpline(true);
            point->setTangent1X(number());
            point->setTangent2Y(number());
        }
        board.insertControlPoint(point);
        points.push_back(point);
    }
    // Runs after all points exist, because the modulo ties the last edge back to the first point:
    // with five corners, edge 4 goes from point 4 to point 0.
    for (int i = 0; i < corners; ++i) {
        auto* edge = new CEdge();
        edge->setStartPoint(points[static_cast<std::size_t>(i)]);
        edge->setEndPoint(points[static_cast<std::size_t>((i + 1) % corners)]);
        board.insertEdge(edge);
    }
}

// The slant as the slant command leaves it: the settings and sizes, the outline before the slant
// as its pre-slant points, and the slanted outline and box the model computes. The editor hands
// over single-precision offsets.
void RandomProject::slant(CBoard& board)
{
    // Entries 0, 1 and 2 must stay in step with size.x, size.y and size.z, which are passed on
    // below as height, width and depth.
    static const eDimensionNames kThicknessAxes[] = {eHeight, eWidth, eDepth};
    const int axis = pick(0, 2);
    // The side along the thickness axis is overwritten on the next statement, leaving two sides of
    // 50 to 1550 and a thickness of 17.5 to 19.5.
    geometry::Vec3 size{50.0 + std::fabs(number()), 50.0 + std::fabs(number()), 50.0 + std::fabs(number())};
    (axis == 0 ? size.x : axis == 1 ? size.y : size.z) = 18.0 + number() / 1000.0;
    board.setBoardThicknessDirection(kThicknessAxes[axis]);
    board.setDimensions(size);
    const BoardPlaneAxes plane = BoardPlaneAxes::of(kThicknessAxes[axis]);
    const double a = BoardPlaneAxes::at(size, plane.x);
    const double c = BoardPlaneAxes::at(size, plane.y);
    const double corners[4][2] = {{0, 0}, {a, 0}, {a, c}, {0, c}};
    // Relies on a new board starting with at least four contour points; slant() runs only on
    // boards that shape() has not touched.
    for (int i = 0; i < 4; ++i) {
        CControlPoint* p = board.getContourPointByIndex(i);
        p->setLocationX(corners[i][0]);
        p->setLocationY(corners[i][1]);
    }

    auto* slanting = new CSlantingData();
    slanting->setIndexSide(pick(0, 3) | (chance(0.5) ? kEdgesNotTrimmed : 0) | (chance(0.3) ? kOppositeTrim : 0)
                           | (chance(0.3) ? kArc : 0));
    const bool vertical = chance(0.7);
    // The detour through float drops the digits single precision cannot hold, so a later pass
    // through float leaves the offset unchanged.
    const auto offset = [this] { return static_cast<double>(static_cast<float>(number() / 50.0)); };
    slanting->setVerticalOffset(vertical ? offset() : 0.0);
    // A slant without a vertical offset always draws a horizontal one. That makes 35 percent
    // vertical only, 35 percent both and 30 percent horizontal only.
    slanting->setHorizontalOffset(!vertical || chance(0.5) ? offset() : 0.0);
    slanting->setHeight(size.x);
    slanting->setWidth(size.y);
    slanting->setDepth(size.z);
    // The corners are copied into new control points before the recalculation, so the outline
    // before the slant stays separate from the board's own points.
    for (int i = 0; i < board.controlPoints().size(); ++i) {
        const CControlPoint* p = board.getContourPointByIndex(i);
        slanting->insertNonslantedControlPoint(
            new CNonslantedControlPoint(i, new CControlPoint(p->getLocationX(), p->getLocationY())));
    }
    board.setSlantingData(slanting);
    board.recalculateSlantingData();
}

// The four extras are drawn independently for each edge, so about a quarter of the edges (0.7 to
// the fourth power) stay bare.
void RandomProject::decorate(CBoard& board)
{
    for (CEdge* edge : edgesOf(board)) {
        edge->setParent(&board);
        if (chance(0.3)) {
            auto* joinery = new CJoinery();
            joinery->setJoineryName(name("Joint"));
            joinery->setJoineryType(pick(0, 9));
            joinery->setDimension({number(), number()});
            edge->setJoinery(joinery);
        }
        if (chance(0.3)) {
            auto* contouring = new CContouring();
            contouring->setContouringType(pick(0, 5));
            contouring->setDimension({number(), number(), number()});
            edge->setContouring(contouring);
        }
        if (chance(0.3)) {
            auto* edging = new CEdging();
            edging->setShortensBy(number());
            edge->setEdging(edging);
        }
        if (chance(0.3)) {
            auto* hole = new CHole();
            hole->setHoleName(name("Edge hole"));
            hole->setDiameter(number());
            hole->setCoordinates({number(), number(), number()});
            edge->insertHole(hole, -1);
        }
    }
    int id = -1;
    // All surface holes of a board go to one of its two surfaces, none to three of them. id only
    // satisfies the lookup and is not read afterwards.
    CSurface* surface = board.getSurfaceByNumber(pick(0, 1), id);
    for (int i = pick(0, 3); i > 0; --i) {
        auto* hole = new CHole();
        hole->setHoleName(name("Hole"));
        hole->setDiameter(number());
        hole->setDimensions({number(), number(), number()});
        hole->setCoordinates({number(), number(), number()});
        if (chance(0.2)) {
            auto* contouring = new CContouring();
            contouring->setDimension({number()});
            hole->setContouring(contouring);
        }
        surface->insertHole(hole, -1);
    }
}

// The pointers hold only while the boards stay in the project, so edit() drops an entry as soon as
// it deletes that board.
std::vector<CBoard*> RandomProject::boardsOf(CProject& project) const
{
    std::vector<CBoard*> boards;
    project.forEachChild([&boards](IEntity& entity) {
        if (auto* board = dynamic_cast<CBoard*>(&entity))
            boards.push_back(board);
        return true;
    });
    return boards;
}

void RandomProject::addDrawings(CProject& project)
{
    auto* overview = new CDimensionDrawing();
    overview->setName(name("Overview"));
    project.insertDimensionDrawing(overview, -1);
    for (int i = pick(1, 5); i > 0; --i)
        addLine(project, *overview);
    const std::vector<CBoard*> boards = boardsOf(project);
    CBoard* board = boards[static_cast<std::size_t>(pick(0, static_cast<int>(boards.size()) - 1))];
    auto* detail = new CDimensionDrawing();
    detail->setName(name("Detail"));
    // The drawing belongs to one board, but its lines may measure any board, since addLine() picks
    // from the whole project.
    board->insertDimensionDrawing(detail, -1);
    for (int i = pick(1, 3); i > 0; --i)
        addLine(project, *detail);
}

// A line from one board, edge or hole to another, each named by model ids as the tool names it.
void RandomProject::addLine(CProject& project, IEntity& owner)
{
    const std::vector<CBoard*> boards = boardsOf(project);
    // Goes from board to face to hole and stops at random or when the ids are used up. A board
    // named by three ids has room for a face and a hole; one named by four stops at the face, and
    // one named by five at the board.
    auto end = [&]() -> std::unique_ptr<ItemIdentifier> {
        CBoard* board = boards[static_cast<std::size_t>(pick(0, static_cast<int>(boards.size()) - 1))];
        ItemIdentifier item;
        EntityGraphOperations::buildIdentifier(*board, item);
        if (item.ids.size() >= kMostEndIds || chance(0.3))
            return std::make_unique<ItemIdentifier>(item);
        const bool onEdge = chance(0.5);
        auto face = std::make_unique<FaceIdentifier>(item);
        IEntity* faceEntity = nullptr;
        if (onEdge) {
            const std::vector<CEdge*> edges = edgesOf(*board);
            faceEntity = edges[static_cast<std::size_t>(pick(0, static_cast<int>(edges.size()) - 1))];
        } else {
            int id = -1;
            faceEntity = board->getSurfaceByNumber(pick(0, 1), id);
        }
        face->ids.push_back(faceEntity->modelId());
        face->faceType = onEdge ? eEdge : eSurface;
        face->faceCount = 1;
        // Holes are read the same way from either kind of face, which relies on edges and surfaces
        // both deriving from CHoleMixinCollection.
        auto* holes = dynamic_cast<CHoleMixinCollection*>(faceEntity);
        const std::vector<IHole*> onFace = holes->getHoles().toStdVector();
        if (onFace.empty() || face->ids.size() >= kMostEndIds || chance(0.4))
            return face;
        auto hole = std::make_unique<AttributeIdentifier>(face.get());
        hole->ids.push_back(onFace[static_cast<std::size_t>(pick(0, static_cast<int>(onFace.size()) - 1))]->modelId());
        hole->attributeType = onEdge ? eHoleInEdge : eHoleInSurface;
        return hole;
    };
    auto* line = new CDimensionLine();
    // The identifier lives only until the end of this statement. Start and end are drawn
    // independently, so both may name the same item.
    line->setStartPoint(*end(), pick(0, 3));
    line->setEndPoint(*end(), pick(0, 3));
    line->setCarryOver(number());
    // The cast is unchecked: owner must be a CDimensionDrawing.
    static_cast<CDimensionDrawing&>(owner).insertDimensionLine(line, -1);
}

// Order matters: deletions come first, then renames, then the new board, then new lines, which may
// therefore measure that board but not a deleted one. Existing lines may lose what they measured.
void RandomProject::edit(CProject& project)
{
    std::vector<CBoard*> boards = boardsOf(project);
    // At least one board survives: with two boards and two deletions drawn, the loop ends after
    // the first.
    for (int i = pick(1, 2); i > 0 && boards.size() > 1; --i) {
        const std::size_t at = static_cast<std::size_t>(pick(0, static_cast<int>(boards.size()) - 1));
        auto* owner = dynamic_cast<CBoardMixinCollection*>(boards[at]->getParent());
        // The parent may be an assembly, door, drawer or hardware, so the deletion goes through
        // the collection type they share. The pointer is then erased so that the loop below does
        // not touch the deleted board.
        owner->boards().deleteElem(boards[at]->modelId());
        boards.erase(boards.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (CBoard* board : boards) {
        if (chance(0.3))
            board->setName(name("Renamed"));
        for (ISurface* face : live(board->surfaces())) {
            auto* surface = static_cast<CSurface*>(face);
            const std::vector<IHole*> holes = surface->getHoles().toStdVector();
            // Only the first hole of a surface is ever deleted; holes in edges stay.
            if (!holes.empty() && chance(0.3))
                surface->getHoles().deleteElem(holes.front()->modelId());
        }
    }
    // Needs a project with at least one assembly, as build() makes it.
    auto* assemblies = project.assemblies().toStdVector().front();
    auto* assembly = static_cast<CAssembly*>(assemblies);
    assembly->insertBoard(newBoard(), -1);
    for (auto* drawing : project.dimensionDrawings().toStdVector())
        addLine(project, *drawing);
}

} // namespace persistence_test
