/*
 * Checks that entities stay inside their containers, that assemblies keep clear of walls, and that
 * joinery and contouring parameters suit an edge. The box checks enclose an entity in an
 * axis-aligned box, collect sizes and corners in two parallel lists and compare the extremes with
 * the container. rotatedBox works in engine axis order, with model x and z exchanged, so its
 * results are compared crosswise. The profile checks turn a parameter list into engine numbers and
 * let render::Edge::validate decide. Some routines accept a pointer for a required size, which
 * receives the container size that an overflow at the upper side would need.
 */
#include "Model/CModelVerificationRoutines.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHardware.h"
#include "Model/CJoinery.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IWall.h"
#include "Model/RotationUtils.h"

#include "Obb2.h"

#include <OgreMatrix3.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegree = static_cast<float>(M_PI / 180.0);
// Taken off the half extents of walls and floor prints, so that an assembly standing flush against
// a wall does not count as crossing it.
constexpr double kWallMargin = 1e-6;

float radians(double degrees)
{
    return static_cast<float>(degrees) * kDegree;
}

// Parameter lists may be shorter than a profile expects; a missing entry reads as 0.
double at(const std::vector<double>& p, std::size_t i)
{
    return i < p.size() ? p[i] : 0.0;
}

// N comes from the braced list at the call and must not exceed 3, the size of the array. Entries
// past N keep their old content, so count tells how many are meant.
template <std::size_t N>
void fill(std::array<float, 3>& array, int& count, const double (&values)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        array[i] = static_cast<float>(values[i]);
    count = static_cast<int>(N);
}

// Exchanges x and z: a model size of 100, 50, 30 becomes 30, 50, 100. Applying it to both place
// and size keeps a box consistent.
Ogre::Vector3 engineFrame(const geometry::Vec3& v)
{
    return {static_cast<float>(v.z), static_cast<float>(v.y), static_cast<float>(v.x)};
}

// The largest corner of a set of boxes fits dimensions given in model order (upper side only).
bool fitsUpperSide(const dim_coordinates& largest, const geometry::Vec3& dimensions)
{
    // The corner comes in engine order, so its x is held against the model's z and its z against
    // the model's x.
    const double t = CModelVerificationRoutines::kBoundsTolerance;
    return largest.x <= dimensions.z + t && largest.y <= dimensions.y + t && largest.z <= dimensions.x + t;
}

void add(std::vector<dim_coordinates>& sizes, std::vector<dim_coordinates>& corners, const Ogre::AxisAlignedBox& box)
{
    // A null box is left out of both lists, which keeps entry i of one belonging to entry i of the
    // other, as findMinMax requires.
    if (box.isNull())
        return;
    const Ogre::Vector3 lower = box.getMinimum();
    const Ogre::Vector3 size = box.getSize();
    corners.push_back({lower.x, lower.y, lower.z, false});
    sizes.push_back({size.x, size.y, size.z, false});
}

template <class T>
void addEntities(std::vector<dim_coordinates>& sizes, std::vector<dim_coordinates>& corners,
                 EntityCollection<T>* collection)
{
    if (!collection)
        return;
    for (const auto& entry : collection->liveElements())
        add(sizes, corners, CModelVerificationRoutines::rotatedBox(*entry.second));
}

// Contents of a door, drawer or hardware item fit it, tested only after it was resized.
template <class TContainer>
bool frontContentsFit(TContainer* container, EntityCollection<IHardware>* hardware)
{
    const auto minMax = getMinMaxDimensions(nullptr, hardware, nullptr, &container->boards(), nullptr);
    // An empty container fits, and so does one whose size was not changed, even if its contents
    // stick out.
    if (minMax.first.empty || !container->isDimensionsChanged())
        return true;
    return fitsUpperSide(minMax.second, container->getDimensions());
}

// The lower bounds and upper values of one placement check, on the two container axes it uses.
struct Placement
{
    float lower0, lower1, upper0, upper1;
    int axis0, axis1;
};

