// Dimension drawings in the views: the tool's notifications turned into commands, the
// dimension mode of a view opened and closed, save, save-as and close without saving on top
// of the controller's undo list, the change records of drawings and lines mirrored into the
// tool of the view, and the previews of the current container's drawings kept up to date.
#include "MainView/OgreForm.h"

#include "MainView/DimFilterPredicate.h"
#include "MainView/DimensionDialogs.h"
#include "MainView/DimensionPreviewRenderer.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/IDimensionDialogs.h"
#include "MainView/IDimensioningToolbar.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CDimensionLine.h"
#include "Model/CollectHiddenBoardsDelegate.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/CDeleteDimLineCommand.h"
#include "commands/CInsertDimDrawingCommand.h"
#include "commands/CInsertDimLineCommand.h"
#include "commands/CInsertDimModeCommand.h"
#include "commands/CUpdateDimDrawingCommand.h"
#include "commands/CUpdateDimLineCommand.h"
#include "commands/DimLineActionDetails.h"
#include "Utils/RequiredHost.h"

#include "Board.h"
#include "Engine/OgreEngine.h"
#include "RoundHole.h"
#include "Views/DimensioningNotifier.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/OgreView.h"

#include <QMessageBox>
#include <QScopedValueRollback>
#include <QStringList>

namespace {

using render::DimensionItem;
using render::OgreEngine;

// From four hidden boards on, the text gives their count instead of their names.
constexpr int kHiddenNamesListed = 3;
// The buttons of the question whether to leave a drawing unsaved.
constexpr int kYesButton = 0;
// Both constants are indexes into the button list handed to the prompt, so they must keep the
// order Yes, No of that list.
constexpr int kNoButton = 1;

CController* controller()
{
    return CController::getController();
}

IModel* model()
{
    return controller()->accessModel();
}

// Null when the model has no drawings for the current container, so callers check the result or
// pass it on to a helper that does.
CDimensionDrawingMixinCollection* currentDrawings()
{
    return getDrawingCollection(model());
}

// A null collection and an entity of another class both give null, so a caller can chain the
// lookups and test once at the end.
CDimensionDrawing* drawingIn(const CDimensionDrawingMixinCollection* drawings, int id)
{
    return drawings ? dynamic_cast<CDimensionDrawing*>(drawings->getDimensionDrawingByID(id)) : nullptr;
}

// Views count from 1, and the per-view tables are indexed by that number directly, not by the
// number minus one. View 0 is therefore refused here although a table may have an entry for it.
bool validView(int view)
{
    return view >= 1 && view <= OgreViewLayout::kCellCount;
}

// The id of the drawing open in the view of the current container; -1 when none.
int openDrawingId(int view)
{
    const CDimensionDrawingMixinCollection* drawings = currentDrawings();
    // An out-of-range view gives the same -1 as a view without a drawing, so callers may pass an
    // unchecked number.
    if (!drawings || view < 0 || view >= static_cast<int>(drawings->openDrawingPerView.size()))
        return -1;
    return drawings->openDrawingPerView[static_cast<std::size_t>(view)];
}

// Unlike openDrawingId, this throws for a view outside the table, so check the view first.
bool isReadOnly(const CDimensionDrawingMixinCollection& drawings, int view)
{
    return drawings.readOnlyPerView.at(static_cast<std::size_t>(view)) != 0;
}

// The stored preferred orientation of a tool line orientation, and back.
int toPreferredOrientation(DimensionItem::LineOrientation orientation)
{
    // Values other than horizontal and vertical are stored as 0, and toLineOrientation reads 0 and
    // unknown numbers as aligned. The two switches must change together: 1 must come back as
    // horizontal and 2 as vertical.
    switch (orientation) {
    case DimensionItem::LO_HORIZONTAL: return 1;
    case DimensionItem::LO_VERTICAL: return 2;
    default: return 0;
    }
}

DimensionItem::LineOrientation toLineOrientation(int preferred)
{
    switch (preferred) {
    case 1: return DimensionItem::LO_HORIZONTAL;
    case 2: return DimensionItem::LO_VERTICAL;
    default: return DimensionItem::LO_ALIGNED;
    }
}

// The kind of the container that the current level edits.
int parentTypeOfLevel(int level)
{
    switch (level) {
    case eAssemblyLevel: return OgreEngine::OT_ASSEMBLY;
    case eDoorLevel: return OgreEngine::OT_DOOR;
    case eDrawerLevel: return OgreEngine::OT_DRAWER;
    case eHardwareInAssemblyLevel:
    case eHardwareInDoorLevel:
    case eHardwareInDrawerLevel: return OgreEngine::OT_HARDWARE;
    default: return isBoardLevel(static_cast<eHierarchyLevelType>(level)) ? OgreEngine::OT_BOARD : OgreEngine::OT_PROJECT;
    }
}

// The kind of a drawing's owner named by its item type.
int parentTypeOfOwner(int itemType)
{
    switch (itemType) {
    case eAssemblyItem: return OgreEngine::OT_ASSEMBLY;
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: return OgreEngine::OT_HARDWARE;
    case eDoorInAssembly: return OgreEngine::OT_DOOR;
    case eDrawerInAssembly: return OgreEngine::OT_DRAWER;
    default: return ItemIdentifier::isBoardType(itemType) ? OgreEngine::OT_BOARD : OgreEngine::OT_PROJECT;
    }
}

// Item records whose render side changed, and the slant records: the previews may show them.
bool refreshesDimDrawings(const CActionInfo& record)
{
    // The range test further down relies on the order of the enumerators from eAssemblyItem to
    // eBoardInHardwareInDrawer. A new item kind placed outside that span would no longer refresh
    // the previews.
    const eElementChangeSource source = record.getChangeSource();
    if (source == eSlantingEditMode || source == eBoardSlant)
        return true;
    // Assemblies and everything they hold: boards, hardware, doors and drawers.
    if (source < eAssemblyItem || source > eBoardInHardwareInDrawer)
        return false;
    const ActionDetails* details = record.getDetails();
    // A record without details counts as no action. Inserts are left out as well, so for items
    // only deletes and updates lead to a refresh.
    const int action = details ? details->getDoUndoActionType() : ActionDetails::eNoAction;
    return action == ActionDetails::eDeleteAction || action == ActionDetails::eUpdateAction;
}

// Sets the drawing's flag for the render and puts it back afterwards.
class SilentPreview
{
public:
    // The earlier value is kept, not assumed to be false, so a drawing that was already silent
    // stays so afterwards. The guard holds a reference, so the drawing must outlive it.
    explicit SilentPreview(CDimensionDrawing& drawing)
        : m_drawing(drawing)
        , m_previous(drawing.isSilentUpdate())
    {
        drawing.setSilentUpdate(true);
    }
    ~SilentPreview() { m_drawing.setSilentUpdate(m_previous); }
    SilentPreview(const SilentPreview&) = delete;
    SilentPreview& operator=(const SilentPreview&) = delete;

private:
    CDimensionDrawing& m_drawing;
    bool m_previous;
};

// The previews of one list drawn in a row through the image view, which turns back once.
class PreviewList
{
public:
    // A null renderer is accepted and turns the guard into a no-op. Closing in the destructor ends
    // the list even when making a picture throws.
    explicit PreviewList(DimensionPreviewRenderer* renderer)
        : m_renderer(renderer)
    {
        if (m_renderer)
            m_renderer->openList();
    }
    ~PreviewList()
    {
        if (m_renderer)
            m_renderer->closeList();
    }
    PreviewList(const PreviewList&) = delete;
    PreviewList& operator=(const PreviewList&) = delete;

private:
    DimensionPreviewRenderer* m_renderer;
};

} // namespace

