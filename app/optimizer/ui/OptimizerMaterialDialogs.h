#pragma once

class IOptimizerMaterialDialogs;
class QString;
class QWidget;

// The one way the optimizer opens the material dialogs. While none are installed each call
// tells the user that the dialog is not in this version and counts as not accepted.
namespace OptimizerMaterialDialogs {

// Not owned; null removes them.
void install(IOptimizerMaterialDialogs* dialogs);
bool installed();

bool openMaterials(QWidget* parent, const QString& filter);
bool openStockSizes(QWidget* parent, int materialId, int materialType, double thickness);

} // namespace OptimizerMaterialDialogs
