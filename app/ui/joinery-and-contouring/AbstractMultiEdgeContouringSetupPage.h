#pragma once

#include "AbstractMultiEdgeSetupPage.h"

class CContouring;
class CEdging;
class QString;

// A page of the multi-edge edge-profile panel; a profile page overrides the contouring pair,
// the band-edging page the edging pair.
class AbstractMultiEdgeContouringSetupPage : public AbstractMultiEdgeSetupPage
{
    Q_OBJECT
public:
    using AbstractMultiEdgeSetupPage::AbstractMultiEdgeSetupPage;

    virtual void updateUIFromContouring(Slot, const CContouring&) {}
    virtual void updateUIFromEdging(Slot, const CEdging&) {}
    virtual bool createContouringFromUI(Slot, CContouring&, double&, QString&) const { return true; }
    virtual bool createEdgingFromUI(Slot, CEdging&, double&, QString&) const { return true; }
};