// Call this once for a cell: Qt would run each slot twice after a second connection. A cell
// without a tool bar or coordinator just gets fewer connections.
void OgreForm::connectDimensionSignals(int cell)
{
    render::OgreView* view = m_layout->getOgreView(cell);
    connect(view, &render::OgreView::showNewDimensioningDialogOgre, this, &OgreForm::onInsertDimDrawing);
    connect(view, &render::OgreView::showSelectDimensioningDialogOgre, this, &OgreForm::onSelectDimDrawing);
    connect(view, &render::OgreView::viewChanged, this, &OgreForm::onViewChanged);
    if (IDimensioningToolbar* toolbar = m_layout->getDimToolbar(cell)) {
        connect(toolbar, &IDimensioningToolbar::notifyCloseDimMode, this, &OgreForm::onCloseDimMode);
        connect(toolbar, &IDimensioningToolbar::notifyPrintDim, this, &OgreForm::onPrintDim);
    }
    if (render::IDimensioningCoordinator* coordinator = m_layout->getDimCoordinator(cell)) {
        render::DimensioningNotifier* notifier = &coordinator->notifier();
        connect(notifier, &render::DimensioningNotifier::notifyInsertDimension, this, &OgreForm::onInsertDimLine);
        connect(notifier, &render::DimensioningNotifier::notifyDeleteDimLine, this, &OgreForm::onDeleteDimLine);
        connect(notifier, &render::DimensioningNotifier::notifyUpdateDimension, this, &OgreForm::onUpdateDimLine);
        connect(notifier, &render::DimensioningNotifier::notifySaveDimension, this, &OgreForm::onNotifySaveDimension);
    }
}

// The value is the controller's command counter at the last opening or save in this view.
// undoDimChanges takes the distance from it as the number of commands to look back over. A view
// outside the table throws.
int& OgreForm::baselineOf(int view)
{
    return m_dimBaselines.at(static_cast<std::size_t>(view));
}

