#pragma once

class IOptimizerMaterialDialogs;
class QString;
class QWidget;

// The one way the optimizer opens the material dialogs, which start-up always installs; a call
// while none are installed stops the program.
namespace OptimizerMaterialDialogs {

// Not owned; null removes them.
void install(IOptimizerMaterialDialogs* dialogs);
bool installed();

bool openMaterials(QWidget* parent, const QString& filter);
bool openStockSizes(QWidget* parent, int materialId, int materialType, double thickness);

} // namespace OptimizerMaterialDialogs
