/*
 * Edits a board's name, notes, three sizes, thickness direction and grain. Each size row pairs a
 * spin box, which holds the actual value, with a slider, which shows it as a whole number of
 * steps. Moving a slider writes the field; a change of the field runs check, which colours it and
 * calls UpdateUI, and that sets the sliders from the fields with their signals blocked, so the two
 * do not chase each other. Name and notes are kept in m_name and m_notes, and m_updating tells a
 * refresh by the program from typing by the user.
 */
#include "ui/widgets/AddBoardWidget.h"

#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"
#include "Widgets/CalculatorSpinBox.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Model/IModel.h"
#include "ui/widgets/OrientationSync.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// A size has to be greater than this to count as entered. The fields have six decimals, so a value
// other than zero, such as 0.00005, can still be too small.
const double kLeast = 0.0001;
// Below a thousandth of a step, so that 0.7 / 0.1 reads 7.
const double kPositionSlack = 1e-9;
const int kTickMarks = 20;

// Captions and steps are parallel, one index for both, and the constructor passes their lengths, 4
// and 7, by hand.
const char* const kMetricCaptions[] = {"1.0", "0.1", "0.01", "0.001"};
const double kMetricSteps[] = {1, 0.1, 0.01, 0.001};
const char* const kImperialCaptions[] = {"1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64"};
const double kImperialSteps[] = {1, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625};

// A slider position, kept within what a slider can hold.
int sliderPosition(double value, double step)
{
    // Truncated, so a value between two steps shows at the lower one: 2.7 with step 1 gives 2. The
    // cap comes before the conversion, as a double beyond the range of int has no defined result.
    const double position = std::trunc(value / step + kPositionSlack);
    return position >= double(INT_MAX) ? INT_MAX : int(position);
}
} // namespace

AddBoardWidget::AddBoardWidget(QWidget* parent) : QWidget(parent)
{
    // The widgets come before the connections, so the choices checked while building send nothing
    // to the slots below.
    setupUi();
    m_nameEdit->installEventFilter(this);
    // Tab in the notes would insert a tab character before any parent saw it.
    m_notesEdit->installEventFilter(this);
    // This overload takes no argument and covers the direct children, the group boxes; the two
    // edits above sit deeper and need their own call.
    installEventFilter();
    m_rows[eWidth].field->findChild<QLineEdit*>()->setProperty("Type", QStringLiteral("Width"));
    m_rows[eHeight].field->findChild<QLineEdit*>()->setProperty("Type", QStringLiteral("Height"));
    m_rows[eDepth].field->findChild<QLineEdit*>()->setProperty("Type", QStringLiteral("Depth"));

    connect(m_rows[eHeight].field, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &AddBoardWidget::HeightCheck);
    connect(m_rows[eWidth].field, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &AddBoardWidget::WidthCheck);
    connect(m_rows[eDepth].field, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &AddBoardWidget::DepthCheck);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &AddBoardWidget::NameChanged);
    connect(m_notesEdit, &QTextEdit::textChanged, this, &AddBoardWidget::NotesChanged);
    connect(m_rows[eHeight].slider, &QSlider::valueChanged, this, &AddBoardWidget::HeightSliderChanged);
    connect(m_rows[eWidth].slider, &QSlider::valueChanged, this, &AddBoardWidget::WidthSliderChanged);
    connect(m_rows[eDepth].slider, &QSlider::valueChanged, this, &AddBoardWidget::DepthSliderChanged);
    // The fake button is connected too, so going back to no thickness direction is reported as
    // well.
    for (QPushButton* button : {m_pushButtonTB, m_pushButtonLR, m_pushButtonBF, m_fakeButton})
        connect(button, &QPushButton::toggled, this, &AddBoardWidget::orientButtonToggled);
    for (const SizeRow& row : m_rows)
        connect(row.stepButton, &QPushButton::clicked, this, &AddBoardWidget::onStepButtonPressed);
    for (QRadioButton* radio : {m_grainHeight, m_grainWidth, m_grainDepth, m_grainAny})
        connect(radio, &QRadioButton::toggled, this, &AddBoardWidget::onGrainDirectionChanged);

    m_notesSizeLabel->hide();
    SetAllGreen();
    m_orientationBox->hide();
    m_grainBox->hide();
    m_fakeButton->hide();
    m_metricMenu = buildStepMenu(kMetricCaptions, kMetricSteps, 4);
    m_imperialMenu = buildStepMenu(kImperialCaptions, kImperialSteps, 7);
    // Buttons and radios are passed in matching order, depth, width, height, with the no-grain
    // choice last. The object is made once all of them exist; the slots test the pointer because
    // they are connected earlier.
    m_orientationSync = std::make_unique<OrientationSync>(m_pushButtonBF, m_pushButtonLR, m_pushButtonTB, m_grainDepth,
                                                          m_grainWidth, m_grainHeight, m_grainAny);
    UpdateUI();
}

