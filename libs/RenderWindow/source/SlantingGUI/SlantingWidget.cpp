/*
 * Converts between the angles shown in the form and the slant offsets the editor works with, in
 * both directions. A changed angle or option runs updateAnglesValues, which gives the editor trial
 * offsets for a preview, and updateApplyEnableState, which compares the form with mShown.
 * onApplyClicked hands the offsets to the editor's slant, shows the stored slant and then has
 * updateCoordinates measure the fields afresh. mShown is the baseline of those comparisons and is
 * rewritten only at the end of updateCoordinates, which blocks the fields' signals so that filling
 * them starts no preview.
 */
#include "SlantingGUI/SlantingWidget.h"

#include "Board.h"
#include "Engine/OgreEngine.h"
#include "OgreSlantingEditor.h"
#include "SlantingGUI/Ui_SlantingWidgetUI.h"
#include "Views/OgreView.h"
#include "Widgets/AngleFieldMaker.h"

#include <QLocale>
#include <QSignalBlocker>

#include <cmath>

namespace {

// An angle or offset below this is none.
constexpr double kNoAngle = 0.0001;
constexpr float kNoOffset = 0.0001f;

// Each member is an index into an Ogre::Vector3 (0 is x, 1 is y, 2 is z), and the three always
// name different axes.
struct SideAxes
{
    int across; // a: the side edge next to the captured one runs along it
    int along;  // b: the other face axis
    int thickness;
};

// By the board's orientation (0 faces x-z, 1 faces y-z, 2 faces x-y) and the captured side.
bool sideAxes(int orientation, int k, SideAxes& axes)
{
    // The tables differ only in swapping across and along; the thickness axis depends on the
    // orientation alone. Orientation 0 with side 1 takes odd[0]: the edge runs along x, leans
    // along z and has its thickness on y.
    static const SideAxes even[3] = {{2, 0, 1}, {2, 1, 0}, {1, 0, 2}};
    static const SideAxes odd[3] = {{0, 2, 1}, {1, 2, 0}, {0, 1, 2}};
    // On a negative side or unknown orientation the axes stay as the caller set them, so the
    // result must be checked before they are used.
    if (orientation < 0 || orientation > 2 || k < 0)
        return false;
    axes = k % 2 == 0 ? even[orientation] : odd[orientation];
    return true;
}

double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

} // namespace

// Exact float comparison works because both operands come from current(), which reads the same
// fields after they have rounded their values.
bool SlantingWidget::Shown::operator==(const Shown& other) const
{
    return arc == other.arc && trimEdges == other.trimEdges && trimOpposite == other.trimOpposite
           && horizontal == other.horizontal && vertical == other.vertical;
}

SlantingWidget::SlantingWidget(OgreSlantingEditor* editor)
    : QWidget(nullptr)
    , mUi(std::make_shared<Ui_SlantingWidgetUI>())
    , mOwnerEditor(editor)
{
    // The fields are not read from the board here; until updateCoordinates first runs, mShown
    // holds its defaults.
    generateNonslantedControlPoints();
    mUi->setupUi(this);
    connectForm();
}

SlantingWidget::~SlantingWidget() = default;

