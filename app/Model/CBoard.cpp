/*
 * Keeps a board's box, its outline, its two surfaces and its optional slanting data in step with
 * each other. The outline consists of control points joined by edges, and m_order lists the edges
 * in sequence by model id, which is what lookups by position go through. Outline x and y lie on
 * two axes of the box that BoardPlaneAxes derives from the thickness axis, so changing that axis
 * changes what the stored points mean. Resizing goes through setAABB, which picks between moving,
 * reslanting, scaling and stretching. Stored edges are first filtered to a closed chain, then
 * ordered and linked to their points by database id. Drawing is delegated to one render side
 * shared by all boards.
 */
#include "Model/CBoard.h"

#include "Model/TransferTraversal.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CResizeSlantedBoardHelper.h"
#include "Model/EntityGraphOperations.h"
#include "Model/EntityTreeVisitor.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IBoardRenderSide.h"
#include "Model/IMaterial.h"
#include "Model/ModelEnvironment.h"
#include "Model/EdgeChainFilter.h"
#include "Model/SetParentDelegate.h"

#include "Board.h"
#include "CubicBezier2.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

// Null until setRenderSide is called, and not owned by the boards. Methods reach it directly only
// after testing it or after isShown, which tests it.
IBoardRenderSide* CBoard::s_renderSide = nullptr;

namespace {

QString boardMessage(const std::string& name, const char* text)
{
    return QString("Board '%1' :  %2").arg(QString::fromStdString(name), QString::fromLatin1(text));
}

// The links are in the same order as the edges given, so the positions that EdgeChainFilter
// returns can be used as indexes into that vector. They are built from the stored point ids, not
// from the point pointers.
std::vector<EdgeChainFilter::Link> edgeLinks(const std::vector<IEdge*>& edges)
{
    std::vector<EdgeChainFilter::Link> links;
    for (const IEdge* edge : edges)
        links.push_back({edge->getStartPointId(), edge->getEndPointId()});
    return links;
}

using Vec2f = Ogre::Vector2;

// A missing point counts as (0, 0), so outline code can run on an edge that lacks an end.
Vec2f location(const IControlPoint* point)
{
    return point ? Vec2f(static_cast<float>(point->getLocationX()), static_cast<float>(point->getLocationY()))
                 : Vec2f::ZERO;
}

// Unit direction of an edge; a zero vector for a degenerate one.
Vec2f direction(const CEdge& edge)
{
    Vec2f d = location(edge.endPoint()) - location(edge.startPoint());
    if (d.length() > 0.0f)
        d.normalise();
    return d;
}

// Extends the board by its joinery beyond the edge; inner joinery cuts into it instead.
bool reachesBeyondEdge(const CJoinery* joinery)
{
    // joineryOffset reads the first dimension without a test of its own and relies on an empty
    // list being turned away here.
    if (!joinery || joinery->getDimension().empty())
        return false;
    const int type = joinery->getJoineryType();
    return type != eJoineryNone && type != eJoineryBiscuit
           && !CModelVerificationRoutines::isInnerJoineryType(static_cast<eJoineryType>(type));
}

// Moves the band-edged edges of the outline inward by the band's thickness. A neighbour
// parallel to the banded edge gives no shift (it would divide by a zero projection).
void shrinkByEdging(const std::vector<CEdge*>& edges, std::vector<Vec2f>& points)
{
    const std::size_t n = edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CEdging* edging = edges[i]->edging();
        // The negated comparison also turns away a thickness that is not a number. Edging without
        // a material takes nothing off.
        if (!edging || !(edging->getShortensBy() > 0.0) || edging->getMaterialId() == 0)
            continue;
        const float s = static_cast<float>(edging->getShortensBy());
        const Vec2f d = direction(*edges[i]);
        const Vec2f normal(-d.y, d.x);
        const Vec2f previous = direction(*edges[(i + n - 1) % n]);
        // The projection is the sine of the angle between the two edges. With a band of 2 and a
        // neighbour at 30 degrees it is 0.5, so the corner slides 4 along the neighbour and ends
        // up 2 inward.
        const float h = std::fabs(previous.dotProduct(normal));
        // Directions come from the edges, not from the moved points, so shifts at a shared corner
        // simply add up. On a rectangle with a band of 2 on edge 0 and of 3 on edge 3, the corner
        // (0, 0) moves to (3, 2).
        if (h > 1e-6f)
            points[i] -= previous * (s / h);
        const std::size_t j = (i + 1) % n;
        const Vec2f next = direction(*edges[j]);
        const float hNext = std::fabs(next.dotProduct(normal));
        if (hNext > 1e-6f)
            points[j] += next * (s / hNext);
    }
}

// How far the edge's joinery reaches out beyond it; zero when it does not.
Vec2f joineryOffset(const CEdge& edge)
{
    const CJoinery* joinery = edge.joinery();
    if (!reachesBeyondEdge(joinery))
        return Vec2f::ZERO;
    const Vec2f d = direction(edge);
    // This normal points outward for an outline that runs like the default one. Edge 0 has
    // direction (1, 0), so joinery of 8 gives (0, -8), below the board.
    return Vec2f(d.y, -d.x) * static_cast<float>(joinery->getDimension().front());
}

geometry::Vec2 toVec2(const Vec2f& p)
{
    return {p.x, p.y};
}

// Points inside a curved edge, each moved as the edge's ends were moved (by band edging).
void appendCurve(const CEdge& edge, const Vec2f& startShift, const Vec2f& endShift, int steps,
                 std::vector<geometry::Vec2>& outline)
{
    const CControlPoint& s = *edge.startPoint();
    const CControlPoint& e = *edge.endPoint();
    // The curve leaves through the start point's second tangent and arrives through the end
    // point's first one. Both are positions in outline coordinates, not offsets from their point.
    const geometry::CubicBezier2 curve({s.getLocationX(), s.getLocationY()}, {s.getTangent2X(), s.getTangent2Y()},
                                       {e.getTangent1X(), e.getTangent1Y()}, {e.getLocationX(), e.getLocationY()});
    // The ends are left out because cutOutline adds the corners itself; 4 steps give points at
    // 0.25, 0.5 and 0.75. The shift is blended by the same fraction, so the curve meets the moved
    // corners at both ends.
    for (int k = 1; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const Vec2f shift = startShift + (endShift - startShift) * static_cast<float>(t);
        outline.push_back(curve.position(t) + toVec2(shift));
    }
}

geometry::Vec3 rounded(const geometry::Vec3& v)
{
    return {ModelEnvironment::unitRound(v.x), ModelEnvironment::unitRound(v.y),
            ModelEnvironment::unitRound(v.z)};
}

