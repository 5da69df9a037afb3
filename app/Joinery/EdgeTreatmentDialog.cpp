/*
 * Builds the common parts of an edge dialog's form, compares sums with the edge's size, drives the
 * preview and hands the result to the owning form. A derived dialog calls the build methods first,
 * since they fill the widget pointers that other methods use unchecked, and watchEntries after
 * them. The error labels' texts are themselves the record of whether something is wrong. On Ok,
 * applyThroughForm runs the form and reads the handler's verdict, and settleVerification resets
 * that verdict for the next try. Presets keep lengths and thicknesses as percentages of the
 * totals, so they carry over to other sizes.
 */
#include "Joinery/EdgeTreatmentDialog.h"

#include "Widgets/EntryGuard.h"
#include "Joinery/CApplyPresetDialog.h"
#include "Joinery/CPresetDialog.h"
#include "Joinery/EdgeDialogSupport.h"

#include "Forms/ContouringHandler.h"
#include "Scene/PreviewLayout.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Model/CBoard.h"
#include "Shell/Config.h"
#include "Shell/Preset.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include "Board.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Appended to a type's key to name its other two pictures: "0" is the main one, "0Up" and "0Side"
// go with it.
const char* const kUpPostfix = "Up";
const char* const kSidePostfix = "Side";

// How far a sum may miss the edge length or the thickness, either way, and still count as equal.
constexpr double kSumTolerance = 0.001;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// The dialog's own object name is the translation context of its form's texts.
QString formText(const QObject* dialog, const char* source)
{
    // The object name has to be set before any build method runs, or the texts are looked up in
    // the wrong context. The tr() calls in this class use the class name as context instead.
    return QCoreApplication::translate(dialog->objectName().toLatin1().constData(), source);
}

double percentOf(double value, double total)
{
    // 150 of 600 gives 25. A total of zero gives 0 rather than a division by zero, so a preset
    // saved from empty boxes holds zeros.
    return std::abs(total) < kEpsilon ? 0.0 : value * 100.0 / total;
}

} // namespace

EdgeTreatmentDialog::EdgeTreatmentDialog(QWidget* parent, CAbstractForm* form, ContouringHandler* handler,
                                         bool presetsOfJoinery)
    : QDialog(parent), m_form(form), m_handler(handler), m_presetsOfJoinery(presetsOfJoinery)
{
    // Comes before any build method, because those load pictures from the resource by path.
    EdgeDialogSupport::initPictures();
    // Escape and the window's close button end in reject() without a click on Cancel; through this
    // signal they reach the same ending.
    connect(this, &QDialog::rejected, this, &EdgeTreatmentDialog::on_buttonCancel_clicked);
}

// QDialog's destructor hides the dialog, and a spin box hidden with a value typed and not yet
// taken sends it then; the dialogs built on this one are gone by that time.
EdgeTreatmentDialog::~EdgeTreatmentDialog()
{
    // The guard goes before the boxes it watches, so it cannot react to them while they are torn
    // down. When watchEntries never ran this deletes a null pointer, which does nothing.
    delete m_entries;
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>())
        box->blockSignals(true);
}

void EdgeTreatmentDialog::watchEntries()
{
    // The search below finds only boxes that exist by now; one added later is not watched and
    // cannot hold Ok back.
    m_entries = new EntryGuard(this);
    for (FractionSpinBox* box : findChildren<FractionSpinBox*>())
        m_entries->watch(box);
    // The dialog's last decision is applied again, so Ok comes back as soon as the refused field
    // is put right, without the dialog repeating its checks.
    connect(m_entries, &EntryGuard::changed, this, [this] { enableOk(m_okAllowed); });
    m_entries->addReasonLine(this);
    // Takes over the state the dialog has already given the button as its own decision.
    // buildBottomRow must have made the button before this.
    enableOk(buttonOk->isEnabled());
}

void EdgeTreatmentDialog::enableOk(bool allowed)
{
    // The dialog's decision is stored apart from the button's state: with allowed true and one
    // field refusing its text, Ok is disabled while m_okAllowed stays true.
    m_okAllowed = allowed;
    buttonOk->setEnabled(allowed && entriesTaken());
}

bool EdgeTreatmentDialog::entriesTaken() const
{
    // Before watchEntries there is no guard, and nothing is held back.
    return !m_entries || m_entries->allTaken();
}

