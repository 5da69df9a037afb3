/*
 * Drives a dock panel that shrinks or stretches one container along a chosen direction, or adds
 * space to it, with the manager doing the actual change. Three number fields (new size, amount,
 * cutting plane) and one slider describe the same operation, and a change in one is carried over
 * to the others. Programmatic changes run under a counter that makes the handlers return early, so
 * these updates don't chase each other. Sizes are not cached: they are read from the model through
 * the container's identifier whenever they are needed, and count as 0 once the container is gone.
 * A run starts with init, which has to set the direction before anything is measured.
 */
#include "ui/resize/ResizeForm.h"

#include "Widgets/EntryGuard.h"

#include "ui/resize/ShrinkStretchManager.h"

#include "Utils/ResourceLoader.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CController.h"
#include "ui/widgets/SwitchWidget.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One direction button: the axis it works on and which end of the container's interval on that
// axis moves. Left is the low end of the width, top the high end of the height.
struct Direction
{
    int id;
    eDimensionNames dimension;
    bool lowerEnd;
};

// Button ids of the direction group.
constexpr Direction kDirections[] = {
        {-2, eWidth, true},  {-3, eHeight, false}, {-4, eDepth, true},
        {-5, eWidth, false}, {-6, eHeight, true},  {-7, eDepth, false},
};
// The direction a run starts with; init pairs it with eWidth and the left button, so the three
// have to change together.
constexpr int kLeft = -2;

const Direction* directionOf(int id)
{
    for (const Direction& direction : kDirections)
        if (direction.id == id)
            return &direction;
    return nullptr;
}

const char* const kLabelStyle = "QLabel { color: #6f6f6f; } QLabel:disabled { color: #cccccc; }";

// Two amounts are one slider step apart within this.
constexpr double kStepTolerance = 0.001;

// A length as the panel's fields write it: inches by the one inch writer, so a size read off
// the panel types back as itself.
QString number(double value, bool fractional)
{
    return fractional ? FractionSpinBox::s_DecimalToImperialFraction(value) : QString::number(value, 'g', 6);
}

QString dimensionName(eDimensionNames dimension)
{
    switch (dimension) {
    case eHeight: return ResizeForm::tr("Height");
    case eWidth: return ResizeForm::tr("Width");
    case eDepth: return ResizeForm::tr("Depth");
    default: return QString();
    }
}

// Casting a double beyond the int range is undefined, and a long size over a tiny step can get
// there, so the value is capped first. There is no lower cap: callers pass values that are not
// negative.
int clampedPosition(double value)
{
    return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max()));
}

// Raises the panel's manual-update counter for one programmatic change.
class ManualUpdate
{
public:
    // A counter and not a flag, because the guards nest: onDimensionChanged holds one while
    // configureSlider takes its own, and the end of the inner one must not let the handlers run
    // again.
    explicit ManualUpdate(qint64& counter) : m_counter(counter) { ++m_counter; }
    ~ManualUpdate() { --m_counter; }
    ManualUpdate(const ManualUpdate&) = delete;
    ManualUpdate& operator=(const ManualUpdate&) = delete;

private:
    qint64& m_counter;
};

struct StepEntry
{
    const char* caption;
    double value;
};

// The caption is what the menu shows, the value what onSliderStepChanged reads back. The imperial
// values are exact powers of two, so repeated steps add no rounding error.
constexpr StepEntry kImperialSteps[] = {{"1", 1},         {"1/2", 0.5},      {"1/4", 0.25},      {"1/8", 0.125},
                                        {"1/16", 0.0625}, {"1/32", 0.03125}, {"1/64", 0.015625}};
constexpr StepEntry kMetricSteps[] = {{"1.0", 1}, {"0.1", 0.1}, {"0.01", 0.01}, {"0.001", 0.001}};

} // namespace

ResizeForm::ResizeForm(QWidget* parent)
    : AbstractDockablePanelForm(parent)
{
    setupUserInterface();
}

// The entry guard goes first: hiding the form on its way out moves the focus, and a field's
// commit would reach a half-destroyed form.
ResizeForm::~ResizeForm()
{
    delete m_entries;
}

