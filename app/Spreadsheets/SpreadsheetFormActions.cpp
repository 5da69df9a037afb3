// The spreadsheet page's item actions: the rows a view collected become one command each
// action, or a dialog first where the action needs a choice.

#include "Spreadsheets/SpreadsheetForm.h"

#include "Forms/CloneAndSpace.h"
#include "Forms/ContainerListDialog.h"
#include "Forms/MergeAssembliesDialog.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CController.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardInObjectColorCmd.h"
#include "commands/CopyBoardToContainerCommand.h"
#include "commands/VerificationMessageBox.h"
#include "Utils/RequiredHost.h"
#include "ui/resize/ShrinkStretchManager.h"

#include <QDialog>

#include <algorithm>

namespace {

// Kinds of nested command: a plain group, and one that lets the controller grow a container.
constexpr int kPlainGroup = 0;
constexpr int kMayGrowContainer = 1;

// The cast is unchecked, so this holds only while the controller's model really is a CModel.
CModel* controllerModel()
{
    return static_cast<CModel*>(GET_CONTROLLER()->accessModel());
}

// The project row can be part of a selection, but it gets no command of its own; most actions here
// use this test to pass over it.
bool isProjectRow(const SHItem* row)
{
    return row->type() == eProjectItem;
}

// Null when the identifier resolves to nothing or to an item that is not a board, so callers test
// the result before using it.
CBoard* boardOf(const SHItem* row)
{
    return dynamic_cast<CBoard*>(controllerModel()->getEntityFromId(row->identifier()));
}

// The colour command of the row's own board.
ICommand* colorCommandFor(const SHItem* row, const QColor& color)
{
    const CBoard* board = boardOf(row);
    if (!board)
        return nullptr;
    const auto kind = static_cast<eElementChangeSource>(row->type());
    // A board directly in an assembly has its own colour command. A board inside a door, a drawer
    // or hardware takes the other command, which also has to be told the kind of place the board
    // sits in.
    if (kind == eBoardInAssembly) {
        auto* command = new CUpdateBoardColorCommand(board);
        command->setColor(color);
        return command;
    }
    if (kind == eBoardInDoor || kind == eBoardInDrawer || kind == eBoardInHardware ||
        kind == eBoardInHardwareInDoor || kind == eBoardInHardwareInDrawer) {
        auto* command = new CUpdateBoardInObjectColorCmd(board);
        command->setCause(kind);
        command->setColor(color);
        return command;
    }
    // A row of another kind yields no command, and executeForRows leaves it out of the group.
    return nullptr;
}

} // namespace

// Returns true when the list was empty and the user has been told, so a caller can return at once
// on true.
bool SpreadsheetForm::warnIfEmpty(const std::vector<SHItem*>& rows, const QString& title) const
{
    if (!rows.empty())
        return false;
    CController::getController()->prompt().warn(title, tr("Nothing is selected."));
    return true;
}

void SpreadsheetForm::executeShowingFailure(ICommand* command)
{
    // The controller fills the list while it runs the command; the box appears only when the
    // command reports failure.
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(command, &messages))
        VerificationMessageBox::show(this, messages);
}

// The factory is called once for each non-project row and may return null to leave that row out.
// With a project row, a board and an assembly and the colour factory, only the board adds a
// command, and the group still runs as one step.
void SpreadsheetForm::executeForRows(const std::vector<SHItem*>& rows, int kind,
                                     const std::function<ICommand*(SHItem*)>& commandFor)
{
    auto* nested = new CNestedCommands;
    nested->setAutoResizeMarker(kind);
    bool any = false;
    for (SHItem* row : rows) {
        if (isProjectRow(row))
            continue;
        if (ICommand* command = commandFor(row)) {
            nested->pushCommand(command);
            any = true;
        }
    }
    // Without a single child the group was never handed to the controller, so it is freed here and
    // no empty step is executed.
    if (!any) {
        delete nested;
        return;
    }
    executeShowingFailure(nested);
}

