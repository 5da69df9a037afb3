/*
 * Wraps a one-edge page and four slot groups into one page, and passes the panel's calls on to
 * both. Board, thickness and side go to the one-edge page alone; the value representation goes to
 * the slot groups as well. Signals travel the other way, from the one-edge page out through this
 * one, with the request to enable Save narrowed by the slots' rows. Slots are filled by initSlot()
 * and emptied by dropSlots(), which resetUI() also calls.
 */
#include "MultiEdgeWrapperPage.h"

#include "AbstractJoinerySetupPage.h"
#include "AbstractMultiEdgeContouringSetupPage.h"
#include "AbstractMultiEdgeJoinerySetupPage.h"
#include "ContouringProfileSetupPage.h"
#include "MultiEdgeSlotGroup.h"
#include "SetupRowGroup.h"

#include <QVBoxLayout>

template <class Kind, class OneEdgePage>
MultiEdgeWrapperPage<Kind, OneEdgePage>::MultiEdgeWrapperPage(OneEdgePage* common, bool alongTheEdge,
                                                              QWidget* parent)
    : Kind(parent)
    , m_common(common)
{
    // The wrapper takes over the one-edge page's name, so this must come before that page is
    // renamed below. The "this->" is needed because Kind is a template parameter, and its members
    // are not found by plain name.
    this->setObjectName(m_common->objectName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_common->setObjectName(QStringLiteral("commonSettingsWidget"));
    m_common->setAccessibleName(QStringLiteral("commonSettingsWidget"));
    layout->addWidget(m_common);
    // All four groups are made up front, in slot order below the shared page; the unused ones
    // simply stay hidden.
    for (int slot = AbstractMultiEdgeSetupPage::EdgeA; slot <= AbstractMultiEdgeSetupPage::EdgeD; ++slot)
        m_slots[slot - AbstractMultiEdgeSetupPage::EdgeA] =
            new MultiEdgeSlotGroup(*this, *layout, static_cast<Slot>(slot), alongTheEdge);
    layout->addStretch();
    QObject::connect(m_common, &AbstractSetupPage::updatePreview, this, &AbstractSetupPage::updatePreview);
    QObject::connect(m_common, &AbstractSetupPage::showMessage, this, &AbstractSetupPage::showMessage);
    QObject::connect(m_common, &AbstractSetupPage::eraseMessage, this, &AbstractSetupPage::eraseMessage);
    // The one-edge page knows nothing of the slots, so its "enable" passes only if their rows are
    // valid at that moment; its "disable" always passes.
    QObject::connect(m_common, &AbstractSetupPage::enableSaving, this,
                     [this](bool enable) { emit this->enableSaving(enable && slotsValid()); });
    this->addValidity([this] { return m_common->otherGroupsValid(); });
}

template <class Kind, class OneEdgePage>
bool MultiEdgeWrapperPage<Kind, OneEdgePage>::slotsValid() const
{
    // Groups without rows count as valid, so for a joint that has none along the edge the answer
    // is always true.
    for (const MultiEdgeSlotGroup* group : m_slots)
        if (group->rows() && !group->rows()->isValid())
            return false;
    return true;
}

template <class Kind, class OneEdgePage>
void MultiEdgeWrapperPage<Kind, OneEdgePage>::resetUI()
{
    m_common->resetUI();
    dropSlots();
}

template <class Kind, class OneEdgePage>
void MultiEdgeWrapperPage<Kind, OneEdgePage>::updateUIForBoard(render::Board* board)
{
    m_common->updateUIForBoard(board);
}

template <class Kind, class OneEdgePage>
void MultiEdgeWrapperPage<Kind, OneEdgePage>::setTotalThickness(double thickness)
{
    m_common->setTotalThickness(thickness);
}

template <class Kind, class OneEdgePage>
void MultiEdgeWrapperPage<Kind, OneEdgePage>::setValueRepresentation(bool fractional)
{
    Kind::setValueRepresentation(fractional);
    m_common->setValueRepresentation(fractional);
    for (MultiEdgeSlotGroup* group : m_slots)
        if (group->rows())
            group->rows()->setImperial(fractional);
}

template <class Kind, class OneEdgePage>
bool MultiEdgeWrapperPage<Kind, OneEdgePage>::isAlternativeSideSelected() const
{
    return m_common->isAlternativeSideSelected();
}

template <class Kind, class OneEdgePage>
void MultiEdgeWrapperPage<Kind, OneEdgePage>::initSlot(Slot slot, SlotData* data)
{
    Kind::initSlot(slot, data);
    // slotGroup() indexes the array without a check, so the range is tested first. A slot outside
    // A to D, or null data, reaches only the base class.
    if (slot >= AbstractMultiEdgeSetupPage::EdgeA && slot <= AbstractMultiEdgeSetupPage::EdgeD && data)
        slotGroup(slot)->show(*data, this->isFractional());
}

template <class Kind, class OneEdgePage>
void MultiEdgeWrapperPage<Kind, OneEdgePage>::dropSlots()
{
    Kind::dropSlots();
    for (MultiEdgeSlotGroup* group : m_slots)
        group->hide();
}

// The member definitions are in this source file, so only the pairs instantiated here can be
// linked. A wrapper around another pair needs its own line.
template class MultiEdgeWrapperPage<AbstractMultiEdgeContouringSetupPage, ContouringProfileSetupPage>;
template class MultiEdgeWrapperPage<AbstractMultiEdgeJoinerySetupPage, AbstractJoinerySetupPage>;
