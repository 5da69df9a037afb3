/*
 * Hands a widget's last results to the report provider; saveOptimizedLayouts first makes a widget
 * and runs it to have such results.
 */
#include "optimizer/ui/LayoutsPurchaseList.h"

#include "Reporting/CReportTableProvider.h"
#include "optimizer/ui/CuttingLayoutWidget.h"

bool exportOptimizedLayoutsToDB(const CuttingLayoutWidget& widget, CDatabase* database)
{
    return reporting::CReportTableProvider::exportOptimizedLayoutsToDB(widget.results, database);
}

bool saveOptimizedLayouts(double, double)
{
    CuttingLayoutWidget widget;
    widget.startOptimization(true);
    return exportOptimizedLayoutsToDB(widget);
}
