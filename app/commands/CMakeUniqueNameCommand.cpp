/*
 * Checks a requested name against the siblings of an item and, on a clash, asks the user whether
 * to take a free one. The factory fills a list of verifiers, one for each kind of sibling to
 * compare with; Do runs them in order up to the first clash. The outcome is left in the result
 * name and the accepted flag, and the model is not changed here, so the caller has to apply the
 * name.
 */
#include "commands/CMakeUniqueNameCommand.h"

#include "commands/CAcceptNameVerifier.h"
#include "commands/CController.h"
#include "commands/CMakeUniqueNameVerifier.h"

#include <QCoreApplication>

namespace helpers {

namespace {

// Lets the table below choose a kind by its helper type alone; the verifier replaces the
// identifier's type with that of the helper.
template <class Helper>
VerifierBase* verifier(const std::string& name, const ItemIdentifier& item)
{
    return new CMakeUniqueNameVerifier<Helper>(name, item);
}

// The same path with the own id replaced, so that no item of another kind is excluded
// merely for sharing the item's model id.
ItemIdentifier withoutOwnId(const ItemIdentifier& item)
{
    ItemIdentifier other(item);
    // A path of 3, 7 becomes 3, -1: the container 3 is still found, but no sibling is skipped for
    // having id 7. A path with a single id stays unchanged.
    if (other.ids.size() >= 2)
        other.ids.back() = -1;
    return other;
}

// The own kind first, then the other kinds of the container whose names must differ too.
void pushVerifiers(CMakeUniqueNameCommand& command, const std::string& name, const ItemIdentifier& item)
{
    const ItemIdentifier other = withoutOwnId(item);
    const auto push = [&](VerifierBase* verifier) { command.pushVerifier(verifier); };
    // The order matters, since Do stops at the first clash. Own-kind checks get the real path, so
    // that the item does not clash with itself; the others get the path without its id. In an
    // assembly, for instance, a board is compared with boards, doors, drawers and hardware.
    switch (item.type) {
    case eProjectItem: push(new CAcceptNameVerifier(name)); break;
    case eAssemblyItem: push(verifier<CAssemblyHelper>(name, item)); break;
    case eBoardInAssembly:
        push(verifier<CBoardInAssemblyHelper>(name, item));
        push(verifier<CDoorHelper>(name, other));
        push(verifier<CDrawerHelper>(name, other));
        push(verifier<CHardwareInAssemblyHelper>(name, other));
        break;
    case eHardwareInAssembly:
        push(verifier<CHardwareInAssemblyHelper>(name, item));
        push(verifier<CBoardInAssemblyHelper>(name, other));
        push(verifier<CDoorHelper>(name, other));
        push(verifier<CDrawerHelper>(name, other));
        break;
    case eDoorInAssembly:
        push(verifier<CDoorHelper>(name, item));
        push(verifier<CBoardInAssemblyHelper>(name, other));
        push(verifier<CDrawerHelper>(name, other));
        push(verifier<CHardwareInAssemblyHelper>(name, other));
        break;
    case eDrawerInAssembly:
        push(verifier<CDrawerHelper>(name, item));
        push(verifier<CBoardInAssemblyHelper>(name, other));
        push(verifier<CDoorHelper>(name, other));
        push(verifier<CHardwareInAssemblyHelper>(name, other));
        break;
    case eBoardInDoor:
        push(verifier<CBoardInDoorHelper>(name, item));
        push(verifier<CHardwareInDoorHelper>(name, other));
        break;
    case eBoardInDrawer:
        push(verifier<CBoardInDrawerHelper>(name, item));
        push(verifier<CHardwareInDrawerHelper>(name, other));
        break;
    case eHardwareInDoor:
        push(verifier<CHardwareInDoorHelper>(name, item));
        push(verifier<CBoardInDoorHelper>(name, other));
        break;
    case eHardwareInDrawer:
        push(verifier<CHardwareInDrawerHelper>(name, item));
        push(verifier<CBoardInDrawerHelper>(name, other));
        break;
    // Boards in hardware are compared only with boards of the same type; the template argument
    // tells the three places apart.
    case eBoardInHardware: push(verifier<CBoardInHardwareHelper<eBoardInHardware>>(name, item)); break;
    case eBoardInHardwareInDoor: push(verifier<CBoardInHardwareHelper<eBoardInHardwareInDoor>>(name, item)); break;
    case eBoardInHardwareInDrawer:
        push(verifier<CBoardInHardwareHelper<eBoardInHardwareInDrawer>>(name, item));
        break;
    default: break;
    }
}

} // namespace

CMakeUniqueNameCommand* CMakeUniqueNameCommand::create(const std::string& name, const ItemIdentifier& item)
{
    // Depends on the enum keeping the nameable items in one unbroken range.
    if (item.type < eProjectItem || item.type > eBoardInHardwareInDrawer)
        return nullptr;
    // The project is fetched directly and not looked up by its identifier.
    const IEntity* entity = item.type == eProjectItem ? GET_CONTROLLER()->accessModel()->getCurrentProject()
                                                      : GET_CONTROLLER()->accessModel()->getEntityFromId(item);
    if (!entity)
        return nullptr;
    // The present name is saved now, as the result to fall back on if the user declines.
    auto* command = new CMakeUniqueNameCommand(entity->getName());
    pushVerifiers(*command, name, item);
    return command;
}

CMakeUniqueNameCommand::CMakeUniqueNameCommand(std::string oldName) : m_oldName(std::move(oldName)) {}

CMakeUniqueNameCommand::~CMakeUniqueNameCommand() = default;

void CMakeUniqueNameCommand::pushVerifier(VerifierBase* verifier)
{
    if (verifier)
        m_verifiers.emplace_back(verifier);
}

std::vector<CActionInfo> CMakeUniqueNameCommand::Do(IModel* model)
{
    // Points into the verifier that made the result, so it is valid only while that verifier lives
    // and does not run again.
    const VerifierBase::Result* last = nullptr;
    for (const auto& verifier : m_verifiers) {
        last = verifier->Verify(*model);
        // The pair holds the requested and the proposed name; equal names mean that this kind has
        // no clash, so the next verifier gets its turn.
        if (last && last->first != last->second) {
            offer(last->first, last->second);
            return {};
        }
    }
    // Reached when no verifier found a clash, so the name here equals the requested one. With an
    // empty verifier list, the result name stays empty and the flag false.
    if (last) {
        m_resultName = last->second;
        m_accepted = true;
    }
    return {};
}

// Only the first collision is offered; the proposal is free among that kind.
void CMakeUniqueNameCommand::offer(const std::string& requested, const std::string& proposed)
{
    const QString text = QCoreApplication::translate("CMakeUniqueNameCommand",
                                                     "There is already an object with the same name. Do you want to "
                                                     "rename %1 to %2?")
                             .arg(QString::fromStdString(requested), QString::fromStdString(proposed));
    const QStringList buttons{QCoreApplication::translate("CMakeUniqueNameCommand", "No"),
                              QCoreApplication::translate("CMakeUniqueNameCommand", "Yes")};
    // The answer is compared with the position in the button list: No is 0 and Yes is 1, so
    // reordering the buttons would change the meaning of the test. Any other value counts as No.
    const bool yes = CController::getController()->prompt().ask(
                         QCoreApplication::translate("CMakeUniqueNameCommand", "Apply changes"), text, buttons, -1, 0)
                     == 1;
    // Declining yields the old name, not the requested one, which is already taken.
    m_resultName = yes ? proposed : m_oldName;
    m_accepted = yes;
}

// Do only sets members of this command, so there is nothing in the model to take back.
std::vector<CActionInfo> CMakeUniqueNameCommand::Undo(IModel*) { return {}; }

eElementChangeSource CMakeUniqueNameCommand::getChangeSource() const { return eInvalidItem; }

const std::string& CMakeUniqueNameCommand::getResultName() const { return m_resultName; }

bool CMakeUniqueNameCommand::isAccepted() const { return m_accepted; }

} // namespace helpers
