#pragma once

#include "Repositories/PositionedRow.h"

namespace dal
{
struct DrawerRow : PositionedRow
{
    int assemblyId = 0;
};
} // namespace dal
