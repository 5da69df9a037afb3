/*
 * Takes an assembly through one check after another and stops at the first item that fails, so a
 * user sees one message at a time. Boards verify themselves and supply their own text, while
 * doors, drawers and hardware share one template that pairs a numbered lookup with a boundary
 * check. An empty string means "passed" at each stage, which is how the stages are chained.
 */
#include "CabinetContentsCheck.h"

#include "QuotedText.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModelVerificationRoutines.h"

#include <QCoreApplication>

#include <list>
#include <string>

namespace CabinetBuilder::Private {
namespace {

QString boardFailure(CAssembly& assembly)
{
    // The getter requires this second argument, but the loop doesn't use its value.
    int id = -1;
    // The walk starts at 0 and ends at the first number for which the getter returns null.
    for (int n = 0; CBoard* board = assembly.getBoardByNumber(n, id); ++n) {
        std::list<std::string> messages;
        if (board->Verify(&assembly, nullptr, eBoardInAssembly, messages, nullptr))
            continue;
        // A check that refuses without saying why is still a refusal.
        if (messages.empty())
            return QCoreApplication::translate("CabinetContentsCheck", "Board %1 failed its verification.")
                .arg(QuotedText::quoted(QString::fromStdString(board->getName())));
        // Further messages from the same board are dropped.
        return QString::fromStdString(messages.front());
    }
    return QString();
}

QString contentsMessage(const char* word, const std::string& name)
{
    // Both values go into one arg call, so a "%1" or "%2" inside the item's name is left as text
    // and not filled in again.
    return QString("%1 %2 dimensions can't be less than its contents.").arg(word, QuotedText::quoted(QString::fromStdString(name)));
}

// next returns the item of a number, or null to end the walk; fits returns true for an item that
// passes.
template <class TItem, class TNext, class TCheck>
QString itemFailure(TNext next, TCheck fits, const char* word)
{
    int id = -1;
    for (int n = 0; TItem* item = next(n, id); ++n)
        if (!fits(item))
            return contentsMessage(word, item->getName());
    return QString();
}

} // namespace

QString CabinetContentsCheck::firstFailure(CAssembly& assembly)
{
    // The order decides which message wins: with a bad board and a bad door, the board's is
    // returned.
    QString failure = boardFailure(assembly);
    if (failure.isEmpty())
        failure = itemFailure<CDoor>([&](int n, int& id) { return assembly.getDoorByNumber(n, id); },
                                     &CModelVerificationRoutines::verifyDoorBoundaries, "Door");
    if (failure.isEmpty())
        failure = itemFailure<CDrawer>([&](int n, int& id) { return assembly.getDrawerByNumber(n, id); },
                                       &CModelVerificationRoutines::verifyDrawerBoundaries, "Drawer");
    if (failure.isEmpty())
        failure = itemFailure<CHardware>([&](int n, int& id) { return assembly.getHardwareByNumber(n, id); },
                                         &CModelVerificationRoutines::verifyHardwareBoundaries, "Hardwer");
    return failure;
}

} // namespace CabinetBuilder::Private
