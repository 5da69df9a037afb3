// The purchase list export of a cutting layout widget, kept with the widget: the report
// provider's own module sits below the optimizer's widgets.

#include "Reporting/CReportTableProvider.h"

#include "optimizer/ui/CuttingLayoutWidget.h"

namespace reporting {

bool CReportTableProvider::exportOptimizedLayoutsToDB(const CuttingLayoutWidget& widget, CDatabase* database)
{
    return exportOptimizedLayoutsToDB(widget.results, database);
}

bool CReportTableProvider::saveOptimizedLayouts(double, double)
{
    CuttingLayoutWidget widget;
    widget.startOptimization(true);
    return exportOptimizedLayoutsToDB(widget);
}

} // namespace reporting