// Sends a selection command for the view's current row after an action has run. It passes no
// message list, so a refusal here is not shown to the user.
void SpreadsheetForm::reselectCurrentRow()
{
    if (ISHItem* current = m_view->getCurrent())
        GET_CONTROLLER()->executeCommand(CSelectItemsCommand::create(SHModel::getItemIdentifier(current), false),
                                         nullptr);
}

void SpreadsheetForm::onDeleteItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Delete")))
        return;
    // A row whose parent row goes too is deleted with it.
    std::vector<SHItem*> deleted;
    // The parent is looked up in the full selection, not in the rows kept so far. With an
    // assembly, its door and a board of that door all selected, the door drops out because of the
    // assembly and the board because of the door, leaving one delete command.
    for (SHItem* row : rows)
        if (std::find(rows.begin(), rows.end(), row->parent()) == rows.end())
            deleted.push_back(row);
    // The identifiers are copied while the rows are still at hand; from the deselection on, no row
    // pointer is read, so the rows may go away as the deletion proceeds.
    std::vector<ItemIdentifier> identifiers;
    for (SHItem* row : deleted)
        identifiers.push_back(row->identifier());
    m_view->deselectAllItems();
    auto* nested = new CNestedCommands;
    nested->setAutoResizeMarker(kPlainGroup);
    for (const ItemIdentifier& identifier : identifiers)
        if (identifier.type != eProjectItem)
            nested->pushCommand(CDeleteObjectCommand::create(identifier));
    // Reached when the project row was the only one left to delete.
    if (nested->children().empty()) {
        delete nested;
        return;
    }
    executeShowingFailure(nested);
}

void SpreadsheetForm::onCloneItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Clone")))
        return;
    executeForRows(rows, kPlainGroup, [](SHItem* row) -> ICommand* {
        return CCloneObjectCommand::create(row->identifier(), nullptr, QString(), 0.0, 0);
    });
}

void SpreadsheetForm::onCloneAndMirrorItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Clone and mirror")))
        return;
    executeForRows(rows, kPlainGroup,
                   [](SHItem* row) -> ICommand* { return CCloneAndMirrorObjectCommand::create(row->identifier()); });
}

// Runs one dialog after another, one for each row whose identifier still resolves to an item when
// its turn comes. An empty list opens nothing.
void SpreadsheetForm::onCloneAndSpaceItems(std::vector<SHItem*> rows)
{
    for (SHItem* row : rows) {
        if (isProjectRow(row))
            continue;
        const ItemIdentifier identifier = row->identifier();
        if (IEntity* item = controllerModel()->getEntityFromId(identifier))
            CloneAndSpace::runDialog(this, *item, identifier);
    }
}