// Callers pass a newly created command and do not touch the pointer again, whatever the result.
bool OgreForm::executeDimCommand(ICommand* command)
{
    // A refused command leaves the state as it was; its messages are not shown.
    return controller()->executeCommand(command, nullptr);
}

// True means that the slot must give up because the view number is out of range. A valid view has
// its tool bar and coordinator passed through requiredHost before the answer is false.
bool OgreForm::noDimensioningView(int view)
{
    if (!validView(view))
        return true;
    requiredHost(m_layout->getDimToolbar(view), "The dimensioning tool bar");
    requiredHost(m_layout->getDimCoordinator(view), "The dimensioning coordinator");
    return false;
}

// ---- Slots of the views, their tool bars and tools ----

void OgreForm::onInsertDimDrawing(int view)
{
    if (noDimensioningView(view))
        return;
    // The baseline is taken before the insert, so closing without saving also takes back the
    // creation of the drawing. Taken after it, an unnamed drawing would stay in the container.
    baselineOf(view) = controller()->commandCounter();
    auto* insert = new CInsertDimDrawingCommand;
    insert->setView(view);
    insert->getDrawing()->setViewNumber(view);
    insert->getDrawing()->setViewType(m_layout->getOgreView(view)->viewType());
    if (!executeDimCommand(insert))
        return;
    const CDimensionDrawingMixinCollection* drawings = currentDrawings();
    if (!drawings)
        return;
    int id = -1;
    // The new drawing is looked up as the last one of the collection, which holds as long as
    // inserting appends.
    drawings->getDimensionDrawingByNumber(drawings->dimensionDrawings().size() - 1, id);
    // With the flag off, onOpenDimMode keeps the baseline set above. It would otherwise move it
    // behind the insert command and put the insert out of reach of the undo.
    m_countOnOpen = false;
    onOpenDimMode(view, id, false);
    m_countOnOpen = true;
}

void OgreForm::onSelectDimDrawing(int view, bool readOnly)
{
    if (noDimensioningView(view))
        return;
    IDimensionDialogs& dialogs = DimensionDialogs::get();
    const int viewType = m_layout->getOgreView(view)->viewType();
    if (dialogs.drawingsCount(viewType) == 0) {
        controller()->prompt().warn(tr("Dimension drawings"), tr("List of drawings is empty"));
        return;
    }
    // A dialog left without a choice gives no value, and then nothing is opened.
    if (const std::optional<int> chosen = dialogs.selectDrawing(viewType, this))
        onOpenDimMode(view, *chosen, readOnly);
}

void OgreForm::onOpenDimMode(int view, int drawingId, bool readOnly)
{
    if (noDimensioningView(view))
        return;
    QString hidden;
    // The warning does not stop the opening; the drawing opens with the boards still hidden.
    if (GetHiddenBoards(hidden) > 0)
        controller()->prompt().warn(tr("Hidden Boards"), tr("You have hidden boards(") + hidden +
                                                             tr("), please print your drawing before exiting"));
    // Taken before the mode command is executed, so that the command lies within the range
    // undoDimChanges looks at and its undo can close the view.
    if (m_countOnOpen)
        baselineOf(view) = controller()->commandCounter();
    // Only the model is changed here. The tool bar and the tool follow in updateOpenCloseDimMode
    // when the change record arrives, which also serves undo and redo.
    auto* open = new CInsertDimModeCommand;
    open->setDrawingId(drawingId);
    open->setView(view);
    open->setShowOnly(readOnly);
    executeDimCommand(open);
}

void OgreForm::onViewChanged(render::ViewActionData data)
{
    if (data.kind != render::ViewActionData::ViewTypeChange || !validView(data.viewNumber))
        return;
    const int view = data.viewNumber;
    // Besides changes of the view type, only a view in dimensioning mode with both its tool bar
    // and its tool is of interest; otherwise there is no drawing to leave.
    render::OgreView* shown = m_layout->getViewBySelfNumber(view, false, true);
    IDimensioningToolbar* toolbar = m_layout->getDimToolbar(view);
    render::IDimensioningCoordinator* tool = m_layout->getDimCoordinator(view);
    if (!shown || !shown->isDimensioningMode() || !toolbar || !tool)
        return;
    // A new view target (a hole put back, say) sets the view's type up again and announces it:
    // a drawing of the type the view still has stays open.
    const CDimensionDrawing* open = drawingIn(currentDrawings(), openDrawingId(view));
    if (open && open->getViewType() == shown->viewType())
        return;
    // The question is asked only with a drawing open. Cancel puts the old view type back and keeps
    // the drawing; other answers go on to close the tool bar and start again for the new type.
    if (openDrawingId(view) != -1 && toolbar->askToSaveDim() == QMessageBox::Cancel) {
        shown->setView(static_cast<render::View::ViewType>(data.oldViewType), false);
        return;
    }
    toolbar->close();
    // The mode of the tool decides what follows: a view that only showed drawings offers the list
    // for the new type, while an editing view starts a new drawing.
    if (tool->isReadOnlyMode())
        onSelectDimDrawing(view, true);
    else
        onInsertDimDrawing(view);
}

