#include "Model/CGraphicalOptions.h"

float CGraphicalOptions::getExplosionDistance() const
{
    return m_explosionDistance;
}

void CGraphicalOptions::setExplosionDistance(float distance)
{
    m_explosionDistance = distance;
}

bool CGraphicalOptions::operator==(const CGraphicalOptions& other) const
{
    return m_explosionDistance == other.m_explosionDistance;
}

bool CGraphicalOptions::operator!=(const CGraphicalOptions& other) const
{
    return !(*this == other);
}
