#pragma once

#include "optimizer/ui/CuttingLayoutWidget.h"

class MaterialOptimizationWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The optimizer window's widgets: the material list above the cutting layout, and below them
// the configuration bar with the window's command buttons.
struct OptimizerDialogForm
{
    // Without a factory the layout cuts with the program's own engine.
    void setupUi(QWidget* content, CuttingLayoutWidget::EngineFactory engine = {});

    QVBoxLayout* verticalLayout = nullptr;
    MaterialOptimizationWidget* materialListWidget = nullptr;
    CuttingLayoutWidget* cuttingLayoutWidget = nullptr;
    QWidget* controlsContainerWidget = nullptr;
    QLabel* label = nullptr;
    QComboBox* settingsCmbBx = nullptr;
    QPushButton* saveBtn = nullptr;
    QPushButton* newBtn = nullptr;
    QPushButton* delBtn = nullptr;
    QPushButton* openMaterialsButton = nullptr;
    QPushButton* exportDXFButton = nullptr;
    QPushButton* purchaseListButton = nullptr;
    QPushButton* cutButton = nullptr;
};