double EdgeTreatmentDialog::thickness() const
{
    // Without a handler this and edgeLength give 0, so a positive sum beyond the tolerance is then
    // reported as too large.
    return m_handler ? m_handler->getV() : 0.0;
}

double EdgeTreatmentDialog::edgeLength() const
{
    return m_handler ? m_handler->getBoardLength() : 0.0;
}

// ---------------------------------------------------------------- form

void EdgeTreatmentDialog::createPreview(CBoard* board, bool addBeforeLoading)
{
    m_preview = new PreviewLayout(this);
    m_preview->setObjectName(QStringLiteral("previewLayout"));
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The cast is unchecked: addViewHolder must have run, as it gives viewHolder its grid layout.
    auto* holder = static_cast<QGridLayout*>(viewHolder->layout());
    if (addBeforeLoading)
        holder->addWidget(m_preview, 0, 0);
    if (board)
        m_preview->setPreview(board);
    if (!addBeforeLoading)
        holder->addWidget(m_preview, 0, 0);
    // Read after setPreview, which supplies the object. It stays null when the preview shows
    // something other than a board, and refreshViews and updateSelection then do nothing.
    m_viewBoard = dynamic_cast<render::Board*>(m_preview->getPreviewObject());
    m_fractional = board && board->isFractional();
}

void EdgeTreatmentDialog::focusPreview()
{
    m_preview->setAcceptDrops(false);
    m_preview->activateWindow();
    m_preview->setFocus(Qt::OtherFocusReason);
    m_preview->setViewLayout(1);
}

QGridLayout* EdgeTreatmentDialog::addViewHolder(QVBoxLayout& layout, int minimumHeight)
{
    viewHolder = new QWidget(this);
    viewHolder->setObjectName(QStringLiteral("widget"));
    viewHolder->setMinimumHeight(minimumHeight);
    auto* viewLayout = new QGridLayout(viewHolder);
    viewLayout->setObjectName(QStringLiteral("viewLayout"));
    viewLayout->setSpacing(0);
    // The stretch of 1 gives the view the height left over by rows added without a stretch.
    layout.addWidget(viewHolder, 1);
    return viewLayout;
}

QWidget* EdgeTreatmentDialog::buildTopGrid(QWidget* parent, const char* imageName, const char* upName)
{
    // The parameter boxes stand in rows 1, 3 and 5, and the pictures span those five rows beside
    // them. The default and total boxes are read-only: the code fills them, the user does not.
    auto* top = new QWidget(parent);
    top->setObjectName(QStringLiteral("topWidget"));
    auto* grid = new QGridLayout(top);
    label = EdgeDialogSupport::label(top, "label", formText(this, "Default length = 1/3 board centered"));
    grid->addWidget(label, 0, 0, 1, 8);
    labelStop1 = EdgeDialogSupport::label(top, "labelStop1", formText(this, "Stop 1"));
    boxStop1 = EdgeDialogSupport::lengthBox(top, "boxStop1");
    buttonCalcStop1 = EdgeDialogSupport::button(top, "buttonCalcStop1", formText(this, "Calc"), 45);
    grid->addWidget(labelStop1, 1, 1);
    grid->addWidget(boxStop1, 1, 2);
    grid->addWidget(buttonCalcStop1, 1, 3);
    boxDefaultLength = EdgeDialogSupport::lengthBox(top, "boxDefaultLength", true);
    labelLength = EdgeDialogSupport::label(top, "labelLength", formText(this, "Length"));
    boxLength = EdgeDialogSupport::lengthBox(top, "boxLength");
    buttonCalcLength = EdgeDialogSupport::button(top, "buttonCalcLength", formText(this, "Calc"), 45);
    buttonCenterHor = EdgeDialogSupport::button(top, "buttonCenterHor", formText(this, "Center"), 50);
    grid->addWidget(boxDefaultLength, 3, 0);
    grid->addWidget(labelLength, 3, 1);
    grid->addWidget(boxLength, 3, 2);
    grid->addWidget(buttonCalcLength, 3, 3);
    grid->addWidget(buttonCenterHor, 3, 4);
    labelStop2 = EdgeDialogSupport::label(top, "labelStop2", formText(this, "Stop 2"));
    boxStop2 = EdgeDialogSupport::lengthBox(top, "boxStop2");
    buttonCalcStop2 = EdgeDialogSupport::button(top, "buttonCalcStop2", formText(this, "Calc"), 45);
    grid->addWidget(labelStop2, 5, 1);
    grid->addWidget(boxStop2, 5, 2);
    grid->addWidget(buttonCalcStop2, 5, 3);
    labelTotalLength = EdgeDialogSupport::boldLabel(top, "labelTotal2", formText(this, "Total"));
    boxTotalLength = EdgeDialogSupport::lengthBox(top, "boxTotalLength", true);
    labelErrorLength = EdgeDialogSupport::errorLabel(top, "labelErrorLength");
    grid->addWidget(labelTotalLength, 6, 1);
    grid->addWidget(boxTotalLength, 6, 2);
    grid->addWidget(labelErrorLength, 6, 3, 1, 2);
    QLabel* vertical = EdgeDialogSupport::pictureLabel(top, "lblVertical1", 25, 170);
    vertical->setPixmap(QPixmap(QStringLiteral(":/PV_V21/Resources/VerticalLine_168x25.png")));
    lblImageUp = EdgeDialogSupport::pictureLabel(top, upName, 140, 170);
    lblImage = EdgeDialogSupport::pictureLabel(top, imageName, 210, 155);
    grid->addWidget(vertical, 1, 5, 5, 1);
    grid->addWidget(lblImageUp, 1, 6, 5, 1);
    grid->addWidget(lblImage, 1, 7, 5, 1);
    return top;
}

