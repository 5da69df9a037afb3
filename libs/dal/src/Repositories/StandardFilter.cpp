/*
 * Builds the condition as text, with the mask written in as a decimal number rather than bound.
 */
#include "Repositories/StandardFilter.h"

namespace dal
{
QString standardFilterSql(const QString& column, const StandardFilter& filter)
{
    const QString mask = QString::number(filter.mask);
    switch (filter.kind) {
    case 1:
        return column + " <> 0";
    case 2:
        return column + " & " + mask + " <> 0";
    case 3:
        // With mask 4, a flag of 1 passes and a flag of 5 does not, because 5 & 4 is 4.
        return column + " <> 0 AND " + column + " & " + mask + " == 0";
    default:
        return column + " = 0";
    }
}
} // namespace dal