// Judges a rectangle on two container axes. With a container of 100 by 50 and upper values 104 and
// 40, the result is false without requiredSize; with it the result is true and the required size
// is 104 by 50. A caller that passes requiredSize must therefore look at it as well as at the
// result.
bool placeWithin(const Placement& p, const geometry::Vec3* container, geometry::Vec3* requiredSize)
{
    const float tolerance = static_cast<float>(-CModelVerificationRoutines::kBoundsTolerance);
    // Growth extends a container at its upper side, so an overflow below zero fails whether or not
    // a required size was asked for.
    if (p.lower0 < tolerance || p.lower1 < tolerance)
        return false;
    // A missing container counts as one of size zero.
    const geometry::Vec3& D = container ? *container : geometry::Vec3{};
    const double d0 = BoardPlaneAxes::at(D, p.axis0);
    const double d1 = BoardPlaneAxes::at(D, p.axis1);
    // The upper side is compared without tolerance, unlike the lower one. When everything fits,
    // requiredSize is left unwritten.
    if (p.upper0 <= d0 && p.upper1 <= d1)
        return true;
    if (!requiredSize)
        return false;
    *requiredSize = D;
    BoardPlaneAxes::at(*requiredSize, p.axis0) = std::max(d0, static_cast<double>(p.upper0));
    BoardPlaneAxes::at(*requiredSize, p.axis1) = std::max(d1, static_cast<double>(p.upper1));
    return true;
}

} // namespace

// Entry i of both lists describes one box. Corners at x 2 and 10 with sizes 5 and 3 give a lower x
// of 2 and an upper x of 13, the larger of 7 and 13. With no corners both results carry the empty
// flag, which callers must test before using the zeros.
std::pair<dim_coordinates, dim_coordinates> findMinMax(const std::vector<dim_coordinates>& dimensions,
                                                       const std::vector<dim_coordinates>& coordinates)
{
    if (coordinates.empty())
        return {{0, 0, 0, true}, {0, 0, 0, true}};
    // Starting from the first box and not from zero keeps the origin from widening the result.
    dim_coordinates lower = coordinates.front();
    dim_coordinates upper{lower.x + dimensions.front().x, lower.y + dimensions.front().y,
                          lower.z + dimensions.front().z, false};
    for (std::size_t i = 1; i < coordinates.size() && i < dimensions.size(); ++i) {
        const dim_coordinates& c = coordinates[i];
        const dim_coordinates& d = dimensions[i];
        lower = {std::min(lower.x, c.x), std::min(lower.y, c.y), std::min(lower.z, c.z), false};
        upper = {std::max(upper.x, c.x + d.x), std::max(upper.y, c.y + d.y), std::max(upper.z, c.z + d.z), false};
    }
    return {lower, upper};
}

// A null collection is skipped, so callers name just the kinds they want to measure. Boards take
// their box from RotationUtils, the other kinds from rotatedBox. The cast requires the elements of
// the board collection to be CBoard objects.
std::pair<dim_coordinates, dim_coordinates> getMinMaxDimensions(EntityCollection<IDoor>* doors,
                                                                EntityCollection<IHardware>* hardware,
                                                                EntityCollection<IDrawer>* drawers,
                                                                EntityCollection<IBoard>* boards,
                                                                EntityCollection<IAssembly>* assemblies)
{
    std::vector<dim_coordinates> sizes;
    std::vector<dim_coordinates> corners;
    addEntities(sizes, corners, doors);
    addEntities(sizes, corners, assemblies);
    addEntities(sizes, corners, hardware);
    addEntities(sizes, corners, drawers);
    if (boards) {
        for (const auto& entry : boards->liveElements())
            add(sizes, corners, RotationUtils::getAxisAlignedBox(static_cast<const CBoard*>(entry.second.get())));
    }
    return findMinMax(sizes, corners);
}

// Turns the entity about its own corner and returns the upright box that encloses the result. A
// face of 10 by 2 turned by 45 degrees needs about 8.49 both ways, since (10 + 2) × 0.7071 = 8.49.
// The turn can push parts below the entity's coordinates, so the lower side matters too.
Ogre::AxisAlignedBox CModelVerificationRoutines::rotatedBox(const IEntity& entity)
{
    Ogre::Matrix3 rotation;
    rotation.FromEulerAnglesZYX(Ogre::Radian(-radians(EntityGraphOperations::rotationAngleZ(entity))),
                                Ogre::Radian(-radians(EntityGraphOperations::rotationAngleY(entity))),
                                Ogre::Radian(radians(EntityGraphOperations::rotationAngleX(entity))));
    // An unusable size or place gives a null box. add leaves such an entity out of the extremes,
    // while fitsContainer rejects it.
    if (!RotationUtils::isUsableBox(entity.getCoordinates(), entity.getDimensions()))
        return Ogre::AxisAlignedBox();
    // The box starts at the origin so that the rotation acts on the entity's corner; the shift to
    // its coordinates comes with the same transform, after the turn.
    Ogre::AxisAlignedBox box(Ogre::Vector3::ZERO, engineFrame(entity.getDimensions()));
    box.transform(Ogre::Affine3(engineFrame(entity.getCoordinates()), Ogre::Quaternion(rotation)));
    return box;
}