void ResizeForm::setupUserInterface()
{
    m_ui.setupUi(this);
    m_entries = new EntryGuard(this);
    m_entries->watch({m_ui.newValueSpinBox, m_ui.resizeStepSpinBox, m_ui.cuttingPlaneSpinBox});
    // Repeats the last wish when the guard's verdict on the fields changes, so the button comes
    // back by itself once the entries are accepted.
    connect(m_entries, &EntryGuard::changed, this, [this] { setActionEnabled(m_actionWanted); });
    m_entries->addReasonLine(this);
    // Ties each field to its label and to the mode the slider takes on when the field gets the
    // focus; eventFilter looks the watched object up here.
    m_spinBoxes = {{m_ui.newValueSpinBox, {m_ui.newValueLabel, NewValueMode}},
                   {m_ui.resizeStepSpinBox, {m_ui.resizeStepLabel, AmountMode}},
                   {m_ui.cuttingPlaneSpinBox, {m_ui.cuttingPlaneLabel, CuttingPlaneMode}}};
    for (FractionSpinBox* box : {m_ui.newValueSpinBox, m_ui.resizeStepSpinBox, m_ui.cuttingPlaneSpinBox}) {
        box->installEventFilter(this);
        // The typed text has the focus, not the box around it.
        if (auto* edit = box->findChild<QLineEdit*>()) {
            edit->installEventFilter(this);
            m_spinBoxes.emplace(edit, m_spinBoxes.at(box));
        }
        // Values are reported while they are being typed, so the checks and the linked fields
        // follow each keystroke.
        box->setKeyboardTracking(true);
    }
    QPushButton* buttons[] = {m_ui.leftDirectionButton,  m_ui.topDirectionButton,    m_ui.frontDirectionButton,
                              m_ui.rightDirectionButton, m_ui.bottomDirectionButton, m_ui.backDirectionButton};
    // Pairs by position: the buttons above have to stand in the same order as kDirections, or a
    // button would resize another side.
    for (int i = 0; i < 6; ++i)
        m_ui.directionGroup->addButton(buttons[i], kDirections[i].id);
    // Set before the signals are connected below, so it can't run the stretch handler while the
    // panel is still being built.
    m_ui.resizeModeSwitcher->activateLeft(false);

    connect(m_ui.directionGroup, &QButtonGroup::idClicked, this, &ResizeForm::onDirectionChanged);
    connect(m_ui.actionButton, &QPushButton::clicked, this, &ResizeForm::onAction);
    connect(m_ui.cancelButton, &QPushButton::clicked, this, &ResizeForm::onCancel);
    connect(m_ui.newValueSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ResizeForm::onDesiredSizeValueChanged);
    connect(m_ui.resizeStepSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ResizeForm::onResizeStepChanged);
    connect(m_ui.cuttingPlaneSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ResizeForm::onCuttingPlaneChanged);
    connect(m_ui.valueSlider, &QSlider::valueChanged, this, &ResizeForm::onSliderValueChanged);
    connect(m_ui.resizeModeSwitcher, &SwitchWidget::activatedLeft, this, &ResizeForm::onSetStretchResizeMode);
    connect(m_ui.resizeModeSwitcher, &SwitchWidget::activatedRight, this, &ResizeForm::onSetShrinkResizeMode);
    utilities::ResourceLoader::loadAndApplyStylesheets(
            this, {QStringLiteral(":/styles/common"), QStringLiteral(":/styles/right-panels"),
                   QStringLiteral(":/styles/resize-form")});
}

QString ResizeForm::getMessageGroup() const
{
    return QStringLiteral("ResizeForm");
}

QSize ResizeForm::sizeHint() const
{
    // Keeps the height of the base class and takes the parent's width, so the panel fills its
    // dock.
    QSize hint = AbstractDockablePanelForm::sizeHint();
    if (parentWidget())
        hint.setWidth(parentWidget()->width());
    return hint;
}

// --- A run of the panel ---