void OgreForm::onCloseDimMode(int view)
{
    undoDimChanges(view, false);
}

void OgreForm::onPrintDim(int, int)
{
    DimensionDialogs::get().runShopDrawings();
}

// Turns an end picked in the view into the identifier the model stores: an attribute for a hole, a
// face for an edge, otherwise the item itself. On failure the identifier is left untouched.
// resolveStoredEnd is the way back, so a new kind of end has to be added to both.
bool OgreForm::resolveNewEnd(const DimensionItem::End& end, std::unique_ptr<ItemIdentifier>& identifier) const
{
    switch (end.kind) {
    case DimensionItem::EK_NON_ROUND_HOLE:
    case DimensionItem::EK_ROUND_HOLE: {
        auto hole = std::make_unique<AttributeIdentifier>();
        if (!end.hole || !m_registry->getAttribute(end.hole, *hole))
            return false;
        identifier = std::move(hole);
        return true;
    }
    case DimensionItem::EK_EDGE: {
        auto edge = std::make_unique<FaceIdentifier>();
        if (end.edgeIndex < 0 || !m_registry->getFace(end.object, end.edgeIndex, eEdge, *edge))
            return false;
        identifier = std::move(edge);
        return true;
    }
    default: {
        auto item = std::make_unique<ItemIdentifier>();
        if (!end.object || !m_registry->getItem(end.object, *item))
            return false;
        identifier = std::move(item);
        return true;
    }
    }
}

// Both ends are resolved before anything is created, so a line with one unknown end is dropped
// without a trace. The tool is not told directly: the line reaches it through the change record
// and updateInsertDimLine.
void OgreForm::onInsertDimLine(int view, const DimensionItem& item)
{
    std::unique_ptr<ItemIdentifier> start;
    std::unique_ptr<ItemIdentifier> end;
    if (!resolveNewEnd(item.ends[0], start) || !resolveNewEnd(item.ends[1], end))
        return;
    auto* line = new CDimensionLine;
    line->setPreferredOrientation(toPreferredOrientation(item.orientation));
    // The identifier names the object and the vertex index is stored beside it; convertStartPoint
    // and convertEndPoint hand both back when the line is drawn.
    line->setStartPoint(*start, item.ends[0].vertexIndex);
    line->setEndPoint(*end, item.ends[1].vertexIndex);
    line->setCarryOver(item.offsetDistance);
    auto* insert = new CInsertDimLineCommand;
    insert->setLine(line);
    insert->setView(view);
    insert->setDrawingId(openDrawingId(view));
    executeDimCommand(insert);
}

void OgreForm::onDeleteDimLine(int view, int lineId)
{
    auto* remove = new CDeleteDimLineCommand(openDrawingId(view), lineId);
    remove->setView(view);
    executeDimCommand(remove);
}

// Distance and orientation travel together, so the command carries both even when the user changed
// only one of them.
void OgreForm::onUpdateDimLine(int view, int lineId, double distance, DimensionItem::LineOrientation orientation)
{
    auto* update = new CUpdateDimLineCommand;
    update->drawingId = openDrawingId(view);
    update->lineId = lineId;
    update->setView(view);
    update->carryOver = distance;
    update->preferredOrientation = toPreferredOrientation(orientation);
    executeDimCommand(update);
}

// ---- Save, save as and close without saving ----

