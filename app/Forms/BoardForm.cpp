/*
 * Edits the board that is the current item, and offers cloning, mirroring, deleting, storing in
 * the library and stepping inside it. RealUpdate either reloads the widgets from the board or, for
 * the explode, slant and dimension modes, only changes what is enabled. RealVerify tests size and
 * name, and RealApply builds a fresh update command from the widgets plus the board properties
 * that the panel does not show. Each action looks the board up again through currentBoard and does
 * nothing when the current item is not a board.
 */
#include "Forms/BoardForm.h"

#include "Forms/AddToLibrarySupport.h"
#include "Forms/BoardPanelSupport.h"
#include "Forms/CloneAndSpace.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/PanelSections.h"
#include "Scene/GraphicsHolder.h"
#include "ui/dockable-tool-panel/ItemPanelSupport.h"
#include "ui/widgets/MaterialWidget.h"
#include "ui/widgets/OrientationWidget2.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CController.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/DimLineActionDetails.h"
#include "commands/ProjectEditModes.h"
#include "commands/VerificationMessageBox.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Model/CProject.h"
#include "Model/CResizeSlantedBoardHelper.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"

#include "Board.h"
#include "SelectionManager.h"

#include <QDebug>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Both values are compared with getJoineryType in loadJoineryShift, so they must match the model's
// joinery type numbers.
const int kTenon = 3;
const int kTongueAndGroove = 4;

// The axis of the board that a joinery on an edge of that quadrant widens or shifts.
int joineryAxis(int thickness, int quadrant)
{
    // Axes count 0, 1, 2 for x, y, z, as in component(). The result is never the thickness axis
    // itself: thickness 0 with quadrant 1 gives 1, and thickness 2 with quadrant 2 gives 0.
    const bool even = quadrant % 2 == 0;
    if (thickness == 0)
        return even ? 2 : 1;
    if (thickness == 1)
        return even ? 2 : 0;
    return even ? 0 : 1;
}

// Returns a reference so that callers can add to the chosen coordinate in place. Any axis other
// than 0 or 1 means z.
double& component(geometry::Vec3& vector, int axis)
{
    return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
}

} // namespace

BoardForm::BoardForm(QWidget* parent, eElementChangeSource boardType) : BoardPanelForm(parent, boardType)
{
    // Comes before the connections below, which find the buttons by the object names given there.
    setupUi();
    setupEditors();
    setDefaults();
    updateTitle();

    // Each section applies its own edit alone.
    for (GeneralDimLocWidget* section : {m_sizeWidget, m_nameWidget, m_notesWidget})
        connect(section, &GeneralDimLocWidget::Verified, this, [this, section] { applySection(section); });
    connect(findChild<QPushButton*>("addToLibraryButton"), &QPushButton::clicked, this, &BoardForm::onAddToLibrary);
    connect(findChild<QPushButton*>("cloneButton"), &QPushButton::clicked, this, &BoardForm::onClone);
    connect(findChild<QPushButton*>("cloneAndSpaceButton"), &QPushButton::clicked, this, &BoardForm::onCloneAndSpace);
    connect(findChild<QPushButton*>("cloneAndMirrorButton"), &QPushButton::clicked, this, &BoardForm::onCloneAndMirror);
    connect(findChild<QPushButton*>("deleteButton"), &QPushButton::clicked, this, &BoardForm::onDelete);
    connect(findChild<QPushButton*>("detailsButton"), &QPushButton::clicked, this, &BoardForm::onShowBoardDetails);

    Update({CActionInfo(eAllItems, nullptr)});
    connectEditors();
}

void BoardForm::setupUi()
{
    setObjectName("BoardForm");
    resize(348, 538);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout_4");
    layout->setSpacing(6);
    layout->setContentsMargins(15, 15, 15, 15);

    addNameSection(layout, "nameSectionLabel");
    QVBoxLayout* orientationLayout = addOrientationSection(layout, "verticalLayout_6");
    orientationLayout->setSpacing(6);
    orientationLayout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PanelSections::line(this, "line"));
    addSizeSection(layout, "verticalLayout_2")->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelSections::line(this, "line_2"));
    addMaterialSection(layout, "materialFoldoutWidget")->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelSections::line(this, "line_3"));
    // Qt reads a single ampersand in a button label as a shortcut mark, so the doubled one is
    // needed to show one.
    addActionsSection(layout, {{"detailsButton", tr("Details")},
                               {"resizeButton", tr("Resize")},
                               {"addSpaceButton", tr("Add Space")},
                               {"addToLibraryButton", tr("Add to Library")},
                               {"deleteButton", tr("Delete")},
                               {"cloneButton", tr("Clone")},
                               {"cloneAndSpaceButton", tr("Clone && Space")},
                               {"cloneAndMirrorButton", tr("Clone && Mirror")}});
    layout->addWidget(PanelSections::line(this, "line_4"));
    addNotesSection(layout, "verticalLayout_3");
    layout->addStretch();
}

