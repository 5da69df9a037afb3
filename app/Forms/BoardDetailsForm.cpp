/*
 * Keeps a dock panel in step with the board the user works inside. Model changes come in through
 * RealUpdate, which in the general case reloads the widgets and copies the current edge's joinery,
 * contouring and edging into records owned by the panel. The setups behind the action buttons
 * exchange those records through the take and put methods, and the handler also holds the ids of
 * the edges to treat. RealVerify tests the typed size against the board, and RealApply turns
 * widgets, records and edge ids into one nested command.
 */
#include "Forms/BoardDetailsForm.h"

#include "Forms/BoardPanelSupport.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/PanelSections.h"
#include "ui/dockable-tool-panel/ItemPanelSupport.h"
#include "ui/help/CHelpDialog.h"
#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetForm.h"
#include "ui/widgets/GrainDirectionWidget.h"
#include "ui/widgets/MaterialWidget.h"
#include "ui/widgets/OrientationWidget2.h"

#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/DimLineActionDetails.h"
#include "commands/ProjectEditModes.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CProject.h"
#include "Model/CResizeSlantedBoardHelper.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"
#include "Model/eHierarchyLevelType.h"

#include "SelectionManager.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char* const kJoineryButton = "joineryButton";
const char* const kHolesButton = "holesButton";
const char* const kHolesSheetButton = "holesSpreadsheetButton";
const char* const kContourEdgeButton = "contourEdgeButton";
const char* const kShapeButton = "shapeButton";

// Null when no project is open, which the two helpers below read as "mode off". The flags belong
// to the project, so the pointer should be used at once and not stored.
const ProjectEditModes::Flags* editModes(IModel* model)
{
    const CProject* project = model->getCurrentProject();
    return project ? &ProjectEditModes::of(*project) : nullptr;
}

bool surfaceEditing(IModel* model)
{
    const ProjectEditModes::Flags* modes = editModes(model);
    return modes && modes->surfaceEditMode;
}

bool slantEditing(IModel* model)
{
    const ProjectEditModes::Flags* modes = editModes(model);
    return modes && modes->slantingEditMode;
}

IModel* currentModel()
{
    return GET_CONTROLLER()->accessModel();
}

// The lookup reports an id through its argument, but here it only matters whether a surface came
// back, so the id is dropped.
bool hasCurrentSurface(const CBoard& board)
{
    int id = -1;
    return board.getCurrentSurface(id) != nullptr;
}

// Straight-line length, for example 5 between (0, 0) and (3, 4), and 0 when either point is
// missing. For a curved edge this is the chord, not the length along the curve.
double distance(const CControlPoint* start, const CControlPoint* end)
{
    if (!start || !end)
        return 0.0;
    return std::hypot(start->getLocationX() - end->getLocationX(), start->getLocationY() - end->getLocationY());
}

// Copies value by value into a record that a command already owns. A value added to CContouring
// has to be added here too, or an apply will silently leave it out.
void copyContouring(const CContouring& from, CContouring& to)
{
    to.setContouringMachine(from.getContouringMachine());
    to.setContouringType(from.getContouringType());
    to.setDimension(from.getDimension());
    to.setTotal(from.getTotal());
    to.setOffset(from.getOffset());
    to.setLenght(from.getLenght());
    to.setIsFlippedX(from.getIsFlippedX());
    to.setIsFlippedY(from.getIsFlippedY());
    to.setNotes(from.getNotes());
}

// Same scheme as copyContouring, but with the vertical offset, the height and the two centring
// flags in place of the flip flags.
void copyJoinery(const CJoinery& from, CJoinery& to)
{
    to.setContouringMachine(from.getContouringMachine());
    to.setJoineryType(from.getJoineryType());
    to.setDimension(from.getDimension());
    to.setTotal(from.getTotal());
    to.setOffset(from.getOffset());
    to.setLenght(from.getLenght());
    to.setVOffset(from.getVOffset());
    to.setHeigth(from.getHeigth());
    to.setIsHCentered(from.getIsHCentered());
    to.setIsVCentered(from.getIsVCentered());
    to.setNotes(from.getNotes());
}

// The id is carried over here, while the two copies above set none on their target.
void copyEdging(const CEdging& from, CEdging& to)
{
    to.setId(from.getId());
    to.setMaterialId(from.getMaterialId());
    to.setShortensBy(from.getShortensBy());
}

