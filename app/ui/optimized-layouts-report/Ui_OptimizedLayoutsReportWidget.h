#pragma once

class OLRTableWidget;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The optimized layouts report's form: in a scroll area the material row, the parts table and
// the layout picture; below it the picture options, then the filter, the pager and the outputs.
class Ui_OptimizedLayoutsReportWidget
{
public:
    void setupUi(QWidget* widget);

    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaContentWidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    OLRTableWidget* materialTableWidget = nullptr;
    OLRTableWidget* partsTableWidget = nullptr;
    QLabel* previewLabel = nullptr;
    QHBoxLayout* optionsLayout = nullptr;
    QCheckBox* wireframeCheckBox = nullptr;
    QCheckBox* showDimesnionsCheckBox = nullptr;
    QHBoxLayout* controlsLayout = nullptr;
    QLabel* materialTypeLabel = nullptr;
    QComboBox* materialTypeComboBox = nullptr;
    QPushButton* previousPageButton = nullptr;
    QLabel* pageNumberLabel = nullptr;
    QPushButton* nextPageButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* previewAndPrintButton = nullptr;
};
