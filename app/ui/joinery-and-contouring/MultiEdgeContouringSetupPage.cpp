#include "MultiEdgeContouringSetupPage.h"

#include "ContouringProfileSection.h"
#include "ContouringProfileSetupPage.h"
#include "MultiEdgeSlotGroup.h"
#include "SetupRowGroup.h"

#include "Model/CContouring.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr double kWholeEdge = 1e-6;
}

MultiEdgeContouringSetupPage::MultiEdgeContouringSetupPage(ContouringProfileSetupPage* common, QWidget* parent)
    : AbstractMultiEdgeContouringSetupPage(parent)
    , m_common(common)
{
    setObjectName(m_common->objectName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_common->setObjectName(QStringLiteral("commonSettingsWidget"));
    m_common->setAccessibleName(QStringLiteral("commonSettingsWidget"));
    layout->addWidget(m_common);
    m_common->lengthContainer()->hide();
    // Each edge shows its own depth in its slot group.
    m_common->depthLabel()->hide();
    if (auto* caption = m_common->findChild<QLabel*>(QStringLiteral("depthSectionSummaryLabel")))
        caption->hide();
    for (int slot = EdgeA; slot <= EdgeD; ++slot)
        m_slots[slot - EdgeA] = new MultiEdgeSlotGroup(*this, *layout, static_cast<Slot>(slot), true);
    layout->addStretch();
    connect(m_common, &AbstractSetupPage::updatePreview, this, &AbstractSetupPage::updatePreview);
    connect(m_common, &AbstractSetupPage::showMessage, this, &AbstractSetupPage::showMessage);
    connect(m_common, &AbstractSetupPage::eraseMessage, this, &AbstractSetupPage::eraseMessage);
    connect(m_common, &AbstractSetupPage::enableSaving, this,
            [this](bool enable) { emit enableSaving(enable && slotsValid()); });
    addValidity([this] { return m_common->otherGroupsValid(); });
}

bool MultiEdgeContouringSetupPage::slotsValid() const
{
    for (const MultiEdgeSlotGroup* group : m_slots)
        if (!group->rows()->isValid())
            return false;
    return true;
}

void MultiEdgeContouringSetupPage::updateReaches()
{
    std::vector<ContouringReach> reaches;
    for (int slot = EdgeA; slot <= EdgeD; ++slot)
        if (const SlotData* data = slotData(static_cast<Slot>(slot)))
            reaches.push_back({data->edgeName, data->availableDepth});
    m_common->section()->setReaches(reaches);
}

void MultiEdgeContouringSetupPage::resetUI()
{
    m_common->resetUI();
    dropSlots();
}

void MultiEdgeContouringSetupPage::updateUIForBoard(render::Board* board)
{
    m_common->updateUIForBoard(board);
}

void MultiEdgeContouringSetupPage::setTotalThickness(double thickness)
{
    m_common->setTotalThickness(thickness);
}

void MultiEdgeContouringSetupPage::setValueRepresentation(bool fractional)
{
    AbstractMultiEdgeContouringSetupPage::setValueRepresentation(fractional);
    m_common->setValueRepresentation(fractional);
    for (MultiEdgeSlotGroup* group : m_slots)
        group->rows()->setImperial(fractional);
}

bool MultiEdgeContouringSetupPage::isAlternativeSideSelected() const
{
    return m_common->isAlternativeSideSelected();
}

void MultiEdgeContouringSetupPage::initSlot(Slot slot, SlotData* data)
{
    AbstractMultiEdgeContouringSetupPage::initSlot(slot, data);
    if (slot >= EdgeA && slot <= EdgeD && data)
        slotGroup(slot)->show(*data, isFractional());
    updateReaches();
}

void MultiEdgeContouringSetupPage::dropSlots()
{
    AbstractMultiEdgeContouringSetupPage::dropSlots();
    for (MultiEdgeSlotGroup* group : m_slots)
        group->hide();
    updateReaches();
}

void MultiEdgeContouringSetupPage::updateUIFromContouring(Slot slot, const CContouring& contouring)
{
    const SlotData* data = slotData(slot);
    if (!data)
        return;
    // The shared rows along the edge stay hidden; they hold the slot's edge so that they add up.
    m_common->startManualUpdate();
    m_common->setTotalLength(data->edgeLength);
    m_common->updateUIFromContouring(contouring);
    m_common->endManualUpdate();
    SetupRowGroup* rows = slotGroup(slot)->rows();
    const bool manual = isManuallyUpdated();
    startManualUpdate();
    const double offset = contouring.getOffset();
    const double length = std::abs(contouring.getLenght()) < kWholeEdge ? data->edgeLength : contouring.getLenght();
    rows->setValues(offset, length, data->edgeLength - offset - length);
    rows->refreshValidity();
    if (!manual)
        endManualUpdate();
}

bool MultiEdgeContouringSetupPage::createContouringFromUI(Slot slot, CContouring& contouring, double& edgeLength,
                                                          QString& message) const
{
    message.clear();
    const SlotData* data = slotData(slot);
    if (!data)
        return false;
    edgeLength = data->edgeLength;
    const SetupRowGroup* rows = slotGroup(slot)->rows();
    // The one-edge page builds the record from its own rows and reach: they take the slot's,
    // silently, and give their message bare.
    ContouringProfileSection* section = m_common->section();
    const std::vector<ContouringReach> all = section->reaches();
    m_common->startManualUpdate();
    m_common->setTotalLength(data->edgeLength);
    m_common->lengthGroup()->setValues(rows->box(0)->value(), rows->box(1)->value(), rows->box(2)->value());
    m_common->endManualUpdate();
    section->setReaches({{QString(), data->availableDepth}});
    const bool made = m_common->createContouringFromUI(contouring, message);
    section->setReaches(all);
    if (!made)
        message = QStringLiteral("%1: %2").arg(data->edgeName, message);
    return made;
}
