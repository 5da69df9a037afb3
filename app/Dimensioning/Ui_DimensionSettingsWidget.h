/*
 * Holds pointers to the parts of the settings form, null until setupUi creates them; the form then
 * owns them through Qt's parent tree, so nothing is deleted here.
 */
#pragma once

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The dimension settings' form: the units of the labels, their font size, Cancel and OK.
class Ui_DimensionSettingsWidget
{
public:
    // Call once per form, before any of the pointers below is used.
    void setupUi(QWidget* form);
    // Needs setupUi first, since it writes through these pointers unchecked.
    void retranslateUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBoxMetrics = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QRadioButton* radioButtonMetric = nullptr;
    QRadioButton* radioButtonImperial = nullptr;
    QGroupBox* fontSettingsGroupBox = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* dimensionFindSizeLabel = nullptr;
    QComboBox* dimensionFontSizeComboBox = nullptr;
    QSpacerItem* fontSpacer = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* buttonsSpacer = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;
};