void BoardForm::setBoardType(eElementChangeSource boardType)
{
    m_boardType = boardType;
    updateTitle();
}

void BoardForm::updateTitle()
{
    QString title = tr("Board");
    if (m_boardType == eBoardInHardware || m_boardType == eBoardInHardwareInDoor
        || m_boardType == eBoardInHardwareInDrawer)
        title = tr("Hardware Item");
    else if (m_boardType == eBoardInDrawer)
        title = tr("Drawer Board");
    else if (m_boardType == eBoardInDoor)
        title = tr("Door Board");
    setWindowTitle(title);
    emit windowTitleUpdated(title);
}

// Resets name and notes too, unlike the details panel, because a project change can leave this
// panel with no board to load them from.
void BoardForm::setDefaults()
{
    m_nameWidget->SetDefault();
    m_sizeWidget->SetDefault();
    m_notesWidget->SetDefault();
}

QString BoardForm::getMessageGroup() const
{
    return QStringLiteral("BoardForm");
}

// Negative when no material is chosen, so callers need a fallback of their own, as RealApply has.
int BoardForm::getTextureID() const
{
    return m_materialWidget->materialId();
}

CBoard* BoardForm::currentBoard(ItemIdentifier* identifier) const
{
    // Only the current item counts here, with no fallback to the model's current board. The cast
    // gives null for an item of another kind and for no item at all.
    auto* board = dynamic_cast<CBoard*>(GET_CONTROLLER()->accessModel()->getCurrentItem());
    if (board && identifier)
        board->getIdentifier(identifier);
    return board;
}

bool BoardForm::slantEditMode() const
{
    const CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    return project && ProjectEditModes::of(*project).slantingEditMode;
}

bool BoardForm::FilterUpdateSources(eElementChangeSource source) const
{
    // The panel listens to board changes of its own type only, so setBoardType also changes which
    // updates get through.
    return source == m_boardType || source == eProjectItem || source == eExplodeMode || source == eSlantingEditMode
           || source == eBoardSlant || source == eDimensionMode;
}

void BoardForm::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    if (source == eExplodeMode) {
        setEditable(model);
        return;
    }
    if (source == eSlantingEditMode) {
        const bool enabled = !slantEditMode();
        // load does not touch these six buttons, so the state set here lasts until the slant mode
        // changes again.
        for (const char* name : {"detailsButton", "addToLibraryButton", "deleteButton", "cloneAndSpaceButton",
                                 "cloneAndMirrorButton", "cloneButton"})
            findChild<QPushButton*>(name)->setEnabled(enabled);
        return;
    }
    if (source == eDimensionMode) {
        onDimensionModeRecord(model, details);
        return;
    }
    // load only disables the widgets when there is no board and leaves their contents, so the old
    // project's values have to be cleared first.
    if (source == eProjectItem)
        setDefaults();
    load(model);
}

// The panel is greyed while a view shows a dimension drawing open for editing.
void BoardForm::onDimensionModeRecord(IModel* model, ActionDetails* details)
{
    CAssembly* assembly = model->getCurrentAssembly();
    if (!assembly || assembly->hasOpenDrawing()) {
        // Without an assembly, or with its drawing open, an update record can only disable the
        // panel; other records, null included, change nothing.
        if (details && details->actionType == ActionDetails::eUpdateAction)
            setEnabled(false);
        return;
    }
    const auto* dimension = dynamic_cast<const DimLineActionDetails*>(details);
    if (dimension && dimension->actionType == ActionDetails::eUpdateAction)
        setEnabled(IsDimensionEntered(model, dimension->viewNumber));
}

void BoardForm::setEditable(IModel* model)
{
    CAssembly* assembly = model->getCurrentAssembly();
    // Having no current assembly counts as not exploded, so the panel stays editable.
    const bool enabled = !assembly || !assembly->getExplodeMode();
    // The sections are listed besides the panel because load disables them one by one. Qt does not
    // bring back a child that was disabled explicitly when only its parent is enabled.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_nameWidget),
                            static_cast<QWidget*>(m_sizeWidget), static_cast<QWidget*>(m_notesWidget)})
        widget->setEnabled(enabled);
}