void EdgeTreatmentDialog::buildCenterHead(QWidget* holder, QGridLayout& grid, const QString& caption,
                                          const char* sideName)
{
    labelCenter = EdgeDialogSupport::label(holder, "labelCenter", caption);
    grid.addWidget(labelCenter, 0, 0, 1, 4);
    QLabel* vertical = EdgeDialogSupport::pictureLabel(holder, "lblVertical2", 25, 115);
    vertical->setPixmap(QPixmap(QStringLiteral(":/PV_V21/Resources/VerticalLine_116x25.png")));
    boxDefaultRadius = EdgeDialogSupport::lengthBox(holder, "boxDefaultRadius", true);
    lblImageSide = EdgeDialogSupport::pictureLabel(holder, sideName, 169, 115);
    grid.addWidget(vertical, 1, 0);
    grid.addWidget(boxDefaultRadius, 1, 1);
    grid.addWidget(lblImageSide, 1, 2);
    // The stack is made here but not put into the grid; placing it and adding its pages is left to
    // the caller.
    stackedWidget = new QStackedWidget(holder);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setMinimumWidth(240);
    stackedWidget->setMaximumHeight(120);
}

QLabel* EdgeTreatmentDialog::addThicknessTotal(QWidget* holder, QGridLayout& grid)
{
    // No member keeps this caption, so returning it is the caller's direct way to reach it.
    QLabel* total = EdgeDialogSupport::boldLabel(holder, "labelTotal", formText(this, "Total"));
    boxTotalThickness = EdgeDialogSupport::lengthBox(holder, "boxTotalThickness", true);
    labelErrorThickness = EdgeDialogSupport::errorLabel(holder, "labelErrorThickness");
    grid.addWidget(total, 3, 2);
    grid.addWidget(boxTotalThickness, 3, 3);
    grid.addWidget(labelErrorThickness, 3, 4, 1, 2);
    return total;
}

QFrame* EdgeTreatmentDialog::buildEdgeChoice(QWidget* column)
{
    edgelistWidget = new QListWidget(column);
    edgelistWidget->setObjectName(QStringLiteral("edgelistWidget"));
    edgelistWidget->setFixedSize(80, 125);
    auto* sides = new QFrame(column);
    sides->setObjectName(QStringLiteral("frmToggleDirection"));
    sides->setFixedSize(80, 58);
    auto* sideLayout = new QVBoxLayout(sides);
    rdBtnTop = new QRadioButton(formText(this, "Top"), sides);
    rdBtnTop->setObjectName(QStringLiteral("rdBtnTop"));
    // The two radio buttons exclude each other because they share the frame as parent; a choice is
    // therefore present from the start. The list and the frame are not placed in a layout here.
    rdBtnTop->setChecked(true);
    rdBtnBottom = new QRadioButton(formText(this, "Bottom"), sides);
    rdBtnBottom->setObjectName(QStringLiteral("rdBtnBottom"));
    sideLayout->addWidget(rdBtnTop);
    sideLayout->addWidget(rdBtnBottom);
    return sides;
}

