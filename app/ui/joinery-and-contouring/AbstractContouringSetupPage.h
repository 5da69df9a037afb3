#pragma once

#include "AbstractSetupPage.h"

class CContouring;
class CEdging;
class QString;

// A page of the edge-profile panels: it shows and fills a profile or a band edging.
class AbstractContouringSetupPage : public AbstractSetupPage
{
    Q_OBJECT
public:
    using AbstractSetupPage::AbstractSetupPage;

    virtual void updateUIFromContouring(const CContouring&) {}
    virtual void updateUIFromEdging(const CEdging&) {}
    virtual bool createContouringFromUI(CContouring&, QString&) const { return false; }
    virtual bool createEdgingFromUI(CEdging&, QString&) const { return false; }
    virtual void enableHorizontalParameters(bool) {}
};
