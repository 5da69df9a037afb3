/*
 * Holds one machine's id, name and hourly cost as plain values.
 */
#pragma once

#include <string>

namespace dal
{
struct MachineRow
{
    int id = 0;
    std::string name;
    double hourlyCost = 0.0;
};
} // namespace dal
