// A kitchen run from the start screen to the shop papers, through the built program: three
// wizard cabinets, one widened through Resize, edging, a hole and a round-over, a shop drawing,
// the cutting layouts with their DXF, the reports, a photo render, and all of it still there
// after the program is started again.

#include "KitchenJob.h"

namespace endtoend
{
TEST_F(KitchenJob, FromTheWizardToTheShopPapers)
{
    const std::initializer_list<void (KitchenJob::*)()> steps = {
        &KitchenJob::createCustomerAndProject, &KitchenJob::addMaterials, &KitchenJob::buildCabinets,
        &KitchenJob::drawShopDrawing,          &KitchenJob::optimizeAndExport, &KitchenJob::printReports,
        &KitchenJob::renderPhoto,              &KitchenJob::reopenAndCheck};
    startProgram();
    for (auto step : steps) {
        ASSERT_FALSE(HasFatalFailure());
        (this->*step)();
    }
}
} // namespace endtoend