void OgreForm::onNotifySaveDimension(int view, bool saveAs)
{
    // With no drawing open or an invalid view there is nothing to save, and the tool bar is not
    // told of a save.
    CDimensionDrawing* drawing = drawingIn(currentDrawings(), openDrawingId(view));
    render::OgreView* shown = validView(view) ? m_layout->getOgreView(view) : nullptr;
    if (!drawing || !shown)
        return;
    render::Object* target = shown->getViewTarget();
    // The visible rectangle is kept for reopening, where updateOpenCloseDimMode zooms to it. With
    // a single board as the target, the rectangle the drawing already has is left alone.
    if (!dynamic_cast<render::Board*>(target))
        drawing->setPrintRect(shown->boundingRect());
    drawing->setWireframe(shown->wireframe());
    // An empty name marks a drawing that was never saved. It is asked for a name first, even when
    // the user chose save as.
    if (drawing->getName().empty()) {
        const std::string defaultName = getDefaultDimensionName(model());
        std::unique_ptr<ICommand> rename(nameDimDrawing(drawing->modelId(), drawing->getViewType(), view, defaultName));
        // A cancelled name dialog leads to the question whether to quit, and No asks for the name
        // again. Yes leaves before the baseline moves, so the changes are still unsaved and
        // closing can undo them.
        while (!rename) {
            const int answer = controller()->prompt().ask(
                tr("Dimensions saving information"),
                tr("The dimensions has not been saved.") + QLatin1Char('\n') + tr("Realy quit?"),
                {tr("Yes"), tr("No")}, kNoButton, kNoButton);
            if (answer == kYesButton)
                return;
            rename.reset(nameDimDrawing(drawing->modelId(), drawing->getViewType(), view, defaultName));
        }
        // The smart pointer gives the command up here, because the controller takes it from now
        // on.
        executeDimCommand(rename.release());
        drawing->updatePreviewImage();
    } else if (saveAs) {
        saveNamedAs(view, *drawing);
    } else {
        drawing->updatePreviewImage();
    }
    // Set after the last command of the save, so that closing no longer reaches what was saved.
    // With a baseline of 10 and a counter of 14 after naming, the baseline becomes 14 and a close
    // right afterwards counts 0 commands.
    baselineOf(view) = controller()->commandCounter();
    if (IDimensioningToolbar* toolbar = m_layout->getDimToolbar(view))
        toolbar->dimensionSaved();
}

void OgreForm::saveNamedAs(int view, CDimensionDrawing& drawing)
{
    QString hidden;
    GetHiddenBoards(hidden);
    const std::optional<QString> name = DimensionDialogs::get().getDimName(
        drawing.getViewType(), QString::fromStdString(getDefaultDimensionName(model())), hidden, tr("Save As"), this);
    if (!name)
        return;
    // The copy has to be made before undoDimChanges below: it carries the unsaved lines, which the
    // undo takes out of the original. The reference to the original must not be used after that
    // undo.
    auto* copy = static_cast<CDimensionDrawing*>(drawing.clone(true, false));
    copy->setName(name->toStdString());
    // Read while the original is still open, so that the copy opens in the same mode, editable or
    // only shown.
    const bool readOnly = m_layout->getDimCoordinator(view) && m_layout->getDimCoordinator(view)->isReadOnlyMode();
    // The drawing that was open goes back to its saved state and closes; it may go altogether.
    undoDimChanges(view, false);
    if (!executeDimCommand(new CInsertDimDrawingCommand(copy)))
        return;
    int copyId = -1;
    const CDimensionDrawingMixinCollection* drawings = currentDrawings();
    // The copy is recognised by its address, which needs the insert command to put this very
    // object into the collection. Without a match the id stays -1, the value that closes a view.
    for (int n = 0; drawings && n < drawings->dimensionDrawings().size(); ++n) {
        int id = -1;
        if (drawings->getDimensionDrawingByNumber(n, id) == copy)
            copyId = id;
    }
    auto* open = new CInsertDimModeCommand;
    open->setDrawingId(copyId);
    open->setView(view);
    open->setShowOnly(readOnly);
    executeDimCommand(open);
    // The view takes over the wireframe setting of the copy before the preview is made, so the
    // picture is drawn after the copy is open and set up.
    if (render::OgreView* shown = m_layout->getOgreView(view))
        shown->showWireframe(copy->getWireframe());
    copy->updatePreviewImage();
}

// Asks for a name and returns the command that sets it, not yet executed. The caller owns the
// result; null means that the dialog was cancelled.
ICommand* OgreForm::nameDimDrawing(int drawingId, int viewType, int view, const std::string& defaultName)
{
    QString hidden;
    GetHiddenBoards(hidden);
    const std::optional<QString> name =
        DimensionDialogs::get().getDimName(viewType, QString::fromStdString(defaultName), hidden, tr("Save"), this);
    if (!name)
        return nullptr;
    auto* rename = new CUpdateDimDrawingCommand;
    rename->setView(view);
    rename->drawingId = drawingId;
    rename->name = name->toStdString();
    return rename;
}

// Goes back to the baseline of the view and makes sure that its mode is closed, whether or not the
// opening is among the commands undone.
void OgreForm::undoDimChanges(int view, bool)
{
    if (!validView(view))
        return;
    // The count covers commands of the whole program, so the filter built for this view has to
    // pick out the ones to undo. With a baseline of 10 and a counter of 15, the last 5 commands
    // are looked at and those of other work are to stay.
    const int count = controller()->commandCounter() - baselineOf(view);
    DimFilterPredicate ofView(view);
    controller()->selectiveUndo(count, ofView);
    // Undoing the command that opened the mode has already closed the view. After a save that
    // command lies before the baseline and is not reached, so the mode is closed by a command of
    // its own with drawing id -1.
    if (ofView.acceptedModeCommand())
        return;
    auto* close = new CInsertDimModeCommand;
    close->setDrawingId(-1);
    close->setView(view);
    executeDimCommand(close);
}