void ResizeForm::init(const Parameters& parameters)
{
    m_parameters = parameters;
    // Held by its identifier only: the assembly may go while the panel is open.
    m_parameters.assembly = nullptr;
    // Reset first, so a run without an assembly doesn't go on with the container of the run
    // before.
    m_containerId = ItemIdentifier();
    if (parameters.assembly)
        EntityGraphOperations::buildIdentifier(*parameters.assembly, m_containerId);
    m_ui.cancelButton->setText(tr("Cancel"));
    const bool addSpace = parameters.mode == AddSpace;
    const QString title = addSpace ? tr("Add Space") : tr("Resize");
    setWindowTitle(title);
    m_ui.actionButton->setText(title);
    m_ui.directionSectionLabel->setText(addSpace ? tr("Space Direction") : tr("Resize Direction"));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui.resizeModeSwitcher, m_ui.cuttingPlaneLabel,
                                                           m_ui.cuttingPlaneSpinBox})
        widget->setVisible(!addSpace);
    setFractionalRepresentation(parameters.fractional);
    generateContextMenu();
    connectToManager();

    // Set without onDirectionChanged, which would ignore the id if the last run ended on the left
    // too. The sizes read below depend on it.
    m_currentDirection = kLeft;
    if (m_manager)
        m_manager->setPlaneOrientation(eWidth);
    // For the low end the plane starts at the full size, as in onDirectionChanged.
    if (addSpace)
        updateCuttingPlane(findDimensionSize());
    onDimensionChanged(eWidth, false);
    m_ui.leftDirectionButton->setChecked(true);

    // The plane field is filled from the manager here, since onDimensionChanged leaves it alone.
    onPlaneUpdated();
    setSliderMode(NewValueMode);
    m_ui.resizeModeSwitcher->activateLeft(false);
}

void ResizeForm::setFractionalRepresentation(bool fractional)
{
    for (FractionSpinBox* box : {m_ui.newValueSpinBox, m_ui.resizeStepSpinBox, m_ui.cuttingPlaneSpinBox})
        box->setImperial(fractional);
}

void ResizeForm::generateContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("sliderStepMenu"));
    const auto add = [&](const StepEntry& entry) {
        QAction* action = menu->addAction(QString::fromLatin1(entry.caption));
        action->setShortcut(QKeySequence());
        action->setProperty("caption", QString::fromLatin1(entry.caption));
        // The step travels with the action: the one slot for all entries reads it from its sender.
        action->setProperty("value", entry.value);
        connect(action, &QAction::triggered, this, &ResizeForm::onSliderStepChanged);
        menu->addSeparator();
    };
    if (m_parameters.fractional)
        std::for_each(std::begin(kImperialSteps), std::end(kImperialSteps), add);
    else
        std::for_each(std::begin(kMetricSteps), std::end(kMetricSteps), add);
    // The menu of an earlier run is deleted here, with its actions and their connections, so a
    // change of units leaves no old entries.
    m_stepMenu = std::move(menu);
}

void ResizeForm::connectToManager()
{
    // Without this a second init would leave two connections, and each plane change would be
    // handled twice.
    disconnectFromManager();
    m_manager = ShrinkStretchManager::instance();
    if (m_manager)
        connect(m_manager, &ShrinkStretchManager::planeUpdated, this, &ResizeForm::onPlaneUpdated);
}

void ResizeForm::disconnectFromManager()
{
    if (m_manager)
        disconnect(m_manager, &ShrinkStretchManager::planeUpdated, this, &ResizeForm::onPlaneUpdated);
}

void ResizeForm::RealUpdate(IModel*, eElementChangeSource, ActionDetails*)
{
    // The model may have lost the container with this change. The wish is cleared as well, so a
    // later change of the entry guard doesn't bring the button back.
    if (!container())
        setActionEnabled(false);
}

// --- Quantities ---

IEntity* ResizeForm::container() const
{
    // Looked up anew at each call, so no pointer outlives the entity. Null without a model,
    // without an identifier or when the entity is gone; callers have to check it.
    IModel* model = CController::getController()->accessModel();
    return model && m_containerId.type != eInvalidItem ? model->getEntityFromId(m_containerId) : nullptr;
}

eDimensionNames ResizeForm::currentDimension() const
{
    const Direction* direction = directionOf(m_currentDirection);
    return direction ? direction->dimension : eNoDimension;
}

bool ResizeForm::currentIsLowerEnd() const
{
    const Direction* direction = directionOf(m_currentDirection);
    return direction && direction->lowerEnd;
}

// The container's start and end on the direction's axis: a start of 10 and a width of 30 give 10
// and 40. An unknown direction or a missing container gives an empty interval, which makes the
// size 0.
std::pair<double, double> ResizeForm::findDimensionInterval(int id) const
{
    const Direction* direction = directionOf(id);
    const IEntity* entity = container();
    if (!direction || !entity)
        return {0.0, 0.0};
    const double c = BoardPlaneAxes::at(entity->getCoordinates(), direction->dimension);
    return {c, c + BoardPlaneAxes::at(entity->getDimensions(), direction->dimension)};
}

