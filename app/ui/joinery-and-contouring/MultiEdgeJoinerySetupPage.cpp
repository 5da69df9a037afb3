/*
 * Translates between one slot's joint record and the widgets that show it, in both directions.
 * Loading fills the shared one-edge page and then the slot's own rows. Building goes the other
 * way: the slot's rows are copied into the shared page's hidden rows, and that page makes the
 * record. The shared page therefore serves as scratch space for one slot at a time.
 */
#include "MultiEdgeJoinerySetupPage.h"

#include "AbstractJoinerySetupPage.h"
#include "JoineryRecords.h"
#include "MultiEdgeSlotGroup.h"
#include "SetupRowGroup.h"

#include "Model/CJoinery.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>

MultiEdgeJoinerySetupPage::MultiEdgeJoinerySetupPage(AbstractJoinerySetupPage* common, QWidget* parent)
    : MultiEdgeWrapperPage(common, common->lengthGroup() != nullptr, parent)
{
    if (SetupRowGroup* along = m_common->lengthGroup())
        along->setVisible(false);
    // Each edge shows its own depth in its slot group.
    for (const char* name : {"totalDepthLabel", "totalDepthValueLabel"})
        if (auto* label = m_common->findChild<QLabel*>(QString::fromLatin1(name)))
            label->hide();
}

void MultiEdgeJoinerySetupPage::updateUIFromJoinery(Slot slot, const CJoinery& joinery)
{
    // Each call overwrites the shared values, so after several slots are loaded in turn the shared
    // page shows those of the last record.
    m_common->startManualUpdate();
    m_common->updateUIFromJoinery(joinery);
    m_common->endManualUpdate();
    const SlotData* data = slotData(slot);
    SetupRowGroup* rows = data ? slotGroup(slot)->rows() : nullptr;
    if (!rows)
        return;
    // A caller may already have a manual update open; it is closed below only if it was opened
    // here.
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
        // No null check is needed: the constructor gives the slot groups rows on the same
        // condition, a one-edge page with a length group.
        const SetupRowGroup* rows = slotGroup(slot)->rows();
        m_common->startManualUpdate();
        along->setTotal(data->edgeLength);
        along->setValues(rows->box(0)->value(), rows->box(1)->value(), rows->box(2)->value());
        m_common->endManualUpdate();
    }
    // The edge is set only for this one build and put back to -1 whether or not it succeeds.
    m_common->setCheckedEdge(data->edgeIndex);
    const bool made = m_common->createJoineryFromUI(joinery, message);
    m_common->setCheckedEdge(-1);
    return made;
}