bool CModelVerificationRoutines::fitsContainer(const Ogre::AxisAlignedBox& box, const geometry::Vec3& C,
                                               geometry::Vec3* requiredSize)
{
    // An unusable size or place gives no box at all: it fits nowhere, whatever the growth.
    if (!box.isFinite())
        return false;
    const float lower = static_cast<float>(-kBoundsTolerance);
    // The tolerance widens the container on both sides, and the model size is entered in engine
    // order to match the box.
    const Ogre::AxisAlignedBox allowed(Ogre::Vector3(lower, lower, lower),
                                       Ogre::Vector3(static_cast<float>(C.z + kBoundsTolerance),
                                                     static_cast<float>(C.y + kBoundsTolerance),
                                                     static_cast<float>(C.x + kBoundsTolerance)));
    if (allowed.contains(box))
        return true;
    // The required size never falls below the present one. For a container of 100, 50, 30 and a
    // box reaching 35, 50, 80 in engine order it becomes 100, 50, 35. The result stays false, and
    // an overflow below zero is not reflected in the size.
    if (requiredSize) {
        const Ogre::Vector3 upper = box.getMaximum();
        *requiredSize = {std::max(C.x, static_cast<double>(upper.z)), std::max(C.y, static_cast<double>(upper.y)),
                         std::max(C.z, static_cast<double>(upper.x))};
    }
    return false;
}

bool CModelVerificationRoutines::checkPlacement(const IEntity& entity, const geometry::Vec3& containerSize,
                                                const std::string& kind, const std::string& container,
                                                std::list<std::string>& messages, geometry::Vec3* requiredSize)
{
    if (fitsContainer(rotatedBox(entity), containerSize, requiredSize))
        return true;
    messages.push_back(kind + " \"" + entity.getName() + "\" does not fit into the boundary of the current " + container
                       + ".");
    // With requiredSize the misfit is still reported in messages, but the result is true so that
    // the caller can go on and consider growth. The result alone then does not tell that the
    // entity fits.
    return requiredSize != nullptr;
}

// Compares just the upper side of the assemblies' common box with the project; a project without
// measurable assemblies passes.
bool CModelVerificationRoutines::verifyProjectBoundaries(CProject* project)
{
    const auto minMax = getMinMaxDimensions(nullptr, nullptr, nullptr, nullptr, &project->assemblies());
    return minMax.first.empty || fitsUpperSide(minMax.second, project->getProjectDimension());
}

bool CModelVerificationRoutines::verifyAssemblyBoundaries(CAssembly* assembly)
{
    const auto minMax = getMinMaxDimensions(&assembly->doors(), &assembly->hardwareItems(), &assembly->drawers(),
                                            &assembly->boards(), nullptr);
    if (minMax.first.empty)
        return true;
    // The common box says nothing about joinery that reaches out of a board, nor about the lower
    // side of slanted boards, so the boards are also tested one by one.
    for (const auto& entry : assembly->boards().liveElements()) {
        if (!verifyBoardBoundaries(assembly, static_cast<CBoard*>(entry.second.get())))
            return false;
    }
    return fitsUpperSide(minMax.second, assembly->getDimensions());
}

bool CModelVerificationRoutines::verifyBoardBoundaries(CAssembly* container, CBoard* board)
{
    if (board->isSlanted()) {
        const Ogre::AxisAlignedBox box = board->getActualAABB();
        const IEntity* parent = board->getParent();
        const geometry::Vec3 P = parent ? parent->getDimensions() : geometry::Vec3{};
        // The box of a slanted board has its axes in the order y, z, x of the model, which differs
        // from the order of engineFrame. A board without a parent is measured against a size of
        // zero.
        const float limits[3] = {static_cast<float>(P.y), static_cast<float>(P.z), static_cast<float>(P.x)};
        const float t = static_cast<float>(kBoundsTolerance);
        for (int i = 0; i < 3; ++i) {
            if (box.getMinimum()[i] < -t || box.getMaximum()[i] > limits[i] + t)
                return false;
        }
    }
    for (int i = 0; i < board->edgeOrderCount(); ++i) {
        CEdge* edge = board->getEdgeByIndex(i);
        CJoinery* joinery = edge ? edge->joinery() : nullptr;
        // No required size is passed, so joinery beyond the container fails here and is not turned
        // into growth.
        if (joinery && joinery->getJoineryType() != eJoineryNone
            && !checkJoineryBoundaries(board, edge, joinery, &container->getDimensions(), nullptr))
            return false;
    }
    return true;
}

bool CModelVerificationRoutines::verifyDoorBoundaries(CDoor* door)
{
    return frontContentsFit(door, &door->hardwareItems());
}

