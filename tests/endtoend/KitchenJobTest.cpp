// A kitchen run from the start screen to the shop papers, through the built program: three
// wizard cabinets, a width changed in the spreadsheet, edging and a round-over, a shop drawing,
// the cutting layouts with their DXF, the reports, a photo render, and all of it still there
// after the program is started again.

#include "KitchenJob.h"

#include <type_traits>

namespace endtoend
{
TEST_F(KitchenJob, FromTheWizardToTheShopPapers)
{
    // Named through this test's own class: the steps are protected members of the fixture.
    using Job = std::remove_reference_t<decltype(*this)>;
    const std::initializer_list<void (KitchenJob::*)()> steps = {
        &Job::createCustomerAndProject, &Job::addMaterials,      &Job::buildCabinets,
        &Job::drawShopDrawing,          &Job::optimizeAndExport, &Job::printReports,
        &Job::renderPhoto,              &Job::reopenAndCheck};
    startProgram();
    for (auto step : steps) {
        ASSERT_FALSE(HasFatalFailure());
        (this->*step)();
    }
}
} // namespace endtoend
