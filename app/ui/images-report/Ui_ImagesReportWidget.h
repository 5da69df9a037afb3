#pragma once

#include "ui/shop-drawings/Ui_ReportPageSettings.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// The 2D images report's single page: orientation, container, grid, page format, the six views
// (any of them may be checked) and Save and Preview & Print.
class Ui_ImagesReportWidget : public Ui_ReportPageSettings
{
public:
    void setupUi(QWidget* widget);

    QLabel* viewSelectionLabel = nullptr;
    QGroupBox* viewSelectionGroupBox = nullptr;
    QRadioButton* backViewRadioButton = nullptr;
    QRadioButton* frontViewRadioButton = nullptr;
    QRadioButton* topViewRadioButton = nullptr;
    QRadioButton* bottomViewRadioButton = nullptr;
    QRadioButton* leftViewRadioButton = nullptr;
    QRadioButton* rightViewRadioButton = nullptr;
};
