/*
 * Holds one wall as two end points and two texts, linked to its project.
 */
#pragma once

#include <string>

namespace dal
{
struct WallRow
{
    int id = 0;
    // 0 stands for no project and is stored as NULL.
    int projectId = 0;
    double startPointX = 0.0;
    double startPointY = 0.0;
    double endPointX = 0.0;
    double endPointY = 0.0;
    std::string name;
    std::string notes;
};
} // namespace dal
