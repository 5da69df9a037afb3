/*
 * Looks up a column's default width by its exact, case-sensitive title and falls back to 100 for
 * titles not listed. "Material name" gets 150, but "Material Name", as the parts list and edge
 * banding spell it, gets 100.
 */
#include "Reporting/get_column_width.h"

#include <QHash>

namespace reporting {

int get_column_width(const QString& name)
{
    static const QHash<QString, int> widths{{QStringLiteral("#"), 25}, {QStringLiteral("Material name"), 150},
        {QStringLiteral("Thickness"), 75}, {QStringLiteral("Width"), 50}, {QStringLiteral("Length"), 50},
        {QStringLiteral("Supplier"), 200}, {QStringLiteral("Units"), 50}, {QStringLiteral("Cost per unit"), 100},
        {QStringLiteral("Cost per vol"), 100}, {QStringLiteral("Total units"), 75},
        {QStringLiteral("Total volume"), 75}, {QStringLiteral("Total cost per unit"), 100},
        {QStringLiteral("Total cost per vol"), 100}, {QStringLiteral("Currency"), 50}};
    return widths.value(name, 100);
}

} // namespace reporting
