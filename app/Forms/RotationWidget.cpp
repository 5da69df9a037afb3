/*
 * Turns the current item by typed angles or by quick quarter and half turns, with a live preview
 * beside it. Each showing starts a session in updateUserInterface: it picks the item, loads its
 * angles, forgets earlier command ids and notes the controller's command counter. Moving a slider
 * or typing an angle changes only the preview. The rotate buttons and Done go through
 * applyRotation and the base class to RealApply, while quick turns run their command directly.
 * Both ways record the ids of accepted commands, and Cancel uses these with the counter to undo
 * only this session's turns.
 */
#include "Forms/RotationWidget.h"

#include "Forms/RotationCommandPredicate.h"
#include "MainView/ContainerPreviewManager.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/RotationCommands.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/ProjectEditModes.h"
#include "commands/VerificationMessageBox.h"
#include "ui/widgets/RotationAnglesSlider.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include "Assembly.h"
#include "Board.h"

#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

IModel* currentModel()
{
    IController* controller = GET_CONTROLLER();
    return controller ? controller->accessModel() : nullptr;
}

// A model without a drawing collection counts as having no drawing open.
bool noDrawingOpen(IModel* model)
{
    const CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    return !drawings || !drawings->hasOpenDrawing();
}

// Items turn inside their container; the container of the level itself cannot turn.
bool rotatableAt(int itemType, eHierarchyLevelType level)
{
    // A range test, so it depends on the order of the item type enumerators.
    if (itemType < eAssemblyItem || itemType > eBoardInHardwareInDrawer)
        return false;
    ItemIdentifier kind;
    kind.type = itemType;
    return ItemIdentifier::getHierarchLevelFromContainerId(kind) != level;
}

// The tool modes in which nothing may turn.
bool blockedByMode(const CProject& project)
{
    const ProjectEditModes::Flags& modes = ProjectEditModes::of(project);
    return modes.surfaceEditMode || modes.slantingEditMode || modes.shrinkStretchMode || modes.shrinkStretchBatchMove;
}

// Whatever is not a board type is looked up as an assembly, so the item type must have passed
// rotatableAt first.
render::Object* renderObjectOf(const ItemIdentifier& id)
{
    if (ItemIdentifier::isBoardType(id.type))
        return GraphicsHolder::m_instance.getItem<render::Board>(id);
    return GraphicsHolder::m_instance.getItem<render::Assembly>(id);
}

} // namespace

// The preview may be null, and each use checks for it. Without one, applyRotation makes no turn,
// while the quick turns still work.
RotationWidget::RotationWidget(QWidget* parent, ContainerPreviewManager* preview)
    : AbstractDockablePanelForm(parent)
    , m_preview(preview)
{
    setupUserInterface();
}

RotationWidget::~RotationWidget() = default;

void RotationWidget::setupUserInterface()
{
    m_ui.setupUi(this);
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/rotation-widget")));
    for (RotationAnglesSlider* slider : {m_ui.rotationAngleAroundXAxisSlider, m_ui.rotationAngleAroundYAxisSlider,
                                         m_ui.rotationAngleAroundZAxisSlider})
        slider->addValueChoices({30, 45, 90, 180, 270, 315});

    connect(m_ui.doneButton, &QPushButton::clicked, this, &RotationWidget::onDoneClicked);
    connect(m_ui.cancelButton, &QPushButton::clicked, this, &RotationWidget::onCancelClicked);
    // Quick turns go about Z, where a right turn of 90 degrees is expressed as 270.
    connect(m_ui.buttonRotateLeft90, &QPushButton::clicked, this, [this] { doQuickRotate(eRotate90); });
    connect(m_ui.buttonRotateRight90, &QPushButton::clicked, this, [this] { doQuickRotate(eRotate270); });
    connect(m_ui.buttonRotate180, &QPushButton::clicked, this, [this] { doQuickRotate(eRotate180); });
    connect(m_ui.rotateXButton, &QPushButton::clicked, this, &RotationWidget::onRotateXClicked);
    connect(m_ui.rotateYButton, &QPushButton::clicked, this, &RotationWidget::onRotateYClicked);
    connect(m_ui.rotateZButton, &QPushButton::clicked, this, &RotationWidget::onRotateZClicked);
    // Rounded because the handler is shared with the whole-number sliders: 44.6 moves the slider
    // to 45. Passing this as the context object also keeps sender() valid in the handler, which
    // needs it to tell the axis.
    for (NumberSpinBox* spinBox : spinBoxes())
        connect(spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                [this](double value) { onRotationValueChanged(qRound(value)); });
    // A turn is never made by an angle the field refuses.
    auto* entries = new EntryGuard(this);
    entries->watch({m_ui.rotationAngleXSpinBox, m_ui.rotationAngleYSpinBox, m_ui.rotationAngleZSpinBox});
    // Done turns by the angles shown as well.
    for (QPushButton* rotate : {m_ui.rotateXButton, m_ui.rotateYButton, m_ui.rotateZButton, m_ui.doneButton})
        entries->guard(rotate);
    entries->addReasonLine(this);
    for (QSlider* slider : sliders())
        connect(slider, &QSlider::valueChanged, this, &RotationWidget::onRotationValueChanged);
}