void SlantingWidget::connectForm()
{
    Ui_SlantingWidgetUI& ui = *mUi;
    connect(ui.mBtnReset, &QPushButton::clicked, this, &SlantingWidget::onResetClicked);
    connect(ui.mBtnApply, &QPushButton::clicked, this, &SlantingWidget::onApplyClicked);
    // Signal to signal: the widget only announces the exit and neither hides nor deletes itself.
    connect(ui.mBtnExit, &QPushButton::clicked, this, &SlantingWidget::onExitSlantingMode);
    for (QDoubleSpinBox* field : {static_cast<QDoubleSpinBox*>(ui.mSpinBoxHorAngle),
                                  static_cast<QDoubleSpinBox*>(ui.mSpinBoxVerAngle)}) {
        connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &SlantingWidget::updateAnglesValues);
        connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &SlantingWidget::updateApplyEnableState);
        // A refused text changes no value: Apply hears of it as it is typed and committed.
        connect(field, qOverload<const QString&>(&QDoubleSpinBox::textChanged), this,
                &SlantingWidget::updateApplyEnableState);
        connect(field, &QAbstractSpinBox::editingFinished, this, &SlantingWidget::updateApplyEnableState);
    }
    connect(ui.mCheckBoxTrimEdges, &QCheckBox::stateChanged, this, &SlantingWidget::onTrimEdgesStateChanged);
    connect(ui.mCheckBoxTrimSelEdgeOpDir, &QCheckBox::stateChanged, this,
            &SlantingWidget::onTrimSelEdgeInOpDirStateChanged);
    connect(ui.mCheckBoxArcSlanting, &QCheckBox::stateChanged, this, &SlantingWidget::onArcSlantingStateChanged);
    // Connected after the option handlers, and Qt calls slots in connection order, so the
    // comparison with mShown already sees the horizontal angle that arc slanting has set to 0.
    for (QCheckBox* box : {ui.mCheckBoxTrimEdges, ui.mCheckBoxTrimSelEdgeOpDir, ui.mCheckBoxArcSlanting})
        connect(box, &QCheckBox::stateChanged, this, &SlantingWidget::updateApplyEnableState);
    // Adds 10, 1, 0.1 and 0.01. The bound lies between 0.01 and 0.001, so the rounding error of
    // repeated division cannot add or drop an item.
    for (double step = 10.0; step > 0.005; step /= 10.0)
        ui.mSingleStepAmountComboBox->addItem(QStringLiteral("%1").arg(step));
    // Chosen before the connection below, so the fields keep the step they were made with until
    // the user picks another.
    ui.mSingleStepAmountComboBox->setCurrentText(QStringLiteral("1"));
    connect(ui.mSingleStepAmountComboBox, &QComboBox::currentTextChanged, this,
            &SlantingWidget::updateSingleStepAmount);
}

int SlantingWidget::capturedEdge() const
{
    // Point 5 gives side 1, but C++ keeps the sign of the remainder: -1 stays -1, which sideAxes,
    // getAnglesPoints and updateLabels test for.
    const int edge = mOwnerEditor->capturedPoint() % 4;
    Q_ASSERT_X(edge >= -3 && edge <= 3, "SlantingWidget", "captured edge outside 0 to 3");
    return edge;
}

// getOffsetsFromAngles takes its length from these corners, so they must be generated again if the
// board's size changes.
void SlantingWidget::generateNonslantedControlPoints()
{
    render::Board* board = mOwnerEditor->board();
    if (!board)
        return;
    // The board's own corners with no offsets: its unslanted size while slanted.
    board->generateSlantedCorners(mNonslantedControlPoints, Ogre::Vector3::ZERO, 0, false, false, false);
}

void SlantingWidget::onPointSelected()
{
    updateCoordinates();
    updateLabels();
    // updateCoordinates fills the fields with signals blocked, so updateApplyEnableState has not
    // run and the button is set by hand.
    mUi->mBtnApply->setEnabled(false);
}

void SlantingWidget::getAnglesPoints(Ogre::Vector3& from, Ogre::Vector3& to, bool nonslanted) const
{
    const std::array<std::vector<Ogre::Vector3>, 2>& corners =
        nonslanted ? mNonslantedControlPoints : mOwnerEditor->slantedControlPoints();
    const int k = capturedEdge();
    if (k < 0 || corners[0].size() < 4 || corners[1].size() < 4) {
        from = to = Ogre::Vector3::ZERO;
        return;
    }
    // The corner before k, wrapping round: side 2 starts at corner 1 and side 0 at corner 3.
    const std::size_t j = k == 0 ? 3 : static_cast<std::size_t>(k - 1);
    const auto c = static_cast<std::size_t>(k);
    // The edge exists on both faces of the board and a slant can make the two differ in length;
    // the longer one is measured, and a tie goes to the first face.
    const bool second = corners[1][c].distance(corners[1][j]) > corners[0][c].distance(corners[0][j]);
    const std::vector<Ogre::Vector3>& face = corners[second ? 1 : 0];
    from = face[j];
    to = face[c];
}

