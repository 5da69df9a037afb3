#pragma once

#include "IDatabase.h"
#include "Repositories/MachineRepository.h"
#include "Repositories/PersonnelRepository.h"

// One repository per table, all on one database, for the whole run.
class DalContext
{
public:
    explicit DalContext(IDatabase& database);

    IDatabase& database() const { return m_database; }
    dal::MachineRepository& machines() { return m_machines; }
    dal::PersonnelRepository& personnel() { return m_personnel; }

private:
    IDatabase& m_database;
    dal::MachineRepository m_machines;
    dal::PersonnelRepository m_personnel;
};
