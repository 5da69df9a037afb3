/*
 * Declares the page that edits a bevel by one length, one angle and a side, next to rows for its
 * stretch along the edge. The form drives it through the overridden methods, and the page answers
 * only by asking for a new preview.
 */
#pragma once

#include "AbstractJoinerySetupPage.h"

class FractionSpinBox;
class QLabel;
class SetupRowGroup;
class SideSwitch;

// The miter: a bevel along a stretch of the edge on one of the two faces beside it.
class JoineryMiterSetupPage : public AbstractJoinerySetupPage
{
    Q_OBJECT
public:
    explicit JoineryMiterSetupPage(QWidget* parent = nullptr);

    void resetUI() override;
    void updateUIForBoard(render::Board* board) override;
    void setTotalLength(double length) override;
    void setTotalThickness(double thickness) override;
    void setTotalDepth(double depth) override;
    void setValueRepresentation(bool fractional) override;
    // Read by the form to choose between the plain and the flipped miter type.
    bool isAlternativeSideSelected() const override;
    void updateUIFromJoinery(const CJoinery& joinery) override;
    bool createJoineryFromUI(CJoinery& joinery, QString& message) const override;
    void focusRefusedRows() override;

    SetupRowGroup* lengthGroup() const override { return m_length; }
    SideSwitch* sideSwitch() const { return m_side; }

private:
    void requestPreview();

    // Null only until the constructor has run, which creates all of these.
    SetupRowGroup* m_length = nullptr;
    QLabel* m_thicknessLabel = nullptr;
    QLabel* m_depthLabel = nullptr;
    FractionSpinBox* m_value1 = nullptr;
    FractionSpinBox* m_angle2 = nullptr;
    SideSwitch* m_side = nullptr;
};
