#pragma once

class CuttingLayoutDrawingControl;
class CalculatorSpinBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTreeView;
class QWidget;

// The cutting layout widget's children: the material type strip, the control grid, the parts
// tree beside the drawing, and what floats over the drawing (material name, pager, progress).
class CuttingLayoutWidgetForm
{
public:
    void setupUi(QWidget* widget);

    QWidget* materialTypeSelectionWidget = nullptr;
    QCheckBox* sheetGoodsCheckBox = nullptr;
    QCheckBox* solidLumberCheckBox = nullptr;
    QCheckBox* objectsCheckBox = nullptr;
    QCheckBox* otherCheckBox = nullptr;

    QGridLayout* controlsLayout = nullptr;
    QDoubleSpinBox* utilizedPerSheetSpinBox = nullptr;
    QDoubleSpinBox* utilizedOverallSpinBox = nullptr;
    QDoubleSpinBox* wastePerSheetSpinBox = nullptr;
    QDoubleSpinBox* wasteOverallSpinBox = nullptr;
    QDoubleSpinBox* costPerSheetSpinBox = nullptr;
    QDoubleSpinBox* costOverallSpinBox = nullptr;
    QCheckBox* cutLocationCheckBox = nullptr;
    QCheckBox* showHolesCheckBox = nullptr;
    QComboBox* bladeWidthComboBox = nullptr;
    CalculatorSpinBox* trimWidthSpinBox = nullptr;
    QLabel* toleranceLabel = nullptr;
    QPushButton* verifyButton = nullptr;
    QPushButton* exportToDXFButton = nullptr;
    QPushButton* materialsButton = nullptr;
    QPushButton* purchaseListButton = nullptr;
    QPushButton* optimizeButton = nullptr;
    // Boards the last run placed nowhere, or the group that failed; hidden when all went well.
    QLabel* runWarningLabel = nullptr;

    QSplitter* splitter = nullptr;
    QWidget* optimizeContainerWidget = nullptr;
    QTreeView* optimizeTreeView = nullptr;
    CuttingLayoutDrawingControl* drawingLayoutWidget = nullptr;
    QLabel* materialNameLabel = nullptr;
    QWidget* pagerWidget = nullptr;
    QPushButton* previousButton = nullptr;
    QLabel* sheetNumberLabel = nullptr;
    QPushButton* nextButton = nullptr;
    QWidget* progressWidget = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void setupMaterialTypes(QWidget* widget);
    void setupControls(QWidget* widget);
    void setupOverlays();
};
