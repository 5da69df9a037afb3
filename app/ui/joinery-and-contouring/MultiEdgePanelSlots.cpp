/*
 * Gives each edge of a multi-edge setup a slot and a colour, and paints those colours on the
 * previewed board. assign() comes first, since it fills the parameters and the lookups by edge
 * index. setupView() then needs the layout from those parameters, and updateSelection() needs the
 * board that setupView() found.
 */
#include "MultiEdgePanelSlots.h"

#include "SetupPanelForm.h"

#include "Board.h"
#include "Scene/PreviewLayout.h"

QColor MultiEdgePanelSlots::slotColour(Slot slot)
{
    switch (slot) {
    case AbstractMultiEdgeSetupPage::EdgeA: return QColor(255, 0, 127);
    case AbstractMultiEdgeSetupPage::EdgeB: return QColor(178, 0, 255);
    case AbstractMultiEdgeSetupPage::EdgeC: return QColor(255, 127, 0);
    case AbstractMultiEdgeSetupPage::EdgeD: return QColor(0, 178, 255);
    }
    // Reached for a value outside the four slots; the colour returned is an invalid QColor.
    return QColor();
}

void MultiEdgePanelSlots::assign(const MultiEdgeSetupParameters& parameters,
                                 const std::function<void(Slot, MultiEdgeSlotData&)>& each)
{
    // This replaces the records that pages may still point to, so their slots have to be dropped
    // before a new assignment.
    m_parameters = parameters;
    // Taken before the cut, while the full count is known: six edges set the flag and leave four.
    m_capped = m_parameters.edgeSlots.size() > AbstractMultiEdgeSetupPage::kSlotCount;
    if (m_capped)
        m_parameters.edgeSlots.resize(AbstractMultiEdgeSetupPage::kSlotCount);
    m_edgeColours.clear();
    m_edgeSlots.clear();
    for (std::size_t i = 0; i < m_parameters.edgeSlots.size(); ++i) {
        MultiEdgeSlotData& data = m_parameters.edgeSlots[i];
        const auto slot = static_cast<Slot>(AbstractMultiEdgeSetupPage::EdgeA + static_cast<int>(i));
        data.colour = slotColour(slot);
        m_edgeColours[data.edgeIndex] =
            Ogre::ColourValue(data.colour.redF(), data.colour.greenF(), data.colour.blueF(), 1.0f);
        m_edgeSlots[data.edgeIndex] = slot;
        each(slot, data);
    }
}

// Gives null for an edge without a slot, where slotOf() would throw.
const MultiEdgeSlotData* MultiEdgePanelSlots::dataOf(int edgeIndex) const
{
    for (const MultiEdgeSlotData& data : m_parameters.edgeSlots)
        if (data.edgeIndex == edgeIndex)
            return &data;
    return nullptr;
}

void MultiEdgePanelSlots::setupView()
{
    m_previewBoard = SetupPanelForm::previewCurrentBoard(m_parameters.previewLayout);
    updateSelection();
}

void MultiEdgePanelSlots::updateSelection() const
{
    if (!m_previewBoard)
        return;
    const int edges = static_cast<int>(m_previewBoard->outline().edges.size());
    // Goes over the whole outline, not just the slots, so that edges without a slot lose an
    // earlier highlight.
    for (int index = 0; index < edges; ++index) {
        const auto colour = m_edgeColours.find(index);
        const bool selected = colour != m_edgeColours.end();
        m_previewBoard->selectEdge(index, selected, selected ? colour->second : Ogre::ColourValue::White);
    }
}

void MultiEdgePanelSlots::releaseView() const
{
    if (m_parameters.previewLayout)
        m_parameters.previewLayout->clearPreview();
}
