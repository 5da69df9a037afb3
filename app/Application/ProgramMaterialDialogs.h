#pragma once

#include "optimizer/ui/IOptimizerMaterialDialogs.h"

// The program's own material dialogs for the layers below that open them: the optimizer's
// materials and stock sizes dialogs, and the stock-size combo of the purchase list's supplier
// cell. Installed while it lives.
class ProgramMaterialDialogs final : public IOptimizerMaterialDialogs
{
public:
    ProgramMaterialDialogs();
    ~ProgramMaterialDialogs() override;
    ProgramMaterialDialogs(const ProgramMaterialDialogs&) = delete;
    ProgramMaterialDialogs& operator=(const ProgramMaterialDialogs&) = delete;

    bool openMaterials(QWidget* parent, const QString& filter) override;
    bool openStockSizes(QWidget* parent, int materialId, int materialType, double thickness) override;
};
