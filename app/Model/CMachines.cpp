/*
 * Keeps a machine's name and hourly cost; a clone is a plain copy that detachAsClone then adjusts
 * by keepIds, and the deep flag makes no difference.
 */
#include "Model/CMachines.h"

eTable CMachines::getTable() const { return eMachinesTable; }

std::string CMachines::getMachinesName() const { return m_machinesName; }
void CMachines::setMachinesName(const std::string& value) { m_machinesName = value; }
double CMachines::getHourlyCost() const { return m_hourlyCost; }
void CMachines::setHourlyCost(double value) { m_hourlyCost = value; }

IMachines* CMachines::clone(bool, bool keepIds) const
{
    auto* copy = new CMachines(*this);
    copy->detachAsClone(keepIds);
    return copy;
}

IEntity* CMachines::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}