// An absolute tolerance in model units: differences below 0.001 do not count as a change of size
// or place.
bool near(double a, double b)
{
    return std::fabs(a - b) < 0.001;
}

bool nearAll(const geometry::Vec3& a, const geometry::Vec3& b)
{
    return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

// Model y, z, x become render x, y, z; the setAABB overload for a render box permutes them back.
Ogre::AxisAlignedBox renderBox(const geometry::Vec3& origin, const geometry::Vec3& size)
{
    const Ogre::Vector3 low(static_cast<float>(origin.y), static_cast<float>(origin.z),
                            static_cast<float>(origin.x));
    const Ogre::Vector3 high(static_cast<float>(low.x + size.y), static_cast<float>(low.y + size.z),
                             static_cast<float>(low.z + size.x));
    return Ogre::AxisAlignedBox(low, high);
}

// A parent that places its children: assemblies, hardware, doors and drawers.
bool offsetsChildren(int type)
{
    switch (type) {
    case eAssemblyItem:
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
    case eDoorInAssembly:
    case eDrawerInAssembly: return true;
    default: return false;
    }
}


// A stretch or shrink at a plane: what lies beyond the plane moves by the change of size, what
// lies before it stays, so a notch keeps its shape. Each coordinate of a point and of a curve's
// tangents is judged on its own. False when nothing moved though the plane is inside the board.
bool stretchAtPlane(const geometry::Vec3& newSize, const BoardPlaneAxes& to, const geometry::Vec3& oldCoords,
                    const geometry::Vec3& oldSize, const BoardPlaneAxes& from, const geometry::Vec3& stretchOrigin,
                    std::vector<CControlPoint>& points)
{
    // The plane is given in the container's coordinates and is brought into the outline by taking
    // off the board's old origin. One that lies before the board is clamped to 0. With the board
    // at 20 and the plane at 60, the plane is at 40 in the outline.
    const double qx = std::max(0.0, BoardPlaneAxes::at(stretchOrigin, from.x) - BoardPlaneAxes::at(oldCoords, from.x));
    const double qy = std::max(0.0, BoardPlaneAxes::at(stretchOrigin, from.y) - BoardPlaneAxes::at(oldCoords, from.y));
    // The new extent is read on the new axis and the old one on the old axis, since the thickness
    // axis may change in the same call.
    const double dx = BoardPlaneAxes::at(newSize, to.x) - BoardPlaneAxes::at(oldSize, from.x);
    const double dy = BoardPlaneAxes::at(newSize, to.y) - BoardPlaneAxes::at(oldSize, from.y);
    bool changed = false;
    const auto follow = [&changed](double coordinate, double plane, double change) {
        // A point exactly on the plane moves. Growing from 100 to 120 with the plane at 40, a
        // corner at 100 goes to 120 and a notch from 50 to 60 goes to 70 to 80, while one from 30
        // to 35 stays.
        if (coordinate < plane || change == 0.0)
            return coordinate;
        changed = true;
        return coordinate + change;
    };
    for (CControlPoint& p : points) {
        p.setLocationX(follow(p.getLocationX(), qx, dx));
        p.setLocationY(follow(p.getLocationY(), qy, dy));
        // Tangents count only where the point has a curve on that side: the first for the edge
        // arriving, the second for the edge leaving.
        if (p.getIsPrevSpline()) {
            p.setTangent1X(follow(p.getTangent1X(), qx, dx));
            p.setTangent1Y(follow(p.getTangent1Y(), qy, dy));
        }
        if (p.getIsSpline()) {
            p.setTangent2X(follow(p.getTangent2X(), qx, dx));
            p.setTangent2Y(follow(p.getTangent2Y(), qy, dy));
        }
    }
    // With the plane at the board's origin on both axes, an unmoved outline is still a success, so
    // the caller keeps the new box.
    return changed || (qx == 0.0 && qy == 0.0);
}

} // namespace

CBoard::CBoard() : CBoard(EmptyTag{})
{
    // The size has to be set first, because createDefaultOutline takes the corners from it.
    setDimensions({1.0, 1.0, 1.0});
    createDefaultOutline();
    setFractional(ModelEnvironment::currentUnits() == 1);
}

CBoard::CBoard(EmptyTag)
    : CEdgeMixinCollection(this), CSurfaceMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
}

// For a board whose outline comes from elsewhere: it gets the default size and units, but no
// points, edges or surfaces that would have to be removed again.
std::unique_ptr<CBoard> CBoard::withoutOutline()
{
    std::unique_ptr<CBoard> board(new CBoard(EmptyTag{}));
    board->setDimensions({1.0, 1.0, 1.0});
    board->setFractional(ModelEnvironment::currentUnits() == 1);
    return board;
}

// Starts empty and takes over scalar state only. The children come through clone or
// copyFromEntity, so a plain copy has no outline.
CBoard::CBoard(const CBoard& other) : CBoard(EmptyTag{})
{
    *this = other;
}

CBoard::~CBoard() = default;

void CBoard::createDefaultOutline()
{
    const BoardPlaneAxes axes = BoardPlaneAxes::of(m_thicknessDirection);
    const double a = std::trunc(BoardPlaneAxes::at(getDimensions(), axes.x));
    const double b = std::trunc(BoardPlaneAxes::at(getDimensions(), axes.y));
    // The corners run in the order that the outward normal in joineryOffset relies on; the other
    // way round, joinery would point into the board.
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    std::vector<CControlPoint*> points;
    for (const auto& c : corners) {
        points.push_back(new CControlPoint(c[0], c[1]));
        insertControlPoint(points.back());
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto* edge = new CEdge;
        edge->setStartPoint(points[i]);
        // The modulo closes the outline: edge 3 runs from corner 3 back to corner 0.
        edge->setEndPoint(points[(i + 1) % points.size()]);
        insertEdge(edge);
    }
    for (int i = 0; i < 2; ++i) {
        auto* surface = new CSurface;
        surface->setParent(this);
        surfaces().insert(std::unique_ptr<ISurface>(surface), -1);
    }
    reparentChildren();
}

