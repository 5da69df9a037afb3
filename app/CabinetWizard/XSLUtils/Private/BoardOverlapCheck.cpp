#include "BoardOverlapCheck.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace CabinetBuilder::Private {
namespace {

// A point of a section: along the sweep axis, then along the section's own axis.
using SectionPoint = std::pair<double, double>;
using Section = std::vector<SectionPoint>;
using Intervals = std::vector<std::pair<double, double>>;

// A board in the cabinet's frame: its box, and its outline's corners along its plane's axes.
struct PlacedBoard
{
    const CBoard* board;
    geometry::Vec3 low;
    geometry::Vec3 high;
    int across;
    BoardPlaneAxes plane;
    std::vector<std::pair<double, double>> outline;
};

double at(const geometry::Vec3& v, int axis) { return BoardPlaneAxes::at(v, axis); }

// The outline's corners moved to the board's place; the plane's box when it has no outline or
// no thickness direction to lay it in.
std::vector<std::pair<double, double>> outlineOf(const CBoard& board, const PlacedBoard& placed, bool laid)
{
    const double x0 = at(placed.low, placed.plane.x);
    const double y0 = at(placed.low, placed.plane.y);
    std::vector<std::pair<double, double>> corners;
    for (int index = 0; laid && index < board.edgeOrderCount(); ++index) {
        const CEdge* edge = board.getEdgeByIndex(index);
        if (const CControlPoint* start = edge ? edge->startPoint() : nullptr)
            corners.emplace_back(x0 + start->getLocationX(), y0 + start->getLocationY());
    }
    if (corners.size() >= 3)
        return corners;
    const double x1 = at(placed.high, placed.plane.x);
    const double y1 = at(placed.high, placed.plane.y);
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Each board moved by the position of the front that holds it.
template <class TOwner>
void collect(const TOwner& owner, const geometry::Vec3& shift, std::vector<PlacedBoard>& placed)
{
    int id = -1;
    for (int n = 0; const CBoard* board = owner.getBoardByNumber(n, id); ++n) {
        const bool laid = BoardPlaneAxes::of(board->getBoardThicknessDirection()).valid();
        const int across = laid ? board->getBoardThicknessDirection() : 0;
        geometry::Vec3 at;
        geometry::Vec3 size;
        board->getAABB(at, size);
        const geometry::Vec3 low{at.x + shift.x, at.y + shift.y, at.z + shift.z};
        PlacedBoard one{board, low, {low.x + size.x, low.y + size.y, low.z + size.z}, across,
                        BoardPlaneAxes::of(across), {}};
        one.outline = outlineOf(*board, one, laid);
        placed.push_back(std::move(one));
    }
}

template <class TFront, class TNext>
void collectFronts(TNext next, std::vector<PlacedBoard>& placed)
{
    int id = -1;
    for (int n = 0; const TFront* front = next(n, id); ++n)
        collect(*front, front->getCoordinates(), placed);
}

bool apart(double lowA, double highA, double lowB, double highB)
{
    return lowA >= highB - BoardOverlapCheck::kTouch || lowB >= highA - BoardOverlapCheck::kTouch;
}

bool boxesApart(const PlacedBoard& a, const PlacedBoard& b)
{
    return apart(a.low.x, a.high.x, b.low.x, b.high.x) || apart(a.low.y, a.high.y, b.low.y, b.high.y)
        || apart(a.low.z, a.high.z, b.low.z, b.high.z);
}

// The board cut across the sweep axis, seen along another axis: across its thickness a band as
// long as the board, in its plane its outline.
Section sectionOf(const PlacedBoard& board, int sweep, int axis)
{
    if (axis == board.across)
        return {{at(board.low, sweep), at(board.low, axis)},
                {at(board.high, sweep), at(board.low, axis)},
                {at(board.high, sweep), at(board.high, axis)},
                {at(board.low, sweep), at(board.high, axis)}};
    Section section;
    const bool sweepIsX = board.plane.x == sweep;
    for (const auto& [x, y] : board.outline)
        section.emplace_back(sweepIsX ? x : y, sweepIsX ? y : x);
    return section;
}

// Where the section's boundary crosses the line at that sweep value, paired inside to outside.
Intervals sliceOf(const Section& section, double sweep)
{
    std::vector<double> crossings;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const SectionPoint& p = section[i];
        const SectionPoint& q = section[(i + 1) % section.size()];
        if ((p.first < sweep) == (q.first < sweep))
            continue;
        crossings.push_back(p.second + (sweep - p.first) * (q.second - p.second) / (q.first - p.first));
    }
    std::sort(crossings.begin(), crossings.end());
    Intervals inside;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        inside.emplace_back(crossings[i], crossings[i + 1]);
    return inside;
}

double sharedLength(const Intervals& a, const Intervals& b)
{
    double length = 0;
    for (const auto& [lowA, highA] : a)
        for (const auto& [lowB, highB] : b)
            length += std::max(0.0, std::min(highA, highB) - std::max(lowA, lowB));
    return length;
}

// The sweep values where two sections' edges cross, besides their corners: between them the
// order of the edges on a slice stays the same.
void addCrossings(const Section& a, const Section& b, std::vector<double>& sweeps)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const SectionPoint& p = a[i];
        const SectionPoint& p2 = a[(i + 1) % a.size()];
        const double dx1 = p2.first - p.first;
        const double dy1 = p2.second - p.second;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const SectionPoint& q = b[j];
            const SectionPoint& q2 = b[(j + 1) % b.size()];
            const double dx2 = q2.first - q.first;
            const double dy2 = q2.second - q.second;
            const double denominator = dx1 * dy2 - dy1 * dx2;
            if (std::fabs(denominator) < 1e-12)
                continue;
            const double t = ((q.first - p.first) * dy2 - (q.second - p.second) * dx2) / denominator;
            const double u = ((q.first - p.first) * dy1 - (q.second - p.second) * dx1) / denominator;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                sweeps.push_back(p.first + t * dx1);
        }
    }
}

