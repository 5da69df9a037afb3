#include "KitchenJob.h"

namespace endtoend
{
void KitchenJob::reopenAndCheck()
{
    FAIL() << "this step is not driven yet";
}

} // namespace endtoend