bool CModelVerificationRoutines::verifyDrawerBoundaries(CDrawer* drawer)
{
    return frontContentsFit(drawer, &drawer->hardwareItems());
}

bool CModelVerificationRoutines::verifyHardwareBoundaries(CHardware* hardware)
{
    // Hardware holds no further hardware in this check, so just its boards are measured.
    return frontContentsFit(hardware, nullptr);
}

// Works on the floor plan, with model y and z as the plan's two axes, and ignores any rotation of
// the assembly. Walls become bands around the line from start to end. A wall from 0, 0 to 100, 0
// with thickness 10 covers -5 to 5 across, so an assembly starting at z 5 merely touches it and
// passes. The wall pointers must not be null.
bool CModelVerificationRoutines::verifyWallAssemblyIntersection(const CAssembly* assembly,
                                                               const std::vector<IWall*>& walls, double wallThickness)
{
    const geometry::Vec3& c = assembly->getCoordinates();
    const geometry::Vec3& d = assembly->getDimensions();
    geometry::Obb2 floorPrint;
    floorPrint.center = {c.y + d.y / 2.0, c.z + d.z / 2.0};
    floorPrint.axis0 = {1.0, 0.0};
    floorPrint.axis1 = {0.0, 1.0};
    floorPrint.extent0 = d.y / 2.0 - kWallMargin;
    floorPrint.extent1 = d.z / 2.0 - kWallMargin;
    for (const IWall* wall : walls) {
        const double sx = wall->getStartPointX(), sy = wall->getStartPointY();
        const double dx = wall->getEndPointX() - sx, dy = wall->getEndPointY() - sy;
        const double theta = std::atan2(dy, dx);
        const double half = std::hypot(dx, dy) / 2.0;
        geometry::Obb2 band;
        band.center = {sx + half * std::cos(theta), sy + half * std::sin(theta)};
        band.axis0 = {std::cos(theta), std::sin(theta)};
        band.axis1 = {-std::sin(theta), std::cos(theta)};
        band.extent0 = half - kWallMargin;
        // The thickness is split evenly to both sides of the wall's line.
        band.extent1 = wallThickness / 2.0 - kWallMargin;
        if (geometry::intersects(floorPrint, band))
            return false;
    }
    return true;
}

// Tests place l and size d against container C on the three axes, without tolerance. With l.x 10,
// d.x 95 and C.x 100 the result is false if Q is null; otherwise Q.x becomes 105 and the result is
// true. Q is written only when the contents overflow and no coordinate is negative.
bool CModelVerificationRoutines::verifyDimLoc(const geometry::Vec3* l, const geometry::Vec3* d,
                                              const geometry::Vec3* C, geometry::Vec3* Q)
{
    bool inside = true;
    bool negative = false;
    for (int k = 0; k < 3; ++k) {
        const double lk = BoardPlaneAxes::at(*l, k);
        negative = negative || lk < 0.0;
        inside = inside && lk >= 0.0 && BoardPlaneAxes::at(*C, k) >= lk + BoardPlaneAxes::at(*d, k);
    }
    if (inside)
        return true;
    // A negative place cannot be mended by a larger container, so Q is not filled for it.
    if (!Q || negative)
        return false;
    for (int k = 0; k < 3; ++k)
        BoardPlaneAxes::at(*Q, k) = std::max(BoardPlaneAxes::at(*C, k), BoardPlaneAxes::at(*l, k) + BoardPlaneAxes::at(*d, k));
    return true;
}

