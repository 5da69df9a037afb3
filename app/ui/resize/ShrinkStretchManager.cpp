/*
 * Keeps a cutting plane for one container and turns amounts into stretch or shrink commands at
 * that plane. Model updates that pass the source filter reach detectCurrentEntity, which takes up,
 * follows or releases the current container depending on the project's edit mode and m_resizeMode.
 * Plane changes go through updatePlane, which passes the plane to the render object, repaints it
 * and emits planeUpdated. A handle drag runs as toggleResizePoint, then resizeEntity per step,
 * then finishResize, and m_dragStartCounter ties the three together. The container is looked up by
 * identifier whenever it is needed, so no entity pointer is kept between calls.
 */
#include "ui/resize/ShrinkStretchManager.h"

#include "MainView/OgreForm.h"
#include "Scene/GraphicsHolder.h"
#include "Tools/DisplayHiddenBoardsDelegate.h"
#include "Tools/ResizeRoutines.h"
#include "Tools/ShrinkStretchRoutines.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffShrinkStretchCommand.h"
#include "commands/CheckMaterialStretchDialog.h"
#include "commands/ProjectEditModes.h"
#include "commands/VerificationMessageBox.h"
#include "ui/misc/IWorkspaceWindow.h"

#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/CollectHiddenBoardsDelegate.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include "Assembly.h"

#include <QCoreApplication>

#include <cmath>
#include <list>
#include <string>

namespace {

// A plain pointer without ownership: install sets it and the destructor of the installed manager
// clears it.
ShrinkStretchManager* g_installed = nullptr;

// The macro only marks the text for translation; inform looks it up at run time. Both must use the
// same context string, otherwise the untranslated text is shown.
const char* const kInformationTitle = QT_TRANSLATE_NOOP("ShrinkStretchManager", "Information");
const char* const kNoRoomText = QT_TRANSLATE_NOOP(
        "ShrinkStretchManager",
        "Moving objects increased assembly size and it no longer fits into project. Please resize project.");

IModel* currentModel()
{
    return CController::getController()->accessModel();
}

const CProject* currentProject()
{
    IModel* model = currentModel();
    return model ? model->getCurrentProject() : nullptr;
}

// follow compares sizes and positions after this narrowing, so a difference too small for a float
// does not count as a change.
Ogre::Vector3 toFloats(const geometry::Vec3& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// The render side orders its vectors (width, depth, height).
Ogre::Vector3 renderOrder(const Ogre::Vector3& v)
{
    return {v[eWidth], v[eDepth], v[eHeight]};
}

void inform(const char* text)
{
    CController::getController()->prompt().inform(
            QCoreApplication::translate("ShrinkStretchManager", kInformationTitle),
            QCoreApplication::translate("ShrinkStretchManager", text));
}

// An amount on the slider's grid of whole steps (halves up); as given without a step.
float onStepGrid(float amount, float step)
{
    // With step 5, an amount of 7 gives floor(1.4 + 0.5) = 1 step, so 5, and 2.4 gives floor(0.98)
    // = 0. Halves go up for negative amounts too: -7.5 gives floor(-1.0), so -5, not -10.
    return step > 0.0f ? std::floor(amount / step + 0.5f) * step : amount;
}

} // namespace

ShrinkStretchManager::ShrinkStretchManager(QWidget* parent)
    : CAbstractForm(parent)
{
}

ShrinkStretchManager::~ShrinkStretchManager()
{
    // The test matters when another manager has been installed since: destroying the older one
    // must not clear the newer one's registration.
    if (g_installed == this)
        g_installed = nullptr;
}

ShrinkStretchManager* ShrinkStretchManager::instance()
{
    return g_installed;
}

void ShrinkStretchManager::install(ShrinkStretchManager* manager)
{
    g_installed = manager;
}

void ShrinkStretchManager::setViewForm(OgreForm* form)
{
    m_viewForm = form;
}

// --- Modes ---

bool ShrinkStretchManager::isShrinkStretchToggled() const
{
    const CProject* project = currentProject();
    return project && ProjectEditModes::of(*project).shrinkStretchMode;
}

bool ShrinkStretchManager::isBatchMoveToggled() const
{
    const CProject* project = currentProject();
    return project && ProjectEditModes::of(*project).shrinkStretchBatchMove;
}

namespace {
// The mode is where the user works, not a change of the project: switching it is no undo step,
// so that the first Undo after a resize takes back the resize.
bool switchMode(bool on, bool batchMove)
{
    ICommand* command = CSwitchOnOffShrinkStretchCommand::create(on, batchMove);
    command->setUndoable(false);
    command->setRedoable(false);
    std::list<std::string> messages;
    if (GET_CONTROLLER()->executeCommand(command, &messages))
        return true;
    VerificationMessageBox::show(nullptr, messages);
    return false;
}
} // namespace

void ShrinkStretchManager::toggleShrinkStretch(bool on)
{
    if (on == isShrinkStretchToggled())
        return;
    if (on) {
        switchOn(false, tr("There are hidden boards. All the boards in the assembly will be shown as they could be "
                           "affected by the stretching or shrinking."));
        return;
    }
    switchMode(false, false);
}

void ShrinkStretchManager::toggleShrinkStretchAndBatchMove()
{
    // There is no test of the current state here, unlike in toggleShrinkStretch, so this also runs
    // when shrink and stretch mode is already on.
    switchOn(true, tr("There are hidden boards. All the boards in the assembly will be shown as they could be "
                      "affected by the batch moving."));
}

void ShrinkStretchManager::switchOn(bool batchMove, const QString& hiddenBoardsText)
{
    // The container about to be followed; before the first one, the one followed last.
    IEntity* container = candidateContainer();
    if (!container)
        container = getEntity();
    // The hidden boards are collected before the mode is switched, because the list decides
    // whether the user is told anything afterwards.
    std::vector<const CBoard*> hidden;
    if (container)
        container->forEachChild(CollectHiddenBoardsDelegate(hidden));
    // The switch runs in either case; only the message and the showing of boards depend on the
    // list. The list is filled only from a container, so getting past this test also means that
    // container is not null.
    if (!switchMode(true, batchMove) || hidden.empty())
        return;
    CController::getController()->prompt().inform(
            QCoreApplication::translate("ShrinkStretchManager", kInformationTitle), hiddenBoardsText);
    // Showing them is a change of the boards: an undo step, joined with the tool's work at its end.
    auto* shown = new CNestedCommands;
    container->forEachChild(DisplayHiddenBoardsDelegate(shown));
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(shown, &messages))
        VerificationMessageBox::show(nullptr, messages);
}

