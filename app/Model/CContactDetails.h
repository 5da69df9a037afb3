#pragma once

#include <string>

// The contact fields of IContactDetails, kept for a kind whose interface carries them; the
// kind's copy constructor copies them with it.
template <class Interface>
class CContactDetails : public Interface
{
public:
    std::string getAddress() const override { return m_address; }
    void setAddress(const std::string& value) override { m_address = value; }
    std::string getCity() const override { return m_city; }
    void setCity(const std::string& value) override { m_city = value; }
    std::string getState() const override { return m_state; }
    void setState(const std::string& value) override { m_state = value; }
    std::string getPostalCode() const override { return m_postalCode; }
    void setPostalCode(const std::string& value) override { m_postalCode = value; }
    std::string getPhone() const override { return m_phone; }
    void setPhone(const std::string& value) override { m_phone = value; }
    std::string getFax() const override { return m_fax; }
    void setFax(const std::string& value) override { m_fax = value; }
    std::string getEmail() const override { return m_email; }
    void setEmail(const std::string& value) override { m_email = value; }

private:
    std::string m_address;
    std::string m_city;
    std::string m_state;
    std::string m_postalCode;
    std::string m_phone;
    std::string m_fax;
    std::string m_email;
};
