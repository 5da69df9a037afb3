/*
 * Keeps a table of one board's holes in step with the model and turns row actions into commands.
 * Row actions run commands or dialogs and do not touch the rows themselves; hole change records
 * arrive through RealUpdate, which passes them to the sheet model if they concern the listed
 * board. A selected row makes its hole current through a command, except while m_updating is set,
 * because the form then moves the selection itself. A board has to be loaded before records count,
 * since m_board is empty until then.
 */
#include "ui/holes/HoleSheet/HSForm.h"

#include "ui/holes/HoleSheet/HSItem.h"
#include "ui/holes/HoleSheet/HSModel.h"
#include "ui/holes/HoleSheet/HSView.h"

#include "ui/holes/CloneHoleDialog.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/IModel.h"
#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentAttribute.h"
#include "commands/CCloneHoleCommand.h"
#include "commands/CController.h"
#include "commands/CDeleteHoleCommand.h"
#include "commands/IUserPrompt.h"

#include <QHideEvent>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace {

constexpr int kMaximumViewHeight = 450;

IModel* currentModel()
{
    return GET_CONTROLLER()->accessModel();
}

// The type tag is checked first, which makes the static_cast valid; a record with no identifier,
// or one of another kind, gives null.
const AttributeIdentifier* attributeOf(const ActionDetails& details)
{
    const ItemIdentifier* identifier = details.getIdentifier();
    return identifier && identifier->getType() == ItemIdentifier::eAttributeIdentifier
               ? static_cast<const AttributeIdentifier*>(identifier)
               : nullptr;
}

} // namespace

HSForm::HSForm(QWidget* parent, eElementChangeSource currentSource) : CAbstractForm(parent), m_currentSource(currentSource)
{
    // Registration by name lets Qt carry the identifier in queued signals such as editHole.
    qRegisterMetaType<AttributeIdentifier>("AttributeIdentifier");
    m_view = new HSView(this);
    m_model = new HSModel(this);
    m_view->setModel(m_model);
    m_view->setMaximumHeight(kMaximumViewHeight);
    // The sheet grows with its rows up to the maximum height set above, then scrolls.
    m_view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &HSView::onItemSelectionChanged, this, &HSForm::onSelectionChanged);
    connect(m_view, &HSView::onEditHole, this, &HSForm::onEditHole);
    connect(m_view, &HSView::onCloneHole, this, &HSForm::onCloneHole);
    connect(m_view, &HSView::onCloneAndSpaceHole, this, &HSForm::onCloneAndSpaceHole);
    connect(m_view, &HSView::onDeleteHole, this, &HSForm::onDeleteHole);
    setWindowTitle(tr("Edit Holes"));
}

void HSForm::setCurrentSource(eElementChangeSource source)
{
    m_currentSource = source;
}

void HSForm::clearViewSelection()
{
    m_view->clearSelection();
}

void HSForm::loadHolesFromBoard(CBoard* board, bool force)
{
    ItemIdentifier identifier;
    // A board already listed is left alone unless forced, so its rows and selection survive a
    // repeated call.
    if (!board || !board->getIdentifier(&identifier) || (!force && identifier == m_board))
        return;
    // InsertHole selects each row it adds; the flag stops those selections from running a command
    // per hole. The earlier value is put back at the end, so a call made during another update
    // does not end that update's protection.
    const bool wasUpdating = m_updating;
    m_updating = true;
    clearAll();
    // Set after clearAll, which empties m_board; in the other order the form would drop all later
    // records for this board.
    m_board = identifier;
    // Checking is put off while rows are added, so a board with 20 holes gets one legality check
    // at the end instead of 20.
    m_model->setVerificationDeferred(true);
    int id = -1;
    for (int n = 0; n < board->surfaces().size(); ++n) {
        if (const CSurface* surface = board->getSurfaceByNumber(n, id))
            listFace(*surface);
    }
    for (int n = 0; n < board->edges().size(); ++n) {
        if (const CEdge* edge = board->getEdgeByNumber(n, id))
            listFace(*edge);
    }
    m_model->setVerificationDeferred(false);
    const auto* face = dynamic_cast<const CHoleMixinCollection*>(board->getCurrentFaceType());
    AttributeIdentifier current;
    const CHole* hole = face ? face->getCurrentHole(id) : nullptr;
    // Replaces the selection left by the last inserted row. With no current hole the row is null
    // and nothing stays selected.
    makeCurrentRow(hole && hole->getIdentifier(&current) ? m_model->findRow(current) : nullptr);
    m_updating = wasUpdating;
}

void HSForm::listFace(const CHoleMixinCollection& holes)
{
    int id = -1;
    for (int n = 0; n < holes.getHoles().size(); ++n) {
        AttributeIdentifier identifier;
        if (const CHole* hole = holes.getHoleByNumber(n, id); hole && hole->getIdentifier(&identifier))
            InsertHole(&identifier);
    }
}

void HSForm::makeCurrentRow(HSItem* row)
{
    // Clearing first drops the old current index as well as the selection, so a null row leaves
    // the sheet with no current row.
    m_view->selectionModel()->clear();
    if (row)
        m_view->selectionModel()->setCurrentIndex(row->index(), QItemSelectionModel::Select);
}

