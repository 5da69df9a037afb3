#pragma once

#include "AbstractSetupPage.h"

class CJoinery;
class QString;

// A page of the joinery panels: it shows a joinery record and fills one.
class AbstractJoinerySetupPage : public AbstractSetupPage
{
    Q_OBJECT
public:
    using AbstractSetupPage::AbstractSetupPage;

    virtual void updateUIFromJoinery(const CJoinery& joinery) = 0;
    // False with the reason in message when the values make no joinery.
    virtual bool createJoineryFromUI(CJoinery& joinery, QString& message) const = 0;
    // After a refusal at Save: the rows to correct get the focus with their text selected.
    // Not done while previewing, where it would select the text being typed.
    virtual void focusRefusedRows() {}
};
