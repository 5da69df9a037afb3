#pragma once

#include "AbstractSetupPage.h"

#include "Forms/MultiEdgeSlotData.h"

#include <unordered_map>

// A page of the panels that work on up to four edges at once. Each edge has a slot, Edge A to
// Edge D; the page keeps the panel's record of each slot's edge until the slots are dropped.
class AbstractMultiEdgeSetupPage : public AbstractSetupPage
{
    Q_OBJECT
public:
    enum Slot { EdgeA = 1, EdgeB, EdgeC, EdgeD };
    using SlotData = MultiEdgeSlotData;
    static constexpr int kSlotCount = 4;

    using AbstractSetupPage::AbstractSetupPage;

    // The record stays the panel's; the page keeps the pointer until dropSlots.
    virtual void initSlot(Slot slot, SlotData* data);
    virtual void dropSlots();

    const SlotData* slotData(Slot slot) const;

private:
    std::unordered_map<int, SlotData*> m_slots;
};
