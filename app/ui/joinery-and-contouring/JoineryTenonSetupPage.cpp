/*
 * Shows a joinery record in two row groups, across the thickness and along the edge, and writes
 * both groups back before finishRecord decides whether the record is accepted.
 */
#include "JoineryTenonSetupPage.h"

#include "Model/CJoinery.h"

JoineryTenonSetupPage::JoineryTenonSetupPage(QWidget* parent)
    : JoineryRowsPage(parent, true)
{
}

void JoineryTenonSetupPage::updateUIFromJoinery(const CJoinery& joinery)
{
    showAcross(JoineryRecords::tenonAcross(joinery, totalThickness()));
    showAlong(JoineryRecords::along(joinery, totalLength()));
}

bool JoineryTenonSetupPage::createJoineryFromUI(CJoinery& joinery, QString& message) const
{
    JoineryRecords::writeTenonAcross(joinery, acrossRows());
    JoineryRecords::writeAlong(joinery, alongRows());
    return finishRecord(joinery, message);
}