// ---- Change records ----

void OgreForm::processDimensionRecord(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    auto* dimension = dynamic_cast<DimLineActionDetails*>(details);
    if (!dimension)
        return;
    // Mode records come before the test for an open drawing: when the last drawing closes, none is
    // open any more and the record would be lost. They go by the plain action type, so an undone
    // mode change is still handled as an update.
    if (source == eDimensionMode) {
        if (dimension->actionType == ActionDetails::eUpdateAction)
            updateOpenCloseDimMode(dimension);
        return;
    }
    const CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    // Line records can be skipped while no drawing is open, because opening one feeds all its
    // lines to the tool anew.
    if (source != eDimensionLine || !drawings || !drawings->hasOpenDrawing())
        return;
    switch (dimension->getDoUndoActionType()) {
    case ActionDetails::eInsertAction: updateInsertDimLine(dimension); break;
    case ActionDetails::eDeleteAction: updateDeleteDimLine(dimension); break;
    case ActionDetails::eUpdateAction: updateUpdateDimLine(dimension); break;
    default: break;
    }
}

void OgreForm::updateOpenCloseDimMode(DimLineActionDetails* details)
{
    const int view = details->viewNumber;
    if (!validView(view))
        return;
    IModel* current = model();
    const ItemIdentifier* owner = details->getIdentifier();
    // The record names the owner of the drawing, which need not be the current container; without
    // an owner the current one is used. The lookup gets a copy, so the identifier in the record
    // stays as it is.
    ItemIdentifier ownerCopy = owner ? *owner : ItemIdentifier();
    CDimensionDrawingMixinCollection* drawings =
        owner ? getDrawingCollection(current, &ownerCopy) : getDrawingCollection(current);
    // Whether the view opened or closed is read from the model, not from the record. One path thus
    // serves doing and undoing: a drawing found means open, none means closed.
    CDimensionDrawing* drawing =
        drawings ? drawingIn(drawings, drawings->openDrawingPerView.at(static_cast<std::size_t>(view))) : nullptr;
    render::OgreView* shown = m_layout->getOgreView(view);
    IDimensioningToolbar* toolbar = m_layout->getDimToolbar(view);
    render::IDimensioningCoordinator* tool = m_layout->getDimCoordinator(view);
    if (drawing) {
        ++m_openDimensionModes;
        const bool readOnly = isReadOnly(*drawings, view);
        if (toolbar) {
            toolbar->show();
            toolbar->enableShowMode(readOnly);
        }
        if (tool) {
            // The parent type must be set before the lines are fed below, because
            // updateInsertDimLine reads it back from the tool for each line.
            tool->enableDimensioningMode(true);
            tool->setReadOnlyMode(readOnly);
            tool->setParentObjectType(owner ? parentTypeOfOwner(owner->type) : parentTypeOfLevel(current->getCurrentLevel()));
        }
        int lineId = -1;
        // The numbers run from 0 until no line is found, and each call fills in the id. The view
        // is passed on explicitly instead of being taken from the drawing.
        for (int n = 0; drawing->getDimensionLineByNumber(n, lineId); ++n)
            updateInsertDimLine(lineId, drawing->modelId(), view, drawing);
    } else {
        // Held at 0 because a close record can also come for a view that had no drawing open. A
        // negative count would keep shop drawing mode off at the next opening.
        m_openDimensionModes = std::max(0, m_openDimensionModes - 1);
        if (toolbar)
            toolbar->hide();
        if (tool)
            tool->enableDimensioningMode(false);
    }
    // On while any view shows a drawing, so that closing one view leaves the others' mode.
    m_layout->enterShopDrawingMode(m_openDimensionModes > 0);
    if (shown && !(m_previewRenderer && m_previewRenderer->framesItself(*shown))) {
        // Closing gives an empty rectangle, as does a drawing without a stored one. Both have
        // width 0 and so end in fitting the whole object.
        const QRectF printRect = drawing ? drawing->getPrintRect() : QRectF();
        if (printRect.width() > 0 && printRect.height() > 0)
            shown->zoomToRect(printRect);
        else
            shown->fitToObject();
    }
    if (shown && toolbar)
        toolbar->setWireframeChecked(shown->wireframe());
}

void OgreForm::updateInsertDimLine(DimLineActionDetails* details)
{
    IModel* current = model();
    ItemIdentifier owner = details->secondIdentifier;
    CDimensionDrawing* drawing = nullptr;
    // A living owner in the record matters only for an undo, where the drawing is looked up in
    // that owner's collection. In the other direction such a record is ignored. Without a living
    // owner the current container is searched.
    if (owner.type != eInvalidItem && current->getEntityFromId(owner)) {
        if (!details->undo)
            return;
        drawing = drawingIn(getDrawingCollection(current, &owner), details->drawingId);
    } else {
        drawing = drawingIn(getDrawingCollection(current), details->drawingId);
    }
    if (drawing)
        updateInsertDimLine(details->lineId, details->drawingId, -1, drawing);
}

