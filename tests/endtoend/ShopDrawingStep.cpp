#include "KitchenJob.h"

namespace endtoend
{
void KitchenJob::drawShopDrawing()
{
    FAIL() << "this step is not driven yet";
}

} // namespace endtoend
