#pragma once

#include "AbstractMultiEdgeSetupPage.h"

class CJoinery;
class QString;

// A page of the multi-edge joinery panel: values shared by all edges and values of each slot.
class AbstractMultiEdgeJoinerySetupPage : public AbstractMultiEdgeSetupPage
{
    Q_OBJECT
public:
    using AbstractMultiEdgeSetupPage::AbstractMultiEdgeSetupPage;

    virtual void updateUIFromJoinery(Slot slot, const CJoinery& joinery) = 0;
    // Fills the slot's joinery and gives its edge length; false with the reason in message.
    virtual bool createJoineryFromUI(Slot slot, CJoinery& joinery, double& edgeLength, QString& message) const = 0;
};