// Extends the board's bounding rectangle by the outer corners of the joinery and tests the result
// in the container. Inner joinery types are not tested, and neither are edges without end points
// or without length, nor joinery without a dimension; these count as fitting.
bool CModelVerificationRoutines::checkJoineryBoundaries(CBoard* board, CEdge* edge, const CJoinery* joinery,
                                                        const geometry::Vec3* container, geometry::Vec3* Q)
{
    if (!joinery || joinery->getJoineryType() == eJoineryNone
        || isInnerJoineryType(static_cast<eJoineryType>(joinery->getJoineryType())))
        return true;
    auto [lower, upper] = board->getBoundingRectangle();
    const CControlPoint* start = edge->startPoint();
    const CControlPoint* end = edge->endPoint();
    if (!start || !end)
        return true;
    const Ogre::Vector2 S(static_cast<float>(start->getLocationX()), static_cast<float>(start->getLocationY()));
    const Ogre::Vector2 E(static_cast<float>(end->getLocationX()), static_cast<float>(end->getLocationY()));
    const float L = (E - S).length();
    const std::vector<double> dimension = joinery->getDimension();
    // Must come before the division by L, which would otherwise fail to give a direction for an
    // edge whose ends coincide.
    if (L == 0.0f || dimension.empty())
        return true;
    const Ogre::Vector2 u = (E - S) / L;
    // This is the edge direction turned clockwise by 90 degrees, which points away from the board
    // if the outline runs counter-clockwise. For an edge from 0, 0 to 100, 0 with offset 10,
    // length 20 and reach 5, the corners are 10, -5 and 30, -5.
    const Ogre::Vector2 n(u.y, -u.x);
    const float reach = static_cast<float>(dimension[0]);
    const float offset = static_cast<float>(joinery->getOffset());
    const Ogre::Vector2 P1 = S + offset * u + reach * n;
    const Ogre::Vector2 P2 = S + (offset + static_cast<float>(joinery->getLenght())) * u + reach * n;
    lower.makeFloor(P1);
    lower.makeFloor(P2);
    upper.makeCeil(P1);
    upper.makeCeil(P2);
    const geometry::Vec3& B = board->getCoordinates();
    // The thickness direction tells in which model plane the board's outline lies. An unknown
    // direction counts as not fitting.
    switch (board->getBoardThicknessDirection()) {
    case eHeight: return checkJoineryBoundariesByTopBottom(lower, upper, &B, container, Q);
    case eWidth: return checkJoineryBoundariesByLeftRight(lower, upper, &B, container, Q);
    case eDepth: return checkJoineryBoundariesByBackFront(lower, upper, &B, container, Q);
    default: return false;
    }
}

bool CModelVerificationRoutines::checkJoineryBoundariesByTopBottom(const Ogre::Vector2& m, const Ogre::Vector2& M,
                                                                   const geometry::Vec3* B,
                                                                   const geometry::Vec3* container,
                                                                   geometry::Vec3* Q)
{
    const float bx = static_cast<float>(B->y), by = static_cast<float>(B->z);
    // The outline's x runs along model y and its y along model z, hence the container axes 1 and
    // 2.
    return placeWithin({m.x + bx, m.y + by, M.x + bx, M.y + by, 1, 2}, container, Q);
}

bool CModelVerificationRoutines::checkJoineryBoundariesByLeftRight(const Ogre::Vector2& m, const Ogre::Vector2& M,
                                                                   const geometry::Vec3* B,
                                                                   const geometry::Vec3* container,
                                                                   geometry::Vec3* Q)
{
    const float bx = static_cast<float>(B->x), by = static_cast<float>(B->z);
    // Here the outline's x is model x and its y is model z, hence axes 0 and 2.
    return placeWithin({m.x + bx, m.y + by, M.x + bx, M.y + by, 0, 2}, container, Q);
}

bool CModelVerificationRoutines::checkJoineryBoundariesByBackFront(const Ogre::Vector2& m, const Ogre::Vector2& M,
                                                                   const geometry::Vec3* B,
                                                                   const geometry::Vec3* container,
                                                                   geometry::Vec3* Q)
{
    const float by = static_cast<float>(B->x), bx = static_cast<float>(B->y);
    // The outline's x lies along model y and its y along model x, so the pairs are passed in
    // exchanged order to match axes 0 and 1. Offsets, values and axis numbers have to be exchanged
    // together.
    return placeWithin({m.y + by, m.x + bx, M.y + by, M.x + bx, 0, 1}, container, Q);
}

