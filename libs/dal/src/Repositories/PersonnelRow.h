/*
 * Holds one person's id, name and hourly cost as plain values.
 */
#pragma once

#include <string>

namespace dal
{
struct PersonnelRow
{
    int id = 0;
    std::string name;
    double hourlyCost = 0.0;
};
} // namespace dal
