#pragma once

#include "ui/drawing-reports/shop-drawings/Ui_ReportPageSettings.h"

class QGroupBox;
class QLabel;
class QCheckBox;
class QWidget;

// The 2D images report's single page: orientation, container, grid, page format, the six views
// (any of them may be checked) and Save and Preview & Print.
class Ui_ImagesReportWidget : public Ui_ReportPageSettings
{
public:
    void setupUi(QWidget* widget);

    QLabel* viewSelectionLabel = nullptr;
    QGroupBox* viewSelectionGroupBox = nullptr;
    QCheckBox* backViewRadioButton = nullptr;
    QCheckBox* frontViewRadioButton = nullptr;
    QCheckBox* topViewRadioButton = nullptr;
    QCheckBox* bottomViewRadioButton = nullptr;
    QCheckBox* leftViewRadioButton = nullptr;
    QCheckBox* rightViewRadioButton = nullptr;
};
