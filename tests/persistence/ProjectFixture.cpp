#include "ProjectFixture.h"

#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CWall.h"
#include "Model/AttributeIdentifier.h"
#include "Model/FaceIdentifier.h"
#include "Model/EntityLookup.h"
#include "Persistence/DimensionDrawingLoader.h"

#include <QPainter>

#include <cmath>
#include <sstream>

namespace persistence_test {
namespace {

const std::string kAwkward = "O'Brien's \"Eck\"; K\xc3\xbc" "che \xe2\x80\x93 \xe6\xa3\x9a";

// What the line end measures, by the database ids of the entity's path below the project and
// its type: model ids are numbered afresh by every load.
std::string measured(const CDimensionLine& line, bool start)
{
    const IEntity* top = &line;
    while (top->getParent())
        top = top->getParent();
    int vertex = 0;
    std::unique_ptr<ItemIdentifier> point(start ? line.convertStartPoint(vertex) : line.convertEndPoint(vertex));
    if (point->type == eProjectItem)
        return "project";
    const IEntity* target = EntityLookup(dynamic_cast<CProject*>(const_cast<IEntity*>(top))).find(*point);
    if (!target)
        return "nothing";
    std::string path;
    for (const IEntity* at = target; at && at->getType() != eProjectItem; at = at->getParent())
        path = std::to_string(at->getType()) + ":" + std::to_string(at->getId()) + (path.empty() ? "" : "/") + path;
    return path;
}

// The drawing's owner by its database ids, and whether the drawing names it by its current
// model ids (which every load numbers afresh).
std::string ownerOf(const CDimensionDrawing& drawing)
{
    ItemIdentifier stored;
    persistence::collectEntityIdentifier(stored, drawing.getParent(), true);
    ItemIdentifier inMemory;
    persistence::collectEntityIdentifier(inMemory, drawing.getParent(), false);
    std::string text = std::to_string(stored.type);
    for (const int id : stored.ids)
        text += ":" + std::to_string(id);
    return text + (inMemory.ids == drawing.getCommon() ? " named" : " misnamed");
}

CDimensionDrawing* addDrawing(CDimensionDrawingMixinCollection& owner, const std::string& name)
{
    auto* drawing = new CDimensionDrawing();
    drawing->setName(name);
    drawing->setViewNumber(2);
    drawing->setViewType(3);
    drawing->setPrintRect(QRectF(1.5, 2.25, 100.0, 80.5));
    drawing->setWireframe(true);
    owner.insertDimensionDrawing(drawing, -1);
    return drawing;
}

void fillBoard(CBoard& board)
{
    board.setCoordinates({1.5, 2.5, 3.5});
    board.setDimensions({720.0, 560.0, 18.0});
    board.setBoardNotes(kAwkward);
    board.setMilledThickness(17.5);
    board.setBoardThicknessDirection(eDepth);
    board.setBoardGrainDirection(eWidth);
    board.setPivotCoordinates({4.0, 5.0, 6.0});
    board.setHandleCoordinates({7.0, 8.0, 9.0});
    board.setDirection(-1);
    board.setRotAngleX(-45.5);
    board.setRotAngleY(30.7);
    board.setRotAngleZ(90.0);
    board.setCost(true);
    board.setDisplay(true);
}

// The first control point turns into a spline; the first edge gets every treatment with a
// contoured hole, the first surface two holes.
void decorateBoard(CBoard& board)
{
    int id = -1;
    CControlPoint* spline = board.getControlPointByNumber(0, id);
    spline->setIsSpline(true);
    spline->setIsPrevSpline(true);
    spline->setTangent1X(-0.25);
    spline->setTangent1Y(0.125);
    spline->setTangent2X(3.5);
    spline->setTangent2Y(-7.75);
    CEdge* edge = board.getEdgeByIndex(0);
    auto* contouring = new CContouring();
    contouring->setDimension({1.0, 2.0, 3.0, 4.0});
    contouring->setContouringType(3);
    contouring->setIsFlippedY(true);
    contouring->setNotes(kAwkward);
    edge->setContouring(contouring);
    auto* joinery = new CJoinery();
    joinery->setJoineryName("Tenon");
    joinery->setJoineryType(4);
    joinery->setDimension({6.0, 8.5});
    joinery->setIsHCentered(true);
    edge->setJoinery(joinery);
    auto* edging = new CEdging();
    edging->setShortensBy(2.0);
    edge->setEdging(edging);
    auto* edgeHole = new CHole();
    edgeHole->setHoleName("Dowel");
    edgeHole->setDiameter(8.0);
    edgeHole->setDimensions({8.0, 8.0, 30.0});
    edgeHole->setCoordinates({9.0, 0.0, 50.0});
    edgeHole->setAngle(-12.5);
    auto* holeContour = new CContouring();
    holeContour->setDimension({0.5});
    edgeHole->setContouring(holeContour);
    edge->insertHole(edgeHole, -1);
    CSurface* surface = board.getSurfaceByNumber(0, id);
    for (int i = 0; i < 2; ++i) {
        auto* hole = new CHole();
        hole->setHoleName("Shelf pin " + std::to_string(i));
        hole->setHoleType(i);
        hole->setDiameter(5.0);
        hole->setDimensions({5.0, 5.0, 12.0});
        hole->setCoordinates({32.0 * (i + 1), 37.0, 0.0});
        hole->setNotes(kAwkward);
        surface->insertHole(hole, -1);
    }
    board.addAuxiliaryData("grain", QVariant(2));
    board.addAuxiliaryData("label", QVariant(QString::fromUtf8("Küche")));
    board.setPreviewImage(samplePixmap());
}

void slant(CBoard& board)
{
    auto* slanting = new CSlantingData();
    slanting->setHeight(720.0);
    slanting->setWidth(560.0);
    slanting->setDepth(18.0);
    slanting->setIndexSide(257);
    slanting->setVerticalOffset(-12.5);
    slanting->setHorizontalOffset(3.25);
    slanting->setBBoxMin({0.0, -1.0, -2.0});
    slanting->setBBoxMax({720.0, 561.0, 20.0});
    for (int i = 0; i < 2; ++i)
        slanting->insertNonslantedControlPoint(new CNonslantedControlPoint(i, new CControlPoint(i * 10.0, i * 20.0)));
    board.setSlantingData(slanting);
}

void addLines(CDimensionDrawing& drawing, const CAssembly& assembly, const CBoard& board)
{
    const int a = assembly.modelId();
    const int b = board.modelId();
    int edgeId = -1;
    board.getEdgeByNumber(0, edgeId);
    FaceIdentifier edge(ItemIdentifier(a, b, eBoardInAssembly));
    edge.ids.push_back(edgeId);
    edge.faceType = eEdge;
    edge.faceCount = 1;
    AttributeIdentifier hole(&edge);
    hole.ids.push_back(0);
    hole.attributeType = eHoleInEdge;
    auto* toFace = new CDimensionLine();
    toFace->setStartPoint(edge, 1);
    toFace->setEndPoint(ItemIdentifier(a, eAssemblyItem), 3);
    toFace->setCarryOver(-15.5);
    toFace->setPreferredOrientation(2);
    drawing.insertDimensionLine(toFace, -1);
    auto* toHole = new CDimensionLine();
    toHole->setStartPoint(hole, 0);
    toHole->setEndPoint(edge, 2);
    drawing.insertDimensionLine(toHole, -1);
}

void put(std::ostringstream& out, const char* name, double value) { out << ' ' << name << '=' << value; }
void put(std::ostringstream& out, const char* name, const std::string& value) { out << ' ' << name << "='" << value << "'"; }
void put(std::ostringstream& out, const char* name, const geometry::Vec3& v)
{
    out << ' ' << name << "=(" << v.x << ',' << v.y << ',' << v.z << ')';
}
void put(std::ostringstream& out, const char* name, const std::vector<double>& values)
{
    out << ' ' << name << "=[";
    for (double v : values)
        out << v << ',';
    out << ']';
}
void put(std::ostringstream& out, const char* name, const QPixmap& pixmap)
{
    out << ' ' << name << '=';
    if (pixmap.isNull())
        out << "none";
    else
        out << pixmap.width() << 'x' << pixmap.height() << ':' << std::hex << pixmap.toImage().pixel(3, 3) << std::dec;
}

// Angles are stored as whole degrees in [0, 360).
int storedAngle(double degrees) { return ((static_cast<int>(degrees) % 360) + 360) % 360; }

template <class Entity>
void putPositioned(std::ostringstream& out, const Entity& e)
{
    put(out, "id", e.getId());
    put(out, "name", e.getName());
    put(out, "at", e.getCoordinates());
    put(out, "size", e.getDimensions());
    put(out, "pivot", e.getPivotCoordinates());
    put(out, "handle", e.getHandleCoordinates());
    put(out, "direction", e.getDirection());
    out << " angles=" << storedAngle(e.getRotAngleX()) << ',' << storedAngle(e.getRotAngleY()) << ','
        << storedAngle(e.getRotAngleZ());
    put(out, "standard", e.getStandard());
    put(out, "preview", e.getPreviewImage());
}

void dumpHole(std::ostringstream& out, const CHole& hole)
{
    out << "    hole";
    put(out, "id", hole.getId());
    put(out, "type", hole.getHoleType());
    put(out, "edge", hole.getEdgeId());
    put(out, "surface", hole.getSurfaceId());
    put(out, "name", hole.getHoleName());
    put(out, "diameter", hole.getDiameter());
    put(out, "size", hole.getDimensions());
    put(out, "at", hole.getCoordinates());
    put(out, "angle", hole.getAngle());
    put(out, "notes", hole.getNotes());
    if (const CContouring* c = hole.contouring()) {
        put(out, "contouring", c->getId());
        put(out, "dims", c->getDimension());
    }
    out << '\n';
}

template <class Collection>
void dumpHoles(std::ostringstream& out, const Collection& holes)
{
    for (const auto& entry : holes.liveElements())
        dumpHole(out, *static_cast<const CHole*>(entry.second.get()));
}

void dumpDrawings(std::ostringstream& out, const EntityCollection<IDimensionDrawing>& drawings)
{
    for (const auto& entry : drawings.liveElements()) {
        const auto& d = *static_cast<const CDimensionDrawing*>(entry.second.get());
        out << "  drawing";
        put(out, "id", d.getId());
        put(out, "name", d.getName());
        put(out, "view", d.getViewNumber() * 100 + d.getViewType());
        put(out, "owner", ownerOf(d));
        put(out, "source", d.getChangeSource());
        const QRectF r = d.getPrintRect();
        out << " rect=" << r.left() << ',' << r.top() << ',' << r.width() << ',' << r.height();
        put(out, "wire", d.getWireframe());
        put(out, "preview", d.getPreviewImage());
        out << '\n';
        for (const auto& lineEntry : d.collection().liveElements()) {
            const auto& l = *static_cast<const CDimensionLine*>(lineEntry.second.get());
            out << "    line";
            put(out, "id", l.getId());
            put(out, "drawing", l.getDimensionDrawingId());
            put(out, "start", measured(l, true));
            out << " startKind=" << l.getStartChangeSource() << '/' << l.getStartIdentifierType() << '/'
                << l.getStartFaceType() << '/' << l.getStartFaceNumbers() << '/' << l.getStartAttributeType() << '/'
                << l.getStartAttributeNumbers();
            put(out, "end", measured(l, false));
            out << " endKind=" << l.getEndChangeSource() << '/' << l.getEndIdentifierType() << '/' << l.getEndFaceType()
                << '/' << l.getEndFaceNumbers() << '/' << l.getEndAttributeType() << '/' << l.getEndAttributeNumbers();
            out << " vertices=" << l.getStartVertexId() << ',' << l.getEndVertexId();
            put(out, "carry", l.getCarryOver());
            put(out, "orientation", l.getPreferredOrientation());
            out << '\n';
        }
    }
}

void dumpBoard(std::ostringstream& out, CBoard& board)
{
    out << " board";
    putPositioned(out, board);
    out << " owners=" << board.getAssemblyId() << ',' << board.getDoorId() << ',' << board.getDrawerId() << ','
        << board.getHardwareId();
    put(out, "notes", board.getBoardNotes());
    put(out, "milled", board.getMilledThickness());
    out << " axes=" << board.getBoardThicknessDirection() << ',' << board.getBoardGrainDirection();
    put(out, "material", board.getTextureId());
    out << " cost=" << board.getCost() << " display=" << board.getDisplay();
    std::map<std::string, std::string> aux;
    for (const auto& entry : board.getAuxiliaryData())
        aux[entry.first.toStdString()] = entry.second.toString().toStdString();
    for (const auto& entry : aux)
        out << " aux:" << entry.first << '=' << entry.second;
    out << '\n';
    if (const CSlantingData* s = board.getSlantingData()) {
        out << "  slanting";
        put(out, "id", s->getId());
        put(out, "sizes", geometry::Vec3{s->getHeight(), s->getWidth(), s->getDepth()});
        put(out, "side", s->getIndexSide());
        put(out, "offsets", geometry::Vec3{s->getVerticalOffset(), s->getHorizontalOffset(), 0.0});
        put(out, "min", s->getBBoxMin());
        put(out, "max", s->getBBoxMax());
        out << '\n';
        for (const auto& entry : s->collection().liveElements()) {
            const auto& p = *static_cast<const CNonslantedControlPoint*>(entry.second.get());
            out << "    nonslanted";
            put(out, "id", p.getId());
            put(out, "index", p.getIndex());
            if (const CControlPoint* c = p.controlPoint())
                put(out, "point", geometry::Vec3{c->getLocationX(), c->getLocationY(), double(c->getId())});
            out << '\n';
        }
    }
    for (const auto& entry : board.edgeOrder()) {
        const CEdge* e = board.getEdgeByID(entry.first);
        out << "  edge";
        put(out, "id", e->getId());
        put(out, "index", e->getIndex());
        out << " points=" << e->getStartPointId() << ',' << e->getEndPointId();
        if (const CContouring* c = e->contouring()) {
            out << " contouring:" << c->getId() << ':' << c->getContouringType() << ':' << c->getIsFlippedY() << ':'
                << c->getNotes();
            put(out, "dims", c->getDimension());
        }
        if (const CJoinery* j = e->joinery()) {
            out << " joinery:" << j->getId() << ':' << j->getJoineryName() << ':' << j->getJoineryType() << ':'
                << j->getIsHCentered();
            put(out, "dims", j->getDimension());
        }
        if (const CEdging* g = e->edging())
            out << " edging:" << g->getId() << ':' << g->getShortensBy() << ':' << g->getMaterialId();
        out << '\n';
        dumpHoles(out, e->getHoles());
    }
    for (const auto& entry : board.surfaces().liveElements()) {
        const auto& s = *static_cast<const CSurface*>(entry.second.get());
        out << "  surface";
        put(out, "id", s.getId());
        put(out, "board", s.getBoardId());
        out << '\n';
        dumpHoles(out, s.getHoles());
    }
    for (const auto& entry : board.controlPoints().liveElements()) {
        const auto& p = *static_cast<const CControlPoint*>(entry.second.get());
        out << "  point";
        put(out, "id", p.getId());
        put(out, "at", geometry::Vec3{p.getLocationX(), p.getLocationY(), 0.0});
        put(out, "t1", geometry::Vec3{p.getTangent1X(), p.getTangent1Y(), 0.0});
        put(out, "t2", geometry::Vec3{p.getTangent2X(), p.getTangent2Y(), 0.0});
        out << " splines=" << p.getIsPrevSpline() << p.getIsSpline() << '\n';
    }
    dumpDrawings(out, board.dimensionDrawings());
}

template <class Collection>
void dumpBoards(std::ostringstream& out, Collection& boards)
{
    for (const auto& entry : boards.liveElements())
        dumpBoard(out, *static_cast<CBoard*>(entry.second.get()));
}

void dumpHardware(std::ostringstream& out, CHardware& hardware)
{
    out << " hardware";
    putPositioned(out, hardware);
    out << " owners=" << hardware.getAssemblyId() << ',' << hardware.getDoorId() << ',' << hardware.getDrawerId();
    put(out, "notes", hardware.getHardwareNotes());
    out << '\n';
    dumpBoards(out, hardware.boards());
    dumpDrawings(out, hardware.dimensionDrawings());
}

template <class Front>
void dumpFront(std::ostringstream& out, const char* kind, Front& front, const std::string& notes)
{
    out << ' ' << kind;
    putPositioned(out, front);
    put(out, "assembly", front.getAssemblyId());
    put(out, "notes", notes);
    out << '\n';
    dumpBoards(out, front.boards());
    for (const auto& entry : front.hardwareItems().liveElements())
        dumpHardware(out, *static_cast<CHardware*>(entry.second.get()));
    dumpDrawings(out, front.dimensionDrawings());
}

void dumpAssembly(std::ostringstream& out, CAssembly& a)
{
    out << "assembly";
    putPositioned(out, a);
    put(out, "project", a.getProjectId());
    put(out, "notes", a.getAssemblyNotes());
    put(out, "explode", a.getExplodeMode());
    out << '\n';
    dumpBoards(out, a.boards());
    for (const auto& d : a.doors().liveElements()) {
        auto& door = *static_cast<CDoor*>(d.second.get());
        dumpFront(out, "door", door, door.getDoorNotes());
    }
    for (const auto& d : a.drawers().liveElements()) {
        auto& drawer = *static_cast<CDrawer*>(d.second.get());
        dumpFront(out, "drawer", drawer, drawer.getDrawerNotes());
    }
    for (const auto& h : a.hardwareItems().liveElements())
        dumpHardware(out, *static_cast<CHardware*>(h.second.get()));
    dumpDrawings(out, a.dimensionDrawings());
}

} // namespace

std::string canonicalDump(IEntity& entity)
{
    std::ostringstream out;
    out.precision(17);
    if (auto* assembly = dynamic_cast<CAssembly*>(&entity))
        dumpAssembly(out, *assembly);
    else if (auto* door = dynamic_cast<CDoor*>(&entity))
        dumpFront(out, "door", *door, door->getDoorNotes());
    else if (auto* drawer = dynamic_cast<CDrawer*>(&entity))
        dumpFront(out, "drawer", *drawer, drawer->getDrawerNotes());
    else if (auto* hardware = dynamic_cast<CHardware*>(&entity))
        dumpHardware(out, *hardware);
    else if (auto* board = dynamic_cast<CBoard*>(&entity))
        dumpBoard(out, *board);
    return out.str();
}

QPixmap samplePixmap()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 255));
    image.setPixel(3, 3, qRgba(250, 5, 7, 255));
    return QPixmap::fromImage(image);
}