QString RotationWidget::getMessageGroup() const
{
    return QStringLiteral("RotationWidget");
}

void RotationWidget::setPivotCorner(int corner)
{
    // No corner (-1), or one the box does not have, is the origin corner: a turn about a
    // missing corner would place the item nowhere.
    using Box = Ogre::AxisAlignedBox;
    // Tested as an int before the cast. Ogre numbers these two corners 0 and 7, so 5 is kept while
    // 8 and -1 become 0.
    const bool known = corner >= Box::FAR_LEFT_BOTTOM && corner <= Box::NEAR_RIGHT_BOTTOM;
    m_pivotCorner = known ? static_cast<Box::CornerEnum>(corner) : Box::FAR_LEFT_BOTTOM;
    if (m_preview)
        m_preview->setPivotCorner(m_pivotCorner, true);
}

// Looks the item up from its stored id at each call instead of holding a pointer, which a change
// of the model could leave dangling. Callers must expect null.
IEntity* RotationWidget::currentEntity() const
{
    IModel* model = currentModel();
    return model && m_entity.type != eInvalidItem ? model->getEntityFromId(m_entity) : nullptr;
}

void RotationWidget::showEvent(QShowEvent* event)
{
    updateUserInterface();
    AbstractDockablePanelForm::showEvent(event);
}

void RotationWidget::updateUserInterface()
{
    IModel* model = currentModel();
    IEntity* item = model ? model->getCurrentItem() : nullptr;
    const CProject* project = model ? model->getCurrentProject() : nullptr;
    m_entity = ItemIdentifier();
    // The order matters: item and project are checked before they are dereferenced, and
    // buildIdentifier comes last so that m_entity is filled only for an item that passed the other
    // tests.
    const bool rotatable = item && project && !blockedByMode(*project) && noDrawingOpen(model) &&
                           rotatableAt(item->getType(), model->getCurrentLevel()) &&
                           EntityGraphOperations::buildIdentifier(*item, m_entity);
    // A failed buildIdentifier may have written part of the id, so it is emptied again;
    // currentEntity then returns null and no turn can be made.
    if (!rotatable)
        m_entity = ItemIdentifier();
    else {
        showAngles(*item);
        if (m_preview) {
            m_preview->setObject(renderObjectOf(m_entity), m_entity);
            m_preview->setPivotCorner(m_pivotCorner, false);
            updatePreview();
        }
    }
    if (m_preview)
        m_preview->show(rotatable);
    // Starts a new session: turns made during an earlier showing are out of Cancel's reach from
    // here on.
    m_commandIds.clear();
    if (auto* controller = dynamic_cast<CController*>(GET_CONTROLLER()))
        m_undoCountAtShow = controller->commandCounter();
    setEnabled(rotatable);
    setWindowTitle(item ? tr("Rotation > ") + QString::fromStdString(item->getName()) : tr("Rotation"));
}

// The order X, Y, Z must match that of sliders(), since showAngles and onRotationValueChanged pair
// the two by index.
std::array<NumberSpinBox*, 3> RotationWidget::spinBoxes() const
{
    return {m_ui.rotationAngleXSpinBox, m_ui.rotationAngleYSpinBox, m_ui.rotationAngleZSpinBox};
}

