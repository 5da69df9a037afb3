#include "Persistence/Mappers/RecordMappers.h"

namespace persistence {

dal::MachineRow toRow(const IMachines& machines)
{
    dal::MachineRow row;
    row.id = machines.getId();
    row.name = machines.getMachinesName();
    row.hourlyCost = machines.getHourlyCost();
    return row;
}

void applyRow(const dal::MachineRow& row, IMachines& machines)
{
    machines.setId(row.id);
    machines.setMachinesName(row.name);
    machines.setHourlyCost(row.hourlyCost);
}

dal::PersonnelRow toRow(const IPersonnel& personnel)
{
    dal::PersonnelRow row;
    row.id = personnel.getId();
    row.name = personnel.getPersonnelName();
    row.hourlyCost = personnel.getHourlyCost();
    return row;
}

void applyRow(const dal::PersonnelRow& row, IPersonnel& personnel)
{
    personnel.setId(row.id);
    personnel.setPersonnelName(row.name);
    personnel.setHourlyCost(row.hourlyCost);
}

// Customer and shop share the address block.
template <class Row, class Entity>
void copyAddress(const Entity& entity, Row& row)
{
    row.id = entity.getId();
    row.name = entity.getName();
    row.address = entity.getAddress();
    row.city = entity.getCity();
    row.state = entity.getState();
    row.postalCode = entity.getPostalCode();
    row.phone = entity.getPhone();
    row.fax = entity.getFax();
    row.email = entity.getEmail();
}

template <class Row, class Entity>
void applyAddress(const Row& row, Entity& entity)
{
    entity.setId(row.id);
    entity.setName(row.name);
    entity.setAddress(row.address);
    entity.setCity(row.city);
    entity.setState(row.state);
    entity.setPostalCode(row.postalCode);
    entity.setPhone(row.phone);
    entity.setFax(row.fax);
    entity.setEmail(row.email);
}

dal::SoftwareUserRow toRow(const ISoftwareUser& user)
{
    dal::SoftwareUserRow row;
    copyAddress(user, row);
    row.taxpayer = user.getTaxpayer();
    row.company = user.getCompany();
    return row;
}

void applyRow(const dal::SoftwareUserRow& row, ISoftwareUser& user)
{
    applyAddress(row, user);
    user.setTaxpayer(row.taxpayer);
    user.setCompany(row.company);
}

dal::CustomerInfoRow toRow(const ICustomerInfo& customer)
{
    dal::CustomerInfoRow row;
    copyAddress(customer, row);
    return row;
}

void applyRow(const dal::CustomerInfoRow& row, ICustomerInfo& customer) { applyAddress(row, customer); }

} // namespace persistence
