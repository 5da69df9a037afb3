#include "ui/materials/Private/BuildMaterialMapDelegate.h"

#include "Model/CBoard.h"

bool BuildMaterialMapDelegate::operator()(IEntity& entity)
{
    if (m_container && entity.getParent() != m_container)
        return true;
    auto* board = dynamic_cast<CBoard*>(&entity);
    if (!board)
        return true;
    const int materialId = board->getTextureId();
    m_materialsToBoards[materialId].insert(board);
    m_boardToMaterial[board] = materialId;
    return true;
}
