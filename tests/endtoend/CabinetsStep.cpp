#include "KitchenJob.h"

namespace endtoend
{
void KitchenJob::buildCabinets()
{
    FAIL() << "this step is not driven yet";
}

} // namespace endtoend
