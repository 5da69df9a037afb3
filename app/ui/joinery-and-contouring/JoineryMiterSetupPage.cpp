/*
 * Lays out the miter page and moves its values between the boxes and a joinery record. The record
 * is split in two: the stretch along the edge goes through the length rows, the bevel through
 * Value 1 and Angle 2. Which face is cut is not written here; the side switch holds it, and the
 * caller turns it into the joinery type. Totals, representation and board orientation must be set
 * before a record is shown.
 */
#include "JoineryMiterSetupPage.h"

#include "JoineryPageParts.h"
#include "JoineryRecords.h"
#include "SetupPageWidgets.h"
#include "SetupRowGroup.h"
#include "SideSwitch.h"

#include "Board.h"
#include "Model/CJoinery.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace JoineryPageParts;

JoineryMiterSetupPage::JoineryMiterSetupPage(QWidget* parent)
    : AbstractJoinerySetupPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SetupPageWidgets::addPreviewLabel(*layout, this);
    m_length = addLengthGroup(*this, *layout);
    SetupPageWidgets::addGap(*layout);
    auto* summaries = new QVBoxLayout;
    summaries->setSpacing(0);
    m_thicknessLabel = addThicknessSummary(*this, *summaries);
    m_depthLabel = addDepthSummary(*this, *summaries);
    layout->addLayout(summaries);
    const std::vector<SetupPageWidgets::Cell> cells = SetupPageWidgets::addGrid(
        *layout,
        {{QStringLiteral("recalculateValue1Button"), tr("Value 1"), QStringLiteral("value1SpinBox")},
         {QStringLiteral("recalculateAngle2Button"), tr("Angle 2"), QStringLiteral("angle2SpinBox"), true}},
        {QStringLiteral("widget")}, this);
    m_value1 = cells[0].box;
    m_angle2 = cells[1].box;
    SetupPageWidgets::addGap(*layout);
    m_side = new SideSwitch(*this, *layout);
    layout->addStretch();
    // The side switch and both bevel boxes lead to one slot, so the check for manual updates sits
    // in a single place.
    for (FractionSpinBox* box : {m_value1, m_angle2})
        connect(box, qOverload<double>(&FractionSpinBox::valueChanged), this, &JoineryMiterSetupPage::requestPreview);
    connect(m_side, &SideSwitch::sideChanged, this, &JoineryMiterSetupPage::requestPreview);
    setupSpinBox(m_value1, cells[0].caption);
    setupSpinBox(m_angle2, cells[1].caption);
}

void JoineryMiterSetupPage::resetUI()
{
    // Only the length rows are reset; the bevel and the side are set again with the next record.
    m_length->reset();
}

void JoineryMiterSetupPage::updateUIForBoard(render::Board* board)
{
    // -1 stands for no board.
    m_side->setOrientation(board ? board->getBoardOrientation() : -1);
}

void JoineryMiterSetupPage::setTotalLength(double length)
{
    m_length->setTotal(length);
}

void JoineryMiterSetupPage::setTotalThickness(double thickness)
{
    // The text is formatted once, in the representation valid now, so setValueRepresentation has
    // to come first. The depth label works the same way.
    m_thicknessLabel->setText(FractionSpinBox::s_textFromValue(thickness, isFractional()));
}

void JoineryMiterSetupPage::setTotalDepth(double depth)
{
    m_depthLabel->setText(FractionSpinBox::s_textFromValue(depth, isFractional()));
}

void JoineryMiterSetupPage::setValueRepresentation(bool fractional)
{
    AbstractJoinerySetupPage::setValueRepresentation(fractional);
    // Angle 2 has no imperial form and is left alone.
    m_value1->setImperial(fractional);
    m_length->setImperial(fractional);
}

bool JoineryMiterSetupPage::isAlternativeSideSelected() const
{
    return m_side->isAlternativeSideSelected();
}

void JoineryMiterSetupPage::updateUIFromJoinery(const CJoinery& joinery)
{
    // The stretch is worked out against the total already held by the rows, so setTotalLength must
    // have run.
    const JoineryRecords::Along along = JoineryRecords::along(joinery, m_length->total());
    m_length->setValues(along.a, along.b, along.c);
    m_length->refreshValidity();
    const JoineryRecords::Bevel bevel = JoineryRecords::bevel(joinery);
    m_value1->setValue(bevel.value1);
    m_angle2->setValue(bevel.angle2);
    // The same type can mean a different side on a board that lies another way, hence the
    // orientation.
    m_side->selectAlternativeSide(SideSwitch::sideOfType(joinery.getJoineryType(), m_side->orientation()));
}

bool JoineryMiterSetupPage::createJoineryFromUI(CJoinery& joinery, QString& message) const
{
    JoineryRecords::writeBevel(joinery, {m_value1->value(), m_angle2->value()});
    // Only the first two rows are passed on, with 0 for the third; addsUp below checks the rows as
    // a group.
    JoineryRecords::writeAlong(joinery, {m_length->box(0)->value(), m_length->box(1)->value(), 0.0});
    // The record is already filled at this point, so a caller must not use it after false.
    if (!m_length->addsUp()) {
        message = m_length->message();
        return false;
    }
    return checkWithinContainer(joinery, message);
}

void JoineryMiterSetupPage::focusRefusedRows()
{
    focusAndSelect(m_value1);
    focusAndSelect(m_angle2);
}

void JoineryMiterSetupPage::requestPreview()
{
    // Values set by code under a manual update stay silent; the caller asks for the preview once
    // it is done.
    if (!isManuallyUpdated())
        emit updatePreview();
}
