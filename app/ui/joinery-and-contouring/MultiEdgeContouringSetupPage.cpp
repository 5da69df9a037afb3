/*
 * Wraps a one-edge profile page so that several edges share its values across the board, while
 * each slot group keeps the rows along its own edge. Showing a record fills both places. Building
 * one lends the slot's length, row values and depth to the shared page, lets that page make the
 * record, and then gives it back the depths of all edges.
 */
#include "MultiEdgeContouringSetupPage.h"

#include "ContouringProfileSection.h"
#include "ContouringProfileSetupPage.h"
#include "MultiEdgeSlotGroup.h"
#include "SetupRowGroup.h"

#include "Model/CContouring.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>

#include <cmath>

namespace {
// A recorded length closer to zero than this is read as the whole edge.
constexpr double kWholeEdge = 1e-6;
}

MultiEdgeContouringSetupPage::MultiEdgeContouringSetupPage(ContouringProfileSetupPage* common, QWidget* parent)
    : MultiEdgeWrapperPage(common, true, parent)
{
    m_common->lengthContainer()->hide();
    // Each edge shows its own depth in its slot group.
    m_common->depthLabel()->hide();
    if (auto* caption = m_common->findChild<QLabel*>(QStringLiteral("depthSectionSummaryLabel")))
        caption->hide();
}

void MultiEdgeContouringSetupPage::updateReaches()
{
    std::vector<ContouringReach> reaches;
    for (int slot = EdgeA; slot <= EdgeD; ++slot)
        if (const SlotData* data = slotData(static_cast<Slot>(slot)))
            reaches.push_back({data->edgeName, data->availableDepth});
    m_common->section()->setReaches(reaches);
}

void MultiEdgeContouringSetupPage::initSlot(Slot slot, SlotData* data)
{
    MultiEdgeWrapperPage::initSlot(slot, data);
    updateReaches();
}

void MultiEdgeContouringSetupPage::dropSlots()
{
    MultiEdgeWrapperPage::dropSlots();
    updateReaches();
}

void MultiEdgeContouringSetupPage::updateUIFromContouring(Slot slot, const CContouring& contouring)
{
    const SlotData* data = slotData(slot);
    // The slot must have been filled by initSlot first; without a record there is no edge length
    // to work with.
    if (!data)
        return;
    // The shared rows along the edge stay hidden; they hold the slot's edge so that they add up.
    m_common->startManualUpdate();
    m_common->setTotalLength(data->edgeLength);
    m_common->updateUIFromContouring(contouring);
    m_common->endManualUpdate();
    SetupRowGroup* rows = slotGroup(slot)->rows();
    // The form may already have started a manual update around this call, so only one that was
    // started here is ended here.
    const bool manual = isManuallyUpdated();
    startManualUpdate();
    const double offset = contouring.getOffset();
    // The third row is what remains. With an edge of 30, offset 2 and length 20 it gets 8; with
    // offset 0 and a recorded length of 0, the length becomes 30 and the remainder 0.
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
    // Refused with an empty message, as there is no edge name to report.
    if (!data)
        return false;
    edgeLength = data->edgeLength;
    const SetupRowGroup* rows = slotGroup(slot)->rows();
    // The one-edge page builds the record from its own rows and reach: they take the slot's,
    // silently, and give their message bare.
    ContouringProfileSection* section = m_common->section();
    // Kept so the reaches of all edges can be put back after the build, whether or not it
    // succeeds; otherwise later checks would see only this slot's depth.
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
