#include "KitchenJob.h"

namespace endtoend
{
void KitchenJob::renderPhoto()
{
    FAIL() << "this step is not driven yet";
}

} // namespace endtoend
