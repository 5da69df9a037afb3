/*
 * Puts one band edging choice on up to four edges. The picker holds the shared choice, while each
 * slot group only shows its edge's data. Whenever a slot is filled or all are dropped, the list of
 * edge names and depths is rebuilt and handed to the picker, which also answers whether the choice
 * is valid and fills the record for whichever slot is asked.
 */
#include "MultiEdgeContouringBandEdgingSetupPage.h"

#include "BandEdgingPicker.h"
#include "MultiEdgeSlotGroup.h"
#include "SetupPageWidgets.h"

#include "Model/CEdging.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

MultiEdgeContouringBandEdgingSetupPage::MultiEdgeContouringBandEdgingSetupPage(QWidget* parent)
    : AbstractMultiEdgeContouringSetupPage(parent)
{
    setObjectName(QStringLiteral("bandEdgingPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* common = new QWidget(this);
    common->setObjectName(QStringLiteral("commonSettingsWidget"));
    common->setAccessibleName(QStringLiteral("commonSettingsWidget"));
    auto* commonLayout = new QVBoxLayout(common);
    commonLayout->setContentsMargins(0, 0, 0, 0);
    commonLayout->setSpacing(2);
    m_thicknessLabel = SetupPageWidgets::addSummaryRow(*commonLayout, QStringLiteral("totalThicknessLabel"),
                                                       tr("Total Thickness: "), QStringLiteral("totalThicknessValueLabel"),
                                                       this);
    m_picker = new BandEdgingPicker(*this, *commonLayout);
    layout->addWidget(common);
    // The array starts at zero while slots start at EdgeA, so each index is the slot minus EdgeA,
    // as in slotGroup().
    for (int slot = EdgeA; slot <= EdgeD; ++slot)
        m_slots[slot - EdgeA] = new MultiEdgeSlotGroup(*this, *layout, static_cast<Slot>(slot), false);
    layout->addStretch();
}

void MultiEdgeContouringBandEdgingSetupPage::updateReaches()
{
    // Built afresh in slot order with unfilled slots skipped, so after dropSlots the picker gets
    // no reach of an earlier selection.
    std::vector<ContouringReach> reaches;
    for (int slot = EdgeA; slot <= EdgeD; ++slot)
        if (const SlotData* data = slotData(static_cast<Slot>(slot)))
            reaches.push_back({data->edgeName, data->availableDepth});
    m_picker->setReaches(reaches);
}

void MultiEdgeContouringBandEdgingSetupPage::resetUI()
{
    m_picker->reset();
    dropSlots();
}

void MultiEdgeContouringBandEdgingSetupPage::setTotalThickness(double thickness)
{
    m_thicknessLabel->setText(FractionSpinBox::s_textFromValue(thickness, isFractional()));
}

void MultiEdgeContouringBandEdgingSetupPage::setValueRepresentation(bool fractional)
{
    AbstractMultiEdgeContouringSetupPage::setValueRepresentation(fractional);
    m_picker->setImperial(fractional);
}

void MultiEdgeContouringBandEdgingSetupPage::initSlot(Slot slot, SlotData* data)
{
    AbstractMultiEdgeContouringSetupPage::initSlot(slot, data);
    // The range test protects the array index in slotGroup(), and a null record leaves the group
    // as it is.
    if (slot >= EdgeA && slot <= EdgeD && data)
        slotGroup(slot)->show(*data, isFractional());
    updateReaches();
}

void MultiEdgeContouringBandEdgingSetupPage::dropSlots()
{
    AbstractMultiEdgeContouringSetupPage::dropSlots();
    for (MultiEdgeSlotGroup* group : m_slots)
        group->hide();
    updateReaches();
}

bool MultiEdgeContouringBandEdgingSetupPage::createEdgingFromUI(Slot slot, CEdging& edging, double& edgeLength,
                                                                QString& message) const
{
    message.clear();
    if (const SlotData* data = slotData(slot))
        edgeLength = data->edgeLength;
    // Without a record edgeLength keeps the caller's value; the result depends on the picker
    // alone, so it is the same for each slot.
    return m_picker->fill(edging);
}

bool MultiEdgeContouringBandEdgingSetupPage::hasValidConfiguration()
{
    return m_picker->hasValidConfiguration();
}

void MultiEdgeContouringBandEdgingSetupPage::selectMaterial(int materialId)
{
    m_picker->selectMaterial(materialId);
}

void MultiEdgeContouringBandEdgingSetupPage::showEvent(QShowEvent* event)
{
    // Sent on each showing, so that the Save state follows this picker and not the page shown
    // before it.
    emit enableSaving(m_picker->hasValidConfiguration());
    AbstractMultiEdgeContouringSetupPage::showEvent(event);
}
