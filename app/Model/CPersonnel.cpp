#include "Model/CPersonnel.h"

eTable CPersonnel::getTable() const { return ePersonnelTable; }

std::string CPersonnel::getPersonnelName() const { return m_personnelName; }
void CPersonnel::setPersonnelName(const std::string& value) { m_personnelName = value; }
double CPersonnel::getHourlyCost() const { return m_hourlyCost; }
void CPersonnel::setHourlyCost(double value) { m_hourlyCost = value; }

IPersonnel* CPersonnel::clone(bool, bool keepIds) const
{
    auto* copy = new CPersonnel(*this);
    copy->detachAsClone(keepIds);
    return copy;
}

IEntity* CPersonnel::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}