// Gives the panel a record of its own, so a setup can change it without touching the edge before
// an apply. Null stays null and means that the edge has no such record.
template <class Record>
std::unique_ptr<Record> copyOf(const Record* record)
{
    return record ? std::make_unique<Record>(*record) : nullptr;
}

} // namespace

BoardDetailsForm::BoardDetailsForm(eElementChangeSource boardType, QWidget* parent) : BoardPanelForm(parent, boardType)
{
    // The widgets and buttons used by all the following steps exist only after this call, so it
    // has to stay first.
    setupUi();
    setupShapeSpreadsheetDialog();
    setupEditors();
    setDefaults();
    updateTitle();

    // Each section applies its own edit alone.
    for (GeneralDimLocWidget* widget : {m_sizeWidget, m_nameWidget, m_notesWidget})
        connect(widget, &GeneralDimLocWidget::Verified, this, [this, widget] { onSectionVerified(widget); });
    connect(button(kJoineryButton), &QPushButton::clicked, this, &BoardDetailsForm::onJoinery);
    connect(button(kContourEdgeButton), &QPushButton::clicked, this, &BoardDetailsForm::onContourEdge);
    // The holes, edit holes and shape clicks are forwarded signal to signal, because the panel
    // itself has nothing to do for them.
    connect(button(kHolesButton), &QPushButton::clicked, this, &BoardDetailsForm::setupHoles);
    connect(button(kHolesSheetButton), &QPushButton::clicked, this, &BoardDetailsForm::showHolesSpreadsheet);
    connect(button(kShapeButton), &QPushButton::clicked, this, &BoardDetailsForm::setupShape);

    // The first update runs before connectEditors, so the values it puts into the widgets do not
    // travel through the connections made there.
    Update({CActionInfo(eAllItems, nullptr)});
    connectEditors();
    eraseAllMessages();
}

BoardDetailsForm::~BoardDetailsForm() = default;

void BoardDetailsForm::setupUi()
{
    setObjectName("BoardDetailsForm");
    resize(354, 466);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout_2");
    layout->setContentsMargins(15, 15, 15, 15);

    addNameSection(layout, "boardNameSectionLabel");
    addOrientationSection(layout, "verticalLayout_3");
    layout->addWidget(PanelSections::line(this, "line"));
    addSizeSection(layout, "verticalLayout_5");
    m_sizeWidget->setMostHeight(411);
    layout->addWidget(PanelSections::line(this, "line_2"));
    addMaterialSection(layout, "MaterialFoldoutWidget");
    layout->addWidget(PanelSections::line(this, "line_3"));
    // The first item of each pair is the object name that button() searches for later, the second
    // is the translated label. Renaming a button is done through the constants at the top, so that
    // both uses stay in step.
    addActionsSection(layout, {{kJoineryButton, tr("Joinery")},
                               {kHolesButton, tr("Holes/Dado")},
                               {kHolesSheetButton, tr("Edit Holes")},
                               {kContourEdgeButton, tr("Contour Edge")},
                               {kShapeButton, tr("Shape")}});
    layout->addWidget(PanelSections::line(this, "line_4"));
    addNotesSection(layout, "verticalLayout_8");
    layout->addStretch();
}

// Searches all descendants by object name and gives null for an unknown one. Callers use the
// result directly, so a name passed here must belong to a button that setupUi created.
QPushButton* BoardDetailsForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(objectName);
}

// The title changes at once. The container values depend on the type as well, but are only read
// again at the next load.
void BoardDetailsForm::setBoardType(eElementChangeSource boardType)
{
    m_boardType = boardType;
    updateTitle();
}

void BoardDetailsForm::updateTitle()
{
    QString title = tr("Board Details");
    // The three hardware sources share one title, and a source not listed keeps the plain one.
    switch (m_boardType) {
    case eBoardInAssembly: title = tr("Assembly Board Details"); break;
    case eBoardInDoor: title = tr("Door Board Details"); break;
    case eBoardInDrawer: title = tr("Drawer Board Details"); break;
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: title = tr("Hardware Item Details"); break;
    default: break;
    }
    setWindowTitle(title);
    emit windowTitleUpdated(title);
}

// Only the size section is reset here; name and notes are replaced from the board on each load
// that finds one.
void BoardDetailsForm::setDefaults()
{
    m_sizeWidget->SetDefault();
}

