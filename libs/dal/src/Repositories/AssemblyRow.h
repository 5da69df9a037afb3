#pragma once

#include "Repositories/PositionedRow.h"

namespace dal
{
struct AssemblyRow : PositionedRow
{
    int projectId = 0;
    bool explodeMode = false;
};
} // namespace dal