void SpreadsheetForm::onAssemblyMergeItems(std::vector<SHItem*> rows)
{
    // An empty list is warned about, while more than two rows end the action without a message.
    // Past this line there are one or two rows.
    if (warnIfEmpty(rows, tr("Assembly Merge")) || rows.size() > 2)
        return;
    ICommand* merge = nullptr;
    // Two rows name both assemblies, in the order the view collected them. With one row the dialog
    // supplies the second, and cancelling it leaves the model untouched.
    if (rows.size() == 2) {
        merge = CMergeAssembliesCommand::create(rows[0]->identifier(), rows[1]->identifier());
    } else {
        MergeAssembliesDialog dialog(rows[0]->identifier(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        merge = CMergeAssembliesCommand::create(rows[0]->identifier(), dialog.selectedAssembly());
    }
    executeShowingFailure(merge);
    reselectCurrentRow();
}

void SpreadsheetForm::onCopyBoardToContainer(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Board Copy to Container")))
        return;
    // Only the first row is copied, however many were collected. Its identifier is held by value,
    // so the row is not needed once the dialog is open.
    const ItemIdentifier board = rows.front()->identifier();
    ContainerListDialog dialog(board.parentContainerIdentifier(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    executeShowingFailure(new CopyBoardToContainerCommand(board, dialog.selectedContainer()));
    reselectCurrentRow();
}

void SpreadsheetForm::onRotateItems(std::vector<SHItem*> rows, eRotationAngles angle)
{
    if (warnIfEmpty(rows, tr("Rotate Item")))
        return;
    // A turned item can take up more room along an axis, hence the group kind that lets the
    // container grow.
    executeForRows(rows, kMayGrowContainer, [angle](SHItem* row) -> ICommand* {
        const auto type = static_cast<eElementChangeSource>(row->type());
        return CRotateItemCommand::create(type, row->identifier(), angle, ItemIdentifier::isBoardType(type));
    });
}

void SpreadsheetForm::onOrientationItems(std::vector<SHItem*> rows, eDimensionNames orientation)
{
    if (warnIfEmpty(rows, tr("Change orientation")))
        return;
    // Here the controller gets the whole list in one call instead of a group of commands built row
    // by row.
    std::vector<ItemIdentifier> identifiers;
    for (SHItem* row : rows)
        if (!isProjectRow(row))
            identifiers.push_back(row->identifier());
    GET_CONTROLLER()->orientationChangeCommand(identifiers, orientation);
}

void SpreadsheetForm::onShrinkStretchAssemblyItem(SHItem* row)
{
    const QString title = tr("Resize Assembly");
    if (!row) {
        CController::getController()->prompt().warn(title, tr("Nothing is selected."));
        return;
    }
    if (row->type() != eAssemblyItem) {
        CController::getController()->prompt().warn(title, tr("Assembly is not selected."));
        return;
    }
    // The row serves only as a check that an assembly is selected; its identifier is not passed to
    // the tool.
    requiredHost(ShrinkStretchManager::instance(), "The shrink/stretch tool").toggleShrinkStretch(true);
}

// No command is built here: the callback changes cells, and the rows changed this way are applied
// when the batch closes. It therefore depends on the form not being in its updating state, in
// which cell changes are ignored.
void SpreadsheetForm::setRowsChecked(const std::vector<SHItem*>& rows, const std::function<void(SHItem*)>& change)
{
    // Every row's cell change is applied, all of them in one step.
    beginRowBatch();
    for (SHItem* row : rows)
        change(row);
    endRowBatch();
}

void SpreadsheetForm::onHideItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Hide")))
        return;
    setRowsChecked(rows, [](SHItem* row) {
        if (!isProjectRow(row))
            row->setHidden(true);
    });
}

void SpreadsheetForm::onUnHideItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Unhide")))
        return;
    setRowsChecked(rows, [](SHItem* row) { row->setHidden(false); });
}

void SpreadsheetForm::onToggleItemsOrigin(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Show Origin")))
        return;
    // Each row flips its own state, so a selection with one origin shown and one hidden ends with
    // the two swapped, not with both alike.
    setRowsChecked(rows, [](SHItem* row) { row->setShowOrigin(!row->isOriginShown()); });
}

void SpreadsheetForm::onColorBoard(std::vector<SHItem*> rows, const QColor& color)
{
    // On a board level an empty list is passed over silently; on other levels the user is warned.
    // Either way nothing is coloured.
    if (rows.empty()) {
        if (!isBoardLevel(controllerModel()->getCurrentLevel()))
            warnIfEmpty(rows, tr("Color"));
        return;
    }
    // The cells take the colour as shown; the commands alone change the boards.
    setUpdating(true);
    // With the updating flag raised, these cell changes do not queue the rows as typed edits,
    // which would apply them a second time beside the colour commands.
    for (SHItem* row : rows)
        if (ItemIdentifier::isBoardType(row->type()))
            row->setColor(color);
    // The flag has to drop before the commands run, because the form takes no change records while
    // it is raised.
    setUpdating(false);
    executeForRows(rows, kPlainGroup, [&color](SHItem* row) { return colorCommandFor(row, color); });
}

void SpreadsheetForm::onDynamicTextureItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows, tr("Fixed Texture")))
        return;
    // Each board gets the opposite of its own current setting, so a mixed selection stays mixed.
    // Rows that are not boards are skipped through the null result.
    executeForRows(rows, kPlainGroup, [](SHItem* row) -> ICommand* {
        CBoard* board = boardOf(row);
        if (!board)
            return nullptr;
        auto* update = new CUpdateBoardCommand(board);
        update->dynamicTexture = !board->hasDynamicTexture();
        return update;
    });
}
