/*
 * Holds one joinery record as plain values; a default-built row has id 0, zero measures, both
 * centring flags off and no dimensions.
 */
#pragma once

#include <string>
#include <vector>

namespace dal
{
// At most three dimensions are stored.
struct JoineryRow
{
    int id = 0;
    std::string name;
    double total = 0.0;
    std::string notes;
    double offset = 0.0;
    double length = 0.0;
    bool horizontallyCentered = false;
    bool verticallyCentered = false;
    double verticalOffset = 0.0;
    double height = 0.0;
    int machine = 0;
    int type = 0;
    std::vector<double> dimensions;
};
} // namespace dal
