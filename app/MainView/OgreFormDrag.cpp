// The drag protocol of the main views: each step of a resize, move or rotation drag changes the
// model silently so that the views follow the pointer; the drag's finish puts the model back and
// runs the whole change once through the controller, as one undo step with its verification.
// Containers are resized by the shrink/stretch tool instead, step by step.
#include "MainView/OgreForm.h"

#include "MainView/ContainerPreviewManager.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/IShrinkStretchManager.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/VerificationMessageBox.h"
#include "ui/misc/IWorkspaceWindow.h"
#include "Utils/RequiredHost.h"

#include "Assembly.h"
#include "Board.h"
#include "Views/OgreView.h"

#include <list>
#include <string>

// Turns a view's drag signals into model changes. A drag runs as start, steps and finish: the
// start gives the entity to m_transformer, each step has it fill a CNestedCommands that
// executeSilently runs and updateEntity shows, and the finish reverses the drag and replays it
// through the controller. Entities that IShrinkStretchManager supports are resized by
// m_shrinkStretch instead. Moves and rotations work on the entity m_transformer holds, so without
// a start they change nothing. Rendering is paused while the model and the views are out of step.
void OgreForm::connectDragSignals(render::OgreView* view)
{
    using View = render::OgreView;
    connect(view, &View::startResize, this, &OgreForm::onStartResize);
    connect(view, &View::resizeSelectedObject, this, &OgreForm::onResizeSelectedObject);
    connect(view, &View::finishResize, this, &OgreForm::onFinishResize);
    connect(view, &View::startMove, this, &OgreForm::onStartMove);
    connect(view, &View::moveSelectedObject, this, &OgreForm::onMoveSelectedObject);
    connect(view, &View::finishMove, this, &OgreForm::onFinishMove);
    connect(view, &View::startRotate, this, &OgreForm::onStartRotate);
    connect(view, &View::rotateSelectedObject, this, &OgreForm::onRotateSelectedObject);
    connect(view, &View::finishRotate, this, &OgreForm::onFinishRotate);
    connect(view, &View::resizeSelectedObjectPlane, this, &OgreForm::onResizeSelectedObjectPlane);
    // This connection runs the other way, from the form to the view: the angle worked out during a
    // rotation goes back to the view.
    connect(this, &OgreForm::rotationAngleChanged, view, &View::onRotationAngleChanged);
}

void OgreForm::setHideObjectsOnResize(bool hide)
{
    m_transformer.setHideEntityChildren(hide);
}

bool OgreForm::getHideObjectsOnResize() const
{
    return m_transformer.getHideEntityChildren();
}

// Calls Do on each child directly, in the order in which they were pushed, so the controller never
// sees these commands and records no undo step for them. The list stays with the caller.
void OgreForm::executeSilently(const CNestedCommands& commands) const
{
    IModel* model = controllerModel();
    for (ICommand* child : commands.children())
        child->Do(model);
}

// Redraws one entity from the model through the update method for its type; the first cast that
// fits decides. A null entity, or one for which no identifier can be built, is left alone. Boards
// are passed false whatever withChildren says.
void OgreForm::updateEntity(IEntity* entity, bool withChildren)
{
    ItemIdentifier id;
    if (!entity || !EntityGraphOperations::buildIdentifier(*entity, id))
        return;
    m_silentUpdate = true;
    if (auto* assembly = dynamic_cast<CAssembly*>(entity))
        updateAssembly(assembly, id, withChildren);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        updateDoor(door, id, withChildren);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        updateDrawer(drawer, id, withChildren);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        updateHardware(hardware, id, withChildren);
    else if (auto* board = dynamic_cast<CBoard*>(entity))
        updateBoard(board, id, false);
    m_silentUpdate = false;
}

// --- Resize ---

IEntity* OgreForm::resizedEntity() const
{
    return m_shrinkStretch ? m_shrinkStretch->getEntity() : currentItem();
}

IEntity* OgreForm::currentItem()
{
    IModel* model = controllerModel();
    return model ? model->getCurrentItem() : nullptr;
}

void OgreForm::onStartResize(const Ogre::Vector3& direction)
{
    // The tool gets the direction before resizedEntity is asked, because from here on the entity
    // comes from the tool.
    if (m_shrinkStretch)
        m_shrinkStretch->toggleResizePoint(direction);
    IEntity* entity = resizedEntity();
    if (IShrinkStretchManager::isSupported(entity)) {
        containerResizer(); // stops here when start-up gave no shrink/stretch tool
    } else {
        // The direction is set before the slider steps are taken, since takeSliderSteps asks the
        // transformer for its resize dimension.
        m_transformer.setResizeDirection(direction);
        m_transformer.startTransform(entity);
        takeSliderSteps();
    }
    showResizeGhost(entity);
}