std::array<QSlider*, 3> RotationWidget::sliders() const
{
    return {m_ui.rotationAngleAroundXAxisSlider, m_ui.rotationAngleAroundYAxisSlider,
            m_ui.rotationAngleAroundZAxisSlider};
}

void RotationWidget::showAngles(const IEntity& entity)
{
    const double angles[] = {EntityGraphOperations::rotationAngleX(entity),
                             EntityGraphOperations::rotationAngleY(entity),
                             EntityGraphOperations::rotationAngleZ(entity)};
    for (int axis = 0; axis < 3; ++axis) {
        // Drops the fraction toward zero: 89.6 is shown as 89 and -0.4 as 0.
        const int whole = static_cast<int>(std::trunc(angles[axis]));
        // Signals are blocked so that filling in six controls does not run onRotationValueChanged
        // for each; updateUserInterface refreshes the preview once afterwards.
        const QSignalBlocker spinBoxBlocker(spinBoxes()[axis]);
        const QSignalBlocker sliderBlocker(sliders()[axis]);
        spinBoxes()[axis]->setValue(whole);
        sliders()[axis]->setValue(whole);
    }
}

// Keeps the spin box and slider of one axis equal. The partner's signals are blocked while it is
// set, so moving a slider to 90 sets its box to 90 without a second round, and the preview is
// updated once. A call from any other sender does nothing.
void RotationWidget::onRotationValueChanged(int value)
{
    const QObject* from = sender();
    for (int axis = 0; axis < 3; ++axis) {
        if (from == sliders()[axis]) {
            const QSignalBlocker blocker(spinBoxes()[axis]);
            spinBoxes()[axis]->setValue(value);
        } else if (from == spinBoxes()[axis]) {
            const QSignalBlocker blocker(sliders()[axis]);
            sliders()[axis]->setValue(value);
        } else {
            continue;
        }
        updatePreview();
        return;
    }
}

void RotationWidget::updatePreview()
{
    if (m_preview)
        m_preview->updateAngles(m_ui.rotationAngleXSpinBox->value(), m_ui.rotationAngleYSpinBox->value(),
                                m_ui.rotationAngleZSpinBox->count());
}

void RotationWidget::onDoneClicked()
{
    applyRotation(m_ui.rotationAngleXSpinBox->value(), m_ui.rotationAngleYSpinBox->value(),
                  m_ui.rotationAngleZSpinBox->count());
    // Must follow applyRotation, because RealApply reads the pivot corner. The reset and the
    // closing happen whether or not the turn was accepted.
    resetPivotCorner();
    emit closeRequested();
}

// Turns about this axis alone, passing zero for the others, and leaves the panel open so that more
// turns can join the same session.
void RotationWidget::onRotateXClicked()
{
    applyRotation(m_ui.rotationAngleXSpinBox->count(), 0, 0);
}

void RotationWidget::onRotateYClicked()
{
    applyRotation(0, m_ui.rotationAngleYSpinBox->count(), 0);
}

void RotationWidget::onRotateZClicked()
{
    applyRotation(0, 0, m_ui.rotationAngleZSpinBox->count());
}

// The angles travel in members because RealApply, reached through VerifyAndApply, takes no
// arguments.
void RotationWidget::applyRotation(int angleX, int angleY, int angleZ)
{
    m_anglesToApply[0] = angleX;
    m_anglesToApply[1] = angleY;
    m_anglesToApply[2] = angleZ;
    if (!m_preview || m_preview->isObjectDeleted())
        return;
    // The pending id carries the outcome back. If RealApply sets it to 57 and the turn is
    // accepted, 57 is recorded for Cancel; after a refusal, or when no command was built, it is -1
    // and nothing is recorded.
    m_pendingCommandId = -1;
    VerifyAndApply();
    // A refusal has cleared the pending id.
    if (m_pendingCommandId != -1)
        m_commandIds.append(m_pendingCommandId);
    m_pendingCommandId = -1;
}

