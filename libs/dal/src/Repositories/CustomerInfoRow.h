#pragma once

#include <string>

namespace dal
{
struct CustomerInfoRow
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
};
} // namespace dal