CAssembly* addAssembly(CProject& project, const std::string& name)
{
    auto* assembly = new CAssembly();
    assembly->setName(name);
    assembly->setDimensions({900.0, 600.0, 560.0});
    project.insertAssembly(assembly, -1);
    return assembly;
}

CBoard* addBoard(CAssembly& assembly, const std::string& name)
{
    auto* board = new CBoard();
    board->setName(name);
    assembly.insertBoard(board, -1);
    return board;
}

ProjectFixture::ProjectFixture()
    : customer(std::make_unique<CCustomerInfo>())
    , project(std::make_unique<CProject>())
{
    customer->setName(kAwkward);
    customer->setEmail("kitchen@example.org");
    project->setName("Kitchen");
    project->setProjectNotes(kAwkward);
    project->setStartDate(QDate(2026, 3, 4));
    project->setDueDate(QDate(2026, 5, 6));
    project->setTimeSpent(QDateTime(QDate(2000, 1, 1), QTime(3, 25, 0)));
    project->setLastActivityTimestamp(QDateTime(QDate(2026, 12, 1), QTime(8, 30, 15)));
    project->setUnits(eUnits::eImperial);
    project->setCompleteness(40);
    project->setPreviewImage(samplePixmap());
    project->addAuxiliaryData("layout", QVariant(QString("four views")));
    project->addAuxiliaryData("zoom", QVariant(1.5));

    assembly = addAssembly(*project, "Base cabinet");
    assembly->setRotAngleZ(-90.0);
    assembly->setAssemblyNotes(kAwkward);
    board = addBoard(*assembly, "Side");
    fillBoard(*board);
    decorateBoard(*board);
    slant(*board);
    addBoard(*assembly, "Bottom");

    auto* door = new CDoor();
    door->setName("Door");
    door->setDoorNotes("left hinge");
    assembly->insertDoor(door, -1);
    auto* panel = new CBoard();
    panel->setName("Panel");
    door->insertBoard(panel, -1);
    auto* handle = new CHardware();
    handle->setName("Handle");
    handle->setRotAngleY(12.9);
    door->insertHardware(handle, -1);
    auto* handleBoard = new CBoard();
    handleBoard->setName("Handle plate");
    handle->insertBoard(handleBoard, -1);

    auto* drawer = new CDrawer();
    drawer->setName("Drawer");
    assembly->insertDrawer(drawer, -1);
    auto* runner = new CHardware();
    runner->setName("Runner");
    drawer->insertHardware(runner, -1);
    auto* front = new CBoard();
    front->setName("Front");
    drawer->insertBoard(front, -1);

    auto* hinge = new CHardware();
    hinge->setName("Hinge");
    hinge->setHardwareNotes(kAwkward);
    assembly->insertHardware(hinge, -1);

    auto* wall = new CWall();
    wall->setWallName("North");
    wall->setStartPointX(-100.0);
    wall->setEndPointY(3200.5);
    wall->setWallNotes(kAwkward);
    project->walls().insert(std::unique_ptr<IWall>(wall), -1);

    CDimensionDrawing* onProject = addDrawing(*project, "Overview");
    onProject->setPreviewImage(samplePixmap());
    addLines(*onProject, *assembly, *board);
    addDrawing(*assembly, "Cabinet front");
    addDrawing(*board, "Side holes");
}

