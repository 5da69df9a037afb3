/*
 * Holds the rows and checks common to joint pages that have thickness rows and a Value Z. Derived
 * pages read the boxes through alongRows and acrossRows, map them to a record, and end with
 * finishRecord; the show functions go the other way. Rows along the edge are optional, so m_length
 * may be null and is tested before use.
 */
#include "JoineryRowsPage.h"

#include "SetupPageWidgets.h"
#include "SetupRowGroup.h"

#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace JoineryPageParts;

// With alongTheEdge false no length group is made, and m_length stays null for the life of the
// page.
JoineryRowsPage::JoineryRowsPage(QWidget* parent, bool alongTheEdge)
    : AbstractJoinerySetupPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SetupPageWidgets::addPreviewLabel(*layout, this);
    if (alongTheEdge) {
        m_length = addLengthGroup(*this, *layout);
        SetupPageWidgets::addGap(*layout);
    }
    m_thickness = addThicknessGroup(*this, *layout);
    SetupPageWidgets::addGap(*layout);
    m_depth = addDepthRow(*this, *layout);
    layout->addStretch();
    connect(m_depth.box, qOverload<double>(&FractionSpinBox::valueChanged), this,
            &JoineryRowsPage::onValueZChanged);
    // Value Z is the default target for a refusal; setRefusalFocus replaces the list.
    m_refusalFocus = {m_depth.box};
}

void JoineryRowsPage::resetUI()
{
    if (m_length)
        m_length->reset();
    m_thickness->reset();
}

void JoineryRowsPage::setTotalLength(double length)
{
    if (m_length)
        m_length->setTotal(length);
}

void JoineryRowsPage::setTotalThickness(double thickness)
{
    m_thickness->setTotal(thickness);
}

// Just the label text is set; unlike the other two totals, the depth is not kept as a number here.
void JoineryRowsPage::setTotalDepth(double depth)
{
    m_depth.total->setText(FractionSpinBox::s_textFromValue(depth, isFractional()));
}

void JoineryRowsPage::setValueRepresentation(bool fractional)
{
    AbstractJoinerySetupPage::setValueRepresentation(fractional);
    m_thickness->setImperial(fractional);
    if (m_length)
        m_length->setImperial(fractional);
    m_depth.box->setImperial(fractional);
}

// Returns 0 on a page without rows along the edge, so it must not be taken for a measured length
// there.
double JoineryRowsPage::totalLength() const
{
    return m_length ? m_length->total() : 0.0;
}

double JoineryRowsPage::totalThickness() const
{
    return m_thickness->total();
}

// Without a length group, all three values are 0.
JoineryRecords::Along JoineryRowsPage::alongRows() const
{
    if (!m_length)
        return {};
    return {m_length->box(0)->value(), m_length->box(1)->value(), m_length->box(2)->value()};
}

JoineryRecords::Across JoineryRowsPage::acrossRows() const
{
    return {m_thickness->box(0)->value(), m_thickness->box(1)->value(), m_thickness->box(2)->value(),
            m_depth.box->value()};
}

// Validity is refreshed after the three values are in, so that it is judged on the complete set.
void JoineryRowsPage::showAlong(const JoineryRecords::Along& rows)
{
    if (!m_length)
        return;
    m_length->setValues(rows.a, rows.b, rows.c);
    m_length->refreshValidity();
}

void JoineryRowsPage::showAcross(const JoineryRecords::Across& rows)
{
    m_thickness->setValues(rows.v1, rows.v2, rows.v3);
    m_thickness->refreshValidity();
    m_depth.box->setValue(rows.z);
}

// The caller fills the record first, since the container check reads it. The length group is
// tested before the thickness group, so its message wins when both are wrong; an absent group is
// skipped.
bool JoineryRowsPage::finishRecord(const CJoinery& joinery, QString& message) const
{
    for (const SetupRowGroup* group : {m_length, m_thickness}) {
        if (group && !group->addsUp()) {
            message = group->message();
            return false;
        }
    }
    return checkWithinContainer(joinery, message);
}

void JoineryRowsPage::focusRefusedRows()
{
    for (FractionSpinBox* box : m_refusalFocus)
        focusAndSelect(box);
}

// Values the page sets during a manual update do not request a preview.
void JoineryRowsPage::onValueZChanged()
{
    if (!isManuallyUpdated())
        emit updatePreview();
}