// Tests joinery against the edge length Le and the edge height He. The early rules note a failure
// and go on, the later ones return at once, so message holds the last failure met. Joinery of type
// none passes without any test, and message is left alone when no rule fails.
bool CModelVerificationRoutines::checkJoineryWithinBoard(CJoinery* joinery, double Le, double He, QString& message)
{
    const int T = joinery->getJoineryType();
    if (T == eJoineryNone)
        return true;
    // The numbers in the lists are eJoineryType values that are exempt from a rule. Types above
    // eJoineryRabbetFlipped are exempt from none, so changing the enum's values means revisiting
    // these lists.
    const auto in = [T](std::initializer_list<int> types) {
        return T <= eJoineryRabbetFlipped && std::find(types.begin(), types.end(), T) != types.end();
    };
    const bool lengthRules = !in({3, 4, 7, 10, 11, 12, 13});
    const bool heightRules = !in({5, 6, 7, 10, 11, 12, 13});
    const bool offsetRule = !in({4, 7, 10, 11, 12, 13});
    const double o = joinery->getOffset();
    const double l = joinery->getLenght();
    const double v = joinery->getVOffset();
    const double h = joinery->getHeigth();
    const std::vector<double> dimension = joinery->getDimension();
    // A joinery without dimensions takes the smallest permitted value, so the lengthening rule
    // does not reject it.
    const double d = dimension.empty() ? 0.1 : dimension[0];
    // This changes the joinery itself, even if a later rule rejects it. The rules below go on with
    // l as read before, so they do not see the zero.
    if (!joinery->getIsHCentered() && std::abs(l - Le) < kLengthTolerance)
        joinery->setLenght(0.0);
    // Centred joinery has its vertical offset left out of the sum with the height.
    const double vv = joinery->getIsVCentered() ? -0.0 : v;
    const bool miter = T == eJoineryMiter || T == eJoineryMiterFlipped;
    bool ok = d >= 0.1 || miter;
    if (d < 0.1 && !miter)
        message = "Joinery must lengthen by at least 0.1.";
    if (l < kLengthTolerance && lengthRules) {
        message = "Joinery lenght cannot be setup to zero.";
        ok = false;
    }
    if (h < kLengthTolerance && heightRules) {
        message = "Joinery height cannot be setup to zero.";
        ok = false;
    }
    const auto fail = [&message](const char* text) {
        message = text;
        return false;
    };
    if (o == Le && offsetRule)
        return fail("Horizontal offset of joinery cannot be equal the length of the selected edge.");
    if (v == He && heightRules)
        return fail("Vertical offset of joinery cannot be equal the height of the selected edge.");
    // With an edge of 100, an offset of 30 and a length of 80 the overrun is 10 and the rule
    // fails. The tolerance lets rounding of a full-length joinery pass.
    if (o + l - Le > kLengthTolerance && lengthRules)
        return fail("Horizontal offset or length of joinery (or their sum) are bigger than length of the selected "
                    "edge.");
    // No tolerance applies to the height: offset 5 and height 15 on a height of 20 just pass, and
    // anything above fails.
    if (vv + h > He && heightRules)
        return fail("Vertical offset or height of joinery (or their sum) are bigger than height of the selected "
                    "edge.");
    return ok;
}

// As for joinery, a length equal to the edge's is written back as 0 while the tests use the value
// read before. Only the horizontal placement is judged; the profile has its own check.
bool CModelVerificationRoutines::checkContouringWithinBoard(CContouring* contouring, double Le, QString& message)
{
    const double o = contouring->getOffset();
    const double l = contouring->getLenght();
    if (std::abs(l - Le) < kLengthTolerance)
        contouring->setLenght(0.0);
    if (o == Le) {
        message = "Horizontal offset of contouring cannot be equal the length of the selected edge.";
        return false;
    }
    if (o + l - Le > kLengthTolerance) {
        message = "Horizontal offset or length of contouring (or their sum) are bigger than length of the selected "
                  "edge.";
        return false;
    }
    return true;
}

// The hole's depth takes the part that the board's thickness has in verifyContouring. No
// contouring at all is valid, and an invalid one adds a message.
bool CModelVerificationRoutines::checkHoleContouring(CContouring* contouring, double depth,
                                                     std::list<std::string>& messages)
{
    if (!contouring)
        return true;
    ProfileParams profile;
    convertContouringParams(static_cast<eContouringType>(contouring->getContouringType()), contouring->getDimension(),
                            profile, contouring->getIsFlippedX(), contouring->getIsFlippedY());
    const bool valid =
        render::Edge::validate(static_cast<float>(depth), profile.type, profile.a1.data(), profile.a2.data(), profile.a3.data());
    if (!valid)
        messages.push_back("Contouring Parameters are incorrectly set-up.");
    return valid;
}

bool CModelVerificationRoutines::checkEdgingBoundaries(CBoard*, CEdge*, const CEdging*, const geometry::Vec3*,
                                                       geometry::Vec3*)
{
    return true;
}

bool CModelVerificationRoutines::verifyContouring(eContouringType type, std::vector<double> parameters,
                                                  eDimensionNames thicknessAxis, const geometry::Vec3* boardDimensions,
                                                  bool flippedX, bool flippedY)
{
    ProfileParams profile;
    convertContouringParams(type, std::move(parameters), profile, flippedX, flippedY);
    const double thickness = Board2DDimensionBasedOn3D::findThickness(thicknessAxis, *boardDimensions);
    return render::Edge::validate(static_cast<float>(thickness), profile.type, profile.a1.data(), profile.a2.data(),
                          profile.a3.data());
}

