#include "KitchenJob.h"

namespace endtoend
{
void KitchenJob::createCustomerAndProject()
{
    FAIL() << "this step is not driven yet";
}

void KitchenJob::addMaterials()
{
    FAIL() << "this step is not driven yet";
}

} // namespace endtoend