// --- Following the current container ---

IEntity* ShrinkStretchManager::getEntity() const
{
    IModel* model = currentModel();
    return model && m_containerId.type != eInvalidItem ? model->getEntityFromId(m_containerId) : nullptr;
}

// The identifier outlives a release, so getEntity can still return a container that is no longer
// followed. Code that must act only on a followed container asks here instead.
IEntity* ShrinkStretchManager::heldContainer() const
{
    return m_holding ? getEntity() : nullptr;
}

IEntity* ShrinkStretchManager::candidateContainer()
{
    IModel* model = currentModel();
    if (!model)
        return nullptr;
    // The range test relies on the order of the item type enumeration: a type placed between these
    // two values becomes a container candidate.
    const int type = model->getCurrentItemIdentifier().type;
    return type >= eAssemblyItem && type <= eBoardInHardwareInDrawer ? model->getCurrentItem() : nullptr;
}

// Decides between three outcomes: release when neither the mode nor a drag step is active, follow
// when the current item is already held, otherwise release the old container and take up the new
// one. Only taking up a container centres the plane, so a plane the user has moved survives
// ordinary updates.
void ShrinkStretchManager::detectCurrentEntity()
{
    if (!isShrinkStretchToggled() && !m_resizeMode) {
        if (m_holding)
            release();
        return;
    }
    IEntity* candidate = candidateContainer();
    IEntity* held = heldContainer();
    if (candidate && candidate == held) {
        follow(*candidate);
        return;
    }
    if (m_holding)
        release();
    if (!candidate)
        return;
    // The flag, the identifier and the size must all be set before updatePlanePosDim: it reads
    // m_containerSize and needs getEntity to succeed, and updatePlane returns early unless the
    // container counts as held.
    m_holding = true;
    EntityGraphOperations::buildIdentifier(*candidate, m_containerId);
    m_containerSize = m_amountSize = toFloats(candidate->getDimensions());
    m_amountPosition = toFloats(candidate->getCoordinates());
    updatePlanePosDim();
}