double ResizeForm::findDimensionSize() const
{
    const auto [low, high] = findDimensionInterval(m_currentDirection);
    return high - low;
}

// The free room between the moving end and the project's border. In a project 100 wide, a
// container from 10 to 40 has 10 to its left and 60 to its right; with includeSize these become 40
// and 90.
double ResizeForm::findAvailableSpace(bool includeSize) const
{
    const Direction* direction = directionOf(m_currentDirection);
    if (!direction)
        return 0.0;
    const auto [low, high] = findDimensionInterval(m_currentDirection);
    // The project's sizes come width, height, depth.
    const int projectIndex[] = {1, 0, 2};
    const double projectSize = m_parameters.dimensions[projectIndex[direction->dimension]];
    const double space = direction->lowerEnd ? low : projectSize - high;
    return includeSize ? space + (high - low) : space;
}

// The most the amount may be: the whole size when shrinking, the free room when stretching.
double ResizeForm::amountLimit() const
{
    return shrinking() ? findDimensionSize() : findAvailableSpace(false);
}

bool ResizeForm::isResizingPossible() const
{
    // Strictly greater: shrinking by an amount equal to the limit would leave a size of 0.
    return amountLimit() > getResizeStepValue();
}

void ResizeForm::setActionEnabled(bool enabled)
{
    // The wish is kept apart from the button's state, because the container or the entry guard can
    // hold the button back while the value itself is fine.
    m_actionWanted = enabled;
    m_ui.actionButton->setEnabled(enabled && container() && m_entries->allTaken());
}

void ResizeForm::writeError(const QString& text)
{
    writeMessage(Messaging::Error, text);
}

// --- Directions and modes ---

void ResizeForm::onDirectionChanged(int id)
{
    if (isManuallyUpdated() || id == m_currentDirection)
        return;
    const Direction* direction = directionOf(id);
    if (!direction)
        return;
    // Stored before any size is read, since findDimensionSize measures along the current
    // direction.
    m_currentDirection = id;
    if (m_manager)
        m_manager->setPlaneOrientation(direction->dimension);
    // When space is added the user has no plane field, so the plane is put at the end opposite the
    // moving one: at the full size for a low end, at 0 for a high one.
    if (m_parameters.mode == AddSpace && m_manager)
        m_manager->updatePlanePos(direction->dimension, direction->lowerEnd ? findDimensionSize() : 0.0);
    onDimensionChanged(direction->dimension, false);
}

// Refills the panel after the direction, the mode or the size has changed. The dimension passed in
// just names the labels; the numbers come from the current direction. Without keepAmount the
// amount goes back to 1.
void ResizeForm::onDimensionChanged(eDimensionNames dimension, bool keepAmount)
{
    const double d = findDimensionSize();
    m_ui.newValueLabel->setText(tr("New %1").arg(dimensionName(dimension)));
    m_ui.currentValueLabel->setText(
        tr("Current %1: %2").arg(dimensionName(dimension), number(d, m_parameters.fractional)));
    const double amount = keepAmount ? getResizeStepValue() : 1.0;
    // The proposal stays within reach: from a size of 30 and an amount of 1, shrinking proposes
    // 29, and stretching with 0.4 of free room proposes 30.4. Shrinking never goes below 0.
    const double newValue =
            shrinking() ? std::max(d - amount, 0.0) : std::min(d + amount, d + findAvailableSpace(false));
    {
        // The fields depend on each other, so none of their handlers may run until all are set;
        // the typed-size handler would otherwise recompute the amount.
        ManualUpdate guard(m_manualUpdate);
        setResizeStepValue(amount);
        setNewSizeValue(newValue);
        configureSlider();
        updateSlider();
    }
    setActionEnabled(isResizingPossible());
    eraseAllMessages();
}

void ResizeForm::onSetShrinkResizeMode()
{
    if (isManuallyUpdated())
        return;
    m_resizeMode = Shrink;
    // The amount is kept, so switching between the modes proposes the same change the other way
    // round.
    onDimensionChanged(m_manager ? m_manager->getPlaneOrientation() : currentDimension(), true);
    configureSlider();
    updateSlider();
}

