#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

// The slanting panel's form: three options, the two angle fields with their step, and the
// buttons Reset, Apply and Exit.
class Ui_SlantingWidgetUI
{
public:
    QGroupBox* groupBox = nullptr;
    QCheckBox* mCheckBoxArcSlanting = nullptr;
    QCheckBox* mCheckBoxTrimEdges = nullptr;
    QLabel* mLabelTrimEdgesImage = nullptr;
    QCheckBox* mCheckBoxTrimSelEdgeOpDir = nullptr;
    QLabel* mLabelTrimOppositeImage = nullptr;
    QGroupBox* anglesGroupBox = nullptr;
    QLabel* mLabelHorAngle = nullptr;
    QDoubleSpinBox* mSpinBoxHorAngle = nullptr;
    QLabel* mLabelVerAngle = nullptr;
    QDoubleSpinBox* mSpinBoxVerAngle = nullptr;
    QComboBox* mSingleStepAmountComboBox = nullptr;
    QPushButton* mBtnReset = nullptr;
    QPushButton* mBtnApply = nullptr;
    // Why an angle is refused, under the angles; hidden while both are taken.
    QLabel* mReasonLine = nullptr;
    QPushButton* mBtnExit = nullptr;

    void setupUi(QWidget* form);

private:
    static QDoubleSpinBox* angleField(QWidget* parent, const char* name);
    static QLabel* image(QWidget* parent, const char* path);
};