void ShrinkStretchManager::follow(IEntity& container)
{
    const Ogre::Vector3 size = toFloats(container.getDimensions());
    const Ogre::Vector3 position = toFloats(container.getCoordinates());
    if (size != m_containerSize) {
        m_containerSize = size;
        bool beyond = false;
        for (int i = 0; i < 3; ++i)
            beyond = beyond || m_planePosition[i] + m_planeSize[i] > size[i];
        if (beyond)
            updatePlane();
    }
    // A container that only moved needs no redraw of its plane, just the signal. The values are
    // stored first, so that slots reading amountPos and amountDims get the new ones.
    if (position != m_amountPosition || size != m_amountSize) {
        m_amountPosition = position;
        m_amountSize = size;
        emit planeUpdated();
    }
}

// The zero plane is pushed to the render object while the container still counts as held; with
// m_holding cleared first, updatePlane would return early and the old plane would stay there. If
// the container no longer exists, updatePlane does nothing. The identifier is left as it is.
void ShrinkStretchManager::release()
{
    m_planePosition = m_planeSize = Ogre::Vector3::ZERO;
    updatePlane();
    repaintAssembly(getRenderAssembly());
    m_holding = false;
}

void ShrinkStretchManager::RealUpdate(IModel*, eElementChangeSource, ActionDetails*)
{
    detectCurrentEntity();
}

bool ShrinkStretchManager::FilterUpdateSources(eElementChangeSource source) const
{
    // eShrinkStretchMode is needed because the toggle methods do not call detectCurrentEntity
    // themselves; they depend on the mode change arriving as an update.
    switch (source) {
    case eAssemblyItem:
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
    case eShrinkStretchMode:
    case eSplitMode:
    case eDeselectAll:
    // A new or loaded project takes the held container away.
    case eModelReset:
    case eModelLoaded: return true;
    default: return false;
    }
}

// --- The plane ---

void ShrinkStretchManager::updatePlanePosDim()
{
    if (!getEntity())
        return;
    // For a container of (600, 800, 500) and orientation index 1, the plane gets position (0, 400,
    // 0) and size (600, 0, 500): halfway along the orientation, flat across it and covering the
    // full section. In batch move it starts at 0 instead of 400.
    const int o = m_orientation;
    m_planePosition = Ogre::Vector3::ZERO;
    m_planePosition[o] = isBatchMoveToggled() ? 0.0f : m_containerSize[o] * 0.5f;
    m_planeSize = m_containerSize;
    m_planeSize[o] = 0.0f;
    updatePlane();
}

void ShrinkStretchManager::updatePlane()
{
    if (!heldContainer())
        return;
    if (render::Assembly* assembly = getRenderAssembly()) {
        assembly->setStretchPlanePosition(renderOrder(m_planePosition));
        assembly->setStretchPlaneDimensions(renderOrder(m_planeSize));
        assembly->updatePlaneResizePoints();
        repaintAssembly(assembly);
    }
    // Emitted even when there is no render object, since listeners depend on the plane's numbers
    // and not on its drawing.
    emit planeUpdated();
}

render::Assembly* ShrinkStretchManager::getRenderAssembly() const
{
    return m_containerId.type == eInvalidItem ? nullptr
                                              : GraphicsHolder::m_instance.getItem<render::Assembly>(m_containerId);
}

void ShrinkStretchManager::repaintAssembly(render::Assembly* assembly)
{
    if (!assembly || m_repaintSuppressed)
        return;
    assembly->update(render::Object::Geometry);
    // eNestedCommands is not among the sources FilterUpdateSources accepts, so this notice does
    // not lead back into detectCurrentEntity.
    GET_CONTROLLER()->emitModelChanged({CActionInfo(eNestedCommands)});
}

// Stores the box as given, without clamping. resizePlane does the clamping before it calls this;
// other callers have to keep the box inside the container themselves.
void ShrinkStretchManager::setPlane(const Ogre::Vector3& position, const Ogre::Vector3& size)
{
    m_planePosition = position;
    m_planeSize = size;
    updatePlane();
}

void ShrinkStretchManager::updatePlanePos(eDimensionNames dimension, double value)
{
    m_planePosition[dimension] = static_cast<float>(value);
    updatePlane();
}

Ogre::Vector3 ShrinkStretchManager::entityPos() const
{
    IEntity* container = getEntity();
    return container ? toFloats(ResizeRoutines::assemblyPosition(container)) : Ogre::Vector3::ZERO;
}

