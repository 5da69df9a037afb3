/*
 * Maps slots to records it does not own; a slot never set, or dropped since, reads as null.
 */
#include "AbstractMultiEdgeSetupPage.h"

void AbstractMultiEdgeSetupPage::initSlot(Slot slot, SlotData* data)
{
    m_slots[slot] = data;
}

void AbstractMultiEdgeSetupPage::dropSlots()
{
    m_slots.clear();
}

const AbstractMultiEdgeSetupPage::SlotData* AbstractMultiEdgeSetupPage::slotData(Slot slot) const
{
    const auto found = m_slots.find(slot);
    return found == m_slots.end() ? nullptr : found->second;
}
