#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/IContactDetails.h"

#include <string>

class ISoftwareUser : public CEntity, public IClonable<ISoftwareUser>, public IContactDetails
{
public:
    virtual std::string getTaxpayer() const = 0;
    virtual void setTaxpayer(const std::string& value) = 0;
    virtual std::string getCompany() const = 0;
    virtual void setCompany(const std::string& value) = 0;
};
