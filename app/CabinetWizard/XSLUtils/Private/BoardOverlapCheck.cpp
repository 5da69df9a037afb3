#include "BoardOverlapCheck.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"

#include <QCoreApplication>

#include <vector>

namespace CabinetBuilder::Private {
namespace {

struct PlacedBoard
{
    const CBoard* board;
    geometry::Vec3 low;
    geometry::Vec3 high;
};

// Each board's box moved by the position of the front that holds it.
template <class TOwner>
void collect(const TOwner& owner, const geometry::Vec3& shift, std::vector<PlacedBoard>& placed)
{
    int id = -1;
    for (int n = 0; const CBoard* board = owner.getBoardByNumber(n, id); ++n) {
        geometry::Vec3 at;
        geometry::Vec3 size;
        board->getAABB(at, size);
        const geometry::Vec3 low{at.x + shift.x, at.y + shift.y, at.z + shift.z};
        placed.push_back({board, low, {low.x + size.x, low.y + size.y, low.z + size.z}});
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

bool overlap(const PlacedBoard& a, const PlacedBoard& b)
{
    return !apart(a.low.x, a.high.x, b.low.x, b.high.x) && !apart(a.low.y, a.high.y, b.low.y, b.high.y)
        && !apart(a.low.z, a.high.z, b.low.z, b.high.z);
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
