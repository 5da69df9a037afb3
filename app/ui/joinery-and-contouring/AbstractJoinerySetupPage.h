#pragma once

#include "AbstractSetupPage.h"

class CJoinery;
class QString;
class SetupRowGroup;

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
    // Value A, B, C along the edge; none when the joint runs the whole edge.
    virtual SetupRowGroup* lengthGroup() const { return nullptr; }

    // The edge of the current board that records are checked against; -1: its current edge.
    // The multi-edge pages check each slot against its own edge.
    void setCheckedEdge(int edgeIndex) { m_checkedEdge = edgeIndex; }

protected:
    bool checkWithinContainer(const CJoinery& joinery, QString& message) const;

private:
    int m_checkedEdge = -1;
};