void HSForm::InsertHole(AttributeIdentifier* identifier)
{
    // An identifier that no longer leads to a hole adds no row and leaves the selection as it was.
    if (auto* hole = dynamic_cast<CHole*>(currentModel()->getEntityFromId(*identifier)))
        makeCurrentRow(m_model->insertHole(identifier, hole));
    adjustSize();
}

void HSForm::UpdateHole(AttributeIdentifier* identifier)
{
    auto* hole = dynamic_cast<CHole*>(currentModel()->getEntityFromId(*identifier));
    if (!hole)
        return;
    // The view's own signals are held back while the texts and colours are rewritten, and the
    // earlier blocking state is restored afterwards.
    const bool blocked = m_view->blockSignals(true);
    m_model->updateHole(identifier, hole);
    m_view->blockSignals(blocked);
}

void HSForm::DeleteHole(AttributeIdentifier* identifier)
{
    m_model->deleteHole(identifier);
}

void HSForm::clearAll()
{
    m_model->removeRows(0, m_model->rowCount());
    m_board = ItemIdentifier();
}

bool HSForm::FilterUpdateSources(eElementChangeSource source) const
{
    // Besides model resets and hole changes, the form accepts its own source, though RealUpdate
    // changes no rows for it.
    return source == eModelReset || source == eHoleInEdge || source == eHoleInSurface || source == m_currentSource;
}

void HSForm::RealUpdate(IModel*, eElementChangeSource source, ActionDetails* details)
{
    // Inserting a row for a record also selects it; the flag keeps that from issuing a command in
    // the middle of an update.
    m_updating = true;
    if ((source == eHoleInEdge || source == eHoleInSurface) && details)
        applyHoleRecord(*details);
    else if (source == eModelReset)
        clearAll();
    m_updating = false;
}

void HSForm::applyHoleRecord(ActionDetails& details)
{
    const AttributeIdentifier* found = attributeOf(details);
    // Records are ignored when no board is listed or when the hole's face belongs to another
    // board. The parent is found by going from the hole to its face and from the face to its
    // board.
    if (!found || m_board.ids.empty() || FaceIdentifier(*found).parentItemIdentifier() != m_board)
        return;
    AttributeIdentifier identifier(*found);
    switch (details.getDoUndoActionType()) {
    case ActionDetails::eInsertAction:
    case ActionDetails::eCloneAction:
        InsertHole(&identifier);
        break;
    case ActionDetails::eDeleteAction:
        m_model->deleteHole(&identifier);
        break;
    case ActionDetails::eUpdateAction:
        UpdateHole(&identifier);
        break;
    default:
        break;
    }
}

HSItem* HSForm::currentRow() const
{
    // The current index may be in any column, so root() leads from a cell back to the first item
    // of its row. With no current index the result is null, and the row actions do nothing.
    IHSItem* item = m_model->itemFromIndex(m_view->currentIndex());
    return item ? dynamic_cast<HSItem*>(item->root()) : nullptr;
}

void HSForm::onSelectionChanged(HSItem* current, HSItem* previous)
{
    if (!current || current == previous)
        return;
    // Stored before the m_updating check, so it also follows rows that the form selects itself.
    m_lastSelected = current->holeIdentifier();
    if (m_updating)
        return;
    // A negative source lets holes of either kind become current; otherwise the hole's type has to
    // equal the source, so a sheet set to eHoleInEdge passes on edge holes only.
    if (m_currentSource < 0 || m_currentSource == m_lastSelected.type)
        CController::getController()->executeCommand(CChangeCurrentAttribute::create(m_lastSelected), nullptr);
}

void HSForm::onEditHole()
{
    if (HSItem* row = currentRow())
        emit editHole(row->holeIdentifier());
}

void HSForm::onCloneHole()
{
    HSItem* row = currentRow();
    if (!row)
        return;
    CController::getController()->executeCommand(CCloneHoleCommand::create(row->holeIdentifier()), nullptr);
    m_view->doItemsLayout();
}

void HSForm::onCloneAndSpaceHole()
{
    HSItem* row = currentRow();
    if (!row)
        return;
    CloneHoleDialog dialog(row->holeIdentifier(), nullptr);
    dialog.exec();
}

void HSForm::onDeleteHole()
{
    // The command gets its own copy of the identifier, because the delete record removes the row
    // it was read from.
    if (HSItem* row = currentRow())
        CDeleteHoleCommand::createAndExecute(AttributeIdentifier(row->holeIdentifier()), eBoardInAssembly);
}

void HSForm::hideEvent(QHideEvent* event)
{
    CAbstractForm::hideEvent(event);
    m_view->clearSelection();
    // A spontaneous hide comes from the window system, for example when the window is minimized,
    // and needs no warning. When the program hides the form while illegal holes remain, the host
    // is shown again before the message, so the user can correct them.
    if (event->spontaneous() || !m_view->hasIllegalHoles())
        return;
    if (QWidget* host = parentWidget())
        host->show();
    CController::getController()->prompt().warn(tr("Illegal holes"), tr("Some holes are illegal, edit or delete them."));
}
