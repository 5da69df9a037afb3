#pragma once

#include "AbstractMultiEdgeSetupPage.h"

#include <array>

class MultiEdgeSlotGroup;
class QVBoxLayout;

// A kind's page for several edges, made around the kind's one-edge page: the one-edge page on
// top holds the values that all edges share, then one slot group per edge holds that edge's own
// rows. The one-edge page's signals are the page's; Save waits for every slot's rows as well.
// Kind is the panel's page interface, OneEdgePage the one-edge page it wraps.
template <class Kind, class OneEdgePage>
class MultiEdgeWrapperPage : public Kind
{
public:
    using Slot = AbstractMultiEdgeSetupPage::Slot;
    using SlotData = AbstractMultiEdgeSetupPage::SlotData;

    void resetUI() override;
    void updateUIForBoard(render::Board* board) override;
    void setTotalThickness(double thickness) override;
    void setValueRepresentation(bool fractional) override;
    bool isAlternativeSideSelected() const override;
    void initSlot(Slot slot, SlotData* data) override;
    void dropSlots() override;

    OneEdgePage* common() const { return m_common; }
    MultiEdgeSlotGroup* slotGroup(Slot slot) const { return m_slots[slot - AbstractMultiEdgeSetupPage::EdgeA]; }

protected:
    // Takes the one-edge page; alongTheEdge gives each slot group its rows along its edge.
    MultiEdgeWrapperPage(OneEdgePage* common, bool alongTheEdge, QWidget* parent);

    OneEdgePage* const m_common;

private:
    bool slotsValid() const;

    std::array<MultiEdgeSlotGroup*, AbstractMultiEdgeSetupPage::kSlotCount> m_slots{};
};
