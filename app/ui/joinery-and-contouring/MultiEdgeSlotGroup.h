#pragma once

#include "AbstractMultiEdgeSetupPage.h"

#include <QObject>

class ColorIndicatorWidget;
class QBoxLayout;
class QLabel;
class QWidget;
class SetupRowGroup;

// One selected edge on a multi-edge page: its name in its slot colour, a swatch, its totals
// and, for a joint along the edge, its Value A, B and C (the rows of SetupRowGroup, named
// "edgeAValueASpinBox" and so on). Hidden until the slot is given.
class MultiEdgeSlotGroup : public QObject
{
    Q_OBJECT
public:
    MultiEdgeSlotGroup(AbstractMultiEdgeSetupPage& page, QBoxLayout& layout, AbstractMultiEdgeSetupPage::Slot slot,
                       bool alongTheEdge);

    // Fills the group from the edge's record and shows it.
    void show(const AbstractMultiEdgeSetupPage::SlotData& data, bool fractional);
    void hide();
    // The rows along the edge; none for a joint that runs the whole edge.
    SetupRowGroup* rows() const { return m_rows; }
    QWidget* widget() const { return m_widget; }

    static QString letter(AbstractMultiEdgeSetupPage::Slot slot);

private:
    QWidget* m_widget = nullptr;
    QLabel* m_name = nullptr;
    ColorIndicatorWidget* m_swatch = nullptr;
    QLabel* m_depth = nullptr;
    SetupRowGroup* m_rows = nullptr;
};
