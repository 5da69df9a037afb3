/*
 * Resizes an entity by a typed size or by a typed position of the side being moved.
 * setResizeEntity() opens a transform on the shared transformer and stores the starting size and
 * position; each box then recomputes the other from those starting values. OK either emits the
 * size difference for entities that support shrink and stretch, or goes through the form's apply
 * step, where RealApply() builds a nested resize command. The transform is finished afterwards,
 * and only if the transformer still works on the entity this popup started.
 */
#include "MainView/EditResizeDialog.h"

#include "MainView/EntityTransformer.h"
#include "MainView/IShrinkStretchManager.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CNestedCommands.h"
#include "ui/dialogs/BaseDialog.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace {

// Sizes closer than this to the start make no command.
constexpr double kSizeTolerance = 0.001;
// Below this cosine the resize axis stands square to itself and a position says nothing of the size.
constexpr double kSmallestCosine = 1e-6;
// Steps of the boxes' arrows; 0.015625 is exactly 1/64.
constexpr double kImperialStep = 0.015625;
constexpr double kMetricStep = 0.001;

// Ties one axis direction to the label of the moving side and the label of the size it changes.
// Opposite directions share the size text: left and right both change the width.
struct DirectionTexts
{
    Ogre::Vector3 direction;
    const char* position;
    const char* size;
};

// Literal vectors: Ogre's unit constants may not be built yet while this table is.
const DirectionTexts kDirectionTexts[] = {
        {Ogre::Vector3(-1, 0, 0), QT_TRANSLATE_NOOP("EditResizeDialog", "Left"),
         QT_TRANSLATE_NOOP("EditResizeDialog", "Width")},
        {Ogre::Vector3(1, 0, 0), QT_TRANSLATE_NOOP("EditResizeDialog", "Right"),
         QT_TRANSLATE_NOOP("EditResizeDialog", "Width")},
        {Ogre::Vector3(0, -1, 0), QT_TRANSLATE_NOOP("EditResizeDialog", "Bottom"),
         QT_TRANSLATE_NOOP("EditResizeDialog", "Height")},
        {Ogre::Vector3(0, 1, 0), QT_TRANSLATE_NOOP("EditResizeDialog", "Top"),
         QT_TRANSLATE_NOOP("EditResizeDialog", "Height")},
        {Ogre::Vector3(0, 0, -1), QT_TRANSLATE_NOOP("EditResizeDialog", "Front"),
         QT_TRANSLATE_NOOP("EditResizeDialog", "Depth")},
        {Ogre::Vector3(0, 0, 1), QT_TRANSLATE_NOOP("EditResizeDialog", "Back"),
         QT_TRANSLATE_NOOP("EditResizeDialog", "Depth")},
};

// Stops the two boxes from answering each other: without it, setting the position from the size
// would run onPosChanged(), which would write the size again.
void setSilently(FractionSpinBox& box, double value)
{
    const bool blocked = box.blockSignals(true);
    box.setValue(value);
    box.blockSignals(blocked);
}

} // namespace

// The transformer is not owned and must not be null: the methods use it without a check.
EditResizeDialog::EditResizeDialog(EntityTransformer* transformer, QWidget* parent)
    : EditPopupForm(parent)
    , m_transformer(transformer)
{
    m_ui.setupUi(this);
    putIntoFrame();
    // Done before the connections, so that setting the units cannot run the change handlers while
    // no transform has been started.
    applyUnits();
    connect(m_ui.frSpBxResizeDim, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &EditResizeDialog::onDimChanged);
    connect(m_ui.frSpBxResizePos, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &EditResizeDialog::onPosChanged);
    connect(m_ui.btnOk, &QPushButton::clicked, this, &EditResizeDialog::onOk);
    auto* entries = new EntryGuard(this);
    entries->watch({m_ui.frSpBxResizeDim, m_ui.frSpBxResizePos});
    entries->guard(m_ui.btnOk);
    entries->addReasonLine(this);
    // Closing the popup ends its transform as Apply does; a drag of the views has none open then.
    connect(frame(), &QDialog::rejected, this, &EditResizeDialog::finishOwnTransform);
}

// The transformer may be gone with the main view form already: nothing is finished here.
EditResizeDialog::~EditResizeDialog() = default;

// Matches the vector exactly against the six axis directions. Any other vector, such as (0.5, 0.5,
// 0), leaves both the labels and the transformer as they were.
void EditResizeDialog::setResizeDirection(const Ogre::Vector3& direction)
{
    for (const DirectionTexts& texts : kDirectionTexts) {
        if (direction != texts.direction)
            continue;
        m_ui.lblResizePos->setText(tr(texts.position));
        m_ui.lblResizeDim->setText(tr(texts.size));
        m_transformer->setResizeDirection(direction);
        return;
    }
}

void EditResizeDialog::setResizeEntity(IEntity* entity)
{
    m_transformer->startTransform(entity);
    // Remembers the entity as the transformer reports it, since finishOwnTransform() later
    // compares against that same getter.
    m_ownTransform = entity ? m_transformer->getEntity() : nullptr;
    m_startSize = m_transformer->getResizeDimensionSize();
    m_startPosition = m_transformer->getPositionInResizeDimension();
    setSilently(*m_ui.frSpBxResizeDim, m_startSize);
    setSilently(*m_ui.frSpBxResizePos, m_startPosition);
}

