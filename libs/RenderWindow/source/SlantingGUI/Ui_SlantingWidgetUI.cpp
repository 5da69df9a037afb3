/*
 * Builds the slanting form in code: setupUi creates the controls, lays them out and stores them in
 * the public members through which SlantingWidget reads and connects them. The controls are
 * children of the form or its group boxes, so Qt deletes them with the form. No signals are
 * connected here, and the angle labels and the step list are left empty for SlantingWidget to
 * fill.
 */
#include "SlantingGUI/Ui_SlantingWidgetUI.h"

#include "Widgets/AngleFieldMaker.h"

#include <QAbstractSpinBox>
#include <QVBoxLayout>

namespace {

// The fields round to this, so a typed 0.0004 becomes 0; the finest step SlantingWidget offers,
// 0.01, still fits.
constexpr int kAngleDecimals = 3;

} // namespace

// Degrees in every project, never a length.
QDoubleSpinBox* Ui_SlantingWidgetUI::angleField(QWidget* parent, const char* name)
{
    const Widgets::AngleFieldMaker::Range limits = Widgets::slantLimits();
    QDoubleSpinBox* field = Widgets::makeAngleField(parent, kAngleDecimals, limits.lowest, limits.highest);
    field->setObjectName(QString::fromLatin1(name));
    // Hides only the arrows; the arrow keys and the mouse wheel still change the value by the
    // single step.
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return field;
}

// A path that cannot be loaded gives a null pixmap and so an empty label, not an error.
QLabel* Ui_SlantingWidgetUI::image(QWidget* parent, const char* path)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(QString::fromLatin1(path)));
    return label;
}