QString BoardDetailsForm::getMessageGroup() const
{
    return QStringLiteral("BoardDetailsForm");
}

CJoinery* BoardDetailsForm::getJoinery(bool release)
{
    return release ? m_joinery.release() : m_joinery.get();
}

void BoardDetailsForm::setJoinery(CJoinery* joinery)
{
    m_joinery.reset(joinery);
}

ContouringHandler& BoardDetailsForm::getContouringHandler()
{
    return m_handler;
}

const ContouringHandler& BoardDetailsForm::getContouringHandler() const
{
    return m_handler;
}

// Leaves the panel without a joinery until putJoinery hands one back, so an apply made in between
// finds no joinery record to write.
std::unique_ptr<CJoinery> BoardDetailsForm::takeJoinery()
{
    return std::move(m_joinery);
}

void BoardDetailsForm::putJoinery(std::unique_ptr<CJoinery> joinery)
{
    m_joinery = std::move(joinery);
}

// Contouring and edging sit in the handler, not beside the joinery, so resetting m_joinery alone
// never affects them.
std::unique_ptr<CContouring> BoardDetailsForm::takeContouring()
{
    return std::move(m_handler.contouring);
}

void BoardDetailsForm::putContouring(std::unique_ptr<CContouring> contouring)
{
    m_handler.contouring = std::move(contouring);
}

std::unique_ptr<CEdging> BoardDetailsForm::takeEdging()
{
    return std::move(m_handler.edging);
}

void BoardDetailsForm::putEdging(std::unique_ptr<CEdging> edging)
{
    m_handler.edging = std::move(edging);
}

// False from EnterNotVierifiedState until LeaveNotVierifiedState or resetHandler sets it back.
bool BoardDetailsForm::isHandlerVerified() const
{
    return m_handler.verified;
}

// Clears the verdict and its messages only; the records and the selected edge ids in the handler
// stay as they are.
void BoardDetailsForm::resetHandler()
{
    m_handler.verified = true;
    m_handler.messages.clear();
}

CBoard* BoardDetailsForm::currentBoard(ItemIdentifier* identifier) const
{
    IModel* model = currentModel();
    auto* board = dynamic_cast<CBoard*>(model->getCurrentItem());
    // Inside a board the current item can be something other than the board itself. At a board
    // level the model's current board then stands in, so the panel keeps its subject.
    if (!board && isBoardLevel(model->getCurrentLevel()))
        board = model->getCurrentBoard();
    // The identifier is written only when a board was found; otherwise the caller's object is left
    // as it was.
    if (board && identifier)
        board->getIdentifier(identifier);
    return board;
}

// The id goes out even when there is no edge, so callers should test the returned pointer and not
// the id, which starts at -1.
CEdge* BoardDetailsForm::currentEdge(const CBoard& board, int* edgeId) const
{
    int id = -1;
    CEdge* edge = board.getCurrentEdge(id);
    if (edgeId)
        *edgeId = id;
    return edge;
}

// The hierarchy level, surface edit mode and dimension mode have handlers of their own in
// RealUpdate; the other sources accepted here lead to a full load.
bool BoardDetailsForm::FilterUpdateSources(eElementChangeSource source) const
{
    switch (source) {
    case eHierarchyLevel:
    case eBoardInAssembly:
    case eBoardInDoor:
    case eBoardInDrawer:
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer:
    case eEdge:
    case eSurface:
    case eSurfaceEditMode:
    case eHoleInEdge:
    case eHoleInSurface:
    case eDimensionMode: return true;
    default: return false;
    }
}

bool BoardDetailsForm::isLeaveAllowed(eElementChangeSource source, ActionDetails*)
{
    return source != eEdge && source != eSurface;
}

void BoardDetailsForm::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    // Only the default path reads the board again. The three special cases leave the typed values
    // and the edge records untouched, so a mode switch does not discard them.
    switch (source) {
    case eHierarchyLevel: onLevelChanged(model); return;
    case eSurfaceEditMode: onSurfaceEditChanged(); return;
    case eDimensionMode: onDimensionModeChanged(model, details); return;
    default: load(model);
    }
}