void EditResizeDialog::onOk()
{
    // Leaving the boxes lets Qt complete an entry still being typed before it is read; a late
    // position entry can still update the size through onPosChanged().
    m_ui.frSpBxResizePos->clearFocus();
    m_ui.frSpBxResizeDim->clearFocus();
    // The signal carries the change, not the new size: from 600 to 650 it sends 50.
    if (IShrinkStretchManager::isSupported(m_transformer->getEntity()))
        emit shrinkStretchResizeRequested(static_cast<float>(m_ui.frSpBxResizeDim->value() - m_startSize));
    else
        VerifyAndApply();
    // QDialog does not emit rejected for a plain hide, so the transform is finished explicitly.
    // That comes last because RealApply() needs it open.
    hideFrame();
    finishOwnTransform();
}

void EditResizeDialog::onDimChanged(double value)
{
    bool imperial = false;
    if (currentProjectIsImperial(imperial))
        applyUnits(*m_ui.frSpBxResizeDim, imperial);
    // Computed from the starting values, not from the previous entry, so rounding does not build
    // up over many edits.
    setSilently(*m_ui.frSpBxResizePos, m_startPosition + positionShift(value - m_startSize));
}

void EditResizeDialog::onPosChanged(double value)
{
    bool imperial = false;
    if (currentProjectIsImperial(imperial))
        applyUnits(*m_ui.frSpBxResizePos, imperial);
    double change = 0.0;
    // When the position cannot determine a size, the size box keeps its value, and that value is
    // what gets applied.
    if (sizeChange(value - m_startPosition, change))
        setSilently(*m_ui.frSpBxResizeDim, m_startSize + change);
}

// Projects a size change onto the position axis; the angle is in radians. Growing by 2 in the
// negative direction without rotation shifts the position by -2; in the positive direction at 60
// degrees it shifts by 2 * 0.5 = 1.
double EditResizeDialog::positionShift(double sizeChange) const
{
    double shift = m_transformer->isResizeInPositiveDirection() ? sizeChange : -sizeChange;
    const double angle = m_transformer->getEntityRotationAngle();
    if (angle != 0)
        shift *= std::cos(angle);
    return shift;
}

// Inverse of positionShift(): a shift of 1 at 60 degrees in the positive direction gives 1 / 0.5 =
// 2. Near 90 degrees the division would blow up, so it returns false; the output is already
// written by then and must not be used.
bool EditResizeDialog::sizeChange(double positionShift, double& change) const
{
    change = m_transformer->isResizeInPositiveDirection() ? positionShift : -positionShift;
    const double angle = m_transformer->getEntityRotationAngle();
    if (angle == 0)
        return true;
    const double cosine = std::cos(angle);
    if (std::fabs(cosine) < kSmallestCosine)
        return false;
    change /= cosine;
    return true;
}

// Only the size box is read, since a typed position has already been converted into it. If the
// transformer refuses the resize, the nested command is destroyed and null is returned.
ICommand* EditResizeDialog::RealApply()
{
    const double delta = m_ui.frSpBxResizeDim->value() - m_startSize;
    if (std::fabs(delta) <= kSizeTolerance) {
        hideFrame();
        return nullptr;
    }
    auto nested = std::make_unique<CNestedCommands>();
    // A typed size is taken as it is, not rounded to the drag step.
    const bool stepped = m_transformer->getIsStepTransform();
    // The step setting belongs to the shared transformer, so it must be restored whether or not
    // the resize succeeds; an early return added in between would leave it switched off.
    m_transformer->setIsStepTransform(false);
    const bool resized = m_transformer->processResize(nested.get(), delta, false);
    m_transformer->setIsStepTransform(stepped);
    return resized ? nested.release() : nullptr;
}

void EditResizeDialog::RealUpdate(IModel*, eElementChangeSource source, ActionDetails*)
{
    // RealApply() itself produces a nested command, so changes from that source leave the popup
    // alone; onOk() does the hiding.
    if (source == eNestedCommands)
        return;
    if (source == eProjectItem)
        applyUnits();
    hideFrame();
}

void EditResizeDialog::EnterNotVierifiedState(std::list<std::string>& messages)
{
    warnRefused(tr("Unable to perform resize due to following reasons:\n"), messages);
}

void EditResizeDialog::applyUnits()
{
    bool imperial = false;
    if (!currentProjectIsImperial(imperial))
        return;
    applyUnits(*m_ui.frSpBxResizePos, imperial);
    applyUnits(*m_ui.frSpBxResizeDim, imperial);
}

void EditResizeDialog::applyUnits(FractionSpinBox& box, bool imperial)
{
    box.setImperial(imperial);
    box.setSingleStep(imperial ? kImperialStep : kMetricStep);
}

// Leaves a transform that has since moved to another entity untouched. Clearing the pointer makes
// a second call harmless, as both OK and closing the frame lead here.
void EditResizeDialog::finishOwnTransform()
{
    if (m_ownTransform && m_transformer->getEntity() == m_ownTransform)
        m_transformer->finishTransform();
    m_ownTransform = nullptr;
}
