#include "Model/CSoftwareUser.h"

std::string CSoftwareUser::getName() const { return m_name; }
void CSoftwareUser::setName(const std::string& name) { m_name = name; }
eTable CSoftwareUser::getTable() const { return eSoftwareUserTable; }

std::string CSoftwareUser::getAddress() const { return m_address; }
void CSoftwareUser::setAddress(const std::string& value) { m_address = value; }
std::string CSoftwareUser::getCity() const { return m_city; }
void CSoftwareUser::setCity(const std::string& value) { m_city = value; }
std::string CSoftwareUser::getState() const { return m_state; }
void CSoftwareUser::setState(const std::string& value) { m_state = value; }
std::string CSoftwareUser::getPostalCode() const { return m_postalCode; }
void CSoftwareUser::setPostalCode(const std::string& value) { m_postalCode = value; }
std::string CSoftwareUser::getPhone() const { return m_phone; }
void CSoftwareUser::setPhone(const std::string& value) { m_phone = value; }
std::string CSoftwareUser::getFax() const { return m_fax; }
void CSoftwareUser::setFax(const std::string& value) { m_fax = value; }
std::string CSoftwareUser::getEmail() const { return m_email; }
void CSoftwareUser::setEmail(const std::string& value) { m_email = value; }
std::string CSoftwareUser::getTaxpayer() const { return m_taxpayer; }
void CSoftwareUser::setTaxpayer(const std::string& value) { m_taxpayer = value; }
std::string CSoftwareUser::getCompany() const { return m_company; }
void CSoftwareUser::setCompany(const std::string& value) { m_company = value; }

ISoftwareUser* CSoftwareUser::clone(bool, bool keepIds) const
{
    auto* copy = new CSoftwareUser(*this);
    copy->detachAsClone(keepIds);
    return copy;
}

IEntity* CSoftwareUser::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}
