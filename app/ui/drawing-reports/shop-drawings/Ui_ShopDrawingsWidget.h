#pragma once

#include "ui/drawing-reports/shop-drawings/Ui_ReportPageSettings.h"

class DrawingsTableView;
class NumberSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// The shop drawings' two pages: the page, scale, container, orientation and grid choices with
// Next; then the container's drawings with Back, Save and Preview & Print.
class Ui_ShopDrawingsWidget : public Ui_ReportPageSettings
{
public:
    void setupUi(QWidget* widget);

    QStackedWidget* pagesStackedWidget = nullptr;
    QWidget* settingsPage = nullptr;
    QLabel* scaleSettingsLabel = nullptr;
    QGroupBox* scaleSettingsGroupBox = nullptr;
    QRadioButton* automaticScaleRadioButton = nullptr;
    QRadioButton* croppedAreaScaleRadioButton = nullptr;
    QRadioButton* manualScaleRadioButton = nullptr;
    NumberSpinBox* manualScaleSpinBox = nullptr;
    QPushButton* nextButton = nullptr;
    QWidget* selectionPage = nullptr;
    DrawingsTableView* tableView = nullptr;
    QPushButton* backButton = nullptr;
};
