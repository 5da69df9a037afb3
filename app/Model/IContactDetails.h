/*
 * Provides a pure interface of string accessors that other interfaces inherit alongside their
 * entity base, so code can handle contact data without knowing whose it is.
 */
#pragma once

#include <string>

// The postal address, phone, fax and e-mail that a customer and the shop both carry.
class IContactDetails
{
public:
    // Public and virtual, so an object may be destroyed through a pointer to this interface.
    virtual ~IContactDetails() = default;
    virtual std::string getAddress() const = 0;
    virtual void setAddress(const std::string& value) = 0;
    virtual std::string getCity() const = 0;
    virtual void setCity(const std::string& value) = 0;
    virtual std::string getState() const = 0;
    virtual void setState(const std::string& value) = 0;
    virtual std::string getPostalCode() const = 0;
    virtual void setPostalCode(const std::string& value) = 0;
    virtual std::string getPhone() const = 0;
    virtual void setPhone(const std::string& value) = 0;
    virtual std::string getFax() const = 0;
    virtual void setFax(const std::string& value) = 0;
    virtual std::string getEmail() const = 0;
    virtual void setEmail(const std::string& value) = 0;
};
