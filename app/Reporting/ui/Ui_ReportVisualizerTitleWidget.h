#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The report preview's title bar: the title, the export, font and page controls and Print.
class Ui_ReportVisualizerTitleWidget
{
public:
    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);

    QLabel* baseDialogTitleBarLabel = nullptr;
    QPushButton* exportPDFButton = nullptr;
    QPushButton* exportCSVButton = nullptr;
    QPushButton* setFontButton = nullptr;
    QPushButton* setFontColorButton = nullptr;
    QComboBox* pageSizeCombo = nullptr;
    QComboBox* pageAlignmentCombo = nullptr;
    QPushButton* showHierarchicalViewButton = nullptr;
    QCheckBox* showPageMarkersCheckbox = nullptr;
    QPushButton* printButton = nullptr;
};