// Uses the unslanted corners, so the same angle gives the same offset whatever slant the board has
// now. An edge 200 long at 45 degrees gives tan(45) * 200 = 200. Without a valid side the outputs
// are untouched, so callers set them to 0 first.
void SlantingWidget::getOffsetsFromAngles(float& horizontal, float& vertical) const
{
    SideAxes axes{};
    if (!sideAxes(mOwnerEditor->board()->getBoardOrientation(), capturedEdge(), axes))
        return;
    Ogre::Vector3 from, to;
    getAnglesPoints(from, to, true);
    const double across = std::fabs((to - from)[axes.across]);
    horizontal = static_cast<float>(std::tan(radians(mUi->mSpinBoxHorAngle->value())) * across);
    vertical = static_cast<float>(std::tan(radians(mUi->mSpinBoxVerAngle->value())) * across);
}

void SlantingWidget::updateCoordinates()
{
    Ui_SlantingWidgetUI& ui = *mUi;
    const int k = capturedEdge();
    double horizontal = 0.0, vertical = 0.0;
    SideAxes axes{};
    if (sideAxes(mOwnerEditor->board()->getBoardOrientation(), k, axes)) {
        Ogre::Vector3 from, to;
        getAnglesPoints(from, to, false);
        const Ogre::Vector3 d = to - from;
        const double ab = degrees(std::atan2(d[axes.across], d[axes.along]));
        const double at = degrees(std::atan2(d[axes.across], d[axes.thickness]));
        // An unslanted edge must read 0. Where it runs in the negative direction atan2 gives -90,
        // hence the added quarter turn; otherwise it gives 90 and is subtracted. For side 1 with
        // 100 across and 10 along, atan2 gives 84.29 and the field gets 5.71.
        const bool addQuarter = k == 0 || k == 3;
        horizontal = addQuarter ? ab + 90.0 : 90.0 - ab;
        vertical = addQuarter ? at + 90.0 : 90.0 - at;
    }
    const bool arc = mOwnerEditor->arcSlanting();
    {
        const QSignalBlocker block(ui.mCheckBoxArcSlanting);
        ui.mCheckBoxArcSlanting->setChecked(arc);
    }
    {
        const QSignalBlocker block(ui.mSpinBoxHorAngle);
        // Arc slanting has no horizontal angle, so the measured one is dropped; noise below
        // kNoAngle becomes a plain 0.
        ui.mSpinBoxHorAngle->setValue(arc || std::fabs(horizontal) < kNoAngle ? 0.0 : horizontal);
    }
    {
        const QSignalBlocker block(ui.mSpinBoxVerAngle);
        ui.mSpinBoxVerAngle->setValue(std::fabs(vertical) < kNoAngle ? 0.0 : vertical);
    }
    {
        const QSignalBlocker trims(ui.mCheckBoxTrimEdges);
        const QSignalBlocker opposite(ui.mCheckBoxTrimSelEdgeOpDir);
        ui.mCheckBoxTrimEdges->setChecked(mOwnerEditor->trimEdges());
        ui.mCheckBoxTrimSelEdgeOpDir->setChecked(mOwnerEditor->trimOpposite());
    }
    enableTrims();
    // Read back from the fields rather than from the measured values, since the fields round:
    // 5.7106 is kept as 5.711. It must follow all the writes above.
    mShown = current();
}