void BoardForm::load(IModel* model)
{
    CBoard* board = currentBoard();
    if (!board) {
        for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_nameWidget),
                                static_cast<QWidget*>(m_sizeWidget), static_cast<QWidget*>(m_notesWidget)})
            widget->setEnabled(false);
        return;
    }
    m_nameWidget->m_name = QString::fromStdString(board->getName());
    m_nameWidget->UpdateUI();
    m_notesWidget->m_notes = QString::fromStdString(board->getBoardNotes());
    m_notesWidget->UpdateUI();
    m_materialWidget->setMaterialSelected(board->getTextureId(), true, false);
    BoardPanelSupport::loadBox(*m_sizeWidget, *board);
    BoardPanelSupport::loadContainer(*m_sizeWidget, *board, m_boardType);
    loadJoineryShift(*board);
    m_plainBoard = BoardPanelSupport::isPlainBoard(*board);
    m_sizeWidget->setThicknessDir(board->getBoardThicknessDirection());
    const CProject* project = model->getCurrentProject();
    // With no project the sizes are treated as not imperial.
    m_sizeWidget->setImperial(project && project->getUnits() == eUnits::eImperial);
    m_sizeWidget->m_modeSettled = board->isFractionConverted();
    m_sizeWidget->UpdateUI();
    setEditable(model);
    m_sizeWidget->SetAllGreen();
    setThicknessDirection(board->getBoardThicknessDirection());
    setGrainDirection(board->getBoardGrainDirection());
    findChild<QPushButton*>("addSpaceButton")->setEnabled(false);
    findChild<QPushButton*>("resizeButton")->setEnabled(false);
    // Must follow setEditable, which would switch the panel on again. A hidden board thus shows
    // its values but cannot be edited.
    if (board->isHidden())
        setEnabled(false);
}

void BoardForm::loadJoineryShift(CBoard& board)
{
    geometry::Vec3 shift;
    geometry::Vec3 increment;
    const int thickness = board.getBoardThicknessDirection();
    for (const auto& entry : board.edgeOrder()) {
        CEdge* edge = board.getEdgeByID(entry.first);
        CJoinery* joinery = edge ? edge->getJoinery(false) : nullptr;
        // Only tenon and tongue and groove joineries count towards the shift; edges without a
        // joinery or with another type are passed over.
        if (!joinery || (joinery->getJoineryType() != kTenon && joinery->getJoineryType() != kTongueAndGroove))
            continue;
        const std::vector<double> dimension = joinery->getDimension();
        // front() on an empty vector is undefined, so a joinery without dimensions is skipped.
        if (dimension.empty())
            continue;
        const int quadrant = edge->getDirectionQuadrant();
        const int axis = joineryAxis(thickness, quadrant);
        // Quadrants 1 and 2 reduce the size increment, the others move the coordinates. With
        // thickness 0 and a first dimension of 10, an edge in quadrant 0 adds 10 to shift.z and
        // one in quadrant 2 takes 10 from increment.z. Several edges on one axis add up.
        if (quadrant == 1 || quadrant == 2)
            component(increment, axis) -= dimension.front();
        else
            component(shift, axis) += dimension.front();
    }
    // Set even when no edge contributed, so that values from the board shown before do not linger.
    m_sizeWidget->setCoordinatesShift(shift);
    m_sizeWidget->setDimensionsIncrement(increment);
}

bool BoardForm::RealVerify()
{
    ItemIdentifier identifier;
    CBoard* board = currentBoard(&identifier);
    if (!board)
        return false;
    std::string message;
    if (!CResizeSlantedBoardHelper::verifyDim(
            board, {m_sizeWidget->m_height, m_sizeWidget->m_width, m_sizeWidget->m_depth}, &message)) {
        geometry::Vec3 origin;
        geometry::Vec3 size;
        // The board's actual bounding box replaces the refused entries, so the fields end up
        // showing the size the board really has.
        board->getActualAABB(origin, size);
        BoardPanelSupport::showBox(*m_sizeWidget, {origin, size});
        CController::getController()->prompt().warn(tr("Warning"), QString::fromStdString(message));
        m_sizeWidget->UpdateUI();
        NotifyVerified();
        return false;
    }
    // The name is looked at only after the size has passed, and its result then decides the whole
    // check.
    return BoardPanelSupport::takeUniqueName(*m_nameWidget, identifier);
}

