/*
 * Connects the rows of the dado page to a joinery record: the rows along the edge are split over
 * the total length, those across it over the total thickness.
 */
#include "JoineryDadoSetupPage.h"

#include "SetupRowGroup.h"

#include "Model/CJoinery.h"

JoineryDadoSetupPage::JoineryDadoSetupPage(QWidget* parent)
    : JoineryRowsPage(parent, true)
{
    setRefusalFocus({valueZBox(), thicknessGroup()->box(2), thicknessGroup()->box(0)});
}

void JoineryDadoSetupPage::updateUIFromJoinery(const CJoinery& joinery)
{
    showAlong(JoineryRecords::along(joinery, totalLength()));
    showAcross(JoineryRecords::dadoAcross(joinery, totalThickness()));
}

bool JoineryDadoSetupPage::createJoineryFromUI(CJoinery& joinery, QString& message) const
{
    // Both groups are written before finishRecord gives its answer, so a refused record has
    // already been changed.
    JoineryRecords::writeDadoAcross(joinery, acrossRows());
    JoineryRecords::writeAlong(joinery, alongRows());
    return finishRecord(joinery, message);
}
