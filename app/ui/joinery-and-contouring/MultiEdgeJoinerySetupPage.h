#pragma once

#include "AbstractMultiEdgeJoinerySetupPage.h"
#include "MultiEdgeWrapperPage.h"

class AbstractJoinerySetupPage;

// A joint kind's page for several edges: the kind's one-edge page holds the values all edges
// share (its own rows along the edge stay hidden) and one slot group per edge holds that
// edge's Value A, B and C. A slot's record is the one-edge page's record with the slot's rows
// along its own edge, checked against that edge.
class MultiEdgeJoinerySetupPage : public MultiEdgeWrapperPage<AbstractMultiEdgeJoinerySetupPage, AbstractJoinerySetupPage>
{
    Q_OBJECT
public:
    // Takes the one-edge page.
    explicit MultiEdgeJoinerySetupPage(AbstractJoinerySetupPage* common, QWidget* parent = nullptr);

    void updateUIFromJoinery(Slot slot, const CJoinery& joinery) override;
    bool createJoineryFromUI(Slot slot, CJoinery& joinery, double& edgeLength, QString& message) const override;
};
