#pragma once

#include <string>
#include <vector>

namespace dal
{
// At most six dimensions are stored.
struct ContouringRow
{
    int id = 0;
    double total = 0.0;
    std::string notes;
    std::vector<double> dimensions;
    int machine = 0;
    int type = 0;
    double offset = 0.0;
    double length = 0.0;
    bool flippedX = false;
    bool flippedY = false;
};
} // namespace dal