std::string canonicalDump(CProject& project)
{
    std::ostringstream out;
    out.precision(17);
    out << "project";
    put(out, "id", project.getId());
    put(out, "customer", project.getCustomerInfoId());
    put(out, "name", project.getName());
    put(out, "notes", project.getProjectNotes());
    out << " dates=" << project.getStartDate().toString(Qt::ISODate).toStdString() << ','
        << project.getDueDate().toString(Qt::ISODate).toStdString() << ','
        << project.getTimeSpent().toString(Qt::ISODate).toStdString() << ','
        << project.getLastActivityTimestamp().toString(Qt::ISODate).toStdString();
    put(out, "size", project.getProjectDimension());
    put(out, "units", project.getUnits());
    put(out, "complete", project.getCompleteness());
    put(out, "preview", project.getPreviewImage());
    std::map<std::string, std::string> aux;
    for (const auto& entry : project.getAuxiliaryData())
        aux[entry.first.toStdString()] = entry.second.toString().toStdString();
    for (const auto& entry : aux)
        out << " aux:" << entry.first << '=' << entry.second;
    out << '\n';
    for (const auto& entry : project.assemblies().liveElements())
        dumpAssembly(out, *static_cast<CAssembly*>(entry.second.get()));
    for (const auto& entry : project.walls().liveElements()) {
        const auto& w = *static_cast<const CWall*>(entry.second.get());
        out << "wall";
        put(out, "id", w.getId());
        put(out, "project", w.getProjectId());
        out << " line=" << w.getStartPointX() << ',' << w.getStartPointY() << ',' << w.getEndPointX() << ','
            << w.getEndPointY();
        put(out, "name", w.getWallName());
        put(out, "notes", w.getWallNotes());
        out << '\n';
    }
    dumpDrawings(out, project.dimensionDrawings());
    return out.str();
}

} // namespace persistence_test