bool CModelVerificationRoutines::verifyJoinery(eJoineryType type, std::vector<double> parameters,
                                               eDimensionNames thicknessAxis, double v, double w,
                                               const geometry::Vec3* boardDimensions)
{
    JoineryParams joinery;
    // Types for which convertJoineryParams gives false have nothing to validate here and pass.
    if (!convertJoineryParams(type, std::move(parameters), joinery))
        return true;
    const float A[3] = {joinery.a, 0.0f, 0.0f};
    const float B[3] = {static_cast<float>(v), static_cast<float>(w), 0.0f};
    const float C[3] = {joinery.c, 0.0f, 0.0f};
    const double thickness = Board2DDimensionBasedOn3D::findThickness(thicknessAxis, *boardDimensions);
    return render::Edge::validate(static_cast<float>(thickness), render::Edge::eOuterJoinery, A, B, C);
}

// Spreads the flat parameter list over the arrays that the engine's profile type reads. Cases
// other than none write just the fields they need and unknown types write nothing, so pass a fresh
// ProfileParams to avoid leftovers.
void CModelVerificationRoutines::convertContouringParams(eContouringType type, std::vector<double> p,
                                                         ProfileParams& out, bool flippedX, bool flippedY)
{
    // The numbers at the calls are engine edge types. flippedY outranks flippedX, so a round-over
    // with both flags set becomes 13, not 21.
    const auto pick = [flippedX, flippedY](int lower, int upper, int plain) {
        return static_cast<render::Edge::EdgeType>(flippedY ? lower : (flippedX ? upper : plain));
    };
    switch (type) {
    case eContouringNone:
        out = ProfileParams{};
        break;
    case eContouringRoundOver:
    case eContouringCove:
        out.type = type == eContouringRoundOver ? pick(13, 21, 1) : pick(14, 22, 2);
        fill(out.a1, out.count1, {at(p, 2)});
        fill(out.a2, out.count2, {at(p, 1)});
        break;
    case eContouringChamfer:
        out.type = pick(15, 23, 3);
        fill(out.a2, out.count2, {at(p, 1)});
        // The angle arrives in degrees and the engine takes radians: 45 becomes about 0.785.
        fill(out.a3, out.count3, {static_cast<double>(radians(at(p, 2)))});
        break;
    case eContouringVGroove:
        out.type = pick(16, 24, 4);
        fill(out.a2, out.count2, {at(p, 1), at(p, 3)});
        fill(out.a3, out.count3, {static_cast<double>(radians(at(p, 2)))});
        break;
    case eContouringRoundOverWitt:
        out.type = pick(18, 25, 6);
        fill(out.a1, out.count1, {at(p, 1)});
        fill(out.a2, out.count2, {at(p, 3), at(p, 2)});
        break;
    case eContouringRoman:
        out.type = pick(19, 26, 8);
        fill(out.a1, out.count1, {at(p, 1), at(p, 3), at(p, 5)});
        fill(out.a2, out.count2, {at(p, 2), at(p, 4)});
        break;
    case eContouringRabbetProfile:
    case eContouringDadoProfile:
        // A dado is a groove regardless of the flags, while a rabbet is a step that turns into a
        // groove when flipped in x. flippedY has no effect on either.
        out.type = type == eContouringDadoProfile || flippedX ? render::Edge::eGroove : render::Edge::eStep;
        fill(out.a1, out.count1, {at(p, 0)});
        fill(out.a2, out.count2, {at(p, 1), at(p, 2)});
        break;
    case eContouringEdgingProfile:
        out.type = render::Edge::eBanding;
        fill(out.a1, out.count1, {at(p, 2)});
        fill(out.a2, out.count2, {at(p, 0)});
        break;
    default:
        break;
    }
}

