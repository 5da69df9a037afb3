#pragma once

#include "AbstractMultiEdgeContouringSetupPage.h"
#include "MultiEdgeWrapperPage.h"

class ContouringProfileSetupPage;

// A profile kind's page for several edges: the kind's one-edge page holds the values across
// the board that all edges share (its rows along the edge and its depth stay hidden), checked
// against the depth of every edge; one slot group per edge holds that edge's Value A, B and C.
class MultiEdgeContouringSetupPage
    : public MultiEdgeWrapperPage<AbstractMultiEdgeContouringSetupPage, ContouringProfileSetupPage>
{
    Q_OBJECT
public:
    // Takes the one-edge page.
    explicit MultiEdgeContouringSetupPage(ContouringProfileSetupPage* common, QWidget* parent = nullptr);

    void initSlot(Slot slot, SlotData* data) override;
    void dropSlots() override;
    void updateUIFromContouring(Slot slot, const CContouring& contouring) override;
    // The slot's record, refused with "edge name: reason" when a rule fails for its edge.
    bool createContouringFromUI(Slot slot, CContouring& contouring, double& edgeLength,
                                QString& message) const override;

private:
    void updateReaches();
};
