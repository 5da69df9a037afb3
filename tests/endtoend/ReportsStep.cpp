#include "KitchenJob.h"

namespace endtoend
{
void KitchenJob::printReports()
{
    FAIL() << "this step is not driven yet";
}

} // namespace endtoend
