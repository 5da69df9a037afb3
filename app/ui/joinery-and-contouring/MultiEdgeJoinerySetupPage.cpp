#include "MultiEdgeJoinerySetupPage.h"

#include "AbstractJoinerySetupPage.h"
#include "JoineryRecords.h"
#include "MultiEdgeSlotGroup.h"
#include "SetupRowGroup.h"

#include "Model/CJoinery.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

MultiEdgeJoinerySetupPage::MultiEdgeJoinerySetupPage(AbstractJoinerySetupPage* common, QWidget* parent)
    : AbstractMultiEdgeJoinerySetupPage(parent)
    , m_common(common)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_common->setObjectName(QStringLiteral("commonSettingsWidget"));
    m_common->setAccessibleName(QStringLiteral("commonSettingsWidget"));
    layout->addWidget(m_common);
    SetupRowGroup* along = m_common->lengthGroup();
    if (along)
        along->setVisible(false);
    // Each edge shows its own depth in its slot group.
    for (const char* name : {"totalDepthLabel", "totalDepthValueLabel"})
        if (auto* label = m_common->findChild<QLabel*>(QString::fromLatin1(name)))
            label->hide();
    for (int slot = EdgeA; slot <= EdgeD; ++slot)
        m_slots[slot - EdgeA] = new MultiEdgeSlotGroup(*this, *layout, static_cast<Slot>(slot), along != nullptr);
    layout->addStretch();
    connect(m_common, &AbstractSetupPage::updatePreview, this, &AbstractSetupPage::updatePreview);
    connect(m_common, &AbstractSetupPage::showMessage, this, &AbstractSetupPage::showMessage);
    connect(m_common, &AbstractSetupPage::eraseMessage, this, &AbstractSetupPage::eraseMessage);
    connect(m_common, &AbstractSetupPage::enableSaving, this,
            [this](bool enable) { emit enableSaving(enable && slotsValid()); });
    addValidity([this] { return m_common->otherGroupsValid(); });
}

bool MultiEdgeJoinerySetupPage::slotsValid() const
{
    for (const MultiEdgeSlotGroup* group : m_slots)
        if (group->rows() && !group->rows()->isValid())
            return false;
    return true;
}

void MultiEdgeJoinerySetupPage::resetUI()
{
    m_common->resetUI();
    dropSlots();
}

void MultiEdgeJoinerySetupPage::updateUIForBoard(render::Board* board)
{
    m_common->updateUIForBoard(board);
}

void MultiEdgeJoinerySetupPage::setTotalThickness(double thickness)
{
    m_common->setTotalThickness(thickness);
}

void MultiEdgeJoinerySetupPage::setValueRepresentation(bool fractional)
{
    AbstractMultiEdgeJoinerySetupPage::setValueRepresentation(fractional);
    m_common->setValueRepresentation(fractional);
    for (MultiEdgeSlotGroup* group : m_slots)
        if (group->rows())
            group->rows()->setImperial(fractional);
}

bool MultiEdgeJoinerySetupPage::isAlternativeSideSelected() const
{
    return m_common->isAlternativeSideSelected();
}

void MultiEdgeJoinerySetupPage::initSlot(Slot slot, SlotData* data)
{
    AbstractMultiEdgeJoinerySetupPage::initSlot(slot, data);
    if (slot >= EdgeA && slot <= EdgeD && data)
        slotGroup(slot)->show(*data, isFractional());
}

void MultiEdgeJoinerySetupPage::dropSlots()
{
    AbstractMultiEdgeJoinerySetupPage::dropSlots();
    for (MultiEdgeSlotGroup* group : m_slots)
        group->hide();
}

void MultiEdgeJoinerySetupPage::updateUIFromJoinery(Slot slot, const CJoinery& joinery)
{
    m_common->startManualUpdate();
    m_common->updateUIFromJoinery(joinery);
    m_common->endManualUpdate();
    const SlotData* data = slotData(slot);
    SetupRowGroup* rows = data ? slotGroup(slot)->rows() : nullptr;
    if (!rows)
        return;
    const bool manual = isManuallyUpdated();
    startManualUpdate();
    const JoineryRecords::Along along = JoineryRecords::along(joinery, data->edgeLength);
    rows->setValues(along.a, along.b, along.c);
    rows->refreshValidity();
    if (!manual)
        endManualUpdate();
}

bool MultiEdgeJoinerySetupPage::createJoineryFromUI(Slot slot, CJoinery& joinery, double& edgeLength,
                                                    QString& message) const
{
    const SlotData* data = slotData(slot);
    if (!data)
        return false;
    edgeLength = data->edgeLength;
    // The one-edge page builds the record from its own rows along the edge: they take the
    // slot's, silently.
    if (SetupRowGroup* along = m_common->lengthGroup()) {
        const SetupRowGroup* rows = slotGroup(slot)->rows();
        m_common->startManualUpdate();
        along->setTotal(data->edgeLength);
        along->setValues(rows->box(0)->value(), rows->box(1)->value(), rows->box(2)->value());
        m_common->endManualUpdate();
    }
    m_common->setCheckedEdge(data->edgeIndex);
    const bool made = m_common->createJoineryFromUI(joinery, message);
    m_common->setCheckedEdge(-1);
    return made;
}