void BoardDetailsForm::onLevelChanged(IModel* model)
{
    CBoard* board = model->getCurrentBoard();
    // The origin is hidden while the level is the board-in-assembly one and shown again at other
    // levels. With no board, or with a board whose parent is not an assembly, nothing happens.
    if (auto* assembly = board ? dynamic_cast<CAssembly*>(board->getParent()) : nullptr)
        assembly->temporarilyHideOrigin(model->getCurrentLevel() == eBoardInAssemblyLevel);
}

void BoardDetailsForm::onSurfaceEditChanged()
{
    const bool surfaceEdit = surfaceEditing(currentModel());
    QPushButton* shape = button(kShapeButton);
    if (!surfaceEdit)
        shape->setText(tr("Shape"));
    shape->setVisible(!surfaceEdit);
    setEditorsEnabled(!surfaceEdit);
    // Holes go off both on entering and on leaving surface editing; the next load works out their
    // availability again through updateHoleGroupAvailability.
    button(kHolesButton)->setEnabled(false);
    shape->setEnabled(true);
}

void BoardDetailsForm::onDimensionModeChanged(IModel* model, ActionDetails* details)
{
    auto* dimension = dynamic_cast<DimLineActionDetails*>(details);
    // Only update records about a dimension line matter here; other details, null included, leave
    // the panel's state alone.
    if (!dimension || dimension->actionType != ActionDetails::eUpdateAction)
        return;
    CBoard* board = currentBoard();
    // Without a board, or while its drawing is open, the panel is disabled whatever the view in
    // the record says.
    if (!board || board->hasOpenDrawing()) {
        setEnabled(false);
        return;
    }
    setEnabled(IsDimensionEntered(model, dimension->viewNumber));
}

void BoardDetailsForm::setEditorsEnabled(bool enabled)
{
    // The casts give the list one common element type, which the differing widget classes would
    // not deduce. The material widget and the action buttons are not in the list and keep their
    // own state.
    for (QWidget* editor : {static_cast<QWidget*>(m_nameWidget), static_cast<QWidget*>(m_orientationWidget),
                            static_cast<QWidget*>(m_sizeWidget), static_cast<QWidget*>(m_grainWidget),
                            static_cast<QWidget*>(m_notesWidget)})
        editor->setEnabled(enabled);
}

void BoardDetailsForm::load(IModel* model)
{
    CBoard* board = currentBoard();
    if (!board) {
        // Records left over from the previous edge would otherwise still be there for a later
        // apply.
        clearEdgeRecords();
        applySurfaceEditRule(false);
        return;
    }
    m_nameWidget->m_name = QString::fromStdString(board->getName());
    m_nameWidget->UpdateUI();
    m_notesWidget->m_notes = QString::fromStdString(board->getBoardNotes());
    m_notesWidget->UpdateUI();
    BoardPanelSupport::loadBox(*m_sizeWidget, *board);
    BoardPanelSupport::loadContainer(*m_sizeWidget, *board, m_boardType);
    showSlantedSize();
    m_handler.setV(Board2DDimensionBasedOn3D::findThickness(board->getBoardThicknessDirection(),
                                                           board->getDimensions()));
    m_plainBoard = BoardPanelSupport::isPlainBoard(*board);
    m_sizeWidget->setThicknessDir(board->getBoardThicknessDirection());
    m_sizeWidget->setImperial(model->getCurrentUnits() == eUnits::eImperial);
    // Starts from the board's own flag; boardDetails sets the widget's flag again when an apply is
    // built.
    m_sizeWidget->m_modeSettled = board->isFractionConverted();
    loadEdgeRecords(*board);
    enableForBoard(*board);
    // Has to come last: enableForBoard has just switched the panel and its editors on, and surface
    // editing must lock the editors again.
    applySurfaceEditRule(true);
}

void BoardDetailsForm::loadEdgeRecords(CBoard& board)
{
    int edgeId = -1;
    CEdge* edge = currentEdge(board, &edgeId);
    if (!edge) {
        // Records of an edge that is no longer current (perhaps of another board) must never
        // reach the next apply.
        clearEdgeRecords();
        setAttributeAvailability(nullptr, nullptr, false, false);
        return;
    }
    m_handler.setBoardLength(distance(edge->startPoint(), edge->endPoint()));
    m_handler.contouring = copyOf(edge->getContouring(false));
    m_joinery = copyOf(edge->getJoinery(false));
    m_handler.edging = copyOf(edge->getEdging(false));
    setAttributeAvailability(m_joinery.get(), m_handler.contouring.get(), edge->hasHoles(),
                             edge->hasDadoInSurfaceIntersected());
    // The selection starts over with the current edge alone, so a choice of several edges lasts
    // only until the next load that finds an edge.
    m_handler.clearSelectedEdgeIds();
    m_handler.addSelectedEdge(edgeId);
}

