/*
 * Puts a depth summary above a BandEdgingPicker and passes the page's calls on to it. The depth
 * given to setTotalDepth() becomes the picker's single reach, against which Value Z is judged. An
 * existing edging is loaded by updateUIFromEdging() and the entries are written back by
 * createEdgingFromUI(); whether saving is allowed is reported after loading and each time the page
 * is shown.
 */
#include "ContouringBandEdgingSetupPage.h"

#include "BandEdgingPicker.h"
#include "SetupPageWidgets.h"

#include "Model/CEdging.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

ContouringBandEdgingSetupPage::ContouringBandEdgingSetupPage(QWidget* parent)
    : AbstractContouringSetupPage(parent)
{
    setObjectName(QStringLiteral("bandEdgingPage"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(tr("Depth"), this);
    header->setObjectName(QStringLiteral("depthSectionLabel"));
    header->setAccessibleName(QStringLiteral("sectionHeader"));
    layout->addWidget(header);
    m_depthLabel = SetupPageWidgets::addSummaryRow(*layout, QStringLiteral("depthSectionSummaryLabel"),
                                                   tr("Total Depth: "), QStringLiteral("depthSectionSummaryValueLabel"),
                                                   this);
    m_picker = new BandEdgingPicker(*this, *layout);
    // Until the panel gives a depth, any band deeper than nothing is refused.
    m_picker->setReaches({{QString(), 0.0}});
}

void ContouringBandEdgingSetupPage::resetUI()
{
    m_picker->reset();
}

void ContouringBandEdgingSetupPage::setTotalDepth(double depth)
{
    // The representation affects only the label's text; the picker gets the depth itself.
    m_depthLabel->setText(FractionSpinBox::s_textFromValue(depth, isFractional()));
    m_picker->setReaches({{QString(), depth}});
}

void ContouringBandEdgingSetupPage::setValueRepresentation(bool fractional)
{
    AbstractContouringSetupPage::setValueRepresentation(fractional);
    m_picker->setImperial(fractional);
}

void ContouringBandEdgingSetupPage::updateUIFromEdging(const CEdging& edging)
{
    // Under the mark the two changes are not judged one by one, when a new material would still be
    // paired with the old Value Z. The verdict is emitted once, after both are in place.
    const bool manual = isManuallyUpdated();
    startManualUpdate();
    m_picker->selectMaterial(edging.getMaterialId());
    m_picker->valueZ()->setValue(edging.getShortensBy());
    if (!manual)
        endManualUpdate();
    emit enableSaving(m_picker->hasValidConfiguration());
}

bool ContouringBandEdgingSetupPage::createEdgingFromUI(CEdging& edging, QString&) const
{
    return m_picker->fill(edging);
}

bool ContouringBandEdgingSetupPage::hasValidConfiguration()
{
    return m_picker->hasValidConfiguration();
}

void ContouringBandEdgingSetupPage::selectMaterial(int materialId)
{
    m_picker->selectMaterial(materialId);
}

// setTotalDepth() emits nothing, so showing the page judges the entries against the depth it has
// by now.
void ContouringBandEdgingSetupPage::showEvent(QShowEvent* event)
{
    emit enableSaving(m_picker->hasValidConfiguration());
    AbstractContouringSetupPage::showEvent(event);
}
