#pragma once

#include <QString>

namespace dal
{
// Selects rows by their library flag column: 0 project objects, 1 library objects,
// 2 rows with any bit of the mask, 3 library objects with none of the mask's bits.
struct StandardFilter
{
    int kind = 0;
    int mask = 0;
};

// The SQL condition of the filter over the column; an unknown kind acts as kind 0.
QString standardFilterSql(const QString& column, const StandardFilter& filter);
} // namespace dal
