/*
 * Gives the code behind the form direct access to its widgets as plain pointers, which setupUi
 * fills.
 */
#pragma once

// Forward declarations are enough for pointer members; code that calls into a widget has to
// include that widget's header itself.
class DrawingsTableView;
class FractionSpinBox;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;

// The shop drawings' two pages: the page, scale, container, orientation and grid choices with
// Next; then the container's drawings with Back, Save and Preview & Print.
class Ui_ShopDrawingsWidget
{
public:
    // Has to run before any member is used. The widgets end up owned by the given widget, so the
    // pointers dangle once it is destroyed, and nobody should delete them through this class.
    void setupUi(QWidget* widget);

    QStackedWidget* pagesStackedWidget = nullptr;
    QWidget* settingsPage = nullptr;
    QLabel* pageSettingsLabel = nullptr;
    QComboBox* pageFormatComboBox = nullptr;
    QLabel* scaleSettingsLabel = nullptr;
    QGroupBox* scaleSettingsGroupBox = nullptr;
    QRadioButton* automaticScaleRadioButton = nullptr;
    QRadioButton* croppedAreaScaleRadioButton = nullptr;
    QRadioButton* manualScaleRadioButton = nullptr;
    FractionSpinBox* manualScaleSpinBox = nullptr;
    QLabel* containerSettingsLabel = nullptr;
    QComboBox* containerComboBox = nullptr;
    QLabel* orientationLabel = nullptr;
    QToolButton* portraitOrientationButton = nullptr;
    QToolButton* landscapeOrientationButton = nullptr;
    QButtonGroup* orientationButtonGroup = nullptr;
    QLabel* gridSettingsLabel = nullptr;
    QLabel* gridColumnsLabel = nullptr;
    QSpinBox* gridColumnsSpinBox = nullptr;
    QLabel* gridRowsLabel = nullptr;
    QSpinBox* gridRowsSpinBox = nullptr;
    QPushButton* nextButton = nullptr;
    QWidget* selectionPage = nullptr;
    DrawingsTableView* tableView = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* previewAndPrintButton = nullptr;
};