// The edge ids go together with the records. Ids left behind would make the next apply address
// edges whose records are gone.
void BoardDetailsForm::clearEdgeRecords()
{
    m_handler.contouring.reset();
    m_handler.edging.reset();
    m_joinery.reset();
    m_handler.clearSelectedEdgeIds();
}

void BoardDetailsForm::enableForBoard(CBoard& board)
{
    IModel* model = currentModel();
    m_sizeWidget->UpdateUI();
    m_sizeWidget->setOrientationLabels(board.getBoardThicknessDirection());
    setEnabled(true);
    setEditorsEnabled(true);
    m_materialWidget->setMaterialSelected(board.getTextureId(), true, false);
    setThicknessDirection(board.getBoardThicknessDirection());
    setGrainDirection(board.getBoardGrainDirection());
    const bool slantEdit = slantEditing(model);
    // Joinery and contouring need a current edge on a board that is not slanted, and are not
    // offered while slant editing is on.
    const bool edgeActions = currentEdge(board) && !slantEdit && !board.isSlanted();
    button(kJoineryButton)->setEnabled(edgeActions);
    button(kContourEdgeButton)->setEnabled(edgeActions);
    button(kShapeButton)->setEnabled(isShapingAvailable(model, &board));
    updateHoleGroupAvailability(board);
    // Everything is enabled first and only the editors are taken back, so the panel itself stays
    // enabled during slant editing.
    if (slantEdit)
        setEditorsEnabled(false);
    m_sizeWidget->SetAllGreen();
}

void BoardDetailsForm::applySurfaceEditRule(bool haveBoard)
{
    const bool surfaceEdit = surfaceEditing(currentModel());
    // With a board and no surface editing, the state set by enableForBoard stands. During surface
    // editing the panel stays enabled with its editors locked, and with neither a board nor
    // surface editing the whole panel is disabled.
    if (haveBoard && !surfaceEdit)
        return;
    setEnabled(surfaceEdit);
    setEditorsEnabled(false);
}

void BoardDetailsForm::setAttributeAvailability(const CJoinery* joinery, const CContouring*, bool edgeHasHoles,
                                                bool dadoCrosses)
{
    // A joinery of type eJoineryNone counts as no joinery. A bare edge enables both buttons, an
    // edge with holes but no joinery enables neither, and an edge with both holes and joinery
    // enables only the joinery button, so that its existing joinery can still be edited.
    const bool hasJoinery = joinery && joinery->getJoineryType() != eJoineryNone;
    bool joineryEnabled = hasJoinery || (!edgeHasHoles && !dadoCrosses);
    bool contourEnabled = !hasJoinery && !edgeHasHoles && !dadoCrosses;
    // Surface editing overrides whatever the edge would allow.
    if (surfaceEditing(currentModel()))
        joineryEnabled = contourEnabled = false;
    button(kJoineryButton)->setEnabled(joineryEnabled);
    button(kContourEdgeButton)->setEnabled(contourEnabled);
}

void BoardDetailsForm::updateHoleGroupAvailability(CBoard& board)
{
    IModel* model = currentModel();
    bool enabled = !board.isSlanted() && !slantEditing(model) && !surfaceEditing(model);
    // A current surface is enough for holes. Without one there must be a current edge that is
    // straight and carries neither contouring nor joinery.
    if (enabled && !hasCurrentSurface(board)) {
        const CEdge* edge = currentEdge(board);
        enabled = edge && !edge->hasContouring() && !edge->hasJoinery() && !edge->isCurved();
    }
    button(kHolesButton)->setEnabled(enabled);
}

bool BoardDetailsForm::isShapingAvailable(IModel* model, CBoard* board)
{
    // The method is static and public, so it answers false for a missing model or board instead of
    // relying on the panel's own checks.
    if (!board || !model)
        return false;
    switch (model->getCurrentLevel()) {
    case eBoardInAssemblyLevel:
    case eBoardInDoorLevel:
    case eBoardInDrawerLevel:
    case eHardwareInDrawerLevel:
    case eBoardInHardwareLevel: break;
    default: return false;
    }
    // A current surface is needed to start shaping, but is no longer asked for once surface
    // editing is on.
    if (!surfaceEditing(model) && !hasCurrentSurface(*board))
        return false;
    if (board->isSlanted() || slantEditing(model))
        return false;
    return !board->hasHoles();
}