// Maps joinery cut into the edge to a contouring profile. H is the edge height, and -1 switches
// the height rules off. With messages null the checks still decide the result but report no text.
// Types outside the three branches give an empty profile and true.
bool CModelVerificationRoutines::convertInnerJoineryContouringParams(const CJoinery* joinery, ProfileParams& out,
                                                                     bool& flipped, bool& secondFlag, double H,
                                                                     std::list<std::string>* messages)
{
    std::vector<double> P = joinery->getDimension();
    const int T = joinery->getJoineryType();
    bool ok = true;
    const auto report = [messages, &ok](const char* text) {
        ok = false;
        if (messages)
            messages->push_back(text);
    };
    eContouringType profile = eContouringNone;
    flipped = false;
    if (T == eJoineryMiter || T == eJoineryMiterFlipped) {
        if (H != -1.0 && at(P, 0) >= H)
            report("Vertical v1 parameter is bigger than the height of the edge.");
        // Once a rule has failed, a further one can only add a message, so it is skipped when no
        // list is there to take it.
        if ((messages || ok) && at(P, 1) == 0.0)
            report("Angle A parameter cannot be setup for zero.");
        // The chamfer profile reads its height at index 1 and its angle at index 2, so the joinery
        // height is put in front. With height 18, the list 5, 45 becomes 18, 5, 45. The checks
        // above use the indexes before this shift.
        P.insert(P.begin(), joinery->getHeigth());
        flipped = T == eJoineryMiterFlipped;
        profile = eContouringChamfer;
    } else if (T >= eJoineryRabbet && T <= eJoineryRabbetFlipped) {
        if (at(P, 1) == 0.0)
            report("Vertical v parameter cannot be setup for zero.");
        // A rabbet list of two entries gets 0 as its third, which the sum below and the profile
        // both read.
        P.push_back(0.0);
        if (H != -1.0 && at(P, 1) + at(P, 2) >= H)
            report("Vertical v1 parameter is bigger than the height of the edge.");
        flipped = T == eJoineryRabbetFlippedOld || T == eJoineryRabbetFlipped;
        profile = eContouringRabbetProfile;
    } else if (T == eJoineryDado) {
        profile = eContouringDadoProfile;
        // Reaching the full height already fails: 8 and 6 on an edge of 14 are rejected.
        if (H != -1.0 && at(P, 1) + at(P, 2) >= H)
            report("Vertical v parameters (or their sum) are bigger than the height of the edge.");
    }
    // Emptied first because the conversion fills just part of the fields. The flip goes in as
    // flippedX, which turns a rabbet step into a groove.
    out = ProfileParams{};
    convertContouringParams(profile, P, out, flipped, false);
    secondFlag = false;
    return ok;
}

// The result tells verifyJoinery whether there is anything to validate; none, butt and miter give
// false although out is filled. An unknown type gives false and leaves out as it was. For the
// dovetails the second parameter is an angle in degrees.
bool CModelVerificationRoutines::convertJoineryParams(eJoineryType type, std::vector<double> p, JoineryParams& out)
{
    const float p0 = static_cast<float>(at(p, 0));
    switch (type) {
    case eJoineryNone: out = {0, 0.0f, 0.0f, -1.0f}; return false;
    case eJoineryButt: out = {1, 0.0f, 0.0f, 0.0f}; return false;
    case eJoineryBiscuit: out = {2, p0, 0.0f, 0.0f}; return true;
    case eJoineryTenon: out = {3, p0, 0.0f, -1.0f}; return true;
    case eJoineryTongueAndGroove: out = {4, p0, 0.0f, -1.0f}; return true;
    case eJoineryMiter:
    case eJoineryMiterFlipped: out = {5, 0.0f, 0.0f, 0.0f}; return false;
    case eJoineryDado: out = {7, p0, 0.0f, -1.0f}; return true;
    case eJoineryThroughDovetail:
    case eJoineryBlindDovetail: out = {static_cast<int>(type), p0, 0.0f, radians(at(p, 1))}; return true;
    case eJoineryRabbet:
    case eJoineryRabbetFlipped: out = {10, p0, 0.0f, -1.0f}; return true;
    case eJoineryRabbetOld:
    case eJoineryRabbetFlippedOld: out = {6, p0, 0.0f, -1.0f}; return true;
    default: return false;
    }
}

bool CModelVerificationRoutines::isInnerJoineryType(eJoineryType type)
{
    switch (type) {
    case eJoineryMiter:
    case eJoineryMiterFlipped:
    case eJoineryDado:
    case eJoineryRabbet:
    case eJoineryRabbetOld:
    case eJoineryRabbetFlippedOld:
    case eJoineryRabbetFlipped: return true;
    default: return false;
    }
}

// Type none is neither inner nor outer, so the two tests are not exact opposites.
bool CModelVerificationRoutines::isOuterJoineryType(eJoineryType type)
{
    return type != eJoineryNone && !isInnerJoineryType(type);
}

// Gives null when the edge has no length or the edging takes nothing off it, so callers must test
// the result. Otherwise the caller owns the new contouring.
CContouring* CModelVerificationRoutines::createEdgingContouring(double thickness, double edgeLength,
                                                                double shortensBy)
{
    if (edgeLength == 0.0 || shortensBy == 0.0)
        return nullptr;
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringEdgingProfile);
    // The order matches what convertContouringParams reads for edging: index 0 for the thickness
    // and index 2 for the shortening. Thickness 18 and a shortening of 2 give 18, 0, 2.
    contouring->setDimension({thickness, 0.0, shortensBy});
    return contouring;
}

CContouring* CModelVerificationRoutines::createEdgingContouring(CBoard* board, CEdge* edge, const CEdging* edging)
{
    // The thickness is the board's size along its own thickness direction, whichever model axis
    // that is.
    const double thickness = board->getBoardSize(board->getBoardThicknessDirection());
    return createEdgingContouring(thickness, edge->getLength(), edging->getShortensBy());
}