void SlantingWidget::enableTrims()
{
    Ui_SlantingWidgetUI& ui = *mUi;
    const bool arc = ui.mCheckBoxArcSlanting->isChecked();
    ui.mSpinBoxHorAngle->setEnabled(!arc);
    ui.mCheckBoxTrimEdges->setEnabled(!arc);
    // Depends on the enabled state set just before, so the order matters. Disabling a box does not
    // uncheck it, and current() still reports its check.
    ui.mCheckBoxTrimSelEdgeOpDir->setEnabled(ui.mCheckBoxTrimEdges->isChecked() && ui.mCheckBoxTrimEdges->isEnabled());
}

// The names follow the axes of sideAxes: x is Left-Right, y is Bottom-Top and z is Front-Back. The
// horizontal label names the along axis, the vertical one the thickness axis. The table holds
// untranslated text, which tr looks up on use.
void SlantingWidget::updateLabels()
{
    static const char* const kLeftRight = QT_TR_NOOP("Left-Right Slant");
    static const char* const kFrontBack = QT_TR_NOOP("Front-Back Slant");
    static const char* const kBottomTop = QT_TR_NOOP("Bottom-Top Slant");
    // Horizontal for an even side, for an odd side, then vertical, by orientation.
    static const char* const kNames[3][3] = {{kLeftRight, kFrontBack, kBottomTop},
                                             {kBottomTop, kFrontBack, kLeftRight},
                                             {kLeftRight, kBottomTop, kFrontBack}};
    const int k = capturedEdge();
    const int orientation = mOwnerEditor->board()->getBoardOrientation();
    if (k < 0 || orientation < 0 || orientation > 2) {
        mUi->mLabelHorAngle->clear();
        mUi->mLabelVerAngle->clear();
        return;
    }
    mUi->mLabelHorAngle->setText(tr(kNames[orientation][k % 2]));
    mUi->mLabelVerAngle->setText(tr(kNames[orientation][2]));
}

SlantingWidget::Shown SlantingWidget::current() const
{
    const Ui_SlantingWidgetUI& ui = *mUi;
    return {ui.mCheckBoxArcSlanting->isChecked(), ui.mCheckBoxTrimEdges->isChecked(),
            ui.mCheckBoxTrimSelEdgeOpDir->isChecked(), static_cast<float>(ui.mSpinBoxHorAngle->value()),
            static_cast<float>(ui.mSpinBoxVerAngle->value())};
}

// The offsets go in as horizontal, vertical, 0, while slant and isBoardResetNeeded take the
// vertical one first.
void SlantingWidget::updateAnglesValues()
{
    float horizontal = 0.0f, vertical = 0.0f;
    getOffsetsFromAngles(horizontal, vertical);
    const Ogre::Vector3 offsets(horizontal, vertical, 0.0f);
    mOwnerEditor->update(true, &offsets);
    if (render::OgreView* view = mOwnerEditor->getOwnerView())
        view->update();
}

void SlantingWidget::onArcSlantingStateChanged(int state)
{
    const bool arc = state == Qt::Checked;
    mOwnerEditor->setArcSlanting(arc);
    if (arc) {
        // Blocked so that the board is previewed once, by the call at the end, and not also for
        // the zeroed angle.
        const QSignalBlocker block(mUi->mSpinBoxHorAngle);
        mUi->mSpinBoxHorAngle->setValue(0.0);
    }
    enableTrims();
    updateAnglesValues();
}

void SlantingWidget::onTrimEdgesStateChanged(int state)
{
    // The editor must have the option before the preview, because updateAnglesValues passes only
    // offsets.
    mOwnerEditor->setTrimEdges(state == Qt::Checked);
    enableTrims();
    updateAnglesValues();
}

void SlantingWidget::onTrimSelEdgeInOpDirStateChanged(int state)
{
    mOwnerEditor->setTrimOpposite(state == Qt::Checked);
    updateAnglesValues();
}

// A null offset pointer makes the editor show the stored slant in place of a preview.
void SlantingWidget::showStoredSlant()
{
    mOwnerEditor->update(true, nullptr);
    if (render::OgreView* view = mOwnerEditor->getOwnerView())
        view->update();
}