// Two boards share space where, on some stretch of the sweep axis (one of both boards' planes),
// their slices meet along both other axes. The slices change their shape only at corners and
// crossings, so one look between each two of those covers the stretch.
bool overlap(const PlacedBoard& a, const PlacedBoard& b)
{
    if (boxesApart(a, b))
        return false;
    const int sweep = a.across == b.across ? a.plane.x : 3 - a.across - b.across;
    const int axes[2] = {sweep == 0 ? 1 : 0, sweep == 2 ? 1 : 2};
    const double from = std::max(at(a.low, sweep), at(b.low, sweep));
    const double to = std::min(at(a.high, sweep), at(b.high, sweep));
    std::vector<double> sweeps{from, to};
    Section sections[2][2];
    for (int i = 0; i < 2; ++i) {
        sections[i][0] = sectionOf(a, sweep, axes[i]);
        sections[i][1] = sectionOf(b, sweep, axes[i]);
        for (const Section& section : sections[i])
            for (const SectionPoint& corner : section)
                sweeps.push_back(corner.first);
        addCrossings(sections[i][0], sections[i][1], sweeps);
    }
    std::sort(sweeps.begin(), sweeps.end());
    for (std::size_t n = 0; n + 1 < sweeps.size(); ++n) {
        const double low = std::max(sweeps[n], from);
        const double high = std::min(sweeps[n + 1], to);
        if (high - low <= BoardOverlapCheck::kTouch)
            continue;
        const double middle = (low + high) / 2;
        const auto shared = [&](int i) {
            return sharedLength(sliceOf(sections[i][0], middle), sliceOf(sections[i][1], middle));
        };
        if (shared(0) > BoardOverlapCheck::kTouch && shared(1) > BoardOverlapCheck::kTouch)
            return true;
    }
    return false;
}

QString labelOf(const CBoard& board, const QHash<const CBoard*, QString>& labels)
{
    const QString label = labels.value(&board);
    return label.isEmpty() ? QStringLiteral("\"%1\"").arg(QString::fromStdString(board.getName())) : label;
}

} // namespace

QString BoardOverlapCheck::firstOverlap(const CAssembly& cabinet, const QHash<const CBoard*, QString>& labels)
{
    std::vector<PlacedBoard> placed;
    collect(cabinet, {}, placed);
    collectFronts<CDoor>([&](int n, int& id) { return cabinet.getDoorByNumber(n, id); }, placed);
    collectFronts<CDrawer>([&](int n, int& id) { return cabinet.getDrawerByNumber(n, id); }, placed);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (overlap(placed[i], placed[j]))
                return QCoreApplication::translate("CWAProducer", "%1 and %2 would overlap")
                    .arg(labelOf(*placed[i].board, labels), labelOf(*placed[j].board, labels));
    return QString();
}

} // namespace CabinetBuilder::Private