CBoard& CBoard::operator=(const CBoard& other)
{
    if (this == &other)
        return *this;
    // The old slanting data belongs to the old state and is destroyed. Only the other board's
    // slanting id is taken over below; clone and copyFromEntity copy the object itself.
    m_slantingData.reset();
    m_slantingDataId = 0;
    setId(other.getId());
    setParentId(other.getParentId());
    setAssemblyId(other.getAssemblyId());
    setDoorId(other.getDoorId());
    setDrawerId(other.getDrawerId());
    setHardwareId(other.getHardwareId());
    setSlantingDataId(other.getSlantingDataId());
    setMilledThickness(other.getMilledThickness());
    setBoardThicknessDirection(other.getBoardThicknessDirection());
    setBoardGrainDirection(other.getBoardGrainDirection());
    setName(other.getName());
    setCoordinates(other.getCoordinates());
    setDimensions(other.getDimensions());
    setBoardNotes(other.getBoardNotes());
    setPivotCoordinates(other.getPivotCoordinates());
    setHandleCoordinates(other.getHandleCoordinates());
    setDirection(other.getDirection());
    setRotAngleZ(other.getRotAngleZ());
    setRotAngleY(other.getRotAngleY());
    setRotAngleX(other.getRotAngleX());
    setStandard(other.getStandard());
    setCost(other.getCost());
    setDisplay(other.getDisplay());
    setPreviewImage(other.getPreviewImage());
    setFractional(other.isFractional());
    setFractionConverted(other.isFractionConverted());
    setQuarterTurns(other.getQuarterTurns());
    // Written directly because setColor would also pass the colour to the render side. The texture
    // id and the auxiliary data are not assigned here; a deep clone sets the texture id itself.
    m_color = other.getColor();
    setModelId(other.modelId());
    setParent(other.getParent());
    return *this;
}

eTable CBoard::getTable() const { return eBoardTable; }

eElementChangeSource CBoard::getType() const
{
    // A board has no type of its own: the container's type decides. It needs its parent before it
    // can be identified, and under a parent of another kind it is invalid.
    const IEntity* container = getParent();
    if (!container)
        return eInvalidItem;
    switch (container->getType()) {
    case eAssemblyItem: return eBoardInAssembly;
    case eHardwareInAssembly: return eBoardInHardware;
    case eDoorInAssembly: return eBoardInDoor;
    case eDrawerInAssembly: return eBoardInDrawer;
    case eHardwareInDoor: return eBoardInHardwareInDoor;
    case eHardwareInDrawer: return eBoardInHardwareInDrawer;
    default: return eInvalidItem;
    }
}

void CBoard::forEachChild(const EntityVisitor& visitor)
{
    const EntityTreeVisitor tree{visitor};
    edges().forEach(tree, false);
    surfaces().forEach(tree, false);
    controlPoints().forEach(tree, false);
    dimensionDrawings().forEach(tree, false);
    // The slanting data is a single object outside the collections, so it has to be visited
    // separately.
    if (m_slantingData)
        tree(*m_slantingData);
}

int CBoard::getAssemblyId() const { return m_assemblyId; }
void CBoard::setAssemblyId(int id) { m_assemblyId = id; }
int CBoard::getDoorId() const { return m_doorId; }
void CBoard::setDoorId(int id) { m_doorId = id; }
int CBoard::getDrawerId() const { return m_drawerId; }
void CBoard::setDrawerId(int id) { m_drawerId = id; }
int CBoard::getHardwareId() const { return m_hardwareId; }
void CBoard::setHardwareId(int id) { m_hardwareId = id; }
int CBoard::getSlantingDataId() const { return m_slantingDataId; }
void CBoard::setSlantingDataId(int id) { m_slantingDataId = id; }
double CBoard::getMilledThickness() const { return m_milledThickness; }
void CBoard::setMilledThickness(double thickness) { m_milledThickness = thickness; }
eDimensionNames CBoard::getBoardThicknessDirection() const { return m_thicknessDirection; }
void CBoard::setBoardThicknessDirection(eDimensionNames axis) { m_thicknessDirection = axis; }
eDimensionNames CBoard::getBoardGrainDirection() const { return m_grainDirection; }
void CBoard::setBoardGrainDirection(eDimensionNames axis) { m_grainDirection = axis; }
int CBoard::getTextureId() const { return m_textureId; }
void CBoard::setTextureId(int id) { m_textureId = id; }
std::string CBoard::getBoardNotes() const { return m_boardNotes; }
void CBoard::setBoardNotes(const std::string& notes) { m_boardNotes = notes; }
bool CBoard::getCost() const { return m_cost; }
void CBoard::setCost(bool cost) { m_cost = cost; }
bool CBoard::getDisplay() const { return m_display; }
void CBoard::setDisplay(bool display) { m_display = display; }
const AuxiliaryDataMap& CBoard::getAuxiliaryData() const { return m_auxiliaryData; }

QVariant CBoard::getAuxiliaryData(const QString& key) const
{
    const auto found = m_auxiliaryData.find(key);
    // An unknown key gives an invalid QVariant, which a caller can tell from a stored value.
    return found == m_auxiliaryData.end() ? QVariant() : found->second;
}

void CBoard::addAuxiliaryData(const QString& key, const QVariant& value)
{
    m_auxiliaryData[key] = value;
}

void CBoard::setAuxiliaryData(AuxiliaryDataMap&& data)
{
    m_auxiliaryData = std::move(data);
}

void CBoard::clearAuxiliaryData()
{
    m_auxiliaryData.clear();
}

bool CBoard::hasDynamicTexture() const { return m_dynamicTexture; }
void CBoard::setDynamicTexture(bool dynamic) { m_dynamicTexture = dynamic; }
int CBoard::getQuarterTurns() const { return m_quarterTurns; }
void CBoard::setQuarterTurns(int turns) { m_quarterTurns = turns; }

void CBoard::setSlantingData(CSlantingData* slantingData)
{
    // The board takes ownership and destroys what it held before. The id is kept in step, and null
    // makes it 0.
    m_slantingData.reset(slantingData);
    m_slantingDataId = slantingData ? slantingData->getId() : 0;
}

CSlantingData* CBoard::getSlantingData() const
{
    return m_slantingData.get();
}

bool CBoard::isSlanted() const
{
    // Slanting data with both offsets near zero is still a straight board, so a non-null pointer
    // alone does not mean slanted. setAABB treats that case separately.
    return m_slantingData
        && (std::fabs(m_slantingData->getVerticalOffset()) > 0.000001
            || std::fabs(m_slantingData->getHorizontalOffset()) > 0.000001);
}

IBoard* CBoard::clone(bool deep, bool keepIds) const
{
    auto* copy = new CBoard(*this);
    copy->detachAsClone(keepIds);
    // Copied even for a shallow clone, because the assignment behind the copy constructor leaves
    // the pointer empty.
    if (m_slantingData)
        copy->setSlantingData(static_cast<CSlantingData*>(m_slantingData->clone(deep, keepIds)));
    if (!deep)
        return copy;
    copy->cloneChildrenFrom(*this, keepIds);
    copy->setTextureId(getTextureId());
    return copy;
}

void CBoard::copyFromEntity(const CBoard* source, bool withChildren, bool keepIds)
{
    if (!source || source == this)
        return;
    // The assignment overwrites the id, so it is saved first and put back unless the source's ids
    // are wanted. Null and the board itself are turned away above.
    const int ownId = getId();
    *this = *source;
    if (!keepIds)
        setId(ownId);
    if (source->m_slantingData)
        setSlantingData(static_cast<CSlantingData*>(source->m_slantingData->clone(withChildren, keepIds)));
    if (withChildren)
        cloneChildrenFrom(*source, keepIds);
}

