// The spreadsheet page's edits: changed cells checked axis by axis, header clicks that make
// an axis add up, and the rows of one step verified and applied as one command.

#include "Spreadsheets/SpreadsheetForm.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/CoordinatesConversionUtils.h"
#include "Shell/ApplicationSettings.h"
#include "Utils/ClampAngleConverter.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHItemUniqueName.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHNotes.h"
#include "Widgets/Spreadsheet/SHShowColor.h"
#include "Widgets/Spreadsheet/SpreadsheetRoles.h"
#include "commands/CController.h"
#include "commands/CMakeUniqueNameCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateProjectInfoCommand.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The tolerance within which start, size and end of an axis add up.
constexpr double kAxisTolerance = 0.0001;
// The kind of nested command that lets the controller grow the container.
constexpr int kMayGrowContainer = 1;

// The cast is unchecked: it relies on accessModel() handing out a CModel. The pointer is fetched
// on each call and not kept in the form.
CModel* controllerModel()
{
    return static_cast<CModel*>(GET_CONTROLLER()->accessModel());
}

// Hardware has a type for each kind of parent it sits in. applyRow asks this before its range test
// for boards, which would otherwise take these types too if they lie inside the range.
bool isHardwareType(int type)
{
    return type == eHardwareInAssembly || type == eHardwareInDoor || type == eHardwareInDrawer;
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

// Batches nest by a depth count, and rows queued at any depth wait for the outermost
// endRowBatch(). A begin without its end would leave the queued rows waiting and not applied.
void SpreadsheetForm::beginRowBatch()
{
    ++m_batchDepth;
}

void SpreadsheetForm::endRowBatch()
{
    // An end without a begin is ignored, which keeps the count from going below zero. With begin,
    // begin, end, end the depth runs 1, 2, 1, 0, and the rows are applied at the last end.
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return;
    // The queue is emptied before the rows are applied, so a later batch starts from nothing. The
    // depth is already 0 here, so a row queued during the apply is handled at once and does not
    // join this one.
    applyRows(std::exchange(m_batchRows, {}));
}

void SpreadsheetForm::queueRow(SHItem* row, bool nameOnly)
{
    // Outside a batch the row is applied immediately as a batch of one, so single and multiple
    // edits share the path through applyRows.
    if (m_batchDepth == 0) {
        applyRows({PendingRow{row->identifier(), nameOnly}});
        return;
    }
    // A row enters a batch once, matched by identifier and not by pointer. When it is queued
    // twice, the nameOnly flag of the first call stands.
    const auto same = [row](const PendingRow& pending) { return pending.identifier == row->identifier(); };
    if (std::none_of(m_batchRows.begin(), m_batchRows.end(), same))
        m_batchRows.push_back(PendingRow{row->identifier(), nameOnly});
}

// Takes the rows of one step through verification and applying, then shows the model's values in
// them. The rows travel as identifiers and are looked up again at each stage, so a row that has
// gone in between is noticed as a null and not as a dangling pointer.
void SpreadsheetForm::applyRows(std::vector<PendingRow> rows)
{
    if (rows.empty())
        return;
    // A refused row that is edited again is tried with its new values.
    for (const PendingRow& pending : rows)
        if (m_notVerifiedRow && pending.identifier == m_notVerifiedRow->identifier()) {
            // The mark is lifted and the pointer cleared before the new attempt, so a non-null
            // m_notVerifiedRow afterwards means that this attempt was refused, or that the refused
            // row is not part of this step.
            m_notVerifiedRow->setRowOk(true);
            m_notVerifiedRow = nullptr;
        }
    ISHItem* viewCurrent = m_view->getCurrent();
    const auto isCurrent = [viewCurrent](const PendingRow& pending) {
        return viewCurrent && pending.identifier == viewCurrent->identifier();
    };
    // The row the user stands on is preferred as the current row when it takes part in the step.
    // Otherwise the first row of the batch serves, which exists because empty batches have
    // returned above.
    const auto current = std::find_if(rows.begin(), rows.end(), isCurrent);
    m_currentRow = m_model->getItem(current != rows.end() ? current->identifier : rows.front().identifier);
    // RealVerify and RealApply read m_pendingRows, so it has to be filled before VerifyAndApply()
    // runs. The iterator found above points into the moved vector and is not used after this.
    m_pendingRows = std::move(rows);
    VerifyAndApply();
    // The form's own command reaches no RealUpdate: the applied rows show the model's values.
    const std::vector<PendingRow> applied = std::exchange(m_pendingRows, {});
    // While this flag is set dataChanged returns at once, so writing the model's values into the
    // cells does not queue the same rows again.
    m_updating = true;
    for (const PendingRow& pending : applied) {
        // A refused row keeps what the user typed; refreshing it would replace those values with
        // the model's and leave nothing to correct.
        if (m_notVerifiedRow && pending.identifier == m_notVerifiedRow->identifier())
            continue;
        // Refreshed before its columns are widened, so the widths are measured against the values
        // now shown.
        refreshRow(pending.identifier);
        widenColumnsFor(pending.identifier);
    }
    m_updating = false;
}

// Receives the cell edits. Names and other cells without an axis are queued directly, while a
// position or size is queued once all three axes of its row add up. Until then the typed value
// stays in the table and the model is not touched.
void SpreadsheetForm::dataChanged(ISHItem* topLeft, ISHItem* bottomRight)
{
    // The form sets m_updating around its own writes, and those must not be taken for edits by the
    // user.
    if (m_updating || !topLeft)
        return;
    auto* row = dynamic_cast<SHItem*>(topLeft->root());
    if (!row)
        return;
    // A cell with an shType other than 0 belongs to no axis, so its row skips the sum checks. An
    // shType of 1 marks an edit that leaves the item's box alone.
    if (topLeft->shType() != 0) {
        const bool nameOnly = topLeft->shType() == 1;
        // A second, different corner means that several cells changed together. The rows come from
        // the selection and not from the two corners, and the batch turns them into one step.
        if (bottomRight && bottomRight != topLeft && bottomRight->isValid()) {
            beginRowBatch();
            for (SHItem* selected : currentSelection())
                queueRow(selected, nameOnly);
            endRowBatch();
        } else {
            queueRow(row, nameOnly);
        }
        return;
    }
    // The axis checks read all start, size and end cells, so a row without the full set is left
    // alone.
    if (row->cells().size() != SHCell::kCellCount)
        return;
    // The order matters: checkAxis marks or clears the edited axis, and allAxesHold then looks at
    // all three without marking. With Left 0, Width 10 and Right 10, typing 12 into Right leaves a
    // difference of 2, so the row is marked and not queued.
    if (checkAxis(row, static_cast<SHCell::eCellType>(topLeft->type())) && allAxesHold(row))
        queueRow(row, false);
}

// Checks the axis of the edited cell and marks it accordingly. The axis is picked by comparing
// enum values, so eCellType must keep the X cells first, then the Y cells, then the Z cells.
bool SpreadsheetForm::checkAxis(SHItem* row, SHCell::eCellType type)
{
    bool holds = true;
    if (type <= SHCell::eRightCell) {
        holds = CheckX(row);
        SetLineColorX(row, !holds);
    } else if (type <= SHCell::eTopCell) {
        holds = CheckY(row);
        SetLineColorY(row, !holds);
    } else {
        holds = CheckZ(row);
        SetLineColorZ(row, !holds);
    }
    // The edited value is the user's: the other two of its axis are the ones to mend.
    row->cell(type)->setValid(true);
    // The column of a cell is its type minus 99, the same mapping as in markCells and updateItem;
    // the three must change together. After a wrong value in Right, the headers of Left and Width
    // stay highlighted and this one does not.
    m_model->setHeaderData(type - 99, Qt::Horizontal, false, kHeaderHighlightRole);
    m_view->updateViewPort();
    return holds;
}

// Only tests and marks nothing. An axis left broken by an earlier edit holds the row back even
// when the axis edited now adds up.
bool SpreadsheetForm::allAxesHold(SHItem* row) const
{
    return CheckX(row) && CheckY(row) && CheckZ(row);
}

// Gives one message for each axis that does not add up, so an empty list means the row can be
// applied.
QStringList SpreadsheetForm::axisProblems(SHItem* row) const
{
    QStringList problems;
    if (!CheckX(row))
        problems << tr("\"Right\" must be \"Left\" plus \"Width\".");
    if (!CheckY(row))
        problems << tr("\"Top\" must be \"Bottom\" plus \"Height\".");
    if (!CheckZ(row))
        problems << tr("\"Back\" must be \"Front\" plus \"Depth\".");
    return problems;
}

// The sum is compared with a tolerance because doubles seldom add up exactly. With Left 2 and
// Width 10, a Right of 12.00005 passes and 12.0005 fails. A NaN in any of the cells makes the
// comparison false, so the axis counts as broken.
bool SpreadsheetForm::CheckX(SHItem* row)
{
    return std::abs(row->getValue(SHCell::eWidthCell) + row->getValue(SHCell::eLeftCell) -
                    row->getValue(SHCell::eRightCell)) < kAxisTolerance;
}

// The same test as CheckX, written as end minus start minus size: Bottom 1, Height 30 and Top 31
// give 0.
bool SpreadsheetForm::CheckY(SHItem* row)
{
    return std::abs(row->getValue(SHCell::eTopCell) - row->getValue(SHCell::eBottomCell) -
                    row->getValue(SHCell::eHeightCell)) < kAxisTolerance;
}

bool SpreadsheetForm::CheckZ(SHItem* row)
{
    return std::abs(row->getValue(SHCell::eBackCell) - row->getValue(SHCell::eFrontCell) -
                    row->getValue(SHCell::eDepthCell)) < kAxisTolerance;
}

// With on set, the cells are made invalid and their headers highlighted; without it both are
// undone. Validity belongs to the single cell, the highlight to the whole column.
void SpreadsheetForm::markCells(SHItem* row, std::initializer_list<SHCell::eCellType> cells, bool on)
{
    for (SHCell::eCellType type : cells) {
        m_model->setHeaderData(type - 99, Qt::Horizontal, on, kHeaderHighlightRole);
        row->cell(type)->setValid(!on);
    }
}

// Here and in the Y and Z versions, true means that the axis is broken. That is why checkAxis
// passes the negated result of its check.
void SpreadsheetForm::SetLineColorX(SHItem* row, bool on)
{
    markCells(row, {SHCell::eWidthCell, SHCell::eLeftCell, SHCell::eRightCell}, on);
}

void SpreadsheetForm::SetLineColorY(SHItem* row, bool on)
{
    markCells(row, {SHCell::eBottomCell, SHCell::eTopCell, SHCell::eHeightCell}, on);
}

void SpreadsheetForm::SetLineColorZ(SHItem* row, bool on)
{
    markCells(row, {SHCell::eBackCell, SHCell::eDepthCell, SHCell::eFrontCell}, on);
}

void SpreadsheetForm::Convert2FractionIfNeed(SHItem* row, SHCell::eCellType a, SHCell::eCellType b,
                                             SHCell::eCellType c)
{
    // One imperial cell is enough to make all three imperial, so a computed value is shown in the
    // same units as those it came from. Cells are not switched back from imperial here.
    const bool imperial = row->cell(a)->isImperial() || row->cell(b)->isImperial() || row->cell(c)->isImperial();
    for (SHCell::eCellType type : {a, b, c}) {
        if (imperial)
            row->cell(type)->setImperial(true);
        row->cell(type)->update();
    }
}

// Works out one cell of an axis from the other two without writing anything. A start or an end may
// take any value, but a size has to be greater than zero.
std::optional<double> SpreadsheetForm::recomputed(const SHItem& row, SHCell::eCellType type)
{
    const auto v = [&row](SHCell::eCellType cell) { return row.getValue(cell); };
    const auto positive = [](double start, double end) -> std::optional<double> {
        // Left 2 and Right 12 give a Width of 10. Left 5 and Right 5 would give 0, which is
        // refused just like a negative size.
        if (end > start)
            return end - start;
        return std::nullopt;
    };
    switch (type) {
    case SHCell::eLeftCell: return v(SHCell::eRightCell) - v(SHCell::eWidthCell);
    case SHCell::eWidthCell: return positive(v(SHCell::eLeftCell), v(SHCell::eRightCell));
    case SHCell::eRightCell: return v(SHCell::eLeftCell) + v(SHCell::eWidthCell);
    case SHCell::eBottomCell: return v(SHCell::eTopCell) - v(SHCell::eHeightCell);
    case SHCell::eHeightCell: return positive(v(SHCell::eBottomCell), v(SHCell::eTopCell));
    case SHCell::eTopCell: return v(SHCell::eBottomCell) + v(SHCell::eHeightCell);
    case SHCell::eFrontCell: return v(SHCell::eBackCell) - v(SHCell::eDepthCell);
    case SHCell::eDepthCell: return positive(v(SHCell::eFrontCell), v(SHCell::eBackCell));
    case SHCell::eBackCell: return v(SHCell::eFrontCell) + v(SHCell::eDepthCell);
    }
    return std::nullopt;
}

QString SpreadsheetForm::warningFor(SHCell::eCellType type)
{
    // Only the three sizes can fail in recomputed(), so Depth can stand as the default.
    switch (type) {
    case SHCell::eWidthCell:
        return tr("\"Width\" recalculation gives not positive value.\n \"Left\" has to be less than \"Right\"");
    case SHCell::eHeightCell:
        return tr("\"Height\" recalculation gives not positive value.\n \"Bottom\" has to be less than \"Top\"");
    default:
        return tr("\"Depth\" recalculation gives not positive value.\n \"Front\" has to be less than \"Back\"");
    }
}

// Mends an axis by computing the cell of the given type from the other two, in one go for the rows
// concerned. It is all or nothing: if one row gives no valid size, none of them is written.
void SpreadsheetForm::checkCell(SHCell::eCellType type)
{
    if (!m_currentRow)
        return;
    // The current row and every marked row of the selection: a value typed into several rows
    // marked them all.
    std::vector<SHItem*> rows{m_currentRow};
    for (SHItem* row : currentSelection()) {
        const bool marked = std::any_of(row->cells().begin(), row->cells().end(),
                                        [](const SHCell* cell) { return !cell->isValid(); });
        // The current row is already in the list and must not enter twice. Unmarked rows of the
        // selection have nothing to mend.
        if (marked && row != m_currentRow && row->cells().size() == SHCell::kCellCount)
            rows.push_back(row);
    }
    // Tested for all rows before the first is written, which also makes it sound to dereference
    // the optional in the loop below.
    const bool allPositive =
        std::all_of(rows.begin(), rows.end(), [type](const SHItem* row) { return recomputed(*row, type).has_value(); });
    if (!allPositive) {
        CController::getController()->prompt().warn(tr("Warning"), warningFor(type));
        // Marks the axis again from the unchanged values, with the cell of this type left valid as
        // the one last tried.
        for (SHItem* row : rows)
            checkAxis(row, type);
        return;
    }
    // Keeps dataChanged from acting on the rows while only part of them is written; they are sent
    // through it below, when all are complete.
    m_updating = true;
    for (SHItem* row : rows) {
        row->cell(type)->setStoredValue(*recomputed(*row, type));
        if (type <= SHCell::eRightCell) {
            SetLineColorX(row, false);
            Convert2FractionIfNeed(row, SHCell::eRightCell, SHCell::eLeftCell, SHCell::eWidthCell);
        } else if (type <= SHCell::eTopCell) {
            SetLineColorY(row, false);
            Convert2FractionIfNeed(row, SHCell::eTopCell, SHCell::eHeightCell, SHCell::eBottomCell);
        } else {
            SetLineColorZ(row, false);
            Convert2FractionIfNeed(row, SHCell::eFrontCell, SHCell::eDepthCell, SHCell::eBackCell);
        }
    }
    m_updating = false;
    // From here on the rows are known by identifier and looked up again, so one that is no longer
    // in the model is skipped.
    const std::vector<ItemIdentifier> identifiers = [&rows] {
        std::vector<ItemIdentifier> result;
        for (const SHItem* row : rows)
            result.push_back(row->identifier());
        return result;
    }();
    // The batch gathers the mended rows so that they are applied as one step, which one undo takes
    // back.
    beginRowBatch();
    // With no second corner, each row takes the same path as a single typed value: its axis is
    // checked again, and it is queued only if the other two axes hold as well.
    for (const ItemIdentifier& identifier : identifiers)
        if (SHItem* row = m_model->getItem(identifier))
            dataChanged(row->cell(type), nullptr);
    endRowBatch();
}

// Says whether the pending rows may be applied. An empty step, a row that has gone or a failed
// name check stops the whole step, not just that row.
bool SpreadsheetForm::RealVerify()
{
    if (m_pendingRows.empty())
        return false;
    for (const PendingRow& pending : m_pendingRows) {
        SHItem* row = m_model->getItem(pending.identifier);
        if (!row)
            return false;
        // The project row has no siblings to clash with, so its name is not checked.
        if (row->type() != eProjectItem && !verifyName(row))
            return false;
    }
    return true;
}

// A name that a sibling bears is offered a free one; the name the user takes goes into the
// row's update command, so one undo gives the old name back.
bool SpreadsheetForm::verifyName(SHItem* row)
{
    std::unique_ptr<helpers::CMakeUniqueNameCommand> unique(helpers::uniqueNameCheckOf(row));
    if (!unique)
        return false;
    // The check runs directly and is destroyed at the end of this function. Its result travels in
    // the row's name cell, which the apply functions read later.
    unique->Do(controllerModel());
    // If the offered name is not accepted, the row keeps the name it has and the step still goes
    // on.
    if (unique->isAccepted() && unique->getResultName() != row->getName()) {
        // Without the flag, writing the name would come back through dataChanged and queue the row
        // a second time in the middle of its own verification.
        m_updating = true;
        row->setName(QString::fromStdString(unique->getResultName()));
        m_updating = false;
    }
    return true;
}

// Builds one command for all pending rows. The caller takes ownership of what is returned; null
// means there is nothing to do.
ICommand* SpreadsheetForm::RealApply()
{
    auto nested = std::make_unique<CNestedCommands>();
    nested->setAutoResizeMarker(kMayGrowContainer);
    for (const PendingRow& pending : m_pendingRows) {
        SHItem* row = m_model->getItem(pending.identifier);
        ICommand* command = row ? applyRow(row, pending.nameOnly) : nullptr;
        // One refused row ends the loop. Its own command is returned in place of the nested one,
        // so the commands built for earlier rows do not reach the caller.
        if (command && !command->isValid()) {
            // The refused row is the one that blinks.
            m_currentRow = row;
            return command;
        }
        nested->pushCommand(command);
    }
    if (nested->children().empty())
        return nullptr;
    return nested.release();
}

// Picks the builder by the row's type. The single kinds are tested first because the last test is
// a range that takes whatever is left for a board; moving it up would send other items to
// applyBoard.
ICommand* SpreadsheetForm::applyRow(SHItem* row, bool nameOnly)
{
    const int type = row->type();
    if (type == eProjectItem)
        return applyProject(row, nameOnly);
    if (type == eAssemblyItem)
        return applyAssembly(row, nameOnly);
    if (isHardwareType(type))
        return applyHardware(row, nameOnly);
    if (type == eDoorInAssembly)
        return applyDoor(row, nameOnly);
    if (type == eDrawerInAssembly)
        return applyDrawer(row, nameOnly);
    if (type > eProjectItem && type <= eBoardInHardwareInDrawer)
        return applyBoard(row, nameOnly);
    return nullptr;
}

// Reads the row's box in the coordinates the item's command expects. This is the way back from
// shownBox, and both have to follow the same setting. An empty result means the box could not be
// converted.
std::optional<SpreadsheetForm::Box> SpreadsheetForm::rowBox(SHItem* row, const IEntity* item) const
{
    // The vectors run vertical, horizontal, depth: Bottom 1, Left 2 and Front 3 become {1, 2, 3}.
    // updateItem writes the cells in the same order.
    const geometry::Vec3 position{row->getValue(SHCell::eBottomCell), row->getValue(SHCell::eLeftCell),
                                  row->getValue(SHCell::eFrontCell)};
    const geometry::Vec3 size{row->getValue(SHCell::eHeightCell), row->getValue(SHCell::eWidthCell),
                              row->getValue(SHCell::eDepthCell)};
    const ApplicationSettings* settings = ApplicationSettings::instance();
    // With the setting off the cells already hold the item's own coordinates. Missing settings
    // count as project relative, as they do when the rows are filled.
    if (settings && !settings->projectRelativeOrientation())
        return Box{position, size};
    const std::optional<CCL::BoundingBox> local =
        CCL::findLocalRegion(item, CCL::BoundingBox{position, size}, CCL::ClampAngleConverter());
    if (!local)
        return std::nullopt;
    return Box{local->position, local->size};
}

ICommand* SpreadsheetForm::applyProject(SHItem* row, bool nameOnly)
{
    CProject* project = controllerModel()->getCurrentProject();
    if (!project)
        return nullptr;
    auto* command = new CUpdateProjectInfoCommand(project);
    command->name = row->getName();
    // A name edit sends no notes and no size from the table. The project's position is not sent in
    // either case, since the command is given dimensions only.
    if (!nameOnly) {
        command->notes = utf8(row->notesCell()->note());
        command->projectDimension = {row->getValue(SHCell::eHeightCell), row->getValue(SHCell::eWidthCell),
                                     row->getValue(SHCell::eDepthCell)};
    }
    return command;
}

// What every container row sets on its item's update command.
template <class Command, class Item>
static bool setContainerValues(Command& command, SHItem& row, const Item& item, bool nameOnly,
                               const std::optional<std::pair<geometry::Vec3, geometry::Vec3>>& box)
{
    command.name = row.getName();
    // A name edit sends the item's own box and not the cells' values, so a typed number still
    // waiting for its axis to add up does not slip in with the name.
    if (nameOnly) {
        command.coordinates = item.getCoordinates();
        command.dimensions = item.getDimensions();
    } else {
        // No box means that the conversion in rowBox failed. The caller then drops the command and
        // the item stays as it is.
        if (!box)
            return false;
        command.coordinates = box->first;
        command.dimensions = box->second;
    }
    command.notes = row.notesCell()->note().toStdString();
    command.originShown = row.isOriginShown();
    return true;
}

ICommand* SpreadsheetForm::applyAssembly(SHItem* row, bool nameOnly)
{
    auto* assembly = dynamic_cast<CAssembly*>(controllerModel()->getEntityFromId(row->identifier()));
    // The cast gives null when the item has gone or is of another kind. The ids are tested as well
    // because front() on an empty list is undefined.
    if (!assembly || row->identifier().ids.empty())
        return nullptr;
    auto command = std::make_unique<CUpdateAssemblyCommand>(assembly, row->identifier().ids.front());
    if (!setContainerValues(*command, *row, *assembly, nameOnly, nameOnly ? std::nullopt : rowBox(row, assembly)))
        return nullptr;
    command->hidden = row->isHidden();
    return command.release();
}

ICommand* SpreadsheetForm::applyHardware(SHItem* row, bool nameOnly)
{
    auto* hardware = dynamic_cast<CHardware*>(controllerModel()->getEntityFromId(row->identifier()));
    if (!hardware)
        return nullptr;
    // The row's type is passed on as the change source by a plain cast, so the two enums have to
    // agree on the values of the hardware types.
    auto command =
        std::make_unique<CUpdateHardwareCommand>(hardware, static_cast<eElementChangeSource>(row->type()));
    // A hardware row has no Hidden box: the item keeps its own state.
    if (!setContainerValues(*command, *row, *hardware, nameOnly, nameOnly ? std::nullopt : rowBox(row, hardware)))
        return nullptr;
    command->identifier = row->identifier();
    return command.release();
}

ICommand* SpreadsheetForm::applyDoor(SHItem* row, bool nameOnly)
{
    auto* door = dynamic_cast<CDoor*>(controllerModel()->getEntityFromId(row->identifier()));
    if (!door)
        return nullptr;
    auto command = std::make_unique<CUpdateDoorCommand>(door);
    if (!setContainerValues(*command, *row, *door, nameOnly, nameOnly ? std::nullopt : rowBox(row, door)))
        return nullptr;
    command->hidden = row->isHidden();
    return command.release();
}

ICommand* SpreadsheetForm::applyDrawer(SHItem* row, bool nameOnly)
{
    auto* drawer = dynamic_cast<CDrawer*>(controllerModel()->getEntityFromId(row->identifier()));
    if (!drawer)
        return nullptr;
    auto command = std::make_unique<CUpdateDrawerCommand>(drawer);
    if (!setContainerValues(*command, *row, *drawer, nameOnly, nameOnly ? std::nullopt : rowBox(row, drawer)))
        return nullptr;
    command->hidden = row->isHidden();
    return command.release();
}

// Boards do not go through setContainerValues: they have no origin to show, and they carry a
// colour and a slanted state that the containers lack.
ICommand* SpreadsheetForm::applyBoard(SHItem* row, bool nameOnly)
{
    auto* board = dynamic_cast<CBoard*>(controllerModel()->getEntityFromId(row->identifier()));
    if (!board)
        return nullptr;
    auto command = std::make_unique<CUpdateBoardCommand>(board);
    command->name = row->getName();
    if (nameOnly) {
        // Fills both fields of the command with the board's present box, so a change of name
        // leaves its place and size alone.
        board->getActualAABB(command->coordinates, command->dimensions);
    } else {
        const std::optional<Box> box = rowBox(row, board);
        if (!box)
            return nullptr;
        command->coordinates = box->first;
        command->dimensions = box->second;
    }
    command->notes = utf8(row->notesCell()->note());
    command->hidden = row->isHidden();
    const SHShowColor* colour = row->colorCell();
    // The colour counts only while its box is ticked. A cleared box sends noColor(), even if the
    // cell still holds a colour.
    command->color = colour->checkState() == Qt::Checked ? colour->color() : SHShowColor::noColor();
    command->identifier = row->identifier();
    // The table has no cell for this, so the board's own state is handed back unchanged.
    command->slanted = board->isSlanted();
    return command.release();
}
