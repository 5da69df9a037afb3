#pragma once

#include "Model/ISoftwareUser.h"
#include "Model/IEntityCloner.h"

// The shop's own information printed on reports.
class CSoftwareUser : public ISoftwareUser, public IEntityCloner
{
public:
    using IClonable<ISoftwareUser>::clone;

    std::string getName() const override;
    void setName(const std::string& name) override;
    eTable getTable() const override;

    std::string getAddress() const override;
    void setAddress(const std::string& value) override;
    std::string getCity() const override;
    void setCity(const std::string& value) override;
    std::string getState() const override;
    void setState(const std::string& value) override;
    std::string getPostalCode() const override;
    void setPostalCode(const std::string& value) override;
    std::string getPhone() const override;
    void setPhone(const std::string& value) override;
    std::string getFax() const override;
    void setFax(const std::string& value) override;
    std::string getEmail() const override;
    void setEmail(const std::string& value) override;
    std::string getTaxpayer() const override;
    void setTaxpayer(const std::string& value) override;
    std::string getCompany() const override;
    void setCompany(const std::string& value) override;

    ISoftwareUser* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    std::string m_name;
    std::string m_address;
    std::string m_city;
    std::string m_state;
    std::string m_postalCode;
    std::string m_phone;
    std::string m_fax;
    std::string m_email;
    std::string m_taxpayer;
    std::string m_company;
};