QWidget* EdgeTreatmentDialog::buildBottomRow()
{
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget"));
    auto* row = new QHBoxLayout(bottom);
    // The preset and Cancel buttons have no member and are found by object name. Those names match
    // the on_..._clicked slots in Qt's pattern for connecting by name, so a button and its slot
    // must be renamed together.
    row->addWidget(EdgeDialogSupport::button(bottom, "buttonPresets", formText(this, "Save As Preset")));
    row->addWidget(EdgeDialogSupport::button(bottom, "buttonApplyPresets", formText(this, "Apply Preset")));
    row->addStretch();
    labelError = EdgeDialogSupport::errorLabel(bottom, "labelError");
    QFont font = labelError->font();
    font.setPointSize(10);
    labelError->setFont(font);
    row->addWidget(labelError);
    row->addStretch();
    buttonOk = EdgeDialogSupport::button(bottom, "buttonOk", formText(this, "Ok"));
    buttonOk->setDefault(true);
    row->addWidget(buttonOk);
    row->addWidget(EdgeDialogSupport::button(bottom, "buttonCancel", formText(this, "Cancel")));
    return bottom;
}

QPushButton* EdgeTreatmentDialog::addTypeButton(QFrame& row, int id, const QString& text, const QString& name)
{
    // The first call makes the group, so the preset slots, which use it unchecked, need at least
    // one type button to have been added.
    if (!m_typeGroup) {
        m_typeGroup = new QButtonGroup(this);
        m_typeGroup->setExclusive(true);
    }
    auto* button = new QPushButton(text, &row);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setCheckable(true);
    button->setChecked(id == 0);
    // The row must already have its layout. The id given to the group is also what a preset stores
    // as its TabIndex.
    row.layout()->addWidget(button);
    m_typeGroup->addButton(button, id);
    return button;
}

void EdgeTreatmentDialog::cacheEmptyPictures()
{
    // The sizes come from the picture labels, so buildTopGrid and buildCenterHead have to run
    // first.
    m_pictures[QStringLiteral("0")] =
        EdgeDialogSupport::createEmptyPixmap(lblImage->width(), lblImage->height(), tr("None"));
    m_pictures[QStringLiteral("0") + kUpPostfix] =
        EdgeDialogSupport::createEmptyPixmap(lblImageUp->width(), lblImageUp->height(), QString());
    m_pictures[QStringLiteral("0") + kSidePostfix] =
        EdgeDialogSupport::createEmptyPixmap(lblImageSide->width(), lblImageSide->height(), QString());
}

void EdgeTreatmentDialog::showPicture(QLabel* target, const QString& key)
{
    // A key that was never cached yields a null pixmap, which leaves the label blank.
    target->setPixmap(m_pictures.value(key));
}

// ---------------------------------------------------------------- checks

bool EdgeTreatmentDialog::showTotalsErrors(double along, double across)
{
    // Only one mismatch is written, and the length goes first: the thickness is compared once the
    // length fits. With a length of 600, a sum of 600.0005 passes and 600.002 is too great.
    const double L = edgeLength();
    const double T = thickness();
    if (along > L + kSumTolerance)
        labelErrorLength->setText(tr("is greater than length"));
    else if (along < L - kSumTolerance)
        labelErrorLength->setText(tr("is less than length"));
    else if (across > T + kSumTolerance)
        labelErrorThickness->setText(tr("is greater than thickness"));
    else if (across < T - kSumTolerance)
        labelErrorThickness->setText(tr("is less than thickness"));
    // The labels are never emptied here, so a text left from an earlier check also makes this
    // false; the caller clears them beforehand.
    return labelErrorLength->text().isEmpty() && labelErrorThickness->text().isEmpty();
}

bool EdgeTreatmentDialog::anyErrorShown() const
{
    return !labelError->text().isEmpty() || !labelErrorLength->text().isEmpty()
           || !labelErrorThickness->text().isEmpty();
}

// ---------------------------------------------------------------- preview

void EdgeTreatmentDialog::updateSelection()
{
    // A hole's wall has no edge list to show.
    if (m_viewBoard && !(m_handler && m_handler->isHoleEditor()))
        EdgeDialogSupport::highlightSelection(*edgelistWidget, *m_viewBoard);
}