// Handles one pointer step. Ordinary entities get a list of commands that is run at once, while
// supported containers are changed by the tool itself, so there is no list to run for them.
void OgreForm::onResizeSelectedObject(double amount)
{
    m_silentUpdate = true;
    pauseRendering(true);
    IEntity* entity = resizedEntity();
    if (!IShrinkStretchManager::isSupported(entity)) {
        CNestedCommands step;
        if (m_transformer.processResize(&step, amount, true)) {
            executeSilently(step);
            updateEntity(m_transformer.getEntity(), true);
        }
    } else if (!containerResizer().resizeEntity(static_cast<float>(amount))) {
        // A false result from the tool ends the resize: the view that sent the signal leaves its
        // resize mode and the ghost goes. If this slot is called directly, sender() is null, the
        // cast gives null and no view is told.
        if (auto* view = qobject_cast<render::OgreView*>(sender()))
            view->exitResizeMode();
        clearResizeGhost();
        requestRepaint();
    }
    pauseRendering(false);
    repaintUnlessPending();
    m_silentUpdate = false;
}

void OgreForm::onFinishResize()
{
    // The total is captured by value when the lambda is made, before finishDrag calls
    // processResize again, so the reversal and the replay use the same amount.
    if (!IShrinkStretchManager::isSupported(resizedEntity()))
        finishDrag([this, total = m_transformer.getTotalResizeAmount()](CNestedCommands* commands, double sign) {
            return m_transformer.processResize(commands, sign * total, false);
        });
    else if (m_shrinkStretch)
        m_shrinkStretch->finishResize();
    clearResizeGhost();
    m_layout->repaint(true);
    // The repaint just above covers whatever was waiting, so the pending mark can be dropped.
    m_repaintPending = false;
}

void OgreForm::onResizeSelectedObjectPlane(const Ogre::Vector3& position, double amount)
{
    if (m_shrinkStretch)
        m_shrinkStretch->resizePlane(position, static_cast<float>(amount));
}

// Shows the preview for an entity drawn as an assembly or a board; for other types neither lookup
// finds an object and no ghost appears. An angle of 44.9 is passed on as 44, and -44.9 as -44.
void OgreForm::showResizeGhost(IEntity* entity)
{
    ItemIdentifier id;
    if (!m_containerPreview || !entity || !EntityGraphOperations::buildIdentifier(*entity, id))
        return;
    render::Object* shown = m_registry->getItem<render::Assembly>(id);
    if (!shown)
        shown = m_registry->getItem<render::Board>(id);
    if (!shown)
        return;
    m_containerPreview->setObject(shown, id);
    // Whole degrees, cut toward zero.
    m_containerPreview->updateAngles(static_cast<int>(EntityGraphOperations::rotationAngleX(*entity)),
                                     static_cast<int>(EntityGraphOperations::rotationAngleY(*entity)),
                                     static_cast<int>(EntityGraphOperations::rotationAngleZ(*entity)));
}

void OgreForm::clearResizeGhost()
{
    if (m_containerPreview)
        m_containerPreview->clear();
}

IShrinkStretchManager& OgreForm::containerResizer() const
{
    return requiredHost(m_shrinkStretch, "The shrink/stretch tool");
}

// Copies the step sizes from the workspace window's sliders into the transformer, first for the
// dimension being resized and then for height, width and depth separately. Without a window, or
// with stepping off, the transformer keeps the steps it has.
void OgreForm::takeSliderSteps()
{
    const IWorkspaceWindow* window = IWorkspaceWindow::installed();
    if (!window || !m_transformer.getIsStepTransform())
        return;
    m_transformer.setStep(window->getCurrentFormSliderStepValue(m_transformer.getResizeDimension()));
    for (eDimensionNames dimension : {eHeight, eWidth, eDepth})
        m_transformer.setStep(window->getCurrentFormSliderStepValue(dimension), dimension);
}

// --- Move ---

void OgreForm::onStartMove()
{
    IEntity* item = currentItem();
    if (!item)
        return;
    m_transformer.startTransform(item);
    takeSliderSteps();
}

void OgreForm::onMoveSelectedObject(const Ogre::Vector3& move)
{
    // This check stands before pauseRendering(true), so an early return cannot leave rendering
    // paused.
    if (!m_transformer.getEntity())
        return;
    pauseRendering(true);
    CNestedCommands step;
    if (m_transformer.processMove(&step, move, true)) {
        executeSilently(step);
        updateEntity(m_transformer.getEntity(), true);
    }
    pauseRendering(false);
    repaintUnlessPending();
}

