#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/IContactDetails.h"

// The customer a project is made for: a named entity with contact details.
class ICustomerInfo : public CEntity, public IClonable<ICustomerInfo>, public IContactDetails
{
};
