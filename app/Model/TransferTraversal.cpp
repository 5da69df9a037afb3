#include "Model/TransferTraversal.h"

#include "Model/ProjectTransferHelper.h"

namespace TransferTraversal {
namespace {
constexpr int kApplianceBit = 4;
constexpr int kLibraryCopy = 1;
} // namespace

void markLibraryCopy(IEntity& entity, ProjectTransferHelper* helper, eTable table)
{
    if (entity.getStandard() == 0)
        return;
    if (helper)
        entity.setName(helper->getName(entity.getName(), table));
    entity.setStandard((entity.getStandard() & kApplianceBit) | kLibraryCopy);
}

int materialInTarget(int materialId, ProjectTransferHelper* helper)
{
    return helper ? helper->save_texture(materialId) : 0;
}

} // namespace TransferTraversal
