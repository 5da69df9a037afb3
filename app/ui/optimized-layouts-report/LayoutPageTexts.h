#pragma once

#include <QStringList>
#include <QVector>

class OptimizationResults;

// The texts of one layout page of the optimized layouts reports: the material row of a sheet
// and one row per part cut from it (waste pieces are left out), lengths in the current
// project's units.
class LayoutPageTexts
{
public:
    enum class Cost
    {
        DashWhenNone,
        AlwaysNumber
    };

    // Material type, material, size, supplier, manufacturer, cost per unit, used and scrap
    // percentages; "-" for a material the model no longer has.
    static QStringList materialRow(const OptimizationResults& results, int sheet, Cost cost);
    // Part number, part name, assembly, container (when asked for), cut size, nominal size.
    static QVector<QStringList> partRows(const OptimizationResults& results, int sheet, bool withContainer);
};
