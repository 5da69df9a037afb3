#include "Model/CEntity.h"

void CEntity::setId(int id)
{
    m_id = id;
}

int CEntity::getId() const
{
    return m_id;
}

int CEntity::getParentId() const
{
    return m_parentId;
}

void CEntity::setParentId(int parentId)
{
    m_parentId = parentId;
}

std::string CEntity::getName() const
{
    return m_name;
}

void CEntity::setName(const std::string& name)
{
    m_name = name;
}

const geometry::Vec3& CEntity::getCoordinates() const
{
    return m_coordinates;
}

void CEntity::setCoordinates(const geometry::Vec3& coordinates)
{
    m_coordinates = coordinates;
}

const geometry::Vec3& CEntity::getDimensions() const
{
    return m_dimensions;
}

void CEntity::setDimensions(const geometry::Vec3& dimensions)
{
    m_dimensions = dimensions;
}

eTable CEntity::getTable() const
{
    return eNoTable;
}

void CEntity::forEachChild(const EntityVisitor&)
{
}

eElementChangeSource CEntity::getType() const
{
    return eInvalidItem;
}

IEntity* CEntity::getParent() const
{
    return m_parent;
}

int CEntity::modelId() const
{
    return m_modelId;
}

void CEntity::setParent(IEntity* parent)
{
    m_parent = parent;
}

void CEntity::setModelId(int modelId)
{
    m_modelId = modelId;
}

void CEntity::detachAsClone(bool keepIds)
{
    setParent(nullptr);
    setModelId(-1);
    if (!keepIds)
        setId(0);
}

void CEntity::setIsUnchangedClone(bool unchangedClone)
{
    m_unchangedClone = unchangedClone;
}

bool CEntity::isUnchangedClone() const
{
    return m_unchangedClone;
}

int CEntity::getStandard() const
{
    return m_standard;
}

void CEntity::setStandard(int standard)
{
    m_standard = standard;
}
