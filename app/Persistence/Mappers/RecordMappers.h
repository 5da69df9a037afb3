#pragma once

#include "Model/ICustomerInfo.h"
#include "Model/IMachines.h"
#include "Model/IPersonnel.h"
#include "Model/ISoftwareUser.h"
#include "Repositories/CustomerInfoRow.h"
#include "Repositories/MachineRow.h"
#include "Repositories/PersonnelRow.h"
#include "Repositories/SoftwareUserRow.h"

namespace persistence {

dal::MachineRow toRow(const IMachines& machines);
void applyRow(const dal::MachineRow& row, IMachines& machines);
dal::PersonnelRow toRow(const IPersonnel& personnel);
void applyRow(const dal::PersonnelRow& row, IPersonnel& personnel);
dal::SoftwareUserRow toRow(const ISoftwareUser& user);
void applyRow(const dal::SoftwareUserRow& row, ISoftwareUser& user);
dal::CustomerInfoRow toRow(const ICustomerInfo& customer);
void applyRow(const dal::CustomerInfoRow& row, ICustomerInfo& customer);

} // namespace persistence
