#include "KitchenJob.h"

namespace endtoend
{
void KitchenJob::optimizeAndExport()
{
    FAIL() << "this step is not driven yet";
}

} // namespace endtoend