AddBoardWidget::~AddBoardWidget() = default;

void AddBoardWidget::setupUi()
{
    setObjectName(QStringLiteral("AddBoardWidgetClass"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_9"));
    layout->setContentsMargins(0, 0, 0, 0);

    auto* nameBox = new QGroupBox(tr("Unique Name"), this);
    nameBox->setObjectName(QStringLiteral("groupBoxName"));
    nameBox->setMinimumHeight(60);
    nameBox->setMaximumHeight(70);
    m_nameEdit = new QLineEdit(nameBox);
    m_nameEdit->setObjectName(QStringLiteral("lineEditName"));
    m_nameEdit->setMinimumHeight(20);
    (new QVBoxLayout(nameBox))->addWidget(m_nameEdit);
    layout->addWidget(nameBox);
    layout->addWidget(buildOrientationBox());
    layout->addWidget(buildGrainBox());
    layout->addWidget(buildSizeBox());

    auto* notesBox = new QGroupBox(tr("Notes"), this);
    notesBox->setObjectName(QStringLiteral("groupBox"));
    notesBox->setMinimumHeight(120);
    auto* notesLayout = new QVBoxLayout(notesBox);
    m_notesSizeLabel = new QLabel(tr("Notes for board size of slanted boards"), notesBox);
    m_notesSizeLabel->setObjectName(QStringLiteral("m_labelNotesBoardSize"));
    m_notesEdit = new QTextEdit(notesBox);
    m_notesEdit->setObjectName(QStringLiteral("textEdit"));
    TextLimit::apply(*m_notesEdit, EditLimits::kMaxNoteLength);
    notesLayout->addWidget(m_notesSizeLabel);
    notesLayout->addWidget(m_notesEdit);
    layout->addWidget(notesBox);
}

QGroupBox* AddBoardWidget::buildOrientationBox()
{
    m_orientationBox = new QGroupBox(tr("From the front view"), this);
    m_orientationBox->setObjectName(QStringLiteral("groupBoxOrientation"));
    QFont bold = m_orientationBox->font();
    bold.setBold(true);
    m_orientationBox->setFont(bold);
    m_orientationBox->setMaximumHeight(152);
    auto* row = new QHBoxLayout(m_orientationBox);
    row->setSpacing(6);
    row->setContentsMargins(4, 4, 12, 4);
    row->addStretch();
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_buttonGroup->setExclusive(true);
    struct Column
    {
        QPushButton** button;
        const char* name;
        const char* label;
        const char* text;
    };
    const Column columns[] = {{&m_pushButtonTB, "pushButtonTB", "label_4", "Thickness is\nTop to bottom"},
                              {&m_pushButtonLR, "pushButtonLR", "label_5", "Thickness is\nSide to side"},
                              {&m_pushButtonBF, "pushButtonBF", "label_3", "Thickness is\nFront to back"}};
    for (const Column& column : columns) {
        auto* stack = new QVBoxLayout;
        auto* button = new QPushButton(m_orientationBox);
        button->setObjectName(QString::fromLatin1(column.name));
        button->setCheckable(true);
        button->setFixedHeight(94);
        button->setIconSize(QSize(100, 80));
        auto* caption = new QLabel(tr(column.text), m_orientationBox);
        caption->setObjectName(QString::fromLatin1(column.label));
        caption->setAlignment(Qt::AlignCenter);
        stack->addWidget(button);
        stack->addWidget(caption);
        row->addLayout(stack);
        m_buttonGroup->addButton(button);
        *column.button = button;
    }
    // An exclusive group does not let its checked button be simply unchecked, so this fourth
    // button stands for no direction: checking it clears the other three. The constructor hides
    // it.
    m_fakeButton = new QPushButton(m_orientationBox);
    m_fakeButton->setObjectName(QStringLiteral("fakeButton"));
    m_fakeButton->setCheckable(true);
    m_buttonGroup->addButton(m_fakeButton);
    m_fakeButton->setChecked(true);
    row->addWidget(m_fakeButton);
    row->addStretch();
    return m_orientationBox;
}

QGroupBox* AddBoardWidget::buildGrainBox()
{
    m_grainBox = new QGroupBox(tr("Grain Direction"), this);
    m_grainBox->setObjectName(QStringLiteral("groupBoxGrain"));
    auto* row = new QHBoxLayout(m_grainBox);
    row->setContentsMargins(4, 0, 4, 0);
    auto radio = [this, row](const char* name, const QString& text) {
        auto* button = new QRadioButton(text, m_grainBox);
        button->setObjectName(QString::fromLatin1(name));
        row->addWidget(button);
        return button;
    };
    m_grainHeight = radio("grainHeightRadioButton", tr("Height"));
    m_grainWidth = radio("grainWidthRadioButton", tr("Width"));
    m_grainDepth = radio("grainDepthRadioButton", tr("Depth"));
    m_grainAny = radio("grainAnyRadioButton", tr("None"));
    m_grainAny->setChecked(true);
    return m_grainBox;
}

QGroupBox* AddBoardWidget::buildSizeBox()
{
    m_sizeBox = new QGroupBox(tr("Size"), this);
    m_sizeBox->setObjectName(QStringLiteral("groupBoxLocation"));
    auto* grid = new QGridLayout(m_sizeBox);
    grid->setSpacing(6);
    grid->setContentsMargins(4, 0, 4, 12);
    auto* hint = new QLabel(tr("Right Mouse Click on Slider Arrow to Change Increment"), m_sizeBox);
    hint->setTextFormat(Qt::AutoText);
    hint->setAlignment(Qt::AlignCenter);
    hint->setMargin(3);
    hint->setIndent(0);
    grid->addWidget(hint, 0, 0, 1, 6);
    struct Column
    {
        int axis;
        const char* name;
        const char* title;
        const char* toolTip;
    };
    const Column columns[] = {
        {eWidth, "Width", "Width", "Distance from left to right of object."},
        {eHeight, "Height", "Height", "Distance from bottom to top of object."},
        {eDepth, "Depth", "Depth", "Distance from front to back of object."},
    };
    int column = 0;
    // A row is found by its axis, so the order on screen, width first, is independent of the order
    // in m_rows. Each entry takes two grid columns: height uses 2 and 3, with the header and the
    // field across both and the slider beside its step button.
    for (const Column& entry : columns) {
        SizeRow& row = m_rows[entry.axis];
        const QString name = QString::fromLatin1(entry.name);
        row.header = new QPushButton(tr(entry.title), m_sizeBox);
        row.header->setObjectName(QStringLiteral("pushButton") + name);
        row.header->setToolTip(
            tr("<html><head/><body><p>After entering other values, click to change %1</p></body></html>")
                .arg(name.toLower()));
        row.field = new CalculatorSpinBox(m_sizeBox);
        row.field->setObjectName(QStringLiteral("doubleSpinBox") + name);
        row.field->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // valueChanged waits until the entry is finished, so the check does not run on a
        // half-typed number.
        row.field->setKeyboardTracking(false);
        row.field->setDecimals(6);
        row.field->setRange(EditLimits::kBoardSize.lowest, EditLimits::kBoardSize.highest);
        row.field->setToolTip(tr(entry.toolTip));
        row.maximum = EditLimits::kBoardSize.highest;
        row.slider = new QSlider(Qt::Horizontal, m_sizeBox);
        row.slider->setObjectName(name.toLower() + QStringLiteral("Slider"));
        row.slider->setTickPosition(QSlider::TicksAbove);
        row.slider->setTracking(true);
        row.slider->setContextMenuPolicy(Qt::CustomContextMenu);
        // Copied for the lambda, which outlives the local table of columns.
        const int dimension = entry.axis;
        connect(row.slider, &QSlider::customContextMenuRequested, this, [this, dimension](const QPoint& at) {
            openStepMenu(dimension, m_rows[dimension].slider->mapToGlobal(at));
        });
        if (entry.axis == eHeight)
            row.slider->setMaximumHeight(50);
        row.stepButton = new QPushButton(QStringLiteral("1"), m_sizeBox);
        row.stepButton->setObjectName(name.toLower() + QStringLiteral("SliderStepButton"));
        grid->addWidget(row.header, 1, column, 1, 2);
        grid->addWidget(row.field, 2, column, 1, 2);
        grid->addWidget(row.slider, 3, column);
        grid->addWidget(row.stepButton, 3, column + 1);
        column += 2;
    }
    return m_sizeBox;
}

// Both arrays must hold at least count entries. Each action carries its step and caption as
// properties, which UpdateStepSize reads back, so one slot serves both menus.
QMenu* AddBoardWidget::buildStepMenu(const char* const captions[], const double values[], int count)
{
    auto* menu = new QMenu(this);
    for (int index = 0; index < count; ++index) {
        if (index > 0)
            menu->addSeparator();
        QAction* action = menu->addAction(QString::fromLatin1(captions[index]));
        action->setProperty("value", values[index]);
        action->setProperty("caption", QString::fromLatin1(captions[index]));
        connect(action, &QAction::triggered, this, &AddBoardWidget::UpdateStepSize);
    }
    return menu;
}

void AddBoardWidget::installEventFilter()
{
    for (QObject* child : children())
        if (child->isWidgetType())
            child->installEventFilter(this);
}

void AddBoardWidget::setImperial(bool imperial)
{
    m_imperial = imperial;
    UpdateFractional();
}

void AddBoardWidget::UpdateFractional()
{
    for (SizeRow& row : m_rows) {
        row.field->setImperial(m_imperial);
        row.field->setValue(row.field->value());
    }
}

void AddBoardWidget::SetDefault()
{
    const bool imperial = GET_CONTROLLER()->accessModel()->getCurrentUnits() == eUnits::eImperial;
    for (SizeRow& row : m_rows) {
        row.field->setImperial(imperial);
        row.field->setValue(0);
    }
    // After the loop, because setValue(0) on a field that held a size runs check and can turn it
    // red.
    SetAllGreen();
    // Cleared directly, since NameChanged ignores an empty field and would leave the old name here
    // for UpdateUI to put back.
    m_name.clear();
    m_notes.clear();
    m_notesEdit->clear();
    m_nameEdit->clear();
}

// Tests the three sizes, not the name. It reads the values because a green field alone proves
// nothing: SetAllGreen colours the fields without a test.
bool AddBoardWidget::IsVerified() const
{
    return CheckRowManualInput(eHeight) && CheckRowManualInput(eWidth) && CheckRowManualInput(eDepth);
}

bool AddBoardWidget::CheckRowManualInput(int dimension) const
{
    if (dimension < eHeight || dimension > eDepth)
        return false;
    return m_rows[dimension].field->value() > kLeast;
}

void AddBoardWidget::MarkEditRed(QDoubleSpinBox* edit)
{
    edit->setStyleSheet(QStringLiteral("color: red"));
}
void AddBoardWidget::MarkEditGreen(QDoubleSpinBox* edit)
{
    edit->setStyleSheet(QStringLiteral("color: green"));
}

void AddBoardWidget::SetAllGreen()
{
    for (SizeRow& row : m_rows)
        MarkEditGreen(row.field);
}

void AddBoardWidget::HeightCheck()
{
    check(m_rows[eHeight]);
}
void AddBoardWidget::WidthCheck()
{
    check(m_rows[eWidth]);
}
void AddBoardWidget::DepthCheck()
{
    check(m_rows[eDepth]);
}

// Reached on each change of a field, whether by hand, by slider or by code. The value has to
// exceed kLeast, so 0 and 0.0001 turn the field red and 0.001 turns it green.
void AddBoardWidget::check(SizeRow& row)
{
    if (row.field->value() > kLeast)
        MarkEditGreen(row.field);
    else
        MarkEditRed(row.field);
    UpdateUI();
}

void AddBoardWidget::HeightSliderChanged(int position)
{
    sliderChanged(m_rows[eHeight], position);
}
void AddBoardWidget::WidthSliderChanged(int position)
{
    sliderChanged(m_rows[eWidth], position);
}
void AddBoardWidget::DepthSliderChanged(int position)
{
    sliderChanged(m_rows[eDepth], position);
}

// Position 7 with step 0.1 sets the field to about 0.7, and the field's own signal does the rest:
// check, then UpdateUI, which leaves the sliders alone while one is held.
void AddBoardWidget::sliderChanged(SizeRow& row, int position)
{
    row.field->setValue(position * row.step);
}

// Copies m_name and m_notes into their edits when they differ; the comparison keeps an identical
// text from resetting the cursor. The flag makes NameChanged and NotesChanged, which run inside
// these set calls, leave the members alone and emit nothing.
void AddBoardWidget::UpdateUI()
{
    m_updating = true;
    if (m_nameEdit->text() != m_name)
        m_nameEdit->setText(m_name);
    if (m_notesEdit->toPlainText() != m_notes)
        m_notesEdit->setPlainText(m_notes);
    // A new range or a truncated position could pull the handle away from the mouse, so all three
    // sliders wait until none is held down.
    const bool dragging = m_rows[eHeight].slider->isSliderDown() || m_rows[eWidth].slider->isSliderDown()
                          || m_rows[eDepth].slider->isSliderDown();
    if (!dragging) {
        for (SizeRow& row : m_rows) {
            // Without the blocker the truncated position would come back through sliderChanged: a
            // field of 2.7 with step 1 puts the slider at 2, which would then overwrite the field
            // with 2.
            const QSignalBlocker blocker(row.slider);
            // The range first, so that the position is not cut to the old one.
            const int last = sliderPosition(row.maximum, row.step);
            row.slider->setRange(0, last);
            // A mark every page of a range of millions would take seconds to paint.
            row.slider->setTickInterval(std::max(1, last / kTickMarks));
            row.slider->setValue(sliderPosition(row.field->value(), row.step));
            row.field->setRange(EditLimits::kBoardSize.lowest, row.maximum);
        }
    }
    for (SizeRow& row : m_rows)
        row.field->setImperial(m_imperial);
    m_updating = false;
}

// A blank field is not stored, so m_name keeps the last name that was not empty; filterNameField
// and UpdateUI fill the field from it again. The slot also runs for setText, and during UpdateUI
// the flag holds back the storing and the signals.
void AddBoardWidget::NameChanged()
{
    if (m_nameEdit->text().isEmpty())
        return;
    if (!m_updating) {
        m_name = m_nameEdit->text();
        emit valueChanged();
        emit Verified();
    }
    if (GET_CONTROLLER()->accessModel()->getCurrentLevel() == eBoardInAssemblyLevel)
        m_nameEdit->setFocus();
}

void AddBoardWidget::NotesChanged()
{
    if (!m_updating) {
        m_notes = m_notesEdit->toPlainText();
        emit valueChanged();
        emit Verified();
    }
    if (GET_CONTROLLER()->accessModel()->getCurrentLevel() == eBoardInAssemblyLevel)
        m_notesEdit->setFocus();
}

// All three captions are reset first, so a former Thickness does not remain; eNoDimension then
// leaves the plain names.
void AddBoardWidget::setOrientationLabels(eDimensionNames thickness)
{
    m_rows[eHeight].header->setText(QStringLiteral("Height"));
    m_rows[eWidth].header->setText(QStringLiteral("Width"));
    m_rows[eDepth].header->setText(QStringLiteral("Depth"));
    if (thickness >= eHeight && thickness <= eDepth)
        m_rows[thickness].header->setText(QStringLiteral("Thickness"));
}

// The member is set first because setChecked runs orientButtonToggled at once, and whatever reads
// the direction from there then finds the new one. Checking a button that is already checked sends
// nothing.
void AddBoardWidget::setThicknessDir(eDimensionNames thickness)
{
    m_thicknessDirection = thickness;
    switch (thickness) {
    case eHeight: m_pushButtonTB->setChecked(true); break;
    case eWidth: m_pushButtonLR->setChecked(true); break;
    case eDepth: m_pushButtonBF->setChecked(true); break;
    default: m_fakeButton->setChecked(true); break;
    }
}

void AddBoardWidget::resetOrientationSection()
{
    m_thicknessDirection = eNoDimension;
    m_fakeButton->setChecked(true);
}

// The radios stand in the order of eDimensionNames, with eNoDimension as the fourth, so the value
// is the index; anything outside is ignored and the old choice stays.
void AddBoardWidget::setBoardGrainDirection(eDimensionNames grain)
{
    QRadioButton* radios[] = {m_grainHeight, m_grainWidth, m_grainDepth, m_grainAny};
    if (grain < eHeight || grain > eNoDimension)
        return;
    m_grainDirection = grain;
    radios[grain]->setChecked(true);
}

void AddBoardWidget::setOrientationSectionVisible(bool visible)
{
    m_orientationBox->setVisible(visible);
}
void AddBoardWidget::setShowGrainSection(bool visible)
{
    m_grainBox->setVisible(visible);
}
void AddBoardWidget::enableLocSection(bool enable)
{
    m_sizeBox->setEnabled(enable);
}

// The sizes are formatted in the unit in force at the call, so a change of unit shows here only
// after another call.
void AddBoardWidget::ShowSlantedBoardSize(bool show, double length, double width)
{
    m_notesSizeLabel->setText(QCoreApplication::translate("AddBoardWidget", "Length = %1\nWidth = %2")
                                  .arg(FractionSpinBox::s_textFromValue(length, m_imperial),
                                       FractionSpinBox::s_textFromValue(width, m_imperial)));
    m_notesSizeLabel->setVisible(show);
}

void AddBoardWidget::Focus_1stEnabled()
{
    m_nameEdit->setFocus();
}

void AddBoardWidget::FocusLastEnabled()
{
    m_notesEdit->setFocus();
    if (QWidget* next = m_notesEdit->nextInFocusChain())
        next->setFocus();
}

float AddBoardWidget::getStepForDimension(eDimensionNames dimension) const
{
    return float(m_rows[dimension].step);
}

// One slot serves the three buttons, and the sender tells which row is meant. The menu opens at
// the button's lower left corner.
void AddBoardWidget::onStepButtonPressed()
{
    for (int dimension = eHeight; dimension <= eDepth; ++dimension) {
        QPushButton* button = m_rows[dimension].stepButton;
        if (sender() == button)
            openStepMenu(dimension, button->mapToGlobal(QPoint(0, button->height())));
    }
}

// popup returns before a choice is made and the menus are shared by all rows, so the row is
// remembered here for UpdateStepSize.
void AddBoardWidget::openStepMenu(int dimension, const QPoint& position)
{
    m_stepDimension = dimension;
    (m_imperial ? m_imperialMenu : m_metricMenu)->popup(position);
}

void AddBoardWidget::UpdateStepSize()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    SizeRow& row = m_rows[m_stepDimension];
    // Up to whole thousandths: 1/16 steps by 0.063.
    row.step = std::ceil(action->property("value").toDouble() * 1000 - kPositionSlack) / 1000;
    row.stepButton->setText(action->property("caption").toString());
    // The slider's range and position both depend on the step: at a maximum of 10, going from 1 to
    // 0.1 raises the last position from 10 to 100.
    UpdateUI();
}

// The signal comes from the button that goes off as well as from the one that comes on, so one
// switch runs this twice. The value follows the sender, and -1 stands for the fake button.
void AddBoardWidget::orientButtonToggled(bool)
{
    int value = -1;
    if (sender() == m_pushButtonTB)
        value = eHeight;
    else if (sender() == m_pushButtonLR)
        value = eWidth;
    else if (sender() == m_pushButtonBF)
        value = eDepth;
    emit orientationChanged(value);
    if (m_orientationSync)
        m_orientationSync->update();
}

void AddBoardWidget::onGrainDirectionChanged(bool checked)
{
    // The radio that goes off sends a signal too; dropping it leaves one grainDirectionChanged for
    // each choice.
    if (!checked)
        return;
    if (sender() == m_grainWidth)
        m_grainDirection = eWidth;
    else if (sender() == m_grainHeight)
        m_grainDirection = eHeight;
    else if (sender() == m_grainDepth)
        m_grainDirection = eDepth;
    else
        m_grainDirection = eNoDimension;
    emit grainDirectionChanged(m_grainDirection);
    if (m_orientationSync)
        m_orientationSync->update();
}

bool AddBoardWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameEdit && filterNameField(event))
        return true;
    // The keys matter just at the two ends of the form: Backtab in the name and Tab in the notes
    // hand the focus on through a signal, and returning true keeps Qt from moving it as well.
    // Elsewhere the focus moves as usual.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backtab && m_nameEdit->hasFocus()) {
            emit FocusBackwards();
            return true;
        }
        if (key == Qt::Key_Tab && m_notesEdit->hasFocus()) {
            emit FocusForwards();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Acts when the focus leaves a blank name field while the widget is enabled: it warns, puts back
// the last stored name and asks for the focus again. Returning true means the field itself does
// not get the event. If m_name is empty as well, the field stays blank.
bool AddBoardWidget::filterNameField(QEvent* event)
{
    if (event->type() != QEvent::FocusOut || !m_nameEdit->text().isEmpty() || !isEnabled())
        return false;
    CController::getController()->prompt().warn(QStringLiteral("Name Error"),
                                                QStringLiteral("The name cannot be blank. Please provide a name!"));
    m_nameEdit->setText(m_name);
    m_nameEdit->setFocus();
    return true;
}
