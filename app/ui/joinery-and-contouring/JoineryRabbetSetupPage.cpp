/*
 * Lets the user edit a rabbet as rows along the edge, two step values that share the board
 * thickness, a depth and a side. Board data comes in through the setters, and a record is then
 * shown by updateUIFromJoinery and written back by createJoineryFromUI. The conversion between
 * rows and record is left to JoineryRecords. A manual-update flag keeps changes made by the page
 * itself from being handled as user edits. Set the totals before showing a record, because the
 * rows the record lacks are derived from them.
 */
#include "JoineryRabbetSetupPage.h"

#include "JoineryPageParts.h"
#include "JoineryRecords.h"
#include "SetupPageWidgets.h"
#include "SetupRowGroup.h"
#include "SideSwitch.h"

#include "Board.h"
#include "Model/CJoinery.h"
#include "Model/eJoineryType.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <cmath>
#include <QVBoxLayout>

using namespace JoineryPageParts;

namespace {
const char* const kStepValuesErrorMessage = "The sum of Value 1 and Value 2 should be equal to the Total Thickness.";
// The board orientation for which m_topBottomSides is true; 1 and 2 make it false.
constexpr int kTopBottom = 0;
// Absorbs the rounding of double subtraction, so that two values making up the thickness are not
// judged unequal.
constexpr double kSumTolerance = 0.000001;
} // namespace

JoineryRabbetSetupPage::JoineryRabbetSetupPage(QWidget* parent)
    : AbstractJoinerySetupPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SetupPageWidgets::addPreviewLabel(*layout, this);
    m_length = addLengthGroup(*this, *layout);
    SetupPageWidgets::addGap(*layout);
    m_thicknessLabel = addThicknessSummary(*this, *layout);
    const std::vector<SetupPageWidgets::Cell> cells = SetupPageWidgets::addGrid(
        *layout,
        {{QStringLiteral("recalculateValue1Button"), tr("Value 1"), QStringLiteral("value1SpinBox")},
         {QStringLiteral("recalculateValue2Button"), tr("Value 2"), QStringLiteral("value2SpinBox")}},
        {QStringLiteral("thicknessSectionPlaceholderWidget")}, this);
    m_value1 = cells[0].box;
    m_value2 = cells[1].box;
    SetupPageWidgets::addGap(*layout);
    const DepthRow depth = addDepthRow(*this, *layout);
    m_depthLabel = depth.total;
    m_valueZ = depth.box;
    SetupPageWidgets::addGap(*layout);
    m_side = new SideSwitch(*this, *layout);
    layout->addStretch();
    // Each box passes itself first and its partner second, so one handler serves both directions.
    connect(m_value1, qOverload<double>(&FractionSpinBox::valueChanged), this,
            [this] { onStepChanged(m_value1, m_value2); });
    connect(m_value2, qOverload<double>(&FractionSpinBox::valueChanged), this,
            [this] { onStepChanged(m_value2, m_value1); });
    connect(m_valueZ, qOverload<double>(&FractionSpinBox::valueChanged), this, &JoineryRabbetSetupPage::requestPreview);
    connect(m_side, &SideSwitch::sideChanged, this, &JoineryRabbetSetupPage::requestPreview);
    setupSpinBox(m_value1, cells[0].caption);
    setupSpinBox(m_value2, cells[1].caption);
    // The flag is read when the check runs, not now, so every path that changes the step values
    // has to keep m_stepValid current.
    addValidity([this] { return m_stepValid; });
}

// Value 1, Value 2 and Value Z are not touched here; they keep their numbers until a record is
// shown.
void JoineryRabbetSetupPage::resetUI()
{
    m_length->reset();
    m_stepValid = true;
}

// Without a board the orientation is -1: the side switch is told so, but m_topBottomSides keeps
// its last value, as it does for anything outside 0 to 2.
void JoineryRabbetSetupPage::updateUIForBoard(render::Board* board)
{
    const int orientation = board ? board->getBoardOrientation() : -1;
    m_side->setOrientation(orientation);
    if (orientation >= 0 && orientation <= 2)
        m_topBottomSides = orientation == kTopBottom;
}

void JoineryRabbetSetupPage::setTotalLength(double length)
{
    m_length->setTotal(length);
}

// The number is kept beside the label because the step arithmetic needs it exactly, not as the
// displayed text.
void JoineryRabbetSetupPage::setTotalThickness(double thickness)
{
    m_totalThickness = thickness;
    m_thicknessLabel->setText(FractionSpinBox::s_textFromValue(thickness, isFractional()));
}

