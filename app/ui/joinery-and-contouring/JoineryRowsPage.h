#pragma once

#include "AbstractJoinerySetupPage.h"
#include "JoineryPageParts.h"
#include "JoineryRecords.h"

#include <vector>

class SetupRowGroup;

// A joint page of rows along the edge (unless the joint runs the whole edge), rows across the
// thickness and Value Z: the tenon, the tongue and the dado. The kinds differ only in how the
// rows map to the record.
class JoineryRowsPage : public AbstractJoinerySetupPage
{
    Q_OBJECT
public:
    JoineryRowsPage(QWidget* parent, bool alongTheEdge);

    void resetUI() override;
    void setTotalLength(double length) override;
    void setTotalThickness(double thickness) override;
    void setTotalDepth(double depth) override;
    void setValueRepresentation(bool fractional) override;

    SetupRowGroup* lengthGroup() const override { return m_length; }
    SetupRowGroup* thicknessGroup() const { return m_thickness; }
    FractionSpinBox* valueZBox() const { return m_depth.box; }

protected:
    double totalLength() const;
    double totalThickness() const;
    JoineryRecords::Along alongRows() const;
    JoineryRecords::Across acrossRows() const;
    void showAlong(const JoineryRecords::Along& rows);
    void showAcross(const JoineryRecords::Across& rows);
    // Refuses rows that do not add up, then checks the record against the board's container.
    bool finishRecord(const CJoinery& joinery, QString& message) const;
    // The boxes a refusal focuses, in order, the last keeping the focus.
    void setRefusalFocus(std::vector<FractionSpinBox*> boxes) { m_refusalFocus = std::move(boxes); }

public:
    void focusRefusedRows() override;

private:
    void onValueZChanged();

    SetupRowGroup* m_length = nullptr;
    SetupRowGroup* m_thickness = nullptr;
    JoineryPageParts::DepthRow m_depth;
    std::vector<FractionSpinBox*> m_refusalFocus;
};