void SlantingWidget::onApplyClicked()
{
    const Shown now = current();
    if (now == mShown)
        return;
    float horizontal = 0.0f, vertical = 0.0f;
    getOffsetsFromAngles(horizontal, vertical);
    // Gives slant and the reset check an exact zero. An angle of 0.001 degrees across a length of
    // 5 is about 0.00009 and counts as none.
    if (std::fabs(horizontal) < kNoOffset)
        horizontal = 0.0f;
    if (std::fabs(vertical) < kNoOffset)
        vertical = 0.0f;
    const int k = capturedEdge();
    // The question is asked only if the editor reports that a reset is needed; the block runs when
    // the user declines.
    if (mOwnerEditor->isBoardResetNeeded(k, vertical, horizontal, 0.0f)
        && !render::OgreEngine::instance()->askWarningQuestion(
            tr("Warning").toStdString(),
            tr("Board was already slanted.\nSlanting other edge will reset the board and will apply slanting on "
               "the selected edge")
                .toStdString())) {
        // Declining drops the preview first, then puts the stored slant's angles and options back
        // into the form.
        showStoredSlant();
        updateCoordinates();
        return;
    }
    // On failure the form and mShown stay as they are, so the user's input is kept.
    if (!mOwnerEditor->slant(k, now.arc, now.trimEdges, now.trimOpposite, vertical, horizontal, 0.0f))
        return;
    mOwnerEditor->board()->update(render::Object::AllPending);
    showStoredSlant();
    mUi->mBtnApply->setEnabled(false);
    updateCoordinates();
}

void SlantingWidget::onResetClicked()
{
    render::Board* board = mOwnerEditor->board();
    // With no slant stored there is nothing to undo in the board: the angles go to 0 and the
    // preview is replaced.
    if (!board->isSlanted(true)) {
        {
            const QSignalBlocker horizontal(mUi->mSpinBoxHorAngle);
            const QSignalBlocker vertical(mUi->mSpinBoxVerAngle);
            mUi->mSpinBoxHorAngle->setValue(0.0);
            mUi->mSpinBoxVerAngle->setValue(0.0);
        }
        showStoredSlant();
        return;
    }
    const Shown now = current();
    // Zero offsets remove the slant, on the side that was slanted, which need not be the captured
    // one.
    mOwnerEditor->slant(board->slantParameters().side, now.arc, now.trimEdges, now.trimOpposite, 0.0f, 0.0f, 0.0f);
    board->update(render::Object::AllPending);
    showStoredSlant();
    mUi->mBtnApply->setEnabled(false);
    // With no point captured there would be no side to measure, so the first is taken before the
    // fields are refilled.
    if (mOwnerEditor->capturedPoint() == -1)
        mOwnerEditor->setCapturedPoint(0);
    updateCoordinates();
}

void SlantingWidget::updateApplyEnableState()
{
    // One reason is shown at a time, the horizontal field's first. A refused text leaves the
    // field's value unchanged, so comparing values alone would not notice it.
    QString reason = Widgets::refusalOf(*mUi->mSpinBoxHorAngle);
    if (reason.isEmpty())
        reason = Widgets::refusalOf(*mUi->mSpinBoxVerAngle);
    mUi->mBtnApply->setEnabled(!(current() == mShown) && reason.isEmpty());
    mUi->mReasonLine->setText(reason);
    mUi->mReasonLine->setVisible(!reason.isEmpty());
}

void SlantingWidget::updateSingleStepAmount(const QString& text)
{
    // The items were written by QString::arg, which uses a decimal point in every locale, so they
    // are read back with the C locale.
    const double step = QLocale::c().toDouble(text);
    mUi->mSpinBoxHorAngle->setSingleStep(step);
    mUi->mSpinBoxVerAngle->setSingleStep(step);
}
