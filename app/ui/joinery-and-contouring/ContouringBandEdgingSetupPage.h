#pragma once

#include "AbstractContouringSetupPage.h"

class BandEdgingPicker;
class QLabel;

// The band edging of one edge: a material and Value Z, no deeper than the board behind the
// edge.
class ContouringBandEdgingSetupPage : public AbstractContouringSetupPage
{
    Q_OBJECT
public:
    explicit ContouringBandEdgingSetupPage(QWidget* parent = nullptr);

    void resetUI() override;
    void setTotalDepth(double depth) override;
    void setValueRepresentation(bool fractional) override;
    void updateUIFromEdging(const CEdging& edging) override;
    bool createEdgingFromUI(CEdging& edging, QString& message) const override;

    bool hasValidConfiguration();
    void selectMaterial(int materialId);
    BandEdgingPicker* picker() const { return m_picker; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_depthLabel = nullptr;
    BandEdgingPicker* m_picker = nullptr;
};
