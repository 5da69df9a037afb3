#pragma once

#include "Repositories/PositionedRow.h"

namespace dal
{
// The owner ids are 0 where the hardware has no such owner.
struct HardwareRow : PositionedRow
{
    int assemblyId = 0;
    int doorId = 0;
    int drawerId = 0;
};
} // namespace dal
