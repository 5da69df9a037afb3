#include "MainView/CollectDirectChildrenDelegate.h"

#include "Model/IEntity.h"

CollectDirectChildrenDelegate::CollectDirectChildrenDelegate(const IEntity* parentEntity)
    : m_parentEntity(parentEntity)
{
}

bool CollectDirectChildrenDelegate::operator()(IEntity& entity)
{
    if (m_parentEntity && entity.getParent() == m_parentEntity)
        m_children.push_back(&entity);
    return true;
}

const std::vector<IEntity*>& CollectDirectChildrenDelegate::children() const
{
    return m_children;
}
