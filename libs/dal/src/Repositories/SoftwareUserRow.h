#pragma once

#include <string>

namespace dal
{
// The shop's own details (one row in practice), printed on reports.
struct SoftwareUserRow
{
    int id = 0;
    std::string name;
    std::string address;
    std::string city;
    std::string state;
    std::string postalCode;
    std::string phone;
    std::string fax;
    std::string email;
    std::string taxpayer;
    std::string company;
};
} // namespace dal