void CBoard::cloneChildrenFrom(const CBoard& source, bool keepIds)
{
    edges().cloneCollection(source.edges(), keepIds);
    surfaces().cloneCollection(source.surfaces(), keepIds);
    controlPoints().cloneCollection(source.controlPoints(), keepIds);
    dimensionDrawings().cloneCollection(source.dimensionDrawings(), keepIds);
    // Relinking looks up the copied edges and points by id, so both collections have to be filled
    // before it runs.
    relinkEdgesFrom(source);
    reparentChildren();
}

// The order list and the point links of the copied edges name this board's own children.
void CBoard::relinkEdgesFrom(const CBoard& source)
{
    // Relies on cloned children having the same model ids as their originals: an id found in the
    // source's order is looked up among this board's own edges. An edge without a counterpart is
    // left out of the order.
    m_order.clear();
    for (int i = 0; i < source.edgeOrderCount(); ++i) {
        int id = -1;
        const CEdge* sourceEdge = source.getEdgeByIndex(i, id);
        CEdge* edge = getEdgeByID(id);
        if (!sourceEdge || !edge)
            continue;
        m_order.emplace_back(id, edge);
        const CControlPoint* start = sourceEdge->startPoint();
        const CControlPoint* end = sourceEdge->endPoint();
        // The link goes through the id, since the source's pointer would tie this board's edge to
        // a point owned by the other board.
        edge->setStartPoint(start ? getControlPointByID(start->modelId()) : nullptr);
        edge->setEndPoint(end ? getControlPointByID(end->modelId()) : nullptr);
    }
}

void CBoard::reparentChildren()
{
    const SetParentDelegate parent{this};
    edges().forEach(parent, false);
    surfaces().forEach(parent, false);
    controlPoints().forEach(parent, false);
    dimensionDrawings().forEach(parent, false);
}

void CBoard::generateUniqueName(const int& number)
{
    setName("Board" + std::to_string(number));
}

bool CBoard::getIdentifier(ItemIdentifier* identifier) const
{
    const IEntity* container = getParent();
    // Without a parent or a place to write there is no answer. The container fills in its own ids
    // first, and the board appends its id as the last one.
    if (!identifier || !container || !EntityGraphOperations::buildIdentifier(*container, *identifier))
        return false;
    identifier->ids.push_back(modelId());
    const int containerType = container->getType();
    // Three ids suit a board in a hardware item, door or drawer of an assembly. Directly in an
    // assembly there are two; inside hardware in a door there are four: assembly, door, hardware,
    // board.
    int count = 3;
    if (containerType == eAssemblyItem)
        count = 2;
    else if (containerType == eHardwareInDoor || containerType == eHardwareInDrawer)
        count = 4;
    identifier->setItemNumbers(count, true);
    identifier->type = getType();
    return true;
}

IEntity* CBoard::getCurrentFaceType() const
{
    int surfaceId = -1;
    int edgeId = -1;
    CSurface* surface = getCurrentSurface(surfaceId);
    CEdge* edge = getCurrentEdge(edgeId);
    // The answer is unambiguous only when a single face is current. With a surface and an edge
    // both current, or neither, the result is null.
    if (surface)
        return edge ? nullptr : surface;
    return edge;
}

bool CBoard::hasSurfaceHoles() const
{
    int id = -1;
    for (int n = 0; n < surfaces().size(); ++n) {
        const CSurface* surface = getSurfaceByNumber(n, id);
        if (surface && surface->hasHoles())
            return true;
    }
    return false;
}

bool CBoard::hasEdgeHoles() const
{
    for (const CEdge* edge : edgesInOrder()) {
        if (edge->hasHoles())
            return true;
    }
    return false;
}

bool CBoard::hasHoles() const
{
    return hasSurfaceHoles() || hasEdgeHoles();
}

bool CBoard::hasContouring() const
{
    for (const CEdge* edge : edgesInOrder()) {
        if (edge->hasContouring())
            return true;
    }
    return false;
}

bool CBoard::hasJoinery() const
{
    for (const CEdge* edge : edgesInOrder()) {
        if (edge->hasJoinery())
            return true;
    }
    return false;
}

// Positions that have no edge are dropped, so after such a gap an index into this list is smaller
// than the edge's position in the order.
std::vector<CEdge*> CBoard::edgesInOrder() const
{
    std::vector<CEdge*> ordered;
    for (int i = 0; i < edgeOrderCount(); ++i) {
        if (CEdge* edge = getEdgeByIndex(i))
            ordered.push_back(edge);
    }
    return ordered;
}

void CBoard::setRenderSide(IBoardRenderSide* renderSide)
{
    s_renderSide = renderSide;
}

IBoardRenderSide* CBoard::renderSide()
{
    return s_renderSide;
}

// Also false while no render side is set, so a true answer allows callers to use s_renderSide
// without another test.
bool CBoard::isShown() const
{
    return s_renderSide && s_renderSide->isShown(*this);
}

render::Board* CBoard::getViewBoard() const
{
    return s_renderSide ? s_renderSide->viewBoard(*this) : nullptr;
}

void CBoard::setHidden(bool hidden)
{
    if (isShown())
        s_renderSide->setHidden(*this, hidden);
}

bool CBoard::isHidden() const
{
    return isShown() && s_renderSide->isHidden(*this);
}

void CBoard::setColor(const QColor& color)
{
    // Stored even when the board is not shown, so getColor reports it either way.
    m_color = color;
    if (!isShown())
        return;
    // Fully transparent black stands for no colour and brings back the normal material.
    if (color == QColor::fromRgb(0, 0, 0, 0))
        s_renderSide->resetTemporaryColorMaterial(*this);
    else
        s_renderSide->setTemporaryColorMaterial(*this, color);
}

QColor CBoard::getColor() const
{
    return m_color;
}

bool CBoard::hasColorMaterial() const
{
    return isShown() && s_renderSide->hasColorMaterial(*this);
}

// Gives copies in the collection's order, not in outline order. Changing them leaves the board
// alone until updateDefaultContourPointsLocation writes them back.
std::vector<CControlPoint> CBoard::getContourPoints() const
{
    std::vector<CControlPoint> points;
    for (const auto& entry : controlPoints().liveElements())
        points.push_back(*static_cast<const CControlPoint*>(entry.second.get()));
    return points;
}

