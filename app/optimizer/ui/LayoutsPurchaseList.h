#pragma once

// The purchase list export of a cutting layout widget, kept with the widget: the report
// provider's own module sits below the optimizer's widgets.

class CDatabase;
class CuttingLayoutWidget;

// Rebuilds purchase_list from the sheets of the widget's last run; false (and the table as it
// was) when a statement fails.
bool exportOptimizedLayoutsToDB(const CuttingLayoutWidget& widget, CDatabase* database = nullptr);
// Runs a new widget over the boards marked in its parts tree and exports that run; the two
// values are not used.
bool saveOptimizedLayouts(double, double);