void ResizeForm::onSetStretchResizeMode()
{
    if (isManuallyUpdated())
        return;
    m_resizeMode = Stretch;
    onDimensionChanged(m_manager ? m_manager->getPlaneOrientation() : currentDimension(), true);
    configureSlider();
    updateSlider();
}

// --- Typed values ---

void ResizeForm::onDesiredSizeValueChanged(double value)
{
    if (isManuallyUpdated())
        return;
    const double d = findDimensionSize();
    QString error;
    if (shrinking()) {
        if (value <= 0.0)
            error = tr("The New Value should be greater than %1.").arg(number(0.0, m_parameters.fractional));
        else if (value >= d)
            error = tr("The New Value should be less than %1.").arg(number(d, m_parameters.fractional));
    } else {
        const double most = d + findAvailableSpace(false);
        if (value <= d)
            error = tr("The New Value should be greater than %1.").arg(number(d, m_parameters.fractional));
        else if (value > most)
            error = tr("The New Value shouldn't be greater than %1.").arg(number(most, m_parameters.fractional));
    }
    setActionEnabled(error.isEmpty());
    // The strip tells about the value as it is now, never about values typed on the way.
    eraseAllMessages();
    if (!error.isEmpty()) {
        writeError(error);
        return;
    }
    ManualUpdate guard(m_manualUpdate);
    // The amount becomes the whole difference, so a new size of 36 from 30 makes one step of 6.
    setResizeStepValue(std::fabs(value - d));
    updateSlider();
}

void ResizeForm::onResizeStepChanged(double value)
{
    if (isManuallyUpdated())
        return;
    // The limit itself is accepted here; only larger values are reported.
    const double limit = amountLimit();
    QString error;
    if (value <= 0.0)
        error = tr("Amount should have positive value.");
    else if (value > limit)
        error = tr("Amount shouldn't be greater than %1").arg(number(limit, m_parameters.fractional));
    setActionEnabled(error.isEmpty());
    // The strip tells about the value as it is now, never about values typed on the way.
    eraseAllMessages();
    if (!error.isEmpty()) {
        writeError(error);
        return;
    }
    ManualUpdate guard(m_manualUpdate);
    const double d = findDimensionSize();
    setNewSizeValue(shrinking() ? d - value : d + value);
    // The number of slider positions depends on the amount, so the range is rebuilt before the
    // slider is placed.
    configureSlider();
    updateSlider();
}

void ResizeForm::onCuttingPlaneChanged(double value)
{
    if (isManuallyUpdated())
        return;
    // The plane is measured from the container's low end, and both ends, 0 and the full size, are
    // allowed.
    const double d = findDimensionSize();
    QString error;
    if (value < 0.0)
        error = tr("The Cutting Plane parameter shouldn't be less than 0.");
    else if (value > d)
        error = tr("The Cutting Plane parameter shouldn't be greater than %1.")
                    .arg(number(d, m_parameters.fractional));
    setActionEnabled(error.isEmpty());
    // The strip tells about the value as it is now, never about values typed on the way.
    eraseAllMessages();
    if (!error.isEmpty()) {
        writeError(error);
        return;
    }
    updateCuttingPlane(value);
    updateSlider(value);
}

void ResizeForm::updateCuttingPlane(double value)
{
    const eDimensionNames dimension = currentDimension();
    if (m_manager && dimension != eNoDimension)
        m_manager->updatePlanePos(dimension, value);
}

// --- The slider ---

FractionSpinBox* ResizeForm::boxOf(SliderMode mode) const
{
    switch (mode) {
    case NewValueMode: return m_ui.newValueSpinBox;
    case AmountMode: return m_ui.resizeStepSpinBox;
    case CuttingPlaneMode: return m_ui.cuttingPlaneSpinBox;
    default: return nullptr;
    }
}

void ResizeForm::setSliderMode(SliderMode mode)
{
    // Leaving early keeps the slider where it stands when the focus returns to the same field.
    if (mode == m_sliderMode)
        return;
    m_sliderMode = mode;
    configureSlider();
    updateSlider();
}