bool OgreForm::resolveStoredEnd(const ItemIdentifier& point, DimensionItem::End& end) const
{
    // The copy cuts a face or attribute identifier down to its item part, since the registry is
    // asked for the object that carries the face or hole. Without that object the end cannot be
    // drawn.
    end.object = m_registry->getItem<render::Object>(ItemIdentifier(point));
    if (!end.object)
        return false;
    // An end counts as a vertex until the type of the identifier says otherwise. A hole the
    // registry does not know leaves it a vertex of the object, and the result is still true.
    end.kind = DimensionItem::EK_VERTEX;
    end.hole = nullptr;
    end.edgeIndex = -1;
    if (point.getType() == ItemIdentifier::eFaceIdentifier) {
        end.kind = DimensionItem::EK_EDGE;
        m_registry->getFaceIndex(static_cast<const FaceIdentifier&>(point), end.edgeIndex);
    } else if (point.getType() == ItemIdentifier::eAttributeIdentifier) {
        const auto& attribute = static_cast<const AttributeIdentifier&>(point);
        if (render::Hole* hole = m_registry->getAttribute(attribute)) {
            end.hole = hole;
            end.kind = dynamic_cast<render::RoundHole*>(hole) ? DimensionItem::EK_ROUND_HOLE
                                                              : DimensionItem::EK_NON_ROUND_HOLE;
            // A hole in an edge needs the index of that edge too; for other holes it stays -1.
            if (attribute.attributeType == eHoleInEdge)
                m_registry->getFaceIndex(attribute.faceIdentifier(), end.edgeIndex);
        }
    }
    return true;
}

// Draws one stored line in the tool of its view. A null drawing is looked up in the current
// container, and a negative view is replaced by the drawing's own.
void OgreForm::updateInsertDimLine(int lineId, int drawingId, int view, CDimensionDrawing* drawing)
{
    if (!drawing)
        drawing = drawingIn(currentDrawings(), drawingId);
    if (!drawing)
        return;
    if (view < 0)
        view = drawing->getViewNumber();
    render::IDimensioningCoordinator* tool = validView(view) ? m_layout->getDimCoordinator(view) : nullptr;
    auto* line = dynamic_cast<CDimensionLine*>(drawing->getDimensionLineByID(lineId));
    if (!tool || !line)
        return;
    DimensionItem item;
    int startVertex = 0;
    int endVertex = 0;
    // The converted identifiers are new objects owned here; the vertex index of each end comes
    // back through the argument.
    const std::unique_ptr<ItemIdentifier> start(line->convertStartPoint(startVertex));
    const std::unique_ptr<ItemIdentifier> end(line->convertEndPoint(endVertex));
    // The undo of a hole's delete puts its lines back before the hole: the line waits for it.
    if (m_recordBatchDepth > 0 && (namesUndrawnHole(*start) || namesUndrawnHole(*end))) {
        m_deferredDimLines.push_back({lineId, drawing->modelId(), view});
        return;
    }
    // A line with an end that has no object in the scene is not drawn but stays in the model.
    if (!resolveStoredEnd(*start, item.ends[0]) || !resolveStoredEnd(*end, item.ends[1]))
        return;
    item.ends[0].vertexIndex = startVertex;
    item.ends[1].vertexIndex = endVertex;
    const DimensionItem::LineOrientation orientation = toLineOrientation(line->getPreferredOrientation());
    item.orientation = orientation;
    item.offsetDistance = static_cast<float>(line->getCarryOver());
    // Distance and orientation go to the tool twice, in the item and as arguments, so both must
    // come from the same line. The last argument tells the tool whether the drawing belongs to a
    // board.
    tool->insertDimension(lineId, item, startVertex, endVertex, line->getCarryOver(), orientation,
                          tool->getParentObjectType() == OgreEngine::OT_BOARD);
}

bool OgreForm::namesUndrawnHole(const ItemIdentifier& point) const
{
    return point.getType() == ItemIdentifier::eAttributeIdentifier
           && !m_registry->getAttribute(static_cast<const AttributeIdentifier&>(point));
}

void OgreForm::feedDeferredDimLines()
{
    // The list is emptied before the walk. A line whose hole is still undrawn may be put off
    // again, and it then lands in the new list instead of changing the one being walked.
    for (const DeferredDimLine& line : std::exchange(m_deferredDimLines, {})) {
        // The view may have closed or changed its drawing since the line was put off. Such a line
        // is dropped, since opening its drawing again feeds it anyway.
        if (openDrawingId(line.view) == line.drawingId)
            updateInsertDimLine(line.lineId, line.drawingId, line.view, nullptr);
    }
}

