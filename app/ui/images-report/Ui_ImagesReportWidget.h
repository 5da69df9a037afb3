#pragma once

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

// The 2D images report's single page: orientation, container, grid, page format, the six views
// (any of them may be checked) and Save and Preview & Print.
class Ui_ImagesReportWidget
{
public:
    void setupUi(QWidget* widget);

    QLabel* orientationLabel = nullptr;
    QToolButton* portraitOrientationButton = nullptr;
    QToolButton* landscapeOrientationButton = nullptr;
    QButtonGroup* orientationButtonGroup = nullptr;
    QLabel* containerSettingsLabel = nullptr;
    QComboBox* containerComboBox = nullptr;
    QLabel* gridSettingsLabel = nullptr;
    QLabel* gridColumnsLabel = nullptr;
    QSpinBox* gridColumnsSpinBox = nullptr;
    QLabel* gridRowsLabel = nullptr;
    QSpinBox* gridRowsSpinBox = nullptr;
    QLabel* pageSettingsLabel = nullptr;
    QComboBox* pageFormatComboBox = nullptr;
    QLabel* viewSelectionLabel = nullptr;
    QGroupBox* viewSelectionGroupBox = nullptr;
    QRadioButton* backViewRadioButton = nullptr;
    QRadioButton* frontViewRadioButton = nullptr;
    QRadioButton* topViewRadioButton = nullptr;
    QRadioButton* bottomViewRadioButton = nullptr;
    QRadioButton* leftViewRadioButton = nullptr;
    QRadioButton* rightViewRadioButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* previewAndPrintButton = nullptr;
};
