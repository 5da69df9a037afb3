#include "commands/InsertUtilities.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CInsertCompoundCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/IController.h"
#include "commands/VerificationMessageBox.h"

#include <vector>

namespace InsertUtilities {
namespace {

NewBoardDialogFactory& dialogFactory()
{
    static NewBoardDialogFactory factory;
    return factory;
}

// What the dialog shows at its next opening.
struct BoardRequest
{
    geometry::Vec3 dimensions;
    geometry::Vec3 location;
    std::string name;
    std::string notes;
    eDimensionNames thickness = eHeight;
    eDimensionNames grain = eNoDimension;
    int materialId = 0;
    int count = 0;
    ItemIdentifier target;
};

// False when the user cancels.
bool ask(INewBoardDialog& dialog, BoardRequest& request)
{
    dialog.setBoardThicknessDirection(request.thickness);
    dialog.setBoardGrainDirection(request.grain);
    dialog.setBoardCoords(request.location);
    dialog.setName(request.name);
    dialog.setNotes(request.notes);
    if (dialog.exec() != 1)
        return false;
    dialog.getBoardDim(request.dimensions);
    dialog.getBoardCoords(request.location);
    request.thickness = dialog.boardThicknessDirection();
    request.grain = dialog.boardGrainDirection();
    request.materialId = dialog.materialId();
    request.name = dialog.boardName();
    request.notes = dialog.boardNotes();
    request.count = dialog.boardNumber();
    request.target = dialog.targetContainer();
    return true;
}

// One undo step per board: the insert, then the chosen values. Containers may grow to fit.
std::vector<ItemIdentifier> insertBoards(const BoardRequest& request, std::list<std::string>& messages)
{
    const eElementChangeSource type = getBoardTypeForContainer(request.target);
    std::vector<ItemIdentifier> inserted;
    for (int i = 0; i < request.count; ++i) {
        auto* nested = new CNestedCommands;
        nested->setAutoResizeMarker(1);
        CNestedCommands* insertStep = CInsertObjectCommand::create(type, request.name, nullptr, request.target);
        auto* insert = dynamic_cast<CInsertObjectCommand*>(insertStep->children().back());
        nested->pushCommand(insertStep);
        nested->pushCommand(new CInsertCompoundCommand(type, request.dimensions, request.location, request.thickness,
                                                       request.grain, request.materialId, "", request.notes));
        if (GET_CONTROLLER()->executeCommand(nested, &messages)) {
            inserted.push_back(insert->getNewItemIdentifier());
        } else {
            VerificationMessageBox::show(nullptr, messages);
            messages.clear();
        }
    }
    return inserted;
}

void selectInserted(const std::vector<ItemIdentifier>& inserted)
{
    ItemIdentifier parent(inserted.front());
    parent.convert2ParentIdent();
    const eHierarchyLevelType level = ItemIdentifier::getHierarchLevelFromContainerId(parent);
    // The level change makes its container the selection, so the boards are selected after it.
    auto* nested = new CNestedCommands;
    nested->pushCommand(CChangeCurrentLevelCommand::create(level, parent, true));
    nested->pushCommand(CSelectItemsCommand::create(inserted, false));
    GET_CONTROLLER()->executeCommand(nested, nullptr);
}

template <int N>
CNestedCommands* insertInCurrent()
{
    return CInsertObjectCommand::create(Int2Type<N>(), std::string(), nullptr);
}

CNestedCommands* insertCommandFor(eElementChangeSource itemType)
{
    switch (itemType) {
    case eAssemblyItem: return insertInCurrent<eAssemblyItem>();
    case eBoardInAssembly: return insertInCurrent<eBoardInAssembly>();
    case eHardwareInAssembly: return insertInCurrent<eHardwareInAssembly>();
    case eDoorInAssembly: return insertInCurrent<eDoorInAssembly>();
    case eDrawerInAssembly: return insertInCurrent<eDrawerInAssembly>();
    case eBoardInDoor: return insertInCurrent<eBoardInDoor>();
    case eBoardInDrawer: return insertInCurrent<eBoardInDrawer>();
    case eHardwareInDoor: return insertInCurrent<eHardwareInDoor>();
    case eHardwareInDrawer: return insertInCurrent<eHardwareInDrawer>();
    case eBoardInHardware: return insertInCurrent<eBoardInHardware>();
    case eBoardInHardwareInDoor: return insertInCurrent<eBoardInHardwareInDoor>();
    case eBoardInHardwareInDrawer: return insertInCurrent<eBoardInHardwareInDrawer>();
    default: return nullptr;
    }
}

} // namespace

bool addItem(eElementChangeSource itemType, std::list<std::string>* messages, QWidget* parent)
{
    if (ItemIdentifier::isBoardType(itemType))
        return addBoard(messages, parent);
    return configureInserted(itemType, messages);
}

bool configureInserted(eElementChangeSource itemType, std::list<std::string>* messages)
{
    CNestedCommands* insert = insertCommandFor(itemType);
    return insert && GET_CONTROLLER()->executeCommand(insert, messages);
}

void setNewBoardDialogFactory(NewBoardDialogFactory factory) { dialogFactory() = std::move(factory); }

bool addBoard(std::list<std::string>* messages, QWidget* parent)
{
    std::list<std::string> scratch;
    std::list<std::string>& list = messages ? *messages : scratch;
    BoardRequest request;
    std::vector<ItemIdentifier> inserted;
    while (inserted.empty() && dialogFactory()) {
        std::unique_ptr<INewBoardDialog> dialog = dialogFactory()(parent);
        if (!dialog || !ask(*dialog, request))
            break;
        dialog.reset();
        inserted = insertBoards(request, list);
    }
    if (!inserted.empty())
        selectInserted(inserted);
    return true;
}

eElementChangeSource getBoardTypeForContainer(const ItemIdentifier& container)
{
    switch (container.type) {
    case eHardwareInAssembly: return eBoardInHardware;
    case eDoorInAssembly: return eBoardInDoor;
    case eDrawerInAssembly: return eBoardInDrawer;
    case eHardwareInDoor: return eBoardInHardwareInDoor;
    case eHardwareInDrawer: return eBoardInHardwareInDrawer;
    default: return eBoardInAssembly;
    }
}

} // namespace InsertUtilities
