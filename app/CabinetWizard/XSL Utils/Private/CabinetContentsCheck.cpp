/*
 * Decides whether a finished cabinet may go into a project and gives the first failure as a user
 * message. The boards are asked to verify themselves against the assembly; doors, drawers and
 * hardware are then measured against the boards they hold. An empty text means that no message
 * came up.
 */
#include "CabinetContentsCheck.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/IVerifiable.h"

#include <QCoreApplication>

#include <algorithm>
#include <list>
#include <string>

namespace CabinetBuilder::Private {
namespace {

// Containment bound of the content checks.
constexpr double kContainmentTolerance = 0.001;

// Walks the boards by number until the getter returns null, so the numbers must run from 0 without
// gaps. Only the first message of the first failing board is returned.
QString boardFailure(CAssembly& assembly)
{
    int id = -1;
    for (int n = 0; CBoard* board = assembly.getBoardByNumber(n, id); ++n) {
        // Boards verify themselves once their kind implements it.
        auto* verifiable = dynamic_cast<IVerifiable*>(board);
        std::list<std::string> messages;
        if (verifiable && !verifiable->Verify(&assembly, nullptr, eBoardInAssembly, messages, nullptr))
            return messages.empty() ? QString() : QString::fromStdString(messages.front());
    }
    return QString();
}

// The largest corner of the item's boards within its dimensions; only after a size change.
template <class TItem>
bool boardsFit(const TItem& item)
{
    if (!item.isDimensionsChanged())
        return true;
    geometry::Vec3 largest{0.0, 0.0, 0.0};
    int id = -1;
    bool any = false;
    for (int n = 0; CBoard* board = item.getBoardByNumber(n, id); ++n) {
        const geometry::Vec3 end = board->getCoordinates() + board->getDimensions();
        // The first board's corner replaces the zero start instead of being compared with it, so
        // the start value never counts as a corner.
        largest = any ? geometry::Vec3{std::max(largest.x, end.x), std::max(largest.y, end.y),
                                       std::max(largest.z, end.z)}
                      : end;
        any = true;
    }
    const geometry::Vec3 room = item.getDimensions();
    // An item without boards fits. With a room of 600, an end at 600.0005 passes and one at
    // 600.002 fails.
    return !any || (largest.x <= room.x + kContainmentTolerance && largest.y <= room.y + kContainmentTolerance &&
                    largest.z <= room.z + kContainmentTolerance);
}

QString contentsMessage(const char* word, const std::string& name)
{
    return QString("%1 \"%2\" dimensions can't be less than its contents.").arg(word, QString::fromStdString(name));
}

// TNext wraps one of the assembly's numbered getters, so the same loop serves doors, drawers and
// hardware; TItem has to be named by the caller because it cannot be deduced.
template <class TItem, class TNext>
QString frontFailure(TNext next, const char* word)
{
    int id = -1;
    for (int n = 0; TItem* item = next(n, id); ++n)
        if (!boardsFit(*item))
            return contentsMessage(word, item->getName());
    return QString();
}

} // namespace

QString CabinetContentsCheck::firstFailure(CAssembly& assembly)
{
    QString failure = boardFailure(assembly);
    // Each later pass runs only while no message has been found.
    if (failure.isEmpty())
        failure = frontFailure<CDoor>([&](int n, int& id) { return assembly.getDoorByNumber(n, id); }, "Door");
    if (failure.isEmpty())
        failure = frontFailure<CDrawer>([&](int n, int& id) { return assembly.getDrawerByNumber(n, id); }, "Drawer");
    if (failure.isEmpty())
        failure =
            frontFailure<CHardware>([&](int n, int& id) { return assembly.getHardwareByNumber(n, id); }, "Hardwer");
    return failure;
}

} // namespace CabinetBuilder::Private
