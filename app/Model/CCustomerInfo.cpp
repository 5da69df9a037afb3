#include "Model/CCustomerInfo.h"

void CCustomerInfo::setId(int id) { m_databaseId = id; }
int CCustomerInfo::getId() const { return m_databaseId; }
std::string CCustomerInfo::getName() const { return m_name; }
void CCustomerInfo::setName(const std::string& name) { m_name = name; }
eTable CCustomerInfo::getTable() const { return eCustomerInfoTable; }

std::string CCustomerInfo::getAddress() const { return m_address; }
void CCustomerInfo::setAddress(const std::string& value) { m_address = value; }
std::string CCustomerInfo::getCity() const { return m_city; }
void CCustomerInfo::setCity(const std::string& value) { m_city = value; }
std::string CCustomerInfo::getState() const { return m_state; }
void CCustomerInfo::setState(const std::string& value) { m_state = value; }
std::string CCustomerInfo::getPostalCode() const { return m_postalCode; }
void CCustomerInfo::setPostalCode(const std::string& value) { m_postalCode = value; }
std::string CCustomerInfo::getPhone() const { return m_phone; }
void CCustomerInfo::setPhone(const std::string& value) { m_phone = value; }
std::string CCustomerInfo::getFax() const { return m_fax; }
void CCustomerInfo::setFax(const std::string& value) { m_fax = value; }
std::string CCustomerInfo::getEmail() const { return m_email; }
void CCustomerInfo::setEmail(const std::string& value) { m_email = value; }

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