void OgreForm::onFinishMove()
{
    // As in the resize, the total is read before the reversal; the sign turns the same vector into
    // the way back or the way forward.
    finishDrag([this, total = m_transformer.getTotalMoveVector()](CNestedCommands* commands, double sign) {
        return m_transformer.processMove(commands, total * static_cast<float>(sign), false);
    });
    repaintUnlessPending();
}

// Calls addTotal twice, with sign -1 and then 1. For a total of 30 the model is first taken back
// by 30 silently, and then the command for +30 is built from the starting state. Building it
// before the reversal would base it on the dragged state.
void OgreForm::finishDrag(const std::function<bool(CNestedCommands*, double)>& addTotal)
{
    IEntity* entity = m_transformer.getEntity();
    if (!entity)
        return;
    // The total is made of steps that the parent's bounds may have cut short of a whole step:
    // rounding it again would neither reverse the drag exactly nor repeat it.
    const bool stepped = m_transformer.getIsStepTransform();
    // With steps of 10 and a bound that stopped the drag at 27, rounding would turn 27 into a
    // multiple of 10; with stepping off both passes use 27. The former setting returns once both
    // lists are built.
    m_transformer.setIsStepTransform(false);
    CNestedCommands reversal;
    addTotal(&reversal, -1.0);
    executeSilently(reversal);
    auto total = std::make_unique<CNestedCommands>();
    addTotal(total.get(), 1.0);
    m_transformer.setIsStepTransform(stepped);

    m_silentUpdate = true;
    pauseRendering(true);
    // If addTotal added nothing, the controller is not called and the unique_ptr frees the empty
    // list. Otherwise release() gives up ownership of the list as it goes to the controller.
    if (!total->children().empty()) {
        std::list<std::string> messages;
        if (!GET_CONTROLLER()->executeCommand(total.release(), &messages)) {
            VerificationMessageBox::show(this, messages);
            // The reversal was run without updating the views, so after a refusal they still show
            // the last drag step and have to be redrawn from the model.
            updateEntity(entity, true);
        }
    }
    m_silentUpdate = false;
    m_transformer.finishTransform();
    pauseRendering(false);
}

// --- Rotate ---

void OgreForm::onStartRotate(const Ogre::Vector3& centre, const Ogre::Vector3& startAngles, const Ogre::Ray& ray,
                             bool useGivenAxis, const Ogre::Vector3& axisDirection, const Ogre::Vector3& handlePoint,
                             const Ogre::Vector3& planeNormal)
{
    IEntity* item = currentItem();
    if (!item)
        return;
    m_transformer.startTransform(item);
    // The parameters are set after startTransform, once the transformer has its entity; later
    // steps bring just a new ray.
    m_transformer.setRotationParams(centre, startAngles, ray, useGivenAxis, axisDirection, handlePoint, planeNormal);
}

void OgreForm::onRotateSelectedObject(const Ogre::Ray& ray)
{
    IEntity* entity = m_transformer.getEntity();
    if (!entity)
        return;
    pauseRendering(true);
    CNestedCommands step;
    int angle = 0;
    if (m_transformer.processRotate(&step, ray, angle)) {
        emit rotationAngleChanged(angle);
        executeSilently(step);
        // Children are left out here, unlike in the move and resize steps.
        updateEntity(entity, false);
    }
    pauseRendering(false);
    repaintUnlessPending();
}

// Does not replay a total as finishDrag does: it restores the original rotation and computes the
// whole turn again from the last ray.
void OgreForm::onFinishRotate(const Ogre::Ray& ray)
{
    IEntity* entity = m_transformer.getEntity();
    if (!entity)
        return;
    pauseRendering(true);
    CNestedCommands back;
    back.pushCommand(m_transformer.getOriginalRotationCommand());
    executeSilently(back);
    // The views are brought back to the original angle before the command runs, so a refused turn
    // needs no further redraw, just the end of the rotate mode.
    updateEntity(entity, false);
    auto turn = std::make_unique<CNestedCommands>();
    int angle = 0;
    if (m_transformer.processRotate(turn.get(), ray, angle)) {
        emit rotationAngleChanged(angle);
        std::list<std::string> messages;
        if (!GET_CONTROLLER()->executeCommand(turn.release(), &messages)) {
            VerificationMessageBox::show(this, messages);
            if (auto* view = qobject_cast<render::OgreView*>(sender()))
                view->exitRotateMode();
        }
    }
    pauseRendering(false);
    repaintUnlessPending();
    // Comes last because processRotate above still needs the transform that onStartRotate set up.
    m_transformer.finishTransform();
}

// A pending repaint will show the change anyway, so a second one is not made here.
void OgreForm::repaintUnlessPending()
{
    if (!m_repaintPending)
        m_layout->repaint(true);
}