// Must run once per form and before any member is used, since the pointers are null until then and
// a widget accepts only one top layout.
void Ui_SlantingWidgetUI::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("SlantingWidgetUI"));
    form->setWindowTitle(QObject::tr("Slant"));
    // Set before the form is shown, because Qt does not apply a change of modality to a visible
    // window.
    form->setWindowModality(Qt::WindowModal);
    form->resize(344, 271);
    auto* outer = new QVBoxLayout(form);
    groupBox = new QGroupBox(QObject::tr("Slanting"), form);
    outer->addWidget(groupBox);
    auto* grid = new QGridLayout(groupBox);

    mCheckBoxArcSlanting = new QCheckBox(QObject::tr("Arc Slanting (vertical angles only)"), groupBox);
    mCheckBoxArcSlanting->setObjectName(QStringLiteral("mCheckBoxArcSlanting"));
    grid->addWidget(mCheckBoxArcSlanting, 0, 0, 1, 2);
    mCheckBoxTrimEdges = new QCheckBox(QObject::tr("Trim Edges"), groupBox);
    mCheckBoxTrimEdges->setObjectName(QStringLiteral("mCheckBoxTrimEdges"));
    grid->addWidget(mCheckBoxTrimEdges, 1, 0);
    mLabelTrimEdgesImage = image(groupBox, ":/PV_V21/Resources/trim1.png");
    grid->addWidget(mLabelTrimEdgesImage, 1, 1);
    mCheckBoxTrimSelEdgeOpDir = new QCheckBox(QObject::tr("Trim Selected Edge in Opposite Direction"), groupBox);
    mCheckBoxTrimSelEdgeOpDir->setObjectName(QStringLiteral("mCheckBoxTrimSelEdgeOpDir"));
    grid->addWidget(mCheckBoxTrimSelEdgeOpDir, 2, 0);
    mLabelTrimOppositeImage = image(groupBox, ":/PV_V21/Resources/trim2.png");
    grid->addWidget(mLabelTrimOppositeImage, 2, 1);

    anglesGroupBox = new QGroupBox(QObject::tr("Slanting Angles"), groupBox);
    auto* angles = new QGridLayout(anglesGroupBox);
    // Gets no text here because the wording depends on the board's orientation and the captured
    // side; updateLabels sets it.
    mLabelHorAngle = new QLabel(anglesGroupBox);
    mLabelHorAngle->setObjectName(QStringLiteral("mLabelHorAngle"));
    mSpinBoxHorAngle = angleField(anglesGroupBox, "mSpinBoxHorAngle");
    mLabelVerAngle = new QLabel(anglesGroupBox);
    mLabelVerAngle->setObjectName(QStringLiteral("mLabelVerAngle"));
    mSpinBoxVerAngle = angleField(anglesGroupBox, "mSpinBoxVerAngle");
    mSingleStepAmountComboBox = new QComboBox(anglesGroupBox);
    mSingleStepAmountComboBox->setObjectName(QStringLiteral("mSingleStepAmountComboBox"));
    angles->addWidget(mLabelHorAngle, 0, 0);
    angles->addWidget(mSpinBoxHorAngle, 0, 1);
    angles->addWidget(new QLabel(QObject::tr("degrees"), anglesGroupBox), 0, 2);
    angles->addWidget(mLabelVerAngle, 1, 0);
    angles->addWidget(mSpinBoxVerAngle, 1, 1);
    angles->addWidget(new QLabel(QObject::tr("degrees"), anglesGroupBox), 1, 2);
    angles->addWidget(new QLabel(QObject::tr("Single Step Amount"), anglesGroupBox), 2, 0);
    angles->addWidget(mSingleStepAmountComboBox, 2, 1);
    angles->addWidget(new QLabel(QObject::tr("degrees"), anglesGroupBox), 2, 2);
    // The grid rows are 0 to 2 for the options, 5 for the angles, 6 for the buttons and 7 for the
    // refusal reason; 3 and 4 are empty.
    grid->addWidget(anglesGroupBox, 5, 0, 1, 2);
    mReasonLine = new QLabel(groupBox);
    mReasonLine->setObjectName(QStringLiteral("refusalReasonLine"));
    // QLabel would otherwise guess the format and render a reason that looks like markup as rich
    // text.
    mReasonLine->setTextFormat(Qt::PlainText);
    mReasonLine->setWordWrap(true);
    mReasonLine->setStyleSheet(QStringLiteral("color: red"));
    // Hidden until updateApplyEnableState has a reason to show.
    mReasonLine->hide();
    grid->addWidget(mReasonLine, 7, 0, 1, 2);

    // Created without a parent; addLayout below hands it to the grid. The expanding spacers at
    // both ends keep the buttons centred.
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mBtnReset = new QPushButton(QObject::tr("Reset"), groupBox);
    mBtnReset->setObjectName(QStringLiteral("mBtnReset"));
    mBtnApply = new QPushButton(QObject::tr("Apply"), groupBox);
    mBtnApply->setObjectName(QStringLiteral("mBtnApply"));
    // A fresh form has nothing to apply; updateApplyEnableState enables the button once the form
    // differs from the stored slant.
    mBtnApply->setEnabled(false);
    mBtnExit = new QPushButton(QObject::tr("Exit"), groupBox);
    mBtnExit->setObjectName(QStringLiteral("mBtnExit"));
    buttons->addWidget(mBtnReset);
    buttons->addWidget(mBtnApply);
    buttons->addWidget(mBtnExit);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttons, 6, 0, 1, 2);

    // Each call links one pair, and each pair starts where the last one ended. A new control must
    // be linked to both its neighbours, or the Tab key will not reach it in its place.
    QWidget::setTabOrder(mCheckBoxArcSlanting, mCheckBoxTrimEdges);
    QWidget::setTabOrder(mCheckBoxTrimEdges, mCheckBoxTrimSelEdgeOpDir);
    QWidget::setTabOrder(mCheckBoxTrimSelEdgeOpDir, mSpinBoxHorAngle);
    QWidget::setTabOrder(mSpinBoxHorAngle, mSpinBoxVerAngle);
    QWidget::setTabOrder(mSpinBoxVerAngle, mSingleStepAmountComboBox);
    QWidget::setTabOrder(mSingleStepAmountComboBox, mBtnReset);
    QWidget::setTabOrder(mBtnReset, mBtnApply);
    QWidget::setTabOrder(mBtnApply, mBtnExit);
}
