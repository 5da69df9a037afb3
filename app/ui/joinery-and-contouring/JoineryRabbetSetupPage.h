#pragma once

#include "AbstractJoinerySetupPage.h"

class FractionSpinBox;
class QLabel;
class SetupRowGroup;
class SideSwitch;

// The rabbet: a step along a stretch of the edge into one of the two faces beside it. Value 1
// (the step) and Value 2 (what stays under it) make the thickness; a valid change of one sets
// the other.
class JoineryRabbetSetupPage : public AbstractJoinerySetupPage
{
    Q_OBJECT
public:
    explicit JoineryRabbetSetupPage(QWidget* parent = nullptr);

    void resetUI() override;
    void updateUIForBoard(render::Board* board) override;
    void setTotalLength(double length) override;
    void setTotalThickness(double thickness) override;
    void setTotalDepth(double depth) override;
    void setValueRepresentation(bool fractional) override;
    bool isAlternativeSideSelected() const override;
    void updateUIFromJoinery(const CJoinery& joinery) override;
    bool createJoineryFromUI(CJoinery& joinery, QString& message) const override;
    void focusRefusedRows() override;

    SetupRowGroup* lengthGroup() const override { return m_length; }
    SideSwitch* sideSwitch() const { return m_side; }
    // The record keeps Value 1 when the side and the board's faces agree, else Value 2.
    bool storesValue1() const;

private:
    void onStepChanged(FractionSpinBox* changed, FractionSpinBox* other);
    void requestPreview();

    SetupRowGroup* m_length = nullptr;
    QLabel* m_thicknessLabel = nullptr;
    QLabel* m_depthLabel = nullptr;
    FractionSpinBox* m_value1 = nullptr;
    FractionSpinBox* m_value2 = nullptr;
    FractionSpinBox* m_valueZ = nullptr;
    SideSwitch* m_side = nullptr;
    double m_totalThickness = 0.0;
    bool m_topBottomSides = false;
    bool m_stepValid = true;
};