void CBoard::updateDefaultContourPointsLocation(const std::vector<CControlPoint>& points)
{
    int id = -1;
    // Points are matched by number, so the list must keep the order that getContourPoints gave it.
    // Surplus entries on either side are ignored.
    for (int n = 0; n < static_cast<int>(points.size()) && n < controlPoints().size(); ++n)
        *getControlPointByNumber(n, id) = points[static_cast<std::size_t>(n)];
}

CControlPoint* CBoard::getContourPointByIndex(int position) const
{
    // Position n of the outline is the start of edge n, as each edge starts where the previous one
    // ends.
    const CEdge* edge = getEdgeByIndex(position);
    return edge ? edge->startPoint() : nullptr;
}

int CBoard::getEdgeIndex(const CEdge* edge) const
{
    if (!edge)
        return -1;
    for (int i = 0; i < edgeOrderCount(); ++i) {
        // Compares model ids, not addresses, so an edge of a clone finds its counterpart here.
        if (m_order[static_cast<std::size_t>(i)].first == edge->modelId())
            return i;
    }
    return -1;
}

bool CBoard::isShaped() const
{
    // A plain board has exactly four points, all on corners of its box and none with a curve. On a
    // sheet of 600 x 400, a point at (600, 350) makes it shaped.
    if (controlPoints().size() != 4)
        return true;
    const BoardPlaneAxes axes = BoardPlaneAxes::of(m_thicknessDirection);
    // Without plane axes all four corners fall on (0, 0), so a point anywhere else makes the board
    // shaped.
    const double a = axes.valid() ? BoardPlaneAxes::at(getDimensions(), axes.x) : 0.0;
    const double b = axes.valid() ? BoardPlaneAxes::at(getDimensions(), axes.y) : 0.0;
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    for (const auto& entry : controlPoints().liveElements()) {
        const IControlPoint& p = *entry.second;
        if (p.getIsSpline() || p.getIsPrevSpline())
            return true;
        bool atCorner = false;
        for (const auto& c : corners)
            atCorner = atCorner
                || (std::fabs(p.getLocationX() - c[0]) < 0.001 && std::fabs(p.getLocationY() - c[1]) < 0.001);
        if (!atCorner)
            return true;
    }
    return false;
}

std::pair<Ogre::Vector2, Ogre::Vector2> CBoard::getBoundingRectangle() const
{
    const auto& live = controlPoints().liveElements();
    if (live.empty())
        return {Ogre::Vector2::ZERO, Ogre::Vector2::ZERO};
    Ogre::Vector2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // The lower start is the negated maximum, because the float type's min() is the smallest
    // positive value and would be wrong for outlines below zero.
    Ogre::Vector2 high(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    for (const auto& entry : live) {
        const Ogre::Vector2 p(static_cast<float>(entry.second->getLocationX()),
                              static_cast<float>(entry.second->getLocationY()));
        // Only the points count; a curve that bulges past them does not widen the rectangle.
        low.makeFloor(p);
        high.makeCeil(p);
    }
    return {low, high};
}

double CBoard::getBoardSize(eDimensionNames axis) const
{
    // A straight board has its box size on each axis. A slanted one is measured by its slanting
    // data, since the box no longer tells the size of the sheet.
    if (!isSlanted() || axis < eHeight || axis > eDepth)
        return BoardPlaneAxes::at(getDimensions(), axis);
    const CSlantingData& slant = *m_slantingData;
    const int t = m_thicknessDirection;
    const float W = static_cast<float>(slant.getWidth());
    const float H = static_cast<float>(slant.getHeight());
    const float D = static_cast<float>(slant.getDepth());
    float p = H, q = W, thickness = D;
    if (t == eHeight) {
        p = D;
        q = W;
        thickness = H;
    } else if (t == eWidth) {
        p = D;
        q = H;
        thickness = W;
    }
    if (axis != t && t >= eHeight && t <= eDepth) {
        // Rows are thickness axes and columns the axis asked for; with thickness along width and
        // depth asked for, the result is D. The zeros on the diagonal are not reached, as the test
        // above excludes the thickness axis.
        const double byAxis[3][3] = {{0.0, W, D}, {H, 0.0, D}, {W, H, 0.0}};
        return byAxis[t][axis];
    }
    const geometry::Vec3& c = getCoordinates();
    const auto orientation = static_cast<render::Board::BoardOrientation>(t == eHeight ? 0 : (t == eWidth ? 1 : 2));
    render::Board::FacePoints corners;
    render::Board::generateSlantedCorners(corners, slant.sideIndex(), slant.arc(), !slant.edgesNotTrimmed(),
                                          slant.oppositeTrim(), static_cast<float>(slant.getHorizontalOffset()),
                                          static_cast<float>(slant.getVerticalOffset()), p, q, thickness,
                                          orientation, Ogre::Vector3(static_cast<float>(c.y),
                                                                     static_cast<float>(c.z),
                                                                     static_cast<float>(c.x)));
    // The thickness is the distance between the first corners of the two generated faces.
    // Coordinates shift both alike and do not affect it.
    return (corners[0].front() - corners[1].front()).length();
}

const geometry::Vec3& CBoard::getDimensionsIncludingTrimmedEdges()
{
    // The result is a member returned by reference, so the next call overwrites it; copy it to
    // keep it. It starts as the plain size, which is also the answer for a board that is straight
    // or not shown.
    m_dimensionsIncludingTrimmedEdges = getDimensions();
    IBoardRenderSide::FaceCorners faces;
    if (!isSlanted() || !isShown() || !s_renderSide->boardSpaceSlantedCorners(*this, faces)
        || faces[0].size() < 2)
        return m_dimensionsIncludingTrimmedEdges;
    const auto toOgre = [](const geometry::Vec3& v) {
        return Ogre::Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
    };
    // The first corner serves as origin, with u along the side to the second corner and v along
    // the side to the last one.
    const Ogre::Vector3 o = toOgre(faces[0].front());
    const Ogre::Vector3 u = (toOgre(faces[0][1]) - o).normalisedCopy();
    const Ogre::Vector3 v = (toOgre(faces[0].back()) - o).normalisedCopy();
    // Starting at 0 is right because the origin corner itself projects to 0 on both directions.
    float uLow = 0.0f, uHigh = 0.0f, vLow = 0.0f, vHigh = 0.0f;
    for (const auto& face : faces) {
        for (const geometry::Vec3& corner : face) {
            const Ogre::Vector3 p = toOgre(corner) - o;
            uLow = std::min(uLow, p.dotProduct(u));
            uHigh = std::max(uHigh, p.dotProduct(u));
            vLow = std::min(vLow, p.dotProduct(v));
            vHigh = std::max(vHigh, p.dotProduct(v));
        }
    }
    const double pu = uHigh - uLow;
    const double pv = vHigh - vLow;
    // Sine of the angle between the sides, which turns a length along one side into a distance
    // across the other: at 60 degrees, 400 becomes about 346.4. The clamp keeps rounding from
    // passing acos a value outside -1 to 1, which would give NaN.
    const double s = std::sin(std::acos(std::max(-1.0f, std::min(1.0f, u.dotProduct(v)))));
    const bool odd = (m_slantingData->sideIndex() & 1) != 0;
    geometry::Vec3& r = m_dimensionsIncludingTrimmedEdges;
    // Only the two sheet axes are replaced; the component along the thickness keeps its plain
    // value.
    switch (m_thicknessDirection) {
    case eHeight:
        r.y = odd ? pu : getBoardSize(eWidth) * s;
        r.z = odd ? getBoardSize(eDepth) * s : pv;
        break;
    case eWidth:
        r.x = odd ? pu : getBoardSize(eHeight) * s;
        r.z = odd ? getBoardSize(eDepth) * s : pv;
        break;
    default:
        r.y = odd ? pu : getBoardSize(eHeight) * s;
        r.x = odd ? getBoardSize(eWidth) * s : pv;
        break;
    }
    return r;
}

bool CBoard::filterEdges(CEdgeMixinCollection& edges) const
{
    // The pointers are gathered in a vector first, so deleting edges below does not disturb the
    // loop that runs over them.
    const std::vector<IEdge*> live = edges.edges().toStdVector();
    const EdgeChainFilter::Result found = EdgeChainFilter::longestClosedChain(edgeLinks(live));
    for (int i = 0; i < found.brokenChains; ++i)
        qWarning().noquote() << boardMessage(getName(), "discard a broken edge contour");
    // Without a closed chain nothing is removed or renumbered, and the caller has to deal with the
    // false result.
    if (found.chain.empty()) {
        qWarning().noquote() << boardMessage(getName(), "there are no valid edge contours");
        return false;
    }
    // If all the edges are in the chain their stored indexes are left alone, even when these are
    // out of order; placeEdgesInOutlineOrder judges them later.
    if (found.chain.size() == live.size())
        return true;
    qInfo().noquote() << boardMessage(getName(), "re-arrange board edges");
    std::vector<bool> kept(live.size(), false);
    // The chain holds positions in the live list. With six edges and the chain 2, 3, 4, 5, edge 2
    // gets index 0 and edge 5 index 3, and edges 0 and 1 are deleted.
    for (std::size_t position = 0; position < found.chain.size(); ++position) {
        const auto at = static_cast<std::size_t>(found.chain[position]);
        kept[at] = true;
        live[at]->setIndex(static_cast<int>(position));
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!kept[i])
            edges.deleteEdge(live[i]->modelId());
    }
    return true;
}