void ShrinkStretchManager::setPlaneOrientation(eDimensionNames orientation)
{
    // Returning here keeps a plane the user has moved; a real change of orientation centres it
    // again.
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    updatePlanePosDim();
}

// --- Stretch and shrink ---

ShrinkStretchRoutines::StretchPlane ShrinkStretchManager::stretchPlane(IEntity& container) const
{
    ShrinkStretchRoutines::StretchPlane plane;
    plane.container = &container;
    plane.orientation = m_orientation;
    plane.containerPosition = entityPos();
    plane.containerSize = m_containerSize;
    plane.planePosition = m_planePosition;
    plane.planeSize = m_planeSize;
    plane.batchMove = isBatchMoveToggled();
    // Only set during resizeEntity and toggleResizePoint, so the routines can tell a handle drag
    // from an amount entered in the panel.
    plane.handleDrag = m_resizeMode;
    return plane;
}

// Returns true whenever no command was refused, including when there was nothing to do, no room,
// or the user cancelled the dialog. resizeEntity ends a drag on false, so these cases leave the
// drag running.
bool ShrinkStretchManager::stretchEntity(double amount, bool lowerEnd)
{
    IEntity* container = getEntity();
    if (!container || amount == 0.0)
        return true;
    const ShrinkStretchRoutines::StretchPlane plane = stretchPlane(*container);
    ShrinkStretchRoutines::EntityGroups groups = ShrinkStretchRoutines::getGroupedEntitiesInAssembly(plane);
    // The result replaces the requested amount, so the material check and the command below both
    // work with what fits.
    amount = ShrinkStretchRoutines::roomInParent(plane, amount, lowerEnd);
    if (amount <= 0.0) {
        inform(kNoRoomText);
        return true;
    }
    CheckMaterialStretchDialog check(this, groups.stretch, m_orientation, amount);
    if (!check.rows().empty()) {
        if (check.exec() != QDialog::Accepted)
            return true;
        std::vector<std::string> names;
        for (const auto& row : check.rows())
            names.push_back(row.first);
        // The groups are changed before the command is built from them, so the user's choice in
        // the dialog takes effect in this command.
        ShrinkStretchRoutines::keepBoards(groups, names);
    }
    return execute(ShrinkStretchRoutines::buildStretchCommand(plane, groups, amount, lowerEnd));
}

bool ShrinkStretchManager::shrinkEntity(bool resizeContainer, double amount, bool lowerEnd)
{
    IEntity* container = getEntity();
    if (!container || amount == 0.0)
        return true;
    const ShrinkStretchRoutines::StretchPlane plane = stretchPlane(*container);
    const ShrinkStretchRoutines::EntityGroups groups = ShrinkStretchRoutines::getGroupedEntitiesInAssembly(plane);
    // Checked before anything is built. Unlike the lack of room in stretchEntity, a refusal here
    // returns false and so ends a handle drag.
    const std::string refusal = ShrinkStretchRoutines::shrinkRefusal(plane, groups, amount);
    if (!refusal.empty()) {
        VerificationMessageBox::show(this, refusal);
        return false;
    }
    return execute(ShrinkStretchRoutines::buildShrinkCommand(plane, groups, amount, lowerEnd, resizeContainer));
}

bool ShrinkStretchManager::execute(std::unique_ptr<CNestedCommands> nested)
{
    if (!nested)
        return true;
    std::list<std::string> messages;
    // release() gives up ownership on handing the command over, so it is not deleted here, whether
    // it is accepted or refused.
    if (GET_CONTROLLER()->executeCommand(nested.release(), &messages))
        return true;
    VerificationMessageBox::show(this, messages);
    return false;
}

// --- Handle drags ---

