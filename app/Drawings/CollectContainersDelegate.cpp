#include "Drawings/CollectContainersDelegate.h"

#include "Model/IEntity.h"

bool CollectContainersDelegate::operator()(IEntity& entity)
{
    const int type = entity.getType();
    if (type >= eAssemblyItem && type <= eBoardInHardwareInDrawer)
        m_found.push_back(&entity);
    return true;
}
