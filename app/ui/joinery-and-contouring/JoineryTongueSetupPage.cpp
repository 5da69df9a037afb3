/*
 * Shares the tenon's rows across the thickness but reads and writes none along the edge, then
 * leaves the verdict on the record to finishRecord.
 */
#include "JoineryTongueSetupPage.h"

#include "Model/CJoinery.h"

JoineryTongueSetupPage::JoineryTongueSetupPage(QWidget* parent)
    : JoineryRowsPage(parent, false)
{
}

void JoineryTongueSetupPage::updateUIFromJoinery(const CJoinery& joinery)
{
    showAcross(JoineryRecords::tenonAcross(joinery, totalThickness()));
}

bool JoineryTongueSetupPage::createJoineryFromUI(CJoinery& joinery, QString& message) const
{
    JoineryRecords::writeTenonAcross(joinery, acrossRows());
    return finishRecord(joinery, message);
}
