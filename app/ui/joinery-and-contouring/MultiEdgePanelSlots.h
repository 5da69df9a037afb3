#pragma once

#include "AbstractMultiEdgeSetupPage.h"

#include "Forms/MultiEdgeSetupParameters.h"

#include <OgreColourValue.h>

#include <QColor>

#include <functional>
#include <unordered_map>

class PreviewLayout;

namespace render {
class Board;
}

// The edges a multi-edge panel works on: the first four selected ones, each in its slot with
// the slot's colour, and their highlight on the board the panel previews. The panel's pages
// keep pointers into these parameters until their slots are dropped.
class MultiEdgePanelSlots
{
public:
    using Slot = AbstractMultiEdgeSetupPage::Slot;

    static QColor slotColour(Slot slot);

    // Takes the parameters, at most four edges of them, and calls back for each slot in order.
    void assign(const MultiEdgeSetupParameters& parameters, const std::function<void(Slot, MultiEdgeSlotData&)>& each);
    const MultiEdgeSetupParameters& parameters() const { return m_parameters; }
    // More edges were selected than there are slots.
    bool capped() const { return m_capped; }
    const MultiEdgeSlotData* dataOf(int edgeIndex) const;
    Slot slotOf(int edgeIndex) const { return m_edgeSlots.at(edgeIndex); }

    // Previews the model's current board and highlights the slots' edges.
    void setupView();
    render::Board* previewBoard() const { return m_previewBoard; }
    void updateSelection() const;
    void releaseView() const;

private:
    MultiEdgeSetupParameters m_parameters;
    std::unordered_map<int, Ogre::ColourValue> m_edgeColours;
    std::unordered_map<int, Slot> m_edgeSlots;
    render::Board* m_previewBoard = nullptr;
    bool m_capped = false;
};