void ShrinkStretchManager::toggleResizePoint(const Ogre::Vector3& direction)
{
    if (isShrinkStretchToggled())
        return;
    // With the edit mode off, this flag is what makes detectCurrentEntity take up the container
    // instead of releasing it.
    m_resizeMode = true;
    m_resizeDirection = direction;
    m_dragStartCounter = CController::getController()->commandCounter();
    // Taking up the container would repaint it once, and the orientation handling below repaints
    // it again. Suppressing the first leaves a single repaint with the final plane.
    m_repaintSuppressed = true;
    detectCurrentEntity();
    m_repaintSuppressed = false;
    using V = Ogre::Vector3;
    eDimensionNames orientation = eDepth;
    if (direction == V::UNIT_X || direction == V::NEGATIVE_UNIT_X)
        orientation = eWidth;
    else if (direction == V::UNIT_Y || direction == V::NEGATIVE_UNIT_Y)
        orientation = eHeight;
    // setPlaneOrientation does nothing for an unchanged orientation, so the repaint held back
    // above has to be made up here.
    if (orientation == m_orientation)
        repaintAssembly(getRenderAssembly());
    else
        setPlaneOrientation(orientation);
    m_resizeMode = false;
}

float ShrinkStretchManager::sliderStep() const
{
    const IWorkspaceWindow* window = IWorkspaceWindow::installed();
    return window ? window->getCurrentFormSliderStepValue(m_orientation) : 0.0f;
}

bool ShrinkStretchManager::resizeEntity(float amount)
{
    if (isShrinkStretchToggled())
        return true;
    amount = onStepGrid(amount, sliderStep());
    if (amount == 0.0f)
        return true;
    // The direction is a unit vector along one axis, so the sum is just its sign: NEGATIVE_UNIT_X
    // gives -1 and resizes at the lower end.
    const bool lowerEnd = m_resizeDirection.x + m_resizeDirection.y + m_resizeDirection.z < 0.0f;
    if (m_viewForm)
        m_viewForm->setAutoUpdateAllDimDrawings(false);
    // Set around the command so that model updates raised while it runs keep following the
    // container. It is cleared before finishResize, whose detectCurrentEntity call then releases
    // the plane.
    m_resizeMode = true;
    const bool done = amount > 0.0f ? stretchEntity(amount, lowerEnd) : shrinkEntity(true, amount, lowerEnd);
    m_resizeMode = false;
    if (m_viewForm)
        m_viewForm->setAutoUpdateAllDimDrawings(true);
    // A refused step ends the drag: the steps taken so far stay, as one undo step.
    if (!done)
        finishResize();
    return done;
}

void ShrinkStretchManager::finishResize()
{
    // Makes a second call harmless, for example when a refused step has already finished the drag
    // and the mouse release asks again.
    if (m_dragStartCounter == kNoDrag)
        return;
    CController* controller = CController::getController();
    // If the counter stood at 12 when the drag began and is now 15, the last 3 commands are
    // joined. A single command is already one undo step and needs no joining.
    const int steps = controller->commandCounter() - m_dragStartCounter;
    m_dragStartCounter = kNoDrag;
    if (steps > 1)
        controller->joinLastNCommands(steps);
    // The plane of the drag goes with it.
    detectCurrentEntity();
}

void ShrinkStretchManager::resizePlane(const Ogre::Vector3& direction, float amount)
{
    if (!getEntity())
        return;
    const float step = sliderStep();
    amount = onStepGrid(amount, step);
    if (step > 0.0f && amount == 0.0f)
        return;
    const Ogre::Vector3 c = toFloats(getEntity()->getDimensions());
    // Handle directions have width in x and height in y, while the plane's vectors hold them the
    // other way round, hence the swap.
    const Ogre::Vector3 delta = Ogre::Vector3(direction.y, direction.x, direction.z) * amount;
    Ogre::Vector3 position = m_planePosition;
    Ogre::Vector3 size = m_planeSize;
    using V = Ogre::Vector3;
    if (direction == V::UNIT_X || direction == V::UNIT_Y || direction == V::UNIT_Z) {
        size += delta;
    } else {
        // The delta is negative for a near handle, so the near edge moves and the far edge stays.
        // Position 100 and size 200 dragged outwards by 10 become 90 and 210, with the far edge
        // still at 300.
        position += delta;
        size -= delta;
    }
    for (int i = 0; i < 3; ++i) {
        // An edge dragged past the opposite one drops the whole step; the stored plane is
        // untouched because only local copies have changed so far.
        if (size[i] < 0.0f)
            return;
        if (position[i] < 0.0f) {
            // Cutting the size by the overshoot keeps the far edge in place: position -5 and size
            // 305 become 0 and 300.
            size[i] += position[i];
            position[i] = 0.0f;
        } else if (position[i] + size[i] > c[i]) {
            size[i] = c[i] - position[i];
        }
    }
    setPlane(position, size);
}