void JoineryRabbetSetupPage::setTotalDepth(double depth)
{
    m_depthLabel->setText(FractionSpinBox::s_textFromValue(depth, isFractional()));
}

void JoineryRabbetSetupPage::setValueRepresentation(bool fractional)
{
    AbstractJoinerySetupPage::setValueRepresentation(fractional);
    m_length->setImperial(fractional);
    for (FractionSpinBox* box : {m_value1, m_value2, m_valueZ})
        box->setImperial(fractional);
}

bool JoineryRabbetSetupPage::isAlternativeSideSelected() const
{
    return m_side->isAlternativeSideSelected();
}

// True when both flags are set or both are clear. For example, the alternative side on a board
// with orientation 0 stores Value 1, and the same side with orientation 1 stores Value 2.
bool JoineryRabbetSetupPage::storesValue1() const
{
    return isAlternativeSideSelected() == m_topBottomSides;
}

void JoineryRabbetSetupPage::updateUIFromJoinery(const CJoinery& joinery)
{
    const JoineryRecords::Along along = JoineryRecords::along(joinery, m_length->total());
    m_length->setValues(along.a, along.b, along.c);
    m_length->refreshValidity();
    const int type = joinery.getJoineryType();
    const JoineryRecords::Step step = JoineryRecords::step(joinery, m_totalThickness);
    // For other types step() returns zeros for both values, so the boxes and the side are left as
    // they were instead of being overwritten.
    if (type == eJoineryRabbet || type == eJoineryRabbetFlipped) {
        m_value1->setValue(step.value1);
        m_value2->setValue(step.value2);
        m_side->selectAlternativeSide(SideSwitch::sideOfType(type, m_side->orientation()));
    }
    m_valueZ->setValue(step.z);
    // Judged from the boxes themselves. With thickness 0.75 and a stored 0.25 the values are 0.25
    // and 0.5, which is valid; a stored 1.0 leaves its partner at 0, and the sum misses by 0.25.
    m_stepValid = std::abs(m_totalThickness - m_value1->value() - m_value2->value()) < kSumTolerance;
}

// The record is filled before the checks, as the container check reads it, so a false return still
// leaves joinery changed. The first check that fails supplies the message.
bool JoineryRabbetSetupPage::createJoineryFromUI(CJoinery& joinery, QString& message) const
{
    JoineryRecords::writeStep(joinery, {m_value1->value(), m_value2->value(), m_valueZ->value()}, storesValue1(),
                              m_totalThickness);
    // Value C is passed as 0.0 because writeAlong does not store it.
    JoineryRecords::writeAlong(joinery, {m_length->box(0)->value(), m_length->box(1)->value(), 0.0});
    if (!m_length->addsUp()) {
        message = m_length->message();
        return false;
    }
    if (m_value1->value() > m_totalThickness || m_value2->value() > m_totalThickness) {
        message = QString::fromLatin1(kStepValuesErrorMessage);
        return false;
    }
    return checkWithinContainer(joinery, message);
}

// Value 2 comes last and so ends with the focus.
void JoineryRabbetSetupPage::focusRefusedRows()
{
    focusAndSelect(m_valueZ);
    focusAndSelect(m_value2);
}

// Keeps the pair summing to the thickness: with 0.75, entering 0.25 sets the other box to 0.5.
// Entering 1.0 marks both boxes invalid, shows the message and leaves the other box alone, with no
// preview asked for.
void JoineryRabbetSetupPage::onStepChanged(FractionSpinBox* changed, FractionSpinBox* other)
{
    if (isManuallyUpdated())
        return;
    const double value = changed->value();
    m_stepValid = m_totalThickness >= value;
    emit enableSaving(m_stepValid && m_length->isValid());
    setSpinBoxValueValidity(std::vector<FractionSpinBox*>{m_value1, m_value2}, m_stepValid);
    if (!m_stepValid) {
        emit showMessage(QString::fromLatin1(kStepValuesErrorMessage));
        return;
    }
    // Setting the other box emits its own valueChanged, which would come back here with the roles
    // swapped; the flag makes that call return at once. The preview is requested after both boxes
    // agree.
    startManualUpdate();
    other->setValue(m_totalThickness - value);
    endManualUpdate();
    emit updatePreview();
    // Passes the same text that was shown, so the two calls have to keep using one constant.
    emit eraseMessage(QString::fromLatin1(kStepValuesErrorMessage));
}

void JoineryRabbetSetupPage::requestPreview()
{
    if (!isManuallyUpdated())
        emit updatePreview();
}
