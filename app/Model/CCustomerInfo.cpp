#include "Model/CCustomerInfo.h"

void CCustomerInfo::setId(int id) { m_databaseId = id; }
int CCustomerInfo::getId() const { return m_databaseId; }
std::string CCustomerInfo::getName() const { return m_name; }
void CCustomerInfo::setName(const std::string& name) { m_name = name; }
eTable CCustomerInfo::getTable() const { return eCustomerInfoTable; }

ICustomerInfo* CCustomerInfo::clone(bool, bool keepIds) const
{
    auto* copy = new CCustomerInfo(*this);
    copy->detachAsClone(keepIds);
    return copy;
}

IEntity* CCustomerInfo::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}
