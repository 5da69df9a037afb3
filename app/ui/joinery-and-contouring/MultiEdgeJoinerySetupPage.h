#pragma once

#include "AbstractMultiEdgeJoinerySetupPage.h"

#include <array>

class AbstractJoinerySetupPage;
class MultiEdgeSlotGroup;

// A joint kind's page for several edges: the kind's one-edge page holds the values all edges
// share (its own rows along the edge stay hidden) and one slot group per edge holds that
// edge's Value A, B and C. A slot's record is the one-edge page's record with the slot's rows
// along its own edge, checked against that edge.
class MultiEdgeJoinerySetupPage : public AbstractMultiEdgeJoinerySetupPage
{
    Q_OBJECT
public:
    // Takes the one-edge page.
    explicit MultiEdgeJoinerySetupPage(AbstractJoinerySetupPage* common, QWidget* parent = nullptr);

    void resetUI() override;
    void updateUIForBoard(render::Board* board) override;
    void setTotalThickness(double thickness) override;
    void setValueRepresentation(bool fractional) override;
    bool isAlternativeSideSelected() const override;
    void initSlot(Slot slot, SlotData* data) override;
    void dropSlots() override;
    void updateUIFromJoinery(Slot slot, const CJoinery& joinery) override;
    bool createJoineryFromUI(Slot slot, CJoinery& joinery, double& edgeLength, QString& message) const override;

    AbstractJoinerySetupPage* common() const { return m_common; }
    MultiEdgeSlotGroup* slotGroup(Slot slot) const { return m_slots[slot - EdgeA]; }

private:
    bool slotsValid() const;

    AbstractJoinerySetupPage* m_common;
    std::array<MultiEdgeSlotGroup*, kSlotCount> m_slots{};
};
