#pragma once

#include "AbstractMultiEdgeContouringSetupPage.h"

#include <array>

class BandEdgingPicker;
class MultiEdgeSlotGroup;
class QLabel;

// One band edging on every selected edge: a material and Value Z, checked against the depth
// of each edge, and a group per edge with its name, colour and depth.
class MultiEdgeContouringBandEdgingSetupPage : public AbstractMultiEdgeContouringSetupPage
{
    Q_OBJECT
public:
    explicit MultiEdgeContouringBandEdgingSetupPage(QWidget* parent = nullptr);

    void resetUI() override;
    void setTotalThickness(double thickness) override;
    void setValueRepresentation(bool fractional) override;
    void initSlot(Slot slot, SlotData* data) override;
    void dropSlots() override;
    bool createEdgingFromUI(Slot slot, CEdging& edging, double& edgeLength, QString& message) const override;

    bool hasValidConfiguration();
    void selectMaterial(int materialId);
    BandEdgingPicker* picker() const { return m_picker; }
    MultiEdgeSlotGroup* slotGroup(Slot slot) const { return m_slots[slot - EdgeA]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateReaches();

    QLabel* m_thicknessLabel = nullptr;
    BandEdgingPicker* m_picker = nullptr;
    std::array<MultiEdgeSlotGroup*, kSlotCount> m_slots{};
};