void BoardDetailsForm::showSlantedSize()
{
    CBoard* board = currentBoard();
    if (!board || !board->isSlanted()) {
        m_sizeWidget->ShowSlantedBoardSize(false, 0, 0);
        return;
    }
    // The sheet is worked out from the dimensions including trimmed edges, and the thickness and
    // grain directions decide how the three dimensions become two.
    const std::pair<double, double> sheet = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(
        board->getBoardThicknessDirection(), board->getBoardGrainDirection(),
        board->getDimensionsIncludingTrimmedEdges());
    m_sizeWidget->ShowSlantedBoardSize(true, sheet.first, sheet.second);
}

bool BoardDetailsForm::RealVerify()
{
    CBoard* board = currentBoard();
    if (!board)
        return false;
    std::string message;
    if (CResizeSlantedBoardHelper::verifyDim(
            board, {m_sizeWidget->m_height, m_sizeWidget->m_width, m_sizeWidget->m_depth}, &message))
        return true;
    // The board's own box replaces the refused entries before the warning appears, and UpdateUI
    // below brings it into view.
    BoardPanelSupport::loadBox(*m_sizeWidget, *board);
    CController::getController()->prompt().warn(tr("Warning"), QString::fromStdString(message));
    m_sizeWidget->UpdateUI();
    // Also called on a refusal, as the widgets hold the board's own values again by then.
    NotifyVerified();
    return false;
}

ICommand* BoardDetailsForm::RealApply()
{
    ItemIdentifier identifier;
    CBoard* board = currentBoard(&identifier);
    if (!board)
        return nullptr;
    auto* update = new CUpdateBoardCommand(board);
    // No material chosen keeps the board's own.
    const int materialId = m_materialWidget->materialId();
    // Zero is a usable material id, so only negative ids count as no choice.
    if (materialId >= 0)
        update->textureId = materialId;
    update->thicknessDirection = m_orientationWidget->thicknessDirection();
    update->grainDirection = getGrainDirection();

    auto* nested = new CNestedCommands;
    nested->pushCommand(update);
    // With All, one command covers all listed edges, since they receive the same records. The
    // other two settings need one command per edge, because part of each edge's records comes from
    // the edge itself.
    if (m_appliedRecords == AppliedRecords::All)
        nested->pushCommand(buildDetailsCommand(*board, identifier));
    else
        pushEdgeUpdates(*nested, *board, identifier);
    // The marker is 1 only for a joinery with a real type; a missing record and eJoineryNone both
    // give 0.
    nested->setAutoResizeMarker(m_joinery && m_joinery->getJoineryType() != eJoineryNone ? 1 : 0);

    const CEdge* edge = currentEdge(*board);
    // Joinery comes from the panel's record, which already holds the edit, while holes are not
    // part of the records and are read from the edge.
    setAttributeAvailability(m_joinery.get(), m_handler.contouring.get(), edge && edge->hasHoles(), false);
    m_plainBoard = BoardPanelSupport::isPlainBoard(*board);
    m_sizeWidget->setThicknessDir(board->getBoardThicknessDirection());
    return nested;
}

CUpdateBoardDetailsCommand* BoardDetailsForm::boardDetails(CBoard& board, const ItemIdentifier& identifier)
{
    auto* details = new CUpdateBoardDetailsCommand;
    details->m_identifier = identifier;
    details->m_name = m_nameWidget->m_name.toStdString();
    details->m_notes = m_notesWidget->m_notes.toStdString();
    // When localBox yields nothing, the command's coordinates and dimensions stay as they were
    // constructed.
    if (const std::optional<CCL::BoundingBox> local = BoardPanelSupport::localBox(*m_sizeWidget, board)) {
        details->m_coordinates = local->position;
        details->m_dimensions = local->size;
    }
    m_sizeWidget->m_modeSettled = true;
    details->m_fractionConverted = true;
    details->m_fractional = m_sizeWidget->m_imperial;
    return details;
}