void CBoard::filterControlPoints(CEdgeMixinCollection& edges, CControlPointMixinCollection& points) const
{
    // Collects database ids of points. It belongs after filterEdges, because the points of an edge
    // still waiting to be dropped would count as used.
    std::set<int> used;
    for (const IEdge* edge : edges.edges().toStdVector()) {
        used.insert(edge->getStartPointId());
        used.insert(edge->getEndPointId());
    }
    if (static_cast<int>(used.size()) == points.controlPoints().size())
        return;
    qInfo().noquote() << boardMessage(getName(), "remove unused control points");
    for (IControlPoint* point : points.controlPoints().toStdVector()) {
        if (!used.count(point->getId()))
            points.deleteControlPoint(point);
    }
}

void CBoard::placeEdgesInOutlineOrder()
{
    const std::vector<IEdge*> live = edges().toStdVector();
    const int count = static_cast<int>(live.size());
    std::vector<IEdge*> ordered(live.size(), nullptr);
    bool valid = true;
    for (IEdge* edge : live) {
        const int index = edge->getIndex();
        // As many edges as places, none out of range and no place taken twice, prove that the
        // indexes are a permutation. Stored indexes 0, 1, 1, 3 fail at the second 1.
        if (index < 0 || index >= count || ordered[static_cast<std::size_t>(index)]) {
            valid = false;
            break;
        }
        ordered[static_cast<std::size_t>(index)] = edge;
    }
    if (!valid) {
        qWarning().noquote() << boardMessage(getName(), "invalid stored edge indexes, edges taken in outline order");
        ordered.clear();
        std::vector<bool> placed(live.size(), false);
        for (const int at : EdgeChainFilter::longestClosedChain(edgeLinks(live)).chain) {
            ordered.push_back(live[static_cast<std::size_t>(at)]);
            placed[static_cast<std::size_t>(at)] = true;
        }
        // Edges outside the chain go to the end in their old order, so none is lost and all get a
        // distinct index.
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (!placed[i])
                ordered.push_back(live[i]);
        }
        for (std::size_t i = 0; i < ordered.size(); ++i)
            ordered[i]->setIndex(static_cast<int>(i));
    }
    m_order.clear();
    for (IEdge* edge : ordered) {
        m_order.emplace_back(edge->modelId(), edge);
        auto* concrete = static_cast<CEdge*>(edge);
        // The ids are read before the pointers are set and written back afterwards, so the edge
        // keeps its stored database ids whatever setting a pointer does to them.
        const int startId = concrete->getStartPointId();
        const int endId = concrete->getEndPointId();
        concrete->setStartPoint(controlPointByDatabaseId(startId));
        concrete->setEndPoint(controlPointByDatabaseId(endId));
        concrete->setStartPointId(startId);
        concrete->setEndPointId(endId);
    }
    // Leaves no edge selected once the order is rebuilt.
    edges().setCurrentId(-1);
}

CControlPoint* CBoard::controlPointByDatabaseId(int id) const
{
    for (const auto& entry : controlPoints().liveElements()) {
        // Stored edges name their points by database id, which is not the model id that
        // getControlPointByID looks for; an unknown id gives null.
        if (entry.second->getId() == id)
            return static_cast<CControlPoint*>(entry.second.get());
    }
    return nullptr;
}

std::vector<geometry::Vec2> CBoard::cutOutline(int curveSteps) const
{
    const std::vector<CEdge*> edges = edgesInOrder();
    std::vector<Vec2f> corners;
    for (const CEdge* edge : edges)
        corners.push_back(location(edge->startPoint()));
    // The uncut corners are kept beside the cut ones, because their difference is the shift that a
    // curve has to follow.
    std::vector<Vec2f> cut = corners;
    shrinkByEdging(edges, cut);
    std::vector<geometry::Vec2> outline;
    const std::size_t n = edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        outline.push_back(toVec2(cut[i]));
        const Vec2f offset = joineryOffset(*edges[i]);
        // Joinery adds two points outside the edge. On a 100 x 50 sheet with joinery of 8 on edge
        // 0, the outline starts (0, 0), (0, -8), (100, -8), (100, 0). It takes precedence over a
        // curve on the same edge.
        if (offset != Vec2f::ZERO) {
            outline.push_back(toVec2(cut[i] + offset));
            outline.push_back(toVec2(cut[j] + offset));
        } else if (curveSteps > 1 && edges[i]->isCurved() && edges[i]->endPoint()) {
            appendCurve(*edges[i], cut[i] - corners[i], cut[j] - corners[j], curveSteps, outline);
        }
    }
    return outline;
}