ICommand* BoardForm::RealApply()
{
    ItemIdentifier identifier;
    CBoard* board = currentBoard(&identifier);
    if (!board)
        return nullptr;
    // The command starts without a board, so properties the panel does not show, such as rotation,
    // cost, display and auxiliary data, are copied from the board below. Leaving one out would
    // send the command's default in its place.
    auto* command = new CUpdateBoardCommand;
    command->changeSource = m_boardType;
    command->identifier = identifier;
    command->name = m_nameWidget->m_name.toStdString();
    command->notes = m_notesWidget->m_notes.toStdString();
    command->rotAngleZ = board->getRotAngleZ();
    command->rotAngleY = board->getRotAngleY();
    command->rotAngleX = board->getRotAngleX();
    command->hidden = false;
    command->cost = board->getCost();
    command->display = board->getDisplay();
    command->slanted = board->isSlanted();
    command->dynamicTexture = board->hasDynamicTexture();
    command->auxiliaryData = board->getAuxiliaryData();

    if (const std::optional<CCL::BoundingBox> local = BoardPanelSupport::localBox(*m_sizeWidget, *board)) {
        command->coordinates = local->position;
        command->dimensions = local->size;
    }
    m_sizeWidget->m_modeSettled = true;
    command->fractional = m_sizeWidget->m_imperial;
    command->fractionFixed = true;
    // No material chosen keeps the board's own.
    const int materialId = m_materialWidget->materialId();
    // A chosen id of 0 is used as it is, while -1 falls back to the board's present texture.
    command->textureId = materialId >= 0 ? materialId : board->getTextureId();
    command->thicknessDirection = m_orientationWidget->thicknessDirection();
    command->grainDirection = getGrainDirection();
    return command;
}

void BoardForm::EnterNotVierifiedState(std::list<std::string>& messages)
{
    ItemPanelSupport::writeErrorLines(*this, messages);
}

void BoardForm::LeaveNotVierifiedState()
{
    eraseAllMessages();
}

void BoardForm::onDimLocWidgetVerified()
{
    applySection(m_sizeWidget);
}

// Runs a command and, only when it is refused, shows the collected messages in a box. Callers here
// ignore the result, since the user has already been told.
bool BoardForm::execute(ICommand* command)
{
    std::list<std::string> messages;
    const bool done = GET_CONTROLLER()->executeCommand(command, &messages);
    if (!done)
        VerificationMessageBox::show(this, messages);
    return done;
}

void BoardForm::onClone()
{
    ItemIdentifier identifier;
    // The condition also fills the identifier, so it is valid whenever the command is created.
    if (currentBoard(&identifier))
        execute(CCloneObjectCommand::create(identifier, nullptr, QString(), 0.0, 0));
}

void BoardForm::onCloneAndSpace()
{
    ItemIdentifier identifier;
    if (CBoard* board = currentBoard(&identifier))
        CloneAndSpace::runDialog(this, *board, identifier);
}

void BoardForm::onCloneAndMirror()
{
    ItemIdentifier identifier;
    if (currentBoard(&identifier))
        execute(CCloneAndMirrorObjectCommand::create(identifier));
}

void BoardForm::onDelete()
{
    ItemDeleteAction();
}

void BoardForm::ItemDeleteAction()
{
    ItemIdentifier identifier;
    // The delete button is off during slant editing, but calls that do not come from the button
    // need the same check.
    if (slantEditMode() || !currentBoard(&identifier))
        return;
    // The command is created while the board is still selected, since deselecting may change the
    // current item. The selection is then dropped before the delete runs, so that it does not hold
    // on to a board about to go.
    ICommand* command = CDeleteObjectCommand::create(identifier);
    if (render::SelectionManager* selection = render::SelectionManager::instance())
        selection->deselectAll(true);
    execute(command);
}

void BoardForm::onShowBoardDetails()
{
    ItemIdentifier identifier;
    if (!currentBoard(&identifier))
        return;
    // Selecting the board and moving to its level travel as one nested command, with the selection
    // pushed first and the level derived from the board's own identifier.
    auto* command = new CNestedCommands;
    command->pushCommand(CSelectItemsCommand::create(identifier, false));
    command->pushCommand(CChangeCurrentLevelCommand::create(ItemIdentifier::getHierarchLevelFromContainerId(identifier),
                                                            identifier, true));
    // Called without a message list and without looking at the result, so a refusal shows no box
    // here, unlike commands sent through execute().
    GET_CONTROLLER()->executeCommand(command, nullptr);
}

void BoardForm::onAddToLibrary()
{
    ItemIdentifier identifier;
    CBoard* board = currentBoard(&identifier);
    if (!board)
        return;
    // The library gets a clone, so storing works on a separate object. The unique_ptr frees it on
    // both ways out of the method.
    std::unique_ptr<IBoard> copy(board->clone(true, false));
    // Storing goes ahead only if a rendered board is registered under this identifier; otherwise a
    // debug line is written and the user sees nothing.
    if (!GraphicsHolder::m_instance.getItem<render::Board>(identifier)) {
        qDebug() << "Not supported for second level boards yet...";
        return;
    }
    AddToLibrarySupport::storeBoard(this, *copy);
}