void ResizeForm::configureSlider()
{
    // Setting the range and the value makes the slider report changes, and onSliderValueChanged
    // would write them into the fields. Callers place the slider with updateSlider afterwards.
    ManualUpdate guard(m_manualUpdate);
    QSlider* slider = m_ui.valueSlider;
    const double d = findDimensionSize();
    if (m_sliderMode == CuttingPlaneMode) {
        slider->setMinimum(0);
        // Each position is one plane step: a size of 30 with a step of 0.25 gives positions 0 to
        // 120.
        slider->setMaximum(clampedPosition(std::floor(d / m_planeStep)));
        slider->setValue(0);
        slider->setEnabled(true);
        return;
    }
    const double span = shrinking() ? d : findAvailableSpace(false);
    const double amount = getResizeStepValue();
    slider->setMinimum(0);
    slider->setValue(0);
    // Without a positive amount there are no steps to slide through.
    if (amount <= 0.0) {
        slider->setMaximum(0);
        slider->setEnabled(false);
        return;
    }
    // The whole steps that leave more than one amount of the span: the least count k of at
    // least 1 with span - k * amount <= amount.
    const double steps = std::max(1.0, std::ceil(span / amount - 1.0 - 1e-9));
    // With a span of 10 and an amount of 3 there are 3 steps and 1 is left over; with a span of 9
    // there are 2 steps and 3 is left over. The 1e-9 above keeps a quotient that rounding put just
    // over a whole number from counting as one more step.
    const double remainder = span - steps * amount;
    double maximum = steps - 1.0;
    // A stretch may use up the free room exactly, so a remainder of one full amount is one more
    // position: a span of 9 by 3 gets positions 0 to 2, for 3, 6 and 9. A shrink doesn't get it,
    // as it would end at size 0.
    if (!shrinking() && std::fabs(remainder - amount) < kStepTolerance)
        maximum += 1.0;
    slider->setMaximum(clampedPosition(maximum));
    slider->setEnabled(isResizingPossible());
}

void ResizeForm::updateSlider()
{
    if (FractionSpinBox* box = boxOf(m_sliderMode))
        updateSlider(box->value());
}

// The inverse of onSliderValueChanged: finds the position for the value of the field the slider
// follows. The other quantity it needs is read from its own field.
void ResizeForm::updateSlider(double value)
{
    ManualUpdate guard(m_manualUpdate);
    QSlider* slider = m_ui.valueSlider;
    if (m_sliderMode == CuttingPlaneMode) {
        slider->setValue(std::min(slider->maximum(), clampedPosition(std::floor(value / m_planeStep))));
        return;
    }
    if (m_sliderMode == NoSliderMode)
        return;
    const double d = findDimensionSize();
    const bool byNewValue = m_sliderMode == NewValueMode;
    const double newValue = byNewValue ? value : getNewSizeValue();
    const double amount = byNewValue ? getResizeStepValue() : value;
    if (amount <= 0.0)
        return;
    // The count of amounts in the change, less one, because position 0 already stands for one
    // amount. Stretching from 30 to 36 by 3 gives k = 1.
    const double k = std::round(std::fabs(d - newValue) / amount) - 1.0;
    // Shrinking counts from the right end, so the size grows to the right in both modes. From 10
    // to 4 by 3 with a maximum of 2, k is 1 and the position 1.
    const double position = shrinking() ? slider->maximum() - k : k;
    slider->setValue(static_cast<int>(std::clamp<double>(position, slider->minimum(), slider->maximum())));
}

void ResizeForm::onSliderValueChanged(int position)
{
    if (isManuallyUpdated())
        return;
    // Held while the size is written: onDesiredSizeValueChanged would turn the amount into the
    // whole difference, and the step would change under the moving slider.
    ManualUpdate guard(m_manualUpdate);
    if (m_sliderMode == CuttingPlaneMode) {
        const double plane = position * m_planeStep;
        setCuttingPlaneValue(plane);
        updateCuttingPlane(plane);
        return;
    }
    const double d = findDimensionSize();
    const double amount = getResizeStepValue();
    const int maximum = m_ui.valueSlider->maximum();
    // Shrinking 10 by 3 with a maximum of 2 gives sizes 1, 4 and 7 for positions 0 to 2;
    // stretching 30 by 3 gives 33, 36 and 39.
    setNewSizeValue(shrinking() ? d - (maximum - position + 1) * amount : d + (position + 1) * amount);
}