void BoardDetailsForm::pushEdgeUpdates(CNestedCommands& nested, CBoard& board, const ItemIdentifier& identifier)
{
    std::vector<int> done;
    for (int edgeId : m_handler.getSelectedEdgeIds()) {
        const CEdge* edge = board.getEdgeByID(edgeId);
        // Unknown and repeated ids are skipped. Ids 3, 3 and 5, all but the repeat naming existing
        // edges, give two commands, one for 3 and one for 5.
        if (!edge || std::find(done.begin(), done.end(), edgeId) != done.end())
            continue;
        CUpdateBoardDetailsCommand* details = boardDetails(board, identifier);
        // The board's own values are written once.
        details->m_applyGeometry = done.empty();
        done.push_back(edgeId);
        const bool joinery = m_appliedRecords == AppliedRecords::Joinery;
        // With Joinery the panel supplies the joinery and the edge its own contouring and edging;
        // with ProfileAndBand it is the other way round. A null record is not copied, so that part
        // of the command stays as constructed.
        const CJoinery* joineryRecord = joinery ? m_joinery.get() : edge->joinery();
        const CContouring* contouring = joinery ? edge->contouring() : m_handler.contouring.get();
        const CEdging* edging = joinery ? edge->edging() : m_handler.edging.get();
        if (joineryRecord)
            copyJoinery(*joineryRecord, details->m_joinery);
        if (contouring)
            copyContouring(*contouring, details->m_contouring);
        if (edging)
            copyEdging(*edging, details->m_edging);
        details->addEdgeId(edgeId);
        nested.pushCommand(details);
    }
}

ICommand* BoardDetailsForm::buildDetailsCommand(CBoard& board, const ItemIdentifier& identifier)
{
    CUpdateBoardDetailsCommand* details = boardDetails(board, identifier);
    if (m_handler.contouring)
        copyContouring(*m_handler.contouring, details->m_contouring);
    if (m_joinery)
        copyJoinery(*m_joinery, details->m_joinery);
    if (m_handler.edging)
        copyEdging(*m_handler.edging, details->m_edging);
    // With no edge listed the command still carries the board's name, notes and size.
    for (int edgeId : m_handler.getSelectedEdgeIds())
        details->addEdgeId(edgeId);
    return details;
}

void BoardDetailsForm::EnterNotVierifiedState(std::list<std::string>& messages)
{
    setAttributeAvailability(nullptr, nullptr, false, false);
    ItemPanelSupport::writeErrorLines(*this, messages);
    m_handler.verified = false;
}

void BoardDetailsForm::LeaveNotVierifiedState()
{
    eraseAllMessages();
    m_handler.verified = true;
}

void BoardDetailsForm::onDimLocWidgetVerified()
{
    onSectionVerified(m_sizeWidget);
}

void BoardDetailsForm::onSectionVerified(GeneralDimLocWidget* section)
{
    applySection(section);
    // The board is looked up after the apply, so that the sheet size is worked out from its state
    // at that point. Other boards have no such size to refresh.
    CBoard* board = currentBoard();
    if (board && board->isSlanted())
        showSlantedSize();
}

void BoardDetailsForm::onJoinery()
{
    emit setupJoinery();
}

void BoardDetailsForm::onContourEdge()
{
    emit setupContour();
}

// Built once in the constructor and owned through Qt parents, so the sheet can be reached through
// shapeSpreadsheet() before the dialog has ever been shown.
void BoardDetailsForm::setupShapeSpreadsheetDialog()
{
    m_shapeDialog = new CHelpDialog(QStringLiteral("shapecontrolpoints.html"), this);
    m_shapeDialog->setWindowTitle(tr("Shape control points"));
    auto* layout = new QVBoxLayout(m_shapeDialog);
    layout->setContentsMargins(1, 1, 1, 1);
    m_shapeSheet = new ShapeSpreadsheetForm(m_shapeDialog);
    layout->addWidget(m_shapeSheet);
}

void BoardDetailsForm::onShapeSpreadsheet()
{
    m_shapeDialog->show();
}

void BoardDetailsForm::deselectAllHoles()
{
    // Announces an empty selection through the manager's signal; without a manager there is nobody
    // to tell and nothing is done.
    if (render::SelectionManager* selection = render::SelectionManager::instance())
        selection->emitEmptySelectionChangedSignal();
}
