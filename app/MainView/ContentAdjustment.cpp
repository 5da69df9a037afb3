#include "MainView/ContentAdjustment.h"

#include "MainView/CollectDirectChildrenDelegate.h"

#include "Model/CBoard.h"
#include "Model/CHardware.h"
#include "Model/ItemIdentifier.h"

#include <algorithm>
#include <typeinfo>

namespace ContentAdjustment {

bool isItem(const IEntity& entity)
{
    const int type = entity.getType();
    return ItemIdentifier::isBoardType(type) || ItemIdentifier::isContainerType(type);
}

bool isEntityResizable(IEntity& entity, eDimensionNames dimension)
{
    if (typeid(entity) == typeid(CHardware))
        return false;
    if (const auto* board = dynamic_cast<const CBoard*>(&entity))
        return board->getBoardThicknessDirection() != dimension;
    if (!ItemIdentifier::isContainerType(entity.getType()))
        return true;
    CollectDirectChildrenDelegate collect(&entity);
    entity.forEachChild(collect);
    const std::vector<IEntity*>& children = collect.children();
    return std::any_of(children.begin(), children.end(),
                       [dimension](IEntity* child) { return isEntityResizable(*child, dimension); });
}

} // namespace ContentAdjustment
