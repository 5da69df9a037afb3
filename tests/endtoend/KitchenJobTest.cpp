// A kitchen run from the start screen to the shop papers, through the built program: three
// wizard cabinets, one widened through Resize, edging, a hole and a round-over, a back of thinner
// ply, a shop drawing, the first cabinet's front in the 2D images report, the project's 3D PDF, the cutting layouts
// with their DXF, the reports, a photo render, all of it still there after the program is
// started again, and the project exported and imported.
// Then a short one in inches: one wizard cabinet of a material kept in millimetres, its layouts,
// cut list and purchase list, and the project reopened.

#include "KitchenJob.h"

namespace endtoend
{
TEST_F(KitchenJob, FromTheWizardToTheShopPapers)
{
    run({&KitchenJob::createCustomerAndProject, &KitchenJob::addMaterials, &KitchenJob::buildCabinets,
         &KitchenJob::drawShopDrawing, &KitchenJob::printImagesReport, &KitchenJob::export3dPdf,
         &KitchenJob::optimizeAndExport,
         &KitchenJob::printReports, &KitchenJob::renderPhoto, &KitchenJob::reopenAndCheck, &KitchenJob::exchangeProject,
         &KitchenJob::quitAndCheckStored});
}

TEST_F(KitchenJob, AnImperialCabinetToTheCutList)
{
    record.imperial = true;
    record.whole = false;
    run({&KitchenJob::createCustomerAndProject, &KitchenJob::addMaterials, &KitchenJob::buildOneCabinet,
         &KitchenJob::optimizeAndExport, &KitchenJob::printReports, &KitchenJob::reopenAndCheck,
         &KitchenJob::quitAndCheckStored});
}
// A first start with nothing made by hand: the shipped cabinet of each unit, Add, the layouts
// on the shipped materials, and the cut list equal to the common cabinet of that unit.
TEST_F(KitchenJob, TheShippedMetricCabinetFromAFirstStart)
{
    record.whole = false;
    run({&KitchenJob::createCustomerAndProject, &KitchenJob::addShippedCabinet, &KitchenJob::optimizeAndExport,
         &KitchenJob::printReports, &KitchenJob::checkShippedCabinet});
}

TEST_F(KitchenJob, TheShippedInchCabinetFromAFirstStart)
{
    record.imperial = true;
    record.whole = false;
    run({&KitchenJob::createCustomerAndProject, &KitchenJob::addShippedCabinet, &KitchenJob::optimizeAndExport,
         &KitchenJob::printReports, &KitchenJob::checkShippedCabinet});
}
} // namespace endtoend