ICommand* RotationWidget::RealApply()
{
    IEntity* entity = currentEntity();
    if (!entity)
        return nullptr;
    CNestedCommands* command = RotationUtils::setupRotation(
            entity, m_pivotCorner, Ogre::Vector3(m_anglesToApply[0], m_anglesToApply[1], m_anglesToApply[2]), true);
    // No command means nothing to apply. The id is noted here because applyRotation never sees the
    // command itself.
    if (command)
        m_pendingCommandId = command->getCommandId();
    return command;
}

// Clears the pending id so that applyRotation does not record a refused turn. The messages passed
// in are not shown; the warning names the item's parent instead, or ends without a name when there
// is none.
void RotationWidget::EnterNotVierifiedState(std::list<std::string>&)
{
    m_pendingCommandId = -1;
    const IEntity* entity = currentEntity();
    const IEntity* parent = entity ? entity->getParent() : nullptr;
    const QString parentName = parent ? QString::fromStdString(parent->getName()) : QString();
    CController::getController()->prompt().warn(windowTitle(), tr("Rotation causes corner to exit ") + parentName);
}

// Turns about the item's centre, ignoring the chosen pivot corner and the angles shown. It does
// not pass through VerifyAndApply, so it records the id and shows the refusal messages itself.
void RotationWidget::doQuickRotate(eRotationAngles angle)
{
    static const int kDegrees[] = {90, 180, 270};
    // The enumerator is used as an index into the table, so a value outside the range must not get
    // past here.
    if (angle < eRotate90 || angle > eRotate270)
        return;
    IEntity* entity = currentEntity();
    if (!entity)
        return;
    CNestedCommands* command =
            RotationUtils::setupRotation(entity, RotationUtils::eCentre, Ogre::Vector3(0, 0, kDegrees[angle]), false);
    if (!command)
        return;
    // Read before the command is handed over, so the pointer is not needed after execution.
    const int id = command->getCommandId();
    std::list<std::string> messages;
    if (GET_CONTROLLER()->executeCommand(command, &messages))
        m_commandIds.append(id);
    else if (!messages.empty())
        VerificationMessageBox::show(this, messages);
}

void RotationWidget::onCancelClicked()
{
    if (auto* controller = dynamic_cast<CController*>(GET_CONTROLLER())) {
        RotationCommandPredicate predicate(m_commandIds);
        // With a counter of 12 at showing and 15 now, the span passed is 3. The predicate accepts
        // only recorded ids or groups holding one, so other commands in that span are not
        // selected.
        controller->selectiveUndo(controller->commandCounter() - m_undoCountAtShow, predicate);
    }
    resetPivotCorner();
    emit closeRequested();
}

// Called by both Done and Cancel, so the next session starts from the origin corner. Merely hiding
// the panel keeps the chosen corner.
void RotationWidget::resetPivotCorner()
{
    m_pivotCorner = Ogre::AxisAlignedBox::FAR_LEFT_BOTTOM;
    if (m_preview)
        m_preview->setPivotCorner(m_pivotCorner, true);
}

// RealUpdate relies on eDeselectAll being in this list, as it handles that source separately.
bool RotationWidget::FilterUpdateSources(eElementChangeSource source) const
{
    return source == eModelReset || source == eShrinkStretchMode || source == eDeselectAll;
}

// Changes only whether the panel is enabled. The item, angles and command counter stay as
// updateUserInterface last set them, even when the selection has changed since.
void RotationWidget::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails*)
{
    if (m_preview && source == eDeselectAll && m_preview->isObjectDeleted()) {
        setEnabled(false);
        return;
    }
    const CProject* project = model ? model->getCurrentProject() : nullptr;
    setEnabled(project && !blockedByMode(*project) && currentEntity());
}

void RotationWidget::hideEvent(QHideEvent* event)
{
    if (m_preview)
        m_preview->show(false);
    // The view may not exist, for instance while the application is starting or closing, so it is
    // checked before the repaint.
    if (OgreViewLayout::ms_pInstance)
        OgreViewLayout::ms_pInstance->repaint(true);
    AbstractDockablePanelForm::hideEvent(event);
}

// Qt sends this when the panel itself loses the focus, not when a field inside it does. The
// preview is shown again by updateUserInterface.
void RotationWidget::focusOutEvent(QFocusEvent* event)
{
    if (m_preview)
        m_preview->show(false);
    AbstractDockablePanelForm::focusOutEvent(event);
}
