#pragma once

#include "Repositories/PositionedRow.h"

namespace dal
{
struct DoorRow : PositionedRow
{
    int assemblyId = 0;
};
} // namespace dal
