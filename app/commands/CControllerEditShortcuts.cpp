// The controller's edit shortcuts: delete, align and orientation change of the selection.

#include "commands/CController.h"
#include "commands/VerificationMessageBox.h"

#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"

#include "Model/CBoard.h"
#include "Model/CDrawer.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"


#include <algorithm>
#include <memory>

namespace {

bool isEmptyIdentifier(const ItemIdentifier& identifier)
{
    // Both conditions must hold, so an invalid type that still carries ids does not count as
    // empty.
    return identifier.type == eInvalidItem && identifier.ids.empty();
}

bool contains(const std::vector<ItemIdentifier>& items, const ItemIdentifier& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Deleting a container deletes what it holds, so a selected descendant is left to it.
bool hasSelectedAncestor(const ItemIdentifier& item, const std::vector<ItemIdentifier>& selection)
{
    // The walk starts at the parent, so an item is not its own ancestor, and it ends before the
    // project is compared, so a selected project holds nothing back. With an assembly directly
    // under the project and a board inside it both selected, the board gives true and the assembly
    // false.
    for (ItemIdentifier parent = item.parentContainerIdentifier(); parent.type != eProjectItem;
         parent.convert2ParentIdent()) {
        if (contains(selection, parent))
            return true;
    }
    return false;
}

// The y of the item's box: a board's box may start elsewhere than its coordinates.
double widthCoordinateOf(IEntity& entity)
{
    if (auto* board = dynamic_cast<CBoard*>(&entity)) {
        geometry::Vec3 origin;
        geometry::Vec3 size;
        board->getAABB(origin, size);
        return origin.y;
    }
    return entity.getCoordinates().y;
}

// The update command of the item's kind, moved to that width coordinate; null for other kinds.
ICommand* alignedUpdate(IEntity* entity, const ItemIdentifier& item, double y)
{
    // The entity's class and the identifier's type must agree in each branch before a command is
    // built. A null entity fails every cast, so it ends in the same null result as an unsupported
    // kind.
    const int type = item.type;
    if (auto* assembly = dynamic_cast<CAssembly*>(entity); assembly && type == eAssemblyItem) {
        auto* command = new CUpdateAssemblyCommand(assembly, item.ids.at(0));
        command->coordinates.y = y;
        return command;
    }
    if (auto* hardware = dynamic_cast<CHardware*>(entity);
        hardware && (type == eHardwareInAssembly || type == eHardwareInDoor || type == eHardwareInDrawer)) {
        auto* command = new CUpdateHardwareCommand(hardware, static_cast<eElementChangeSource>(type));
        command->coordinates.y = y;
        return command;
    }
    if (auto* door = dynamic_cast<CDoor*>(entity); door && type == eDoorInAssembly) {
        auto* command = new CUpdateDoorCommand(door);
        command->coordinates.y = y;
        return command;
    }
    if (auto* drawer = dynamic_cast<CDrawer*>(entity); drawer && type == eDrawerInAssembly) {
        auto* command = new CUpdateDrawerCommand(drawer);
        command->coordinates.y = y;
        return command;
    }
    if (auto* board = dynamic_cast<CBoard*>(entity); board && ItemIdentifier::isBoardType(type)) {
        auto* command = new CUpdateBoardCommand(board);
        command->changeSource = static_cast<eElementChangeSource>(type);
        command->coordinates.y = y;
        return command;
    }
    return nullptr;
}

double& component(geometry::Vec3& v, int axis)
{
    // Returns a reference, so callers can write through it as well as read. An axis other than 0
    // or 1 ends at z, so the caller must check the range first.
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

bool hasAttributes(const CBoard& board)
{
    return board.hasContouring() || board.hasHoles() || board.hasJoinery() || board.isShaped() || board.isSlanted();
}

// The board's update with the new thickness axis; the box's extents on the old and the new
// thickness axis change places.
CUpdateBoardCommand* orientationUpdate(CBoard& board, const ItemIdentifier& item, eDimensionNames direction)
{
    auto* command = new CUpdateBoardCommand(&board);
    command->changeSource = static_cast<eElementChangeSource>(item.type);
    command->thicknessDirection = direction;
    geometry::Vec3 origin;
    geometry::Vec3 extent;
    board.getAABB(origin, extent);
    const eDimensionNames current = board.getBoardThicknessDirection();
    const auto isAxis = [](int axis) { return axis >= eHeight && axis <= eDepth; };
    // With current 0, direction 2 and a box of 18 by 600 by 400, dimensions.x becomes 400 and
    // dimensions.z 18, while y keeps what the command already held. Both values are read from the
    // box, so the first write cannot spoil the second. An unchanged direction leaves the
    // dimensions alone.
    if (current != direction && isAxis(current) && isAxis(direction)) {
        component(command->dimensions, current) = component(extent, direction);
        component(command->dimensions, direction) = component(extent, current);
    }
    return command;
}

} // namespace

void CController::DeleteSelectedCommand()
{
    const std::vector<ItemIdentifier> selection = m_model->getCurrentSelection();
    if (selection.empty())
        return;
    auto* deletion = new CNestedCommands;
    for (const ItemIdentifier& item : selection) {
        // The order of the tests matters: the ancestor walk stops only at a project parent or a
        // match, so empty and project identifiers are filtered out before it starts.
        if (isEmptyIdentifier(item) || item.type == eProjectItem || hasSelectedAncestor(item, selection))
            continue;
        deletion->pushCommand(CDeleteObjectCommand::create(item));
    }
    // The last selected item's container is where the search for the new selection starts. It may
    // itself be among the deleted items.
    const ItemIdentifier container = selection.back().parentContainerIdentifier();
    if (!executeCommand(deletion, nullptr))
        return;
    // Undo must bring back the previous selection with the deleted items: join the two only
    // when the selection really became an undo step of its own.
    if (executeCommand(CSelectItemsCommand::create(selectionAfterDelete(container), false), nullptr))
        joinLastNCommands(2);
}

ItemIdentifier CController::selectionAfterDelete(ItemIdentifier container) const
{
    IEntity* parent = m_model->getEntityFromId(container);
    // Climbs until an identifier resolves, because the container may have gone with its item. If
    // an assembly and its board are both deleted and the board was selected last, the assembly is
    // no longer found and the search goes on at its parent.
    while (!parent && container.type != eProjectItem) {
        container.convert2ParentIdent();
        parent = m_model->getEntityFromId(container);
    }
    if (!parent)
        return container;
    IEntity* firstChild = nullptr;
    parent->forEachChild([&firstChild](IEntity& child) {
        if (!firstChild)
            firstChild = &child;
        return true;
    });
    ItemIdentifier selected;
    // Prefers the first remaining child. An empty parent, or a child for which no identifier can
    // be built, makes the parent itself the selection.
    if (!firstChild || !EntityGraphOperations::buildIdentifier(*firstChild, selected))
        EntityGraphOperations::buildIdentifier(*parent, selected);
    return selected;
}

void CController::AlignCommand(eSurfaces)
{
    const std::vector<ItemIdentifier> selection = m_model->getCurrentSelection();
    if (selection.empty())
        return;
    IEntity* first = m_model->getEntityFromId(selection.front());
    if (!first || selection.front().type < eAssemblyItem || selection.front().type > eBoardInHardwareInDrawer)
        return;
    // The first selected item is the reference and stays where it is, so the loop starts at the
    // second. With a reference y of 120, items at 80 and 200 both get 120.
    const double y = widthCoordinateOf(*first);
    auto alignment = std::make_unique<CNestedCommands>();
    for (auto item = std::next(selection.begin()); item != selection.end(); ++item) {
        ICommand* update = alignedUpdate(m_model->getEntityFromId(*item), *item, y);
        // Alignment is all or nothing: one item without an update ends the method before anything
        // has run, and the unique_ptr destroys the nested command built so far.
        if (!update)
            return;
        alignment->pushCommand(update);
    }
    executeCommand(alignment.release(), nullptr);
}

bool CController::orientationChangeCommand(std::vector<ItemIdentifier> itemsArray,
                                           eDimensionNames thicknessDirection)
{
    if (itemsArray.empty()) {
        m_prompt->warn(QStringLiteral("Change orientation"), QStringLiteral("Nothing is selected."));
        return false;
    }
    auto change = std::make_unique<CNestedCommands>();
    change->setAutoResizeMarker(1);
    for (const ItemIdentifier& item : itemsArray) {
        auto* board = dynamic_cast<CBoard*>(m_model->getEntityFromId(item));
        // Items that are not boards, or that the model does not find, are passed over, so a mixed
        // selection still turns its boards.
        if (!board)
            continue;
        // This only informs: Ok is the single answer and the result is not read, so the update is
        // pushed either way. The message comes once for each board with attributes.
        if (hasAttributes(*board))
            m_prompt->ask(QStringLiteral("Warning"),
                          QStringLiteral("Warning: This board has attributes and changing its size may have "
                                         "unexpected results."),
                          {QStringLiteral("Ok")}, 0, 0);
        change->pushCommand(orientationUpdate(*board, item, thicknessDirection));
    }
    if (change->children().empty())
        return false;
    std::list<std::string> messages;
    if (!executeCommand(change.release(), &messages))
        VerificationMessageBox::show(*m_prompt, messages);
    return true;
}