void ResizeForm::contextMenuEvent(QContextMenuEvent* event)
{
    QSlider* slider = m_ui.valueSlider;
    // The event's position is relative to the panel, so it is mapped to the slider to open the
    // menu over the slider alone.
    const QPoint onSlider = slider->mapFrom(this, event->pos());
    if (m_sliderMode == NoSliderMode || !m_stepMenu || !slider->rect().contains(onSlider))
        return;
    m_stepMenu->exec(event->globalPos());
}

void ResizeForm::onSliderStepChanged()
{
    if (isManuallyUpdated() || !sender())
        return;
    const double value = sender()->property("value").toDouble();
    if (m_sliderMode == CuttingPlaneMode) {
        // The plane has a step of its own, apart from the amount. The range is counted in such
        // steps, so it has to be rebuilt.
        m_planeStep = value;
        configureSlider();
        updateSlider();
        return;
    }
    // No guard here on purpose: the field's change has to run onResizeStepChanged, which checks
    // the amount and updates the new size and the slider.
    setResizeStepValue(value);
}

bool ResizeForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = m_spinBoxes.find(watched);
    if (found != m_spinBoxes.end() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        found->second.label->setStyleSheet(QString::fromLatin1(kLabelStyle));
        // Losing the focus doesn't change the mode, so the slider goes on working for the field
        // last used, even when it takes the focus itself.
        if (event->type() == QEvent::FocusIn)
            setSliderMode(found->second.sliderMode);
    }
    return AbstractDockablePanelForm::eventFilter(watched, event);
}

// --- The plane and the actions ---

void ResizeForm::onPlaneUpdated()
{
    // The value comes from the manager; without the guard onCuttingPlaneChanged would send it
    // straight back.
    ManualUpdate guard(m_manualUpdate);
    const Direction* direction = directionOf(m_currentDirection);
    if (!direction || !m_manager) {
        setCuttingPlaneValue(0.0);
        return;
    }
    const int k = direction->dimension;
    // The field shows the plane's near side for a low end and its far side for a high one: a
    // position of 5 and an extent of 20 show 5 or 25.
    double plane = m_manager->planePos()[k];
    if (!direction->lowerEnd)
        plane += m_manager->planeDims()[k];
    setCuttingPlaneValue(plane);
}

void ResizeForm::onAction()
{
    if (!container() || !m_manager) {
        setActionEnabled(false);
        return;
    }
    // Signed: going from 30 to 28 gives -2, going to 33 gives 3. It is taken from the new size and
    // not from the amount field, since the slider can cover several amounts.
    const double amount = getNewSizeValue() - findDimensionSize();
    const bool lowerEnd = currentIsLowerEnd();
    if (shrinking())
        m_manager->shrinkEntity(true, amount, lowerEnd);
    else
        m_manager->stretchEntity(amount, lowerEnd);
    // The size has changed, so the labels, limits and slider are worked out again; the amount is
    // kept for a repeat of the same step.
    onDimensionChanged(m_manager->getPlaneOrientation(), true);
    configureSlider();
    updateSlider();
    if (m_ui.cancelButton->text() != tr("Done"))
        m_ui.cancelButton->setText(tr("Done"));
}

void ResizeForm::onCancel()
{
    // Nothing is taken back here: the button, which reads Done after a first action, just ends the
    // run, and later plane changes no longer reach the panel.
    disconnectFromManager();
    emit finished();
}

// --- The boxes ---

void ResizeForm::setNewSizeValue(double value)
{
    // Runs onDesiredSizeValueChanged when the value changes, unless the caller holds a
    // ManualUpdate; the setters of the other two fields behave alike with their handlers.
    m_ui.newValueSpinBox->setValue(value);
}

double ResizeForm::getNewSizeValue() const
{
    return m_ui.newValueSpinBox->value();
}

void ResizeForm::setResizeStepValue(double value)
{
    m_ui.resizeStepSpinBox->setValue(value);
}

double ResizeForm::getResizeStepValue() const
{
    return m_ui.resizeStepSpinBox->value();
}

void ResizeForm::setCuttingPlaneValue(double value)
{
    m_ui.cuttingPlaneSpinBox->setValue(value);
}

double ResizeForm::getCuttingPlaneValue() const
{
    return m_ui.cuttingPlaneSpinBox->value();
}