void OgreForm::updateDeleteDimLine(DimLineActionDetails* details)
{
    // The view comes from the drawing, so the drawing must still exist; the line itself may
    // already be gone, as the tool needs only its id.
    const CDimensionDrawing* drawing = drawingIn(currentDrawings(), details->drawingId);
    const int view = drawing ? drawing->getViewNumber() : -1;
    if (render::IDimensioningCoordinator* tool = validView(view) ? m_layout->getDimCoordinator(view) : nullptr)
        tool->deleteDimension(details->lineId);
}

void OgreForm::updateUpdateDimLine(DimLineActionDetails* details)
{
    // The new values are read from the line in the model, not from the record, so the tool shows
    // the current state after an undo as well.
    const CDimensionDrawing* drawing = drawingIn(currentDrawings(), details->drawingId);
    const IDimensionLine* line = drawing ? drawing->getDimensionLineByID(details->lineId) : nullptr;
    const int view = drawing ? drawing->getViewNumber() : -1;
    render::IDimensioningCoordinator* tool = validView(view) ? m_layout->getDimCoordinator(view) : nullptr;
    if (tool && line)
        tool->updateDimension(details->lineId, line->getCarryOver(), toLineOrientation(line->getPreferredOrientation()));
}

// ---- Previews ----

void OgreForm::noteDimDrawingsRefresh(const std::vector<CActionInfo>& records)
{
    // The flag is only raised here and never lowered, so several batches of records can end in a
    // single refresh.
    if (std::any_of(records.begin(), records.end(), refreshesDimDrawings))
        m_dimDrawingsRefreshPending = true;
}

void OgreForm::updateAllDimDrawings()
{
    CDimensionDrawingMixinCollection* drawings = currentDrawings();
    if (!m_autoUpdateAllDimDrawings || !drawings)
        return;
    // The drawings are collected first, so that the collection is not being walked while each
    // picture opens and closes a drawing.
    std::vector<CDimensionDrawing*> all;
    drawings->dimensionDrawings().forEach(
        [&all](IEntity& each) {
            if (auto* drawing = dynamic_cast<CDimensionDrawing*>(&each))
                all.push_back(drawing);
            return true;
        },
        false);
    {
        // Each drawing opens and closes in the image view for its picture; the layout is
        // repainted once, after the list.
        const QScopedValueRollback<bool> drawing(m_drawingPreviews, true);
        const PreviewList list(m_previewRenderer.get());
        for (CDimensionDrawing* each : all) {
            SilentPreview silent(*each);
            each->updatePreviewImage();
        }
    }
    // The request is cleared as it is read, so a repaint asked for during the previews happens
    // once and is not repeated by the next refresh.
    if (std::exchange(m_repaintPending, false))
        m_layout->repaint(true);
}

void OgreForm::setAutoUpdateAllDimDrawings(bool on)
{
    // Setting the same value again must not draw all previews anew. Switching on catches up at
    // once with changes made while it was off.
    if (on == m_autoUpdateAllDimDrawings)
        return;
    m_autoUpdateAllDimDrawings = on;
    if (on)
        updateAllDimDrawings();
}

// ---- Helpers ----

int OgreForm::GetHiddenBoards(QString& text)
{
    // Returns the number of hidden boards. On 0 the text is not touched, so callers start with an
    // empty string.
    IEntity* container = getDrawingEntity(model());
    if (!container)
        return 0;
    // When the container itself is a hidden board, its children are not looked at and the text is
    // its bare name without the leading word.
    if (const auto* board = dynamic_cast<const CBoard*>(container); board && board->isHidden()) {
        text = QString::fromStdString(board->getName());
        return 1;
    }
    std::vector<const CBoard*> hidden;
    const CollectHiddenBoardsDelegate collect(hidden);
    container->forEachChild(collect);
    const int count = static_cast<int>(hidden.size());
    if (count == 0)
        return 0;
    // Three hidden boards A, B and C give "Hidden: A, B, C", while four give "Hidden: 4 boards",
    // which keeps the message short.
    if (count > kHiddenNamesListed) {
        text = tr("Hidden: ") + QString::number(count) + tr(" boards");
    } else {
        QStringList names;
        for (const CBoard* board : hidden)
            names << QString::fromStdString(board->getName());
        text = tr("Hidden: ") + names.join(QStringLiteral(", "));
    }
    return count;
}

// Suggests the name of the container for a drawing; without a container the suggestion is empty.
std::string OgreForm::getDefaultDimensionName(IModel* model)
{
    const IEntity* container = getDrawingEntity(model);
    return container ? container->getName() : std::string();
}