void CBoard::getExtBBox(geometry::Vec3& origin, geometry::Vec3& size, bool outlineOnly) const
{
    // Both results hold the plain box from the start, so leaving early for a board without plane
    // axes or edges still gives usable values.
    origin = getCoordinates();
    size = getDimensions();
    const BoardPlaneAxes axes = BoardPlaneAxes::of(m_thicknessDirection);
    const std::vector<CEdge*> edges = edgesInOrder();
    if (!axes.valid() || edges.empty())
        return;
    std::vector<geometry::Vec2> points;
    if (outlineOnly) {
        for (const CEdge* edge : edges)
            points.push_back(toVec2(location(edge->startPoint())));
    } else {
        points = cutOutline(0);
    }
    double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (const geometry::Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The outline counts from the board's origin, so its lowest point is an offset. Joinery of 8
    // below a side of 50 gives a minimum of -8: the origin moves by -8 and the size becomes 58.
    // The thickness axis is not touched.
    BoardPlaneAxes::at(origin, axes.x) += minX;
    BoardPlaneAxes::at(origin, axes.y) += minY;
    BoardPlaneAxes::at(size, axes.x) = maxX - minX;
    BoardPlaneAxes::at(size, axes.y) = maxY - minY;
}

void CBoard::getBBoxFromExt(const geometry::Vec3& wantedOrigin, const geometry::Vec3& wantedSize,
                            geometry::Vec3& origin, geometry::Vec3& size) const
{
    // Without joinery the wanted box is taken as the board's own box as it is.
    if (!hasJoinery()) {
        origin = wantedOrigin;
        size = wantedSize;
        return;
    }
    geometry::Vec3 extOrigin, extSize;
    getExtBBox(extOrigin, extSize, false);
    // Assumes that what sticks out stays equally large when the board is resized, so the change of
    // the outer box is applied to the inner one. A board of 100 with an outer size of 108 and a
    // wanted 208 becomes 200.
    origin = getCoordinates() + (wantedOrigin - extOrigin);
    size = getDimensions() + (wantedSize - extSize);
}

void CBoard::getActualAABB(geometry::Vec3& origin, geometry::Vec3& size) const
{
    // A slanted board's real extent comes from its slanting data; getAABB gives the stored box in
    // either case.
    if (isSlanted())
        m_slantingData->getAABB(origin, size);
    else
        getAABB(origin, size);
}

Ogre::AxisAlignedBox CBoard::getActualAABB() const
{
    geometry::Vec3 origin, size;
    getActualAABB(origin, size);
    return renderBox(origin, size);
}

void CBoard::getAABB(geometry::Vec3& origin, geometry::Vec3& size) const
{
    origin = getCoordinates();
    size = getDimensions();
}

Ogre::AxisAlignedBox CBoard::getAABB() const
{
    return renderBox(getCoordinates(), getDimensions());
}

void CBoard::setAABB(const Ogre::AxisAlignedBox& box, int thicknessAxis, double slantThickness)
{
    const Ogre::Vector3& low = box.getMinimum();
    const Ogre::Vector3 extent = box.getMaximum() - low;
    // Render z, x, y go back to model height, width and depth, the reverse of renderBox.
    setAABB({low.z, low.x, low.y}, {extent.z, extent.x, extent.y}, thicknessAxis, slantThickness,
            nullptr, nullptr);
}

void CBoard::setAABB(const geometry::Vec3& origin, const geometry::Vec3& size, int thicknessAxis,
                     double slantThickness, const geometry::Vec3* stretchOrigin,
                     const geometry::Vec3* outlineShift)
{
    const geometry::Vec3 U = rounded(origin);
    const geometry::Vec3 V = rounded(size);
    const int oldAxis = m_thicknessDirection;
    const int axis = thicknessAxis == eNoDimension ? oldAxis : thicknessAxis;
    // The old box is copied before the new one is stored. The scaling needs it as its base, and a
    // stretch that changes nothing is undone with it.
    const geometry::Vec3 C0 = getCoordinates();
    const geometry::Vec3 D0 = getDimensions();

    setCoordinates(U);
    setDimensions(V);
    // With the same axis and size only the place has changed: the outline stays, and a stretch
    // origin or outline shift has no effect. A slanted board that really moved still needs its
    // slanting data recalculated.
    if (axis == oldAxis && near(D0.x, V.x) && near(D0.y, V.y) && near(D0.z, V.z)) {
        setBoardThicknessDirection(static_cast<eDimensionNames>(axis));
        if (isSlanted() && !nearAll(C0, U))
            recalculateSlantingData();
        return;
    }
    if (isSlanted()) {
        // Runs while the board still has its old thickness axis, with the new one passed in; the
        // recalculation follows once the new axis is stored.
        CResizeSlantedBoardHelper::updateSlantingData(this, V, static_cast<eDimensionNames>(axis), slantThickness);
        setBoardThicknessDirection(static_cast<eDimensionNames>(axis));
        recalculateSlantingData();
        return;
    }
    // Works on copies, so a stretch that fails leaves the real points as they were and only the
    // box has to be put back.
    std::vector<CControlPoint> points = getContourPoints();
    if (!scaleOutline(V, axis, C0, D0, stretchOrigin, outlineShift, points)) {
        setCoordinates(C0);
        setDimensions(D0);
        return;
    }
    updateDefaultContourPointsLocation(points);
    // Reached only by a board whose slanting data has no effective offset. Its unslanted points
    // have to follow the new outline, which is why this comes after the points are written back.
    if (m_slantingData)
        rebuildPreSlantPoints(U, V);
    // Hole depths follow only while the thickness stays on the same axis; after a change of axis
    // the two extents would measure different directions.
    if (axis == oldAxis && axis >= eHeight && axis <= eDepth)
        followThickness(BoardPlaneAxes::at(size, axis), BoardPlaneAxes::at(D0, axis));
    // Stored last, because scaleOutline reads the old axis from the board to tell what the old
    // outline coordinates meant.
    setBoardThicknessDirection(static_cast<eDimensionNames>(axis));
}

// Scales (or shifts) the outline copies to a new box; false when a stretch changed nothing.
bool CBoard::scaleOutline(const geometry::Vec3& newSize, int newAxis, const geometry::Vec3& oldCoords,
                          const geometry::Vec3& oldSize, const geometry::Vec3* stretchOrigin,
                          const geometry::Vec3* outlineShift, std::vector<CControlPoint>& points) const
{
    const BoardPlaneAxes from = BoardPlaneAxes::of(m_thicknessDirection);
    const BoardPlaneAxes to = BoardPlaneAxes::of(newAxis);
    // Without plane axes on either side there is nothing to scale by; the points stay as they are
    // and the call counts as done.
    if (!from.valid() || !to.valid())
        return true;
    // A shift takes precedence over a stretch origin and does no scaling. Tangents move along, as
    // they are positions too.
    if (outlineShift) {
        const double sx = BoardPlaneAxes::at(*outlineShift, to.x);
        const double sy = BoardPlaneAxes::at(*outlineShift, to.y);
        for (CControlPoint& p : points) {
            p.setLocationX(p.getLocationX() + sx);
            p.setLocationY(p.getLocationY() + sy);
            if (p.getIsPrevSpline()) {
                p.setTangent1X(p.getTangent1X() + sx);
                p.setTangent1Y(p.getTangent1Y() + sy);
            }
            if (p.getIsSpline()) {
                p.setTangent2X(p.getTangent2X() + sx);
                p.setTangent2Y(p.getTangent2Y() + sy);
            }
        }
        return true;
    }
    if (stretchOrigin)
        return stretchAtPlane(newSize, to, oldCoords, oldSize, from, *stretchOrigin, points);
    // A zero old extent cannot be scaled from; that axis is left as it is.
    const auto factor = [](double newExtent, double oldExtent) {
        return oldExtent != 0.0 ? newExtent / oldExtent : 1.0;
    };
    // Going from a width of 400 to 600 gives 1.5, so a point at 200 moves to 300. When the
    // thickness axis changes from depth to height, outline y is scaled by the new depth over the
    // old height.
    const double kx = factor(BoardPlaneAxes::at(newSize, to.x), BoardPlaneAxes::at(oldSize, from.x));
    const double ky = factor(BoardPlaneAxes::at(newSize, to.y), BoardPlaneAxes::at(oldSize, from.y));
    for (CControlPoint& p : points) {
        p.setLocationX(p.getLocationX() * kx);
        p.setLocationY(p.getLocationY() * ky);
        if (p.getIsPrevSpline()) {
            p.setTangent1X(p.getTangent1X() * kx);
            p.setTangent1Y(p.getTangent1Y() * ky);
        }
        if (p.getIsSpline()) {
            p.setTangent2X(p.getTangent2X() * kx);
            p.setTangent2Y(p.getTangent2Y() * ky);
        }
    }
    return true;
}


void CBoard::rebuildPreSlantPoints(const geometry::Vec3& origin, const geometry::Vec3& size)
{
    CSlantingData& slant = *m_slantingData;
    slant.setAABB(origin, size);
    slant.setWidth(size.y);
    slant.setDepth(size.z);
    slant.setHeight(size.x);
    // The ids are collected first, since deleting while running over the live elements would
    // change the collection under the loop.
    std::vector<int> ids;
    for (const auto& entry : slant.collection().liveElements())
        ids.push_back(entry.first);
    for (const int id : ids)
        slant.collection().deleteElem(id);
    // A closed outline has as many edges as points, so the point count serves as the range of
    // outline positions; a position without an edge is skipped. Each start point is cloned and
    // stored under its position.
    for (int i = 0; i < controlPoints().size(); ++i) {
        const CControlPoint* start = getContourPointByIndex(i);
        if (start)
            slant.insertNonslantedControlPoint(
                new CNonslantedControlPoint(i, static_cast<CControlPoint*>(start->clone(false, false))));
    }
}

// Surface holes keep their depth below the far face when the thickness changes.
void CBoard::followThickness(double requested, double old)
{
    if (requested == old)
        return;
    for (const auto& entry : surfaces().liveElements()) {
        const auto* surface = static_cast<const CSurface*>(entry.second.get());
        for (const auto& hole : surface->getHoles().liveElements()) {
            // The depth changes by as much as the thickness: from 18 to 25, a hole 10 deep becomes
            // 17 deep and still leaves 8 below it.
            const double depth = ModelEnvironment::unitRound(requested - old + hole.second->getDepthVal());
            hole.second->setDepthVal(depth);
            // A hole's size is in its own frame: x and y across it, z its depth, whatever
            // axis the board's thickness runs along.
            geometry::Vec3 holeSize = hole.second->getDimensions();
            holeSize.z = depth;
            hole.second->setDimensions(holeSize);
        }
    }
}

void CBoard::getParentAbsoluteCoords(double& x, double& y, double& z) const
{
    // Adds up the places of the containers between the board and the project; the board's own
    // coordinates are not included. A drawer at (0, 50, 0) in an assembly at (100, 0, 0) gives
    // (100, 50, 0). Rotations of the containers do not enter the sum.
    geometry::Vec3 sum;
    for (const IEntity* parent = getParent(); parent && parent->getType() != eProjectItem;
         parent = parent->getParent()) {
        if (offsetsChildren(parent->getType()))
            sum = sum + parent->getCoordinates();
    }
    x = sum.x;
    y = sum.y;
    z = sum.z;
}

std::string CBoard::getNameExtensionString() const
{
    const IMaterial* material = ModelEnvironment::getTexture(m_textureId);
    // A texture id without a material gives an empty text, which getExtendedName takes as the sign
    // to return the bare name.
    if (!material)
        return {};
    std::ostringstream text;
    // A material named Birch, 1220 wide, 2440 long and 18 thick gives "Birch [1220x2440x18]".
    text << material->getName() << " [" << material->width() << "x" << material->length() << "x"
         << material->thickness() << "]";
    return text.str();
}

std::string CBoard::getExtendedName() const
{
    const std::string suffix = getNameExtensionString();
    return suffix.empty() ? getName() : getName() + " - " + suffix;
}

// With the flag set the board leaves its material behind (a library object of a database too old
// to carry materials).
void CBoard::traverse(ProjectTransferHelper* helper, bool flag)
{
    m_textureId = flag || m_textureId <= 0 ? 0 : TransferTraversal::materialInTarget(m_textureId, helper);
    // Needs the board's old database id, so it has to stay ahead of setId(0).
    TransferTraversal::markLibraryCopy(*this, helper, eBoardTable);
    TransferTraversal::child(m_slantingData.get(), helper, flag);
    setId(0);
    TransferTraversal::children(edges(), helper, flag);
    TransferTraversal::children(surfaces(), helper, flag);
    TransferTraversal::children(controlPoints(), helper, flag);
    TransferTraversal::children(dimensionDrawings(), helper, flag);
}