void EdgeTreatmentDialog::refreshViews()
{
    if (!m_viewBoard)
        return;
    // The geometry is brought up to date first and the highlight set on it after that, so the
    // redraw at the end shows both.
    m_viewBoard->update(render::Object::Geometry);
    updateSelection();
    m_preview->updateAllViews();
}

// ---------------------------------------------------------------- buttons

bool EdgeTreatmentDialog::applyThroughForm(BoardDetailsForm::AppliedRecords records)
{
    // Another kind of form has no record filter and simply applies what it holds. m_form and
    // m_handler must both be set here.
    auto* details = dynamic_cast<BoardDetailsForm*>(m_form);
    if (details)
        details->setAppliedRecords(records);
    m_form->VerifyAndApply();
    // Put back to All at once, so the narrowing does not carry over to the form's next apply.
    if (details)
        details->setAppliedRecords(BoardDetailsForm::AppliedRecords::All);
    return m_handler->verified;
}

bool EdgeTreatmentDialog::settleVerification(bool applied)
{
    // The messages are read before they are cleared below. An accepted apply leaves the error line
    // as it was.
    if (!applied)
        labelError->setText(EdgeDialogSupport::joinedLines(m_handler->messages));
    // Reset after a refusal too; otherwise the old verdict and messages would still be there at
    // the next Ok.
    m_handler->verified = true;
    m_handler->messages.clear();
    return applied;
}

void EdgeTreatmentDialog::warnOnErrors(bool refused, const QString& text)
{
    // A refusal warns even when no label shows a text, and a shown error warns even without a
    // refusal.
    if (refused || anyErrorShown())
        CController::getController()->prompt().warn(tr("Error"), text);
}

void EdgeTreatmentDialog::on_buttonCancel_clicked()
{
    // Every way out (Cancel, Escape, closing) ends in reject(), which comes back here once
    // the dialog is hidden: the form is told once.
    if (isVisible()) {
        reject();
        // reject() hides the dialog before it emits rejected, so the nested call has already told
        // the form by now; going on would tell it twice.
        return;
    }
    if (m_form)
        m_form->NotifyVerified();
}

void EdgeTreatmentDialog::on_buttonPresets_clicked()
{
    const double length = boxTotalLength->value();
    const double across = boxTotalThickness->value();
    Preset preset;
    // Sizes along the edge are taken relative to the length total, those across it relative to the
    // thickness total; BoxHorizontal is kept as entered. A stop of 150 on a length of 600 is
    // stored as 25.
    preset.BoxStop1 = percentOf(boxStop1->value(), length);
    preset.BoxLength = percentOf(boxLength->value(), length);
    preset.BoxStop2 = percentOf(boxStop2->value(), length);
    preset.BoxShoulder1 = percentOf(boxShoulder1->value(), across);
    preset.BoxRadius = percentOf(boxRadius->value(), across);
    preset.BoxShoulder2 = percentOf(boxShoulder2->value(), across);
    preset.BoxHorizontal = boxHorizontal->value();
    preset.IsJoinery = m_presetsOfJoinery;
    const int id = m_typeGroup->checkedId();
    // checkedId() is -1 when no type is checked; the preset then stores 0, the type None.
    preset.TabIndex = id < 0 ? 0 : id;
    CPresetDialog dialog(this, preset);
    dialog.exec();
}

void EdgeTreatmentDialog::on_buttonApplyPresets_clicked()
{
    CApplyPresetDialog dialog(this, m_presetsOfJoinery);
    dialog.exec();
    if (!dialog.presetChosen())
        return;
    const Preset preset = Config::getPreset(dialog.chosenName());
    // The totals are read once the type's defaults fill them: a dialog still on None shows none.
    if (QAbstractButton* button = m_typeGroup->button(preset.TabIndex))
        button->click();
    // Both totals are read once, before the first box changes, so the percentages share one base.
    // A stored 25 on a length of 1000 sets 250.
    const double length = boxTotalLength->value();
    const double across = boxTotalThickness->value();
    boxStop1->setValue(preset.BoxStop1 * length / 100.0);
    boxLength->setValue(preset.BoxLength * length / 100.0);
    boxStop2->setValue(preset.BoxStop2 * length / 100.0);
    boxShoulder1->setValue(preset.BoxShoulder1 * across / 100.0);
    boxRadius->setValue(preset.BoxRadius * across / 100.0);
    boxShoulder2->setValue(preset.BoxShoulder2 * across / 100.0);
    boxHorizontal->setValue(preset.BoxHorizontal);
}
