#pragma once

class QString;
class QWidget;

// The material dialogs the optimizer opens: the materials dialog and the stock sizes dialog.
// They live above the optimizer; the program installs its own at start-up (through
// OptimizerMaterialDialogs), tests a stand-in.
class IOptimizerMaterialDialogs
{
public:
    virtual ~IOptimizerMaterialDialogs() = default;
    // The materials dialog, modal over parent, its list filtered by the text; true when accepted.
    virtual bool openMaterials(QWidget* parent, const QString& filter) = 0;
    // The stock sizes dialog, modal over parent, with its new size preset for the material,
    // its type and the thickness (no preset for a material id below 0); true when accepted.
    virtual bool openStockSizes(QWidget* parent, int materialId, int materialType, double thickness) = 0;
};
