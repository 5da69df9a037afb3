/*
 * Edits an item's name, notes, orientation, grain and three rows of lengths, where low position
 * plus size must equal high position. A committed length runs checkField, which colours its row,
 * copies the fields to the record and emits Verified once all rows agree; recalculate buttons and
 * sliders work by setting fields and so take the same path. The record holds positions relative to
 * the container, and the origin is added for display alone. UpdateUI goes the other way, from
 * record to controls, with m_updating raised so that its changes are not taken for edits.
 */
#include "Forms/GeneralDimLocWidget.h"
#include "Utils/EditLimits.h"
#include "Utils/ValidationUtils.h"
#include "Widgets/TextLimit.h"

#include "commands/CController.h"
#include "ui/misc/FocusTrackerEventFilter.h"
#include "ui/widgets/OrientationSync.h"
#include "ui/widgets/Slider.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/PendingEdits.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/ReasonLinePlacement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {
// Rows agree within this length, and a size must exceed it.
constexpr double kRowTolerance = 0.0001;
// A recalculated size must exceed this.
constexpr double kPositiveLength = 1e-10;
constexpr double kFieldMaximum = EditLimits::kLargestLength;
constexpr int kFieldDecimals = EditLimits::kLengthDecimals;
constexpr int kRowSpacing = 32;
constexpr int kStepButtonMaximumWidth = 65;
constexpr int kOrientationButtonHeight = 94;
constexpr int kNameMaximumHeight = 70;
constexpr int kNotesMinimumHeight = 40;
constexpr int kRecalculateButtonMinimumWidth = 40;
// The defaults equal the last entries of the two step menus, and SetDefault captions them "1/64"
// and "0.001"; a change here has to be made in those places as well.
constexpr double kImperialDefaultStep = 0.015625;
constexpr double kMetricDefaultStep = 0.001;
constexpr int kBoardInAssemblyLevel = 2;

const char* const kValidField = "color: green";
const char* const kInvalidField = "color: red";
const char* const kHighlightedButton = "background: green; color: white;";

// Texts of the generated form, in its translation context.
QString formText(const char* text)
{
    return QCoreApplication::translate("GeneralDimLocWidgetClass", text);
}

// Names and texts of one length field and its recalculate button. The tips and the button text are
// translated through formText in the form's context, but failure goes through tr in the class's
// own, so the two kinds are marked with different contexts in the table.
struct FieldText
{
    const char* fieldName;
    const char* type;
    const char* fieldTip;
    const char* buttonName;
    const char* buttonText;
    const char* buttonTip;
    const char* failure;
};

// Row by row: low position, size, high position.
const FieldText kFieldTexts[] = {
    {"doubleSpinBoxBottom", "Bottom",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from bottom of assembly/container to bottom of object."),
     "pushButtonBottom", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Bottom"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change bottom </p></body></html>"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidget", "\"Bottom\" recalculation gives not positive value.\n\"Height\" has to "
                                              "be less than \"Top\" and cannot be 0.")},
    {"doubleSpinBoxHeight", "Height",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from bottom to top of object."), "pushButtonHeight",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Height"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change height</p></body></html>"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidget",
                       "\"Height\" recalculation gives not positive value.\n\"Bottom\" has to be less than \"Top\".")},
    {"doubleSpinBoxTop", "Top",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from bottom of assembly/container to top of object."),
     "pushButtonTop", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Top"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change top</p></body></html>"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidget",
                       "\"Top\" recalculation gives not positive \"Height\" value.\n\"Height\" cannot be 0.")},
    {"doubleSpinBoxLeft", "Left",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from left of assembly/container to left of object."),
     "pushButtonLeft", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Left"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change left</p></body></html>"),
     QT_TRANSLATE_NOOP(
         "GeneralDimLocWidget",
         "\"Left\" recalculation gives not positive value.\n\"Width\" has to be less than \"Right\" and cannot be 0.")},
    {"doubleSpinBoxWidth", "Width",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from left to right of object."), "pushButtonWidth",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Width"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change width</p></body></html>"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidget",
                       "\"Width\" recalculation gives not positive value.\n\"Left\" has to be less than \"Right\".")},
    // The Right field's "Type" is upper case; it only names the field.
    {"doubleSpinBoxRight", "RIGHT",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from left of assembly/container to right of object."),
     "pushButtonRight", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Right"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change right</p></body></html>"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidget",
                       "\"Right\" recalculation gives not positive \"Width\" value.\n\"Width\" cannot be 0.")},
    {"doubleSpinBoxFront", "Front",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from front of assembly/container to front of object."),
     "pushButtonFront", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Front"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change front</p></body></html>"),
     QT_TRANSLATE_NOOP(
         "GeneralDimLocWidget",
         "\"Front\" recalculation gives not positive value.\n\"Depth\" has to be less than \"Back\" and cannot be 0.")},
    {"doubleSpinBoxDepth", "Depth",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from front to back of object."), "pushButtonDepth",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Depth"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change depth</p></body></html>"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidget",
                       "\"Depth\" recalculation gives not positive value.\n\"Front\" has to be less than \"Back\".")},
    {"doubleSpinBoxBack", "Back",
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Distance from front of assembly/container to back of object."),
     "pushButtonBack", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Back"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass",
                       "<html><head/><body><p>After entering other values, click to change back</p></body></html>"),
     QT_TRANSLATE_NOOP("GeneralDimLocWidget",
                       "\"Back\" recalculation gives not positive \"Depth\" value.\n\"Depth\" cannot be 0.")},
};

// Both name tables are indexed by row: height, width, depth.
const char* const kSliderNames[] = {"heightSlider", "widthSlider", "depthSlider"};
const char* const kStepButtonNames[] = {"heightSliderStepButton", "widthSliderStepButton", "depthSliderStepButton"};

// One choice in a step menu. The caption is also what the step button shows after the choice, so
// it has to describe the value: "1/8" stands with 0.125.
struct StepEntry
{
    const char* caption;
    double value;
};
const StepEntry kMetricSteps[] = {{"1.0", 1.0}, {"0.1", 0.1}, {"0.01", 0.01}, {"0.001", 0.001}};
const StepEntry kImperialSteps[] = {{"1", 1},         {"1/2", 0.5},      {"1/4", 0.25},     {"1/8", 0.125},
                                    {"1/16", 0.0625}, {"1/32", 0.03125}, {"1/64", 0.015625}};

// x to three decimals: multiplied by 10 three times, half added, truncated, divided back.
double snap(double x)
{
    // For 2.3456 the product is 2345.6, the half makes it 2346.1, truncation leaves 2346 and the
    // result is 2.346. This absorbs the small errors of a division by a step before the result is
    // cut to whole slider steps.
    return static_cast<double>(static_cast<std::int64_t>(x * 10 * 10 * 10 + 0.5)) / 10 / 10 / 10;
}

// A slider position in steps; a size far past any slider (typed, not dragged) stops at its end.
int sliderSteps(double steps)
{
    // The clamp has to come before the cast, because converting a double outside the range of int
    // is undefined. The cast drops the fraction, so 50.5 steps become 50.
    const double end = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(steps, -end, end));
}

IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}
} // namespace

GeneralDimLocWidget::GeneralDimLocWidget(QWidget* parent)
    : QWidget(parent), m_focusTracker(std::make_unique<FocusTrackerEventFilter>())
{
    // Creates the controls, so it precedes everything below that filters, tracks or connects them.
    setupUi();
    m_nameLineEdit->installEventFilter(this);
    m_textEdit->installEventFilter(this);
    // children() returns direct children only. The name and notes editors sit inside group boxes,
    // which is why they were given the filter separately above.
    for (QObject* child : children())
        child->installEventFilter(this);
    // Installed before the focus tracker, so this filter sees a field's focus change after the
    // tracker has restyled its button and can give a highlighted button its look back.
    for (CalculatorSpinBox* field : m_fields)
        field->installEventFilter(this);
    m_focusTracker->setFocusInStylesheet(QStringLiteral("QPushButton { color: #174aaa; }"));
    m_focusTracker->setFocusOutStylesheet(QStringLiteral("QPushButton { color: #6f6f6f; }"));
    for (int f = 0; f < kFieldCount; ++f)
        m_focusTracker->addEntry(m_fields[f], m_buttons[f]);
    // Connected after setupUi has made its initial checks; otherwise those would run the toggle
    // slots while m_orientationSync is still null.
    connectControls();
    // The signal belongs to CController, not to the interface the macro is used through. With
    // another implementation the cast gives null and the panel simply stays in the display frame
    // it has.
    if (auto* controller = dynamic_cast<CController*>(GET_CONTROLLER()))
        connect(controller, &CController::relativeToProjectChanged, this,
                &GeneralDimLocWidget::onAbsoluteCoordSysChanged);
    // No item is loaded yet, so the rows start without error colours even though an empty row
    // would not pass CheckRowManualInput.
    SetAllGreen();
    m_orientationGroupBox->hide();
    m_grainDirectionGroupBox->hide();
    m_fakeButton->hide();
    m_orientationSync =
        std::make_unique<OrientationSync>(m_pushButtonBF, m_pushButtonLR, m_pushButtonTB, m_grainDepthRadioButton,
                                          m_grainWidthRadioButton, m_grainHeightRadioButton, m_grainAnyRadioButton);
}

// Defined where the included headers make the helper classes complete, which the unique_ptr
// members need in order to delete them.
GeneralDimLocWidget::~GeneralDimLocWidget() = default;

// --- construction of the controls ---

void GeneralDimLocWidget::setupUi()
{
    setObjectName(QStringLiteral("GeneralDimLocWidgetClass"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    // makeSection appends its box to the layout, so the order of these calls is the order on
    // screen. setupReasonLine also needs the fields and the group box that setupLocationSection
    // creates.
    setupNameSection();
    setupOrientationSection();
    setupGrainSection();
    setupLocationSection();
    setupReasonLine();
    setupNotesSection();
    setupStepMenus();
}

QGroupBox* GeneralDimLocWidget::makeSection(const char* objectName, const char* title)
{
    auto* box = new QGroupBox(formText(title), this);
    box->setObjectName(QString::fromLatin1(objectName));
    layout()->addWidget(box);
    return box;
}

void GeneralDimLocWidget::setupNameSection()
{
    m_nameGroupBox = makeSection("nameGroupBox", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Unique Name"));
    m_nameLineEdit = new QLineEdit(m_nameGroupBox);
    m_nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    m_nameLineEdit->setMaximumHeight(kNameMaximumHeight);
    (new QVBoxLayout(m_nameGroupBox))->addWidget(m_nameLineEdit);
}

void GeneralDimLocWidget::setupOrientationSection()
{
    m_orientationGroupBox =
        makeSection("orientationGroupBox", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "From the front view"));
    auto* row = new QHBoxLayout(m_orientationGroupBox);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // An exclusive group cannot go back to having nothing checked by unchecking a button, so the
    // fourth button, which the constructor hides, is checked to mean that no orientation is
    // chosen.
    m_buttonGroup->setExclusive(true);
    auto makeButton = [&](const char* name) {
        auto* button = new QPushButton(m_orientationGroupBox);
        button->setObjectName(QString::fromLatin1(name));
        button->setCheckable(true);
        button->setFixedHeight(kOrientationButtonHeight);
        button->setIconSize(QSize(100, 80));
        button->setAccessibleName(QStringLiteral("boardOrientationButton"));
        m_buttonGroup->addButton(button);
        row->addWidget(button);
        return button;
    };
    m_pushButtonTB = makeButton("pushButtonTB");
    m_pushButtonLR = makeButton("pushButtonLR");
    m_pushButtonBF = makeButton("pushButtonBF");
    m_fakeButton = makeButton("fakeButton");
    m_fakeButton->setChecked(true);
}

void GeneralDimLocWidget::setupGrainSection()
{
    m_grainDirectionGroupBox =
        makeSection("grainDirectionGroupBox", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Grain Direction"));
    auto* row = new QHBoxLayout(m_grainDirectionGroupBox);
    // Radio buttons with the same parent exclude one another by default, so this section needs no
    // button group.
    auto makeRadio = [&](const char* name, const char* text) {
        auto* radio = new QRadioButton(formText(text), m_grainDirectionGroupBox);
        radio->setObjectName(QString::fromLatin1(name));
        row->addWidget(radio);
        return radio;
    };
    m_grainHeightRadioButton =
        makeRadio("grainHeightRadioButton", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Height"));
    m_grainWidthRadioButton =
        makeRadio("grainWidthRadioButton", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Width"));
    m_grainDepthRadioButton =
        makeRadio("grainDepthRadioButton", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Depth"));
    m_grainAnyRadioButton = makeRadio("grainAnyRadioButton", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "None"));
    m_grainAnyRadioButton->setChecked(true);
}

void GeneralDimLocWidget::setupLocationSection()
{
    m_locationAndSizeGroupBox = makeSection(
        "locationAndSizeGroupBox", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Location And Size Calculator"));
    auto* section = new QVBoxLayout(m_locationAndSizeGroupBox);
    for (int row = 0; row < kRowCount; ++row) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(kRowSpacing);
        for (int column = 0; column < kRowCount; ++column) {
            // The same Field value indexes kFieldTexts, m_fields, m_buttons and the slot tables in
            // connectControls. Their order must stay in step, or a button would recalculate a
            // different field from the one its text names.
            const Field field = fieldAt(row, column);
            const FieldText& text = kFieldTexts[field];
            auto* button = new QPushButton(formText(text.buttonText), m_locationAndSizeGroupBox);
            button->setObjectName(QString::fromLatin1(text.buttonName));
            button->setToolTip(formText(text.buttonTip));
            button->setMinimumWidth(kRecalculateButtonMinimumWidth);
            // Tab passes over the button and goes from field to field, while a click still takes
            // the focus, which makes the field being typed in commit its text.
            button->setFocusPolicy(Qt::ClickFocus);
            button->setCheckable(false);
            button->setAccessibleName(QStringLiteral("recalculateButton"));
            auto* box = new CalculatorSpinBox(m_locationAndSizeGroupBox);
            box->setObjectName(QString::fromLatin1(text.fieldName));
            box->setToolTip(formText(text.fieldTip));
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
            // Without tracking, valueChanged comes when the text is committed, not at every key.
            // Typing 125 therefore checks the row once, and not for 1 and 12 as well.
            box->setKeyboardTracking(false);
            // Set before the range, because a double spin box rounds its minimum and maximum to
            // the decimals in force when they are set.
            box->setDecimals(kFieldDecimals);
            box->setMinimum(EditLimits::kLength.lowest);
            box->setMaximum(kFieldMaximum);
            // UpdateSlider ignores a line edit that lacks this property, so it has to be present
            // on the inner editor for the slider to follow the field.
            box->findChild<QLineEdit*>()->setProperty("Type", QString::fromLatin1(text.type));
            grid->addWidget(button, 0, column);
            grid->addWidget(box, 1, column);
            m_fields[field] = box;
            m_buttons[field] = button;
        }
        section->addLayout(grid);
        auto* sliderLine = new QHBoxLayout;
        auto* slider = new Slider(m_locationAndSizeGroupBox);
        slider->setObjectName(QString::fromLatin1(kSliderNames[row]));
        slider->setOrientation(Qt::Horizontal);
        slider->setTickPosition(QSlider::TicksAbove);
        // Tracking makes the slider report its value during the drag, so the fields follow the
        // handle and not only its release.
        slider->setTracking(true);
        slider->setToolTip(formText(
            QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Right Mouse Click on Slider Arrow to Change Increment.")));
        slider->setAccessibleName(QStringLiteral("styledSlider"));
        auto* stepButton = new QPushButton(QStringLiteral("1"), m_locationAndSizeGroupBox);
        stepButton->setObjectName(QString::fromLatin1(kStepButtonNames[row]));
        stepButton->setMaximumWidth(kStepButtonMaximumWidth);
        sliderLine->addWidget(slider);
        sliderLine->addWidget(stepButton);
        section->addLayout(sliderLine);
        m_sliders[row] = slider;
        m_stepButtons[row] = stepButton;
    }
}

void GeneralDimLocWidget::setupReasonLine()
{
    // Must exist before SetAllGreen runs in the constructor, since that clears the reason through
    // it.
    m_entries = new EntryGuard(this);
    for (CalculatorSpinBox* field : m_fields)
        m_entries->watch(field);
    // The line moves to the row whose field or sum it speaks of.
    m_entries->addReasonLine(m_locationAndSizeGroupBox);
    connect(m_entries, &EntryGuard::linesChanged, this, &GeneralDimLocWidget::fitMostHeight);
}

// Sets the height limit of the section without its reason lines; fitMostHeight adds the room these
// take while they are shown.
void GeneralDimLocWidget::setMostHeight(int height)
{
    m_mostHeight = height;
    fitMostHeight();
}

void GeneralDimLocWidget::fitMostHeight()
{
    // QWIDGETSIZE_MAX is Qt's value for no limit, so there is nothing to widen.
    if (m_mostHeight >= QWIDGETSIZE_MAX)
        return;
    int lines = 0;
    // A layout may report a negative spacing when none is set, which must not reduce the sum.
    const int spacing = std::max(0, m_locationAndSizeGroupBox->layout()->spacing());
    for (const QLabel* line : m_locationAndSizeGroupBox->findChildren<QLabel*>())
        if (line->property(ReasonLinePlacement::kLineProperty).toBool() && !line->isHidden())
            lines += std::max(line->minimumHeight(), line->sizeHint().height()) + spacing;
    setMaximumHeight(std::min(QWIDGETSIZE_MAX, m_mostHeight + lines));
}

void GeneralDimLocWidget::setupNotesSection()
{
    m_notesGroupBox = makeSection("notesGroupBox", QT_TRANSLATE_NOOP("GeneralDimLocWidgetClass", "Notes"));
    m_textEdit = new QTextEdit(m_notesGroupBox);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    TextLimit::apply(*m_textEdit, EditLimits::kMaxNoteLength);
    m_textEdit->setMinimumHeight(kNotesMinimumHeight);
    (new QVBoxLayout(m_notesGroupBox))->addWidget(m_textEdit);
}

void GeneralDimLocWidget::setupStepMenus()
{
    // Builds one menu for both units' tables. An action carries its step and caption as
    // properties, because UpdateStepSize serves all entries and learns which was chosen from its
    // sender.
    auto makeMenu = [this](const StepEntry* begin, const StepEntry* end) {
        auto* menu = new QMenu(this);
        for (const StepEntry* entry = begin; entry != end; ++entry) {
            if (entry != begin)
                menu->addSeparator();
            QAction* action = menu->addAction(QString::fromLatin1(entry->caption));
            action->setProperty("value", entry->value);
            action->setProperty("caption", QString::fromLatin1(entry->caption));
            connect(action, &QAction::triggered, this, &GeneralDimLocWidget::UpdateStepSize);
        }
        return menu;
    };
    m_metricStepMenu = makeMenu(std::begin(kMetricSteps), std::end(kMetricSteps));
    m_imperialStepMenu = makeMenu(std::begin(kImperialSteps), std::end(kImperialSteps));
}

void GeneralDimLocWidget::connectControls()
{
    using Slot = void (GeneralDimLocWidget::*)();
    // The position in this table and the next is the Field value, row by row, so entry f must
    // handle m_fields[f] and m_buttons[f].
    const Slot checks[kFieldCount] = {
        &GeneralDimLocWidget::BottomCheck, &GeneralDimLocWidget::HeightCheck, &GeneralDimLocWidget::TopCheck,
        &GeneralDimLocWidget::LeftCheck,   &GeneralDimLocWidget::WidthCheck,  &GeneralDimLocWidget::RightCheck,
        &GeneralDimLocWidget::FrontCheck,  &GeneralDimLocWidget::DepthCheck,  &GeneralDimLocWidget::BackCheck};
    const Slot recalculations[kFieldCount] = {
        &GeneralDimLocWidget::BottomRecalculate, &GeneralDimLocWidget::HeightRecalculate,
        &GeneralDimLocWidget::TopRecalculate,    &GeneralDimLocWidget::LeftRecalculate,
        &GeneralDimLocWidget::WidthRecalculate,  &GeneralDimLocWidget::RightRecalculate,
        &GeneralDimLocWidget::FrontRecalculate,  &GeneralDimLocWidget::DepthRecalculate,
        &GeneralDimLocWidget::BackRecalculate};
    for (int f = 0; f < kFieldCount; ++f) {
        // A spin box entered by Tab selects its text, so the selection signal of the inner editor
        // tells the row's slider which field it now stands for.
        connect(m_fields[f]->findChild<QLineEdit*>(), &QLineEdit::selectionChanged, this,
                &GeneralDimLocWidget::UpdateSlider);
        connect(m_fields[f], qOverload<double>(&QDoubleSpinBox::valueChanged), this, checks[f]);
        connect(m_buttons[f], &QPushButton::clicked, this, recalculations[f]);
    }
    // Name and notes commit once, as the length fields do: the name on Return or when it is
    // left, the notes (where Return is a line break) when they are left; never per keystroke.
    connect(m_nameLineEdit, &QLineEdit::editingFinished, this, &GeneralDimLocWidget::NameChanged);
    for (QPushButton* button : {m_pushButtonTB, m_pushButtonLR, m_pushButtonBF, m_fakeButton})
        connect(button, &QPushButton::toggled, this, &GeneralDimLocWidget::orientButtonToggled);
    for (QRadioButton* radio :
         {m_grainHeightRadioButton, m_grainWidthRadioButton, m_grainDepthRadioButton, m_grainAnyRadioButton})
        connect(radio, &QRadioButton::toggled, this, &GeneralDimLocWidget::onGrainDirectionChanged);
    connect(m_sliders[eHeight], &QSlider::valueChanged, this, &GeneralDimLocWidget::HeightSliderChanged);
    connect(m_sliders[eWidth], &QSlider::valueChanged, this, &GeneralDimLocWidget::WidthSliderChanged);
    connect(m_sliders[eDepth], &QSlider::valueChanged, this, &GeneralDimLocWidget::DepthSliderChanged);
    for (QPushButton* button : m_stepButtons)
        connect(button, &QPushButton::clicked, this, &GeneralDimLocWidget::onStepButtonPressed);
}

// --- the record ---

const double& GeneralDimLocWidget::stored(Field field) const
{
    // Lists the members in the order of the Field values, which lets the row code address them by
    // row and column instead of by name.
    const double* const record[kFieldCount] = {&m_bottom, &m_height, &m_top,   &m_left, &m_width,
                                               &m_right,  &m_front,  &m_depth, &m_back};
    return *record[field];
}

double& GeneralDimLocWidget::stored(Field field)
{
    // Reuses the const lookup. Dropping the const again is allowed because this overload is called
    // on a non-const object.
    return const_cast<double&>(std::as_const(*this).stored(field));
}

double GeneralDimLocWidget::origin(int row) const
{
    const double origins[kRowCount] = {m_originHeight, m_originWidth, m_originDepth};
    return origins[row];
}

double GeneralDimLocWidget::containerSize(int row) const
{
    const double sizes[kRowCount] = {m_containerHeight, m_containerWidth, m_containerDepth};
    return sizes[row];
}

// What is added to a stored position for display and taken off again when it is read. A bottom
// stored as 2 in a container at 30 shows as 32 in project coordinates and as 2 otherwise.
double GeneralDimLocWidget::shownOrigin(int row) const
{
    return m_projectRelative ? origin(row) : 0.0;
}

// --- rows ---

bool GeneralDimLocWidget::CheckRowManualInput(int row) const
{
    if (row < 0 || row >= kRowCount)
        return false;
    const double low = m_fields[fieldAt(row, 0)]->value();
    const double size = m_fields[fieldAt(row, 1)]->value();
    const double high = m_fields[fieldAt(row, 2)]->value();
    // Compares the shown values; the origin is contained in both positions and cancels out. 5, 10,
    // 15 holds, while 5, 10, 14 is off by 1 and fails. A size of 0 fails even where both positions
    // are equal, and the tolerance absorbs rounding of converted lengths.
    return std::fabs(high - low - size) < kRowTolerance && size > kRowTolerance;
}

bool GeneralDimLocWidget::allRowsHold() const
{
    return CheckRowManualInput(eHeight) && CheckRowManualInput(eWidth) && CheckRowManualInput(eDepth);
}

int GeneralDimLocWidget::colouringIndex(Field field)
{
    const int column = field % kRowCount;
    // The depth row is kept as Back, Depth, Front.
    return rowOf(field) == eDepth ? 2 - column : column;
}

// Colours a row after a change to the field whose colouringIndex is kept: that field stays green
// and the other two turn red as candidates for correction. If Bottom in 5, 10, 15 becomes 7,
// Height could become 8 and Top 17, so both buttons are highlighted. For a valid row kept has no
// influence.
void GeneralDimLocWidget::SetLineColor(bool invalid, int row, int kept)
{
    for (int column = 0; column < kRowCount; ++column) {
        const Field field = fieldAt(row, column);
        const bool conflicting = invalid && colouringIndex(field) != kept;
        // Both sides of the comparison use colouringIndex, so a caller must pass that index and
        // not a plain column; in the depth row they differ, with Front at 2 and Back at 0.
        m_fields[field]->setStyleSheet(QString::fromLatin1(conflicting ? kInvalidField : kValidField));
        // Only a button whose recalculation would succeed is offered: one that can only end in
        // a warning (a position going below 0, a size not positive) would be a dead end.
        m_highlighted[field] = conflicting && shownRecalculationHolds(field);
        m_buttons[field]->setStyleSheet(m_highlighted[field] ? QString::fromLatin1(kHighlightedButton) : QString());
    }
}

QString GeneralDimLocWidget::rowProblem(int row) const
{
    // Named as the buttons read now: the thickness row's size button reads "Thickness".
    const auto named = [this, row](int column) {
        return m_buttons[fieldAt(row, column)]->text().remove(QLatin1Char('&'));
    };
    // A size that is too small is reported first, since choosing a side cannot be explained
    // sensibly without one. For 5, 10, 16 the second text is used and says that "Top" is not
    // "Bottom" plus "Height".
    if (!(m_fields[fieldAt(row, 1)]->value() > kRowTolerance))
        return tr("\"%1\" must be more than 0: type a size above 0.").arg(named(1));
    return tr("\"%1\" is not \"%2\" plus \"%3\". Choose the side that stays: press \"%1\" to keep "
              "\"%2\", or \"%2\" to keep \"%1\"; \"%3\" keeps both sides.")
        .arg(named(2), named(0), named(1));
}

// Lists the problems of all disagreeing rows, while showRowProblem puts just the first of them on
// the reason line. The list is empty when the rows hold.
QStringList GeneralDimLocWidget::rowProblems() const
{
    QStringList problems;
    for (int row = 0; row < kRowCount; ++row)
        if (!CheckRowManualInput(row))
            problems << rowProblem(row);
    return problems;
}

QString GeneralDimLocWidget::shownRefusal() const
{
    return m_entries ? m_entries->refusal() : QString();
}

// Null as long as nothing is refused, so a caller may use it to decide whether there is a field to
// return to.
QWidget* GeneralDimLocWidget::shownRefusalField() const
{
    return m_entries && !shownRefusal().isEmpty() ? m_entries->reasonRow() : nullptr;
}

// Shows the first disagreeing row from the top, placed at its size field. Once that row is mended,
// the next call moves on to the following one, and with none left the empty text clears the line.
void GeneralDimLocWidget::showRowProblem()
{
    for (int row = 0; row < kRowCount; ++row) {
        if (!CheckRowManualInput(row)) {
            m_entries->holdFor(rowProblem(row), m_fields[fieldAt(row, 1)]);
            return;
        }
    }
    m_entries->holdFor(QString());
}

void GeneralDimLocWidget::SetAllGreen()
{
    // Kept is 0 only to fill the parameter; with invalid false all three fields turn green and the
    // buttons lose their highlight.
    for (int row = 0; row < kRowCount; ++row)
        SetLineColor(false, row, 0);
    m_entries->holdFor(QString());
}

// Answers whether the shown rows hold. With store it first copies the fields to the record,
// disagreeing rows included, which emits valueChanged but not Verified.
bool GeneralDimLocWidget::IsVerified(bool store)
{
    if (store)
        RecalculateWOSignal();
    return allRowsHold();
}

// --- field changes ---

void GeneralDimLocWidget::checkField(Field field)
{
    // UpdateUI sets fields under this flag. Without the return, a refresh would write half-loaded
    // rows back to the record and could report them as an edit.
    if (m_updating)
        return;
    const int row = rowOf(field);
    // The changed field is the one to keep, so the other two of its row are offered for
    // recalculation. This comes before Recalculate, whose signals may lead to a refresh of the
    // panel.
    SetLineColor(!CheckRowManualInput(row), row, colouringIndex(field));
    showRowProblem();
    // A changed height takes the settled display mode before it is stored.
    if (field == kHeight && m_modeSettled)
        m_fields[field]->setImperial(m_imperial);
    Recalculate();
    // The other fields take the display mode only after storing. Before the mode is settled the
    // field is left as it shows, since rowShowsFractions reads the row's texts to choose the mode.
    if (field != kHeight && m_modeSettled)
        m_fields[field]->setImperial(m_imperial);
}

void GeneralDimLocWidget::BottomCheck()
{
    checkField(kBottom);
}
void GeneralDimLocWidget::HeightCheck()
{
    checkField(kHeight);
}
void GeneralDimLocWidget::TopCheck()
{
    checkField(kTop);
}
void GeneralDimLocWidget::LeftCheck()
{
    checkField(kLeft);
}
void GeneralDimLocWidget::WidthCheck()
{
    checkField(kWidth);
}
void GeneralDimLocWidget::RightCheck()
{
    checkField(kRight);
}
void GeneralDimLocWidget::FrontCheck()
{
    checkField(kFront);
}
void GeneralDimLocWidget::DepthCheck()
{
    checkField(kDepth);
}
void GeneralDimLocWidget::BackCheck()
{
    checkField(kBack);
}

void GeneralDimLocWidget::Recalculate()
{
    if (m_updating)
        return;
    // Stored even when a row disagrees, because the recalculate buttons compute from the record
    // and need the values just typed.
    RecalculateWOSignal();
    if (!allRowsHold())
        return;
    // Emitted only when all three rows hold, so one disagreeing row also holds back an edit in
    // another row.
    emit Verified();
    // The flag outlives a refused check: with Height changed from 10 to 12 in 5, 10, 15 nothing is
    // announced until Top becomes 17, and then Verified and sizeChanged follow each other. It is
    // lowered before the signal, so a slot that leads back here does not announce the same change
    // again.
    if (m_sizeChanged) {
        m_sizeChanged = false;
        emit sizeChanged();
    }
}

// Copies all nine fields to the record, not only the changed one. Sizes go over as they are, while
// positions lose the shown origin. It does emit valueChanged; the signals it leaves out are
// Verified and sizeChanged.
void GeneralDimLocWidget::RecalculateWOSignal()
{
    for (int row = 0; row < kRowCount; ++row) {
        const Field size = fieldAt(row, 1);
        if (m_fields[size]->value() != stored(size))
            m_sizeChanged = true;
        stored(size) = m_fields[size]->value();
        for (Field position : {fieldAt(row, 0), fieldAt(row, 2)})
            stored(position) = m_fields[position]->value() - shownOrigin(row);
    }
    emit valueChanged();
}

// --- recalculate buttons ---

bool GeneralDimLocWidget::recalculationHolds(Field field) const
{
    // Tests the stored values, which recalculatedValue works from too. The colouring uses
    // shownRecalculationHolds instead, because there the record is not yet up to date.
    const int row = rowOf(field);
    return recalculationHolds(field % kRowCount, stored(fieldAt(row, 0)), stored(fieldAt(row, 1)),
                              stored(fieldAt(row, 2)));
}

bool GeneralDimLocWidget::recalculationHolds(int column, double low, double size, double high)
{
    // Column 0 is the low position, which may be 0 but not negative: high 10 with size 12 would
    // give -2 and is refused. Column 1 needs high above low. The high position needs only a
    // positive size, since adding it to low cannot put the two sides in the wrong order.
    switch (column) {
    case 0: return size > kPositiveLength && high - size >= 0;
    case 1: return high - low > kPositiveLength;
    default: return size > kPositiveLength;
    }
}

bool GeneralDimLocWidget::shownRecalculationHolds(Field field) const
{
    const int row = rowOf(field);
    // Reads the fields themselves: SetLineColor runs before the edit reaches the record, so the
    // stored row would still be the old one. The origin is taken off so that the test against 0
    // means the container's own side.
    const auto shown = [&](int column) { return m_fields[fieldAt(row, column)]->value() - shownOrigin(row); };
    return recalculationHolds(field % kRowCount, shown(0), shown(1), shown(2));
}

// Derives one value from the other two of its row. With low 2, size 10 and a shown origin of 30,
// high comes out as 42, while a size of 12 minus 2 needs no origin. Call it only after
// recalculationHolds has agreed.
double GeneralDimLocWidget::recalculatedValue(Field field) const
{
    const int row = rowOf(field);
    const double low = stored(fieldAt(row, 0));
    const double size = stored(fieldAt(row, 1));
    const double high = stored(fieldAt(row, 2));
    switch (field % kRowCount) {
    case 0: return high - size + shownOrigin(row);
    case 1: return high - low;
    default: return low + size + shownOrigin(row);
    }
}

bool GeneralDimLocWidget::rowShowsFractions(Field except) const
{
    const int row = rowOf(except);
    for (int column = 0; column < kRowCount; ++column) {
        const Field field = fieldAt(row, column);
        // The field about to be overwritten is left out, so its old text has no say in whether the
        // row counts as imperial.
        if (field != except && FractionSpinBox::s_detectIsImperialType(m_fields[field]->text()))
            return true;
    }
    return false;
}

void GeneralDimLocWidget::recalculateField(Field field)
{
    if (m_updating)
        return;
    // A field being typed into commits its text (and its check) first.
    clearSpinBoxFocus();
    // Must come before the new value is set: the hint is read from the row as the user typed it,
    // and a conversion to come later would find the computed value among the texts.
    Convert2FractionIfNeed(rowShowsFractions(field));
    // Refuses with the field's own message and leaves fields and record as they are, so the row
    // stays marked and another button can still mend it.
    if (!recalculationHolds(field)) {
        CController::getController()->prompt().warn(tr("Warning"), tr(kFieldTexts[field].failure));
        return;
    }
    // Runs this field's check through valueChanged, and that check emits Verified if all rows now
    // hold.
    m_fields[field]->setValue(recalculatedValue(field));
    // setValue signals only a value that differs, so the record, the colours and the reason line
    // are brought up to date here regardless of whether the check ran.
    RecalculateWOSignal();
    if (field == kWidth)
        Convert2FractionIfNeed(true);
    SetLineColor(false, rowOf(field), colouringIndex(field));
    showRowProblem();
}

void GeneralDimLocWidget::BottomRecalculate()
{
    recalculateField(kBottom);
}
void GeneralDimLocWidget::HeightRecalculate()
{
    recalculateField(kHeight);
}
void GeneralDimLocWidget::TopRecalculate()
{
    recalculateField(kTop);
}
void GeneralDimLocWidget::LeftRecalculate()
{
    recalculateField(kLeft);
}
void GeneralDimLocWidget::WidthRecalculate()
{
    recalculateField(kWidth);
}
void GeneralDimLocWidget::RightRecalculate()
{
    recalculateField(kRight);
}
void GeneralDimLocWidget::FrontRecalculate()
{
    recalculateField(kFront);
}
void GeneralDimLocWidget::DepthRecalculate()
{
    recalculateField(kDepth);
}
void GeneralDimLocWidget::BackRecalculate()
{
    recalculateField(kBack);
}

// Losing the focus makes a spin box interpret and commit its text. All nine are asked, so the
// caller need not know which one is being edited.
void GeneralDimLocWidget::clearSpinBoxFocus()
{
    for (CalculatorSpinBox* field : m_fields)
        field->clearFocus();
}

// --- display mode ---

void GeneralDimLocWidget::Convert2FractionIfNeed(bool hint)
{
    // The hint counts only while the mode is unsettled; afterwards m_imperial decides. The
    // recalculation of a row showing "1/2" can thus turn a fresh panel to fractions, but does not
    // override a mode already settled.
    for (CalculatorSpinBox* field : m_fields)
        field->setImperial(m_modeSettled ? m_imperial : hint);
    m_modeSettled = true;
}

void GeneralDimLocWidget::setImperial(bool imperial)
{
    m_imperial = imperial;
    for (CalculatorSpinBox* field : m_fields)
        field->setImperial(imperial);
}

void GeneralDimLocWidget::UpdateFractional()
{
    for (CalculatorSpinBox* field : m_fields)
        field->setImperial(m_imperial);
}

// The record is relative to the container in both frames, so only the shown positions change. As
// UpdateUI raises m_updating, switching the frame is not reported as an edit.
void GeneralDimLocWidget::onAbsoluteCoordSysChanged(bool inProjectRelative)
{
    m_projectRelative = inProjectRelative;
    UpdateUI();
}

// --- refresh and reset ---

void GeneralDimLocWidget::UpdateUI()
{
    // Keeps the field and notes slots from treating the values set below as the user's edits.
    m_updating = true;
    for (int row = 0; row < kRowCount; ++row)
        if (!keepsTypedText(m_fields[fieldAt(row, 1)]))
            m_fields[fieldAt(row, 1)]->setValue(stored(fieldAt(row, 1)));
    // The high positions are derived afresh from low and size, so a loaded item needs only these
    // two and the record's rows agree again. With bottom 2 and height 10, top becomes 12; under a
    // shown origin of 5 the fields read 7 and 17.
    m_top = m_bottom + m_height;
    m_right = m_left + m_width;
    m_back = m_front + m_depth;
    for (int row = 0; row < kRowCount; ++row)
        for (Field position : {fieldAt(row, 0), fieldAt(row, 2)})
            if (!keepsTypedText(m_fields[position]))
                m_fields[position]->setValue(stored(position) + shownOrigin(row));
    // Remembers the name the item came with, against which NameChanged decides whether an entry
    // changes anything.
    m_loadedName = m_name;
    if (m_nameLineEdit->text() != m_name && !keepsTypedText(m_nameLineEdit))
        m_nameLineEdit->setText(m_name);
    // A read-only editor may display just a part of the note, so its text cannot be compared with
    // the whole. There the note it was last filled from is compared instead, which avoids filling
    // it again at every refresh.
    const bool notesShown = m_textEdit->isReadOnly() ? m_notesShownInPart == m_notes : m_textEdit->toPlainText() == m_notes;
    if (!notesShown && !keepsTypedText(m_textEdit)) {
        m_notesShownInPart =
            TextLimit::showNote(*m_textEdit, m_notes, EditLimits::kMaxShownNoteLength) ? QString() : m_notes;
        // Filling the editor is not typing. Left marked as modified, the text would count as a
        // pending edit and be kept at the next load.
        m_textEdit->document()->setModified(false);
    }
    // A refresh may arrive in the middle of a drag, as the result of the drag's own edit.
    // Resetting range and target then would pull the handle away from the mouse, so both wait for
    // a later refresh.
    if (!slidersDragged()) {
        synchroniseSliders();
        for (QPushButton* button : m_buttons)
            button->setEnabled(true);
    }
    UpdateFractional();
    m_updating = false;
}

void GeneralDimLocWidget::SetDefault()
{
    // Done with m_updating still down: a field that changes to 0 runs its check, which copies the
    // zeros to the record. Otherwise UpdateUI below would bring the previous item's lengths back.
    for (CalculatorSpinBox* field : m_fields)
        if (!keepsTypedText(field))
            field->setValue(0);
    for (CalculatorSpinBox* field : m_fields)
        field->setImperial(false);
    // The zero sizes have just marked their rows as wrong. An empty panel is not an error, so the
    // colours and the reason line are cleared.
    SetAllGreen();
    m_name.clear();
    m_loadedName.clear();
    m_notes.clear();
    // A field the user is typing in keeps its text; the others are emptied as loaded, not as
    // typed, so that a reload after this fills them again.
    m_updating = true;
    if (!keepsTypedText(m_textEdit)) {
        TextLimit::showNote(*m_textEdit, QString(), EditLimits::kMaxShownNoteLength);
        m_notesShownInPart.clear();
        m_textEdit->document()->setModified(false);
    }
    m_updating = false;
    if (!keepsTypedText(m_nameLineEdit))
        m_nameLineEdit->setText(QString());
    const CProject* project = model()->getCurrentProject();
    const bool imperial = project ? project->getUnits() == eUnits::eImperial : m_imperial;
    for (int row = 0; row < kRowCount; ++row)
        setStep(row, imperial ? kImperialDefaultStep : kMetricDefaultStep,
                QString::fromLatin1(imperial ? "1/64" : "0.001"));
    // Also recomputes the slider ranges, which depend on the steps just set.
    UpdateUI();
}

// --- typed text not applied yet ---

CalculatorSpinBox* GeneralDimLocWidget::focusedField() const
{
    // The field last typed into, also while a tool bar or a menu has taken the focus.
    const QWidget* focus = PendingEdits::editor();
    for (CalculatorSpinBox* field : m_fields)
        if (focus && (field == focus || field->isAncestorOf(focus)))
            return field;
    return nullptr;
}

// Returns the first of the given sections that contains the editor last typed in. Null entries are
// passed over, so a panel may list sections it has not created.
GeneralDimLocWidget* GeneralDimLocWidget::focusedOf(std::initializer_list<GeneralDimLocWidget*> sections)
{
    const QWidget* focus = PendingEdits::editor();
    for (GeneralDimLocWidget* section : sections)
        if (focus && section && section->isAncestorOf(focus))
            return section;
    return nullptr;
}

// Asks the focused editor alone, because the others have committed or been restored when they were
// left. The name and the notes use Qt's modified flag, which the loading code clears; a length
// field answers for itself.
bool GeneralDimLocWidget::holdsTypedText() const
{
    const QWidget* focus = PendingEdits::editor();
    if (focus && focus == m_nameLineEdit)
        return m_nameLineEdit->isModified();
    if (focus && focus == m_textEdit)
        return m_textEdit->document()->isModified();
    const CalculatorSpinBox* field = focusedField();
    return field && field->holdsTypedText();
}

// True for the one editor that is focused and holds uncommitted text. The refresh code asks this
// before overwriting a control, so a load caused elsewhere does not wipe out what is being typed.
bool GeneralDimLocWidget::keepsTypedText(const QWidget* editor) const
{
    const QWidget* focus = PendingEdits::editor();
    const bool focused = focus && (editor == focus || editor->isAncestorOf(focus));
    return focused && holdsTypedText();
}

// Commits what is being typed, as leaving the editor would, for an owner that must not go on
// without it. Returns true when there was nothing to apply or the edit was accepted; on false,
// reason holds the text to show.
bool GeneralDimLocWidget::applyFocusedEdit(QString& reason)
{
    // A field of the section left refused (Tab to the next one) stands as much as its row.
    const bool sectionRefuses = !allRowsHold() || !shownRefusal().isEmpty();
    if (!holdsTypedText() && !(focusedField() && sectionRefuses))
        return true;
    const QWidget* focus = PendingEdits::editor();
    if (focus == m_nameLineEdit) {
        // NameChanged silently ignores a blank name, so it has to be caught here for the owner to
        // learn why nothing was applied.
        if (ValidationUtils::isBlankName(m_nameLineEdit->text())) {
            reason = tr("The name cannot be blank. Please provide a name!");
            return false;
        }
        NameChanged();
        return true;
    }
    if (focus == m_textEdit) {
        NotesChanged();
        return true;
    }
    CalculatorSpinBox* field = focusedField();
    if (!field)
        return true;
    // Runs the field's check, so by the next lines the record and the reason line already reflect
    // the typed value. The field's own refusal is reported in preference to the row's, since a
    // value that was not accepted makes the row's state meaningless.
    field->commitTyped();
    reason = field->refusal();
    // A length that leaves its row disagreeing is not applied until the row is made whole.
    if (reason.isEmpty() && !allRowsHold())
        reason = rowProblems().join(QLatin1Char('\n'));
    // Nor beside another field that refuses what it holds.
    if (reason.isEmpty())
        reason = shownRefusal();
    return reason.isEmpty();
}

// --- name and notes ---

void GeneralDimLocWidget::NameChanged()
{
    const QString text = m_nameLineEdit->text();
    // Return and the focus loss after it report one edit once.
    if (ValidationUtils::isBlankName(text) || m_updating || !m_nameLineEdit->isModified())
        return;
    m_nameLineEdit->setModified(false);
    m_name = text;
    // Typed back to the name the item has: nothing to apply.
    if (text == m_loadedName)
        return;
    // Read before the signals, since the slots they run may move the focus.
    const bool typing = m_nameLineEdit->hasFocus();
    emit valueChanged();
    emit Verified();
    // Applying a name at this level gives the focus back to the editor if it had it before, so the
    // user can go on typing.
    if (typing && model()->getCurrentLevel() == kBoardInAssemblyLevel)
        m_nameLineEdit->setFocus();
}

void GeneralDimLocWidget::NotesChanged()
{
    const QString text = m_textEdit->toPlainText();
    if (m_updating)
        return;
    // Cleared before the comparison, so that notes typed back to their old text no longer count as
    // pending either.
    m_textEdit->document()->setModified(false);
    if (text == m_notes)
        return;
    m_notes = text;
    emit valueChanged();
    emit Verified();
}

bool GeneralDimLocWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        keepHighlight(watched);
    // A blank name cannot stay when the editor is left: the user is told, the last good name
    // returns and the editor keeps the focus. A disabled panel shows a blank name legitimately,
    // hence the isEnabled test. Returning true keeps the event from the editor.
    if (watched == m_nameLineEdit && event->type() == QEvent::FocusOut && isEnabled()
        && ValidationUtils::isBlankName(m_nameLineEdit->text())) {
        CController::getController()->prompt().inform(tr("Name Error"),
                                                      tr("The name cannot be blank. Please provide a name!"));
        m_nameLineEdit->setText(m_name);
        m_nameLineEdit->setFocus();
        return true;
    }
    // The text edit has no signal for finished editing, so losing the focus is taken as the
    // commit. The event still goes on to the editor below.
    if (watched == m_textEdit && event->type() == QEvent::FocusOut)
        NotesChanged();
    // Qt sends ShortcutOverride ahead of the key press, so the owner can move the focus out of
    // this widget at its two ends: backwards from the name, forwards from the notes.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backtab && m_nameLineEdit->hasFocus()) {
            emit FocusBackwards();
            return true;
        }
        if (key->key() == Qt::Key_Tab && m_textEdit->hasFocus()) {
            emit FocusForwards();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The focus tracker replaces a button's style when its field gains or loses the focus. A button
// offered for recalculation gets its highlight back here; m_highlighted remembers which ones those
// are.
void GeneralDimLocWidget::keepHighlight(QObject* field)
{
    for (int f = 0; f < kFieldCount; ++f)
        if (m_fields[f] == field && m_highlighted[f])
            m_buttons[f]->setStyleSheet(QString::fromLatin1(kHighlightedButton));
}

// The widget has no input of its own, so focus given to it passes to the name editor.
void GeneralDimLocWidget::focusInEvent(QFocusEvent*)
{
    m_nameLineEdit->setFocus();
}

void GeneralDimLocWidget::Focus_1stEnabled()
{
    m_nameLineEdit->setFocus();
}

void GeneralDimLocWidget::FocusLastEnabled()
{
    m_textEdit->setFocus();
    m_textEdit->nextInFocusChain()->setFocus();
}

// --- sections ---

void GeneralDimLocWidget::setupSections(int sections)
{
    // The argument is a set of bits: kNameSection | kNotesSection shows these two boxes and hides
    // the other three. Sections not named are hidden, not left as they were.
    const std::pair<int, QGroupBox*> boxes[] = {{kNameSection, m_nameGroupBox},
                                                {kOrientationSection, m_orientationGroupBox},
                                                {kGrainDirectionSection, m_grainDirectionGroupBox},
                                                {kLocationAndSizeSection, m_locationAndSizeGroupBox},
                                                {kNotesSection, m_notesGroupBox}};
    for (const auto& [bit, box] : boxes)
        box->setVisible((sections & bit) != 0);
}

void GeneralDimLocWidget::setTargetItem(const QString& item)
{
    m_nameLineEdit->setPlaceholderText(QStringLiteral("%1 Name").arg(item));
    // The panel heads the name with its own "<item> Name" label; a section title would repeat
    // it, and without one the section keeps no line for it.
    m_nameGroupBox->setTitle(QString());
    m_nameGroupBox->setStyleSheet(QStringLiteral("QGroupBox { margin-top: 0; }"));
}

void GeneralDimLocWidget::setKeyboardTracking(bool tracking)
{
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>())
        box->setKeyboardTracking(tracking);
}

void GeneralDimLocWidget::setOrientationLabels(eDimensionNames thickness)
{
    // All three captions are restored first, so the row that was the thickness before gets its own
    // name back. For eWidth the Width button then reads "Thickness", and rowProblem picks up that
    // wording from the button.
    m_buttons[kHeight]->setText(tr("Height"));
    m_buttons[kWidth]->setText(tr("Width"));
    m_buttons[kDepth]->setText(tr("Depth"));
    if (thickness >= eHeight && thickness <= eDepth)
        m_buttons[fieldAt(thickness, 1)]->setText(tr("Thickness"));
}

// A value that is not one of the three dimensions checks the hidden button, which leaves no
// visible orientation chosen.
void GeneralDimLocWidget::setThicknessDir(eDimensionNames thickness)
{
    QPushButton* const buttons[] = {m_pushButtonTB, m_pushButtonLR, m_pushButtonBF};
    (thickness >= eHeight && thickness <= eDepth ? buttons[thickness] : m_fakeButton)->setChecked(true);
}

void GeneralDimLocWidget::ShowSlantedBoardSize(bool, double, double) {}

void GeneralDimLocWidget::setOrientationSectionVisible(bool visible)
{
    m_orientationGroupBox->setVisible(visible);
}

void GeneralDimLocWidget::setShowGrainSection(bool visible)
{
    m_grainDirectionGroupBox->setVisible(visible);
}

void GeneralDimLocWidget::enableLocSection(bool enable)
{
    m_locationAndSizeGroupBox->setEnabled(enable);
}

// Switches the three sizes and their buttons only; the positions remain editable, unlike with
// enableLocSection, which covers the whole box.
void GeneralDimLocWidget::enableLocWidget(bool enable)
{
    for (Field size : {kHeight, kWidth, kDepth}) {
        m_fields[size]->setEnabled(enable);
        m_buttons[size]->setEnabled(enable);
    }
}

void GeneralDimLocWidget::setBoardGrainDirection(eDimensionNames grain)
{
    QRadioButton* const radios[] = {m_grainHeightRadioButton, m_grainWidthRadioButton, m_grainDepthRadioButton,
                                    m_grainAnyRadioButton};
    // eNoDimension selects "None" as a choice of its own. A value outside the range is ignored and
    // leaves the current choice.
    if (grain >= eHeight && grain <= eNoDimension)
        radios[grain]->setChecked(true);
}

void GeneralDimLocWidget::resetOrientationSection()
{
    m_fakeButton->setChecked(true);
}

// A change of orientation runs this twice, for the button going off and for the one going on,
// because the argument is not looked at. The hidden button is reported as -1.
void GeneralDimLocWidget::orientButtonToggled(bool)
{
    const QObject* button = sender();
    int orientation = -1;
    if (button == m_pushButtonTB)
        orientation = eHeight;
    else if (button == m_pushButtonLR)
        orientation = eWidth;
    else if (button == m_pushButtonBF)
        orientation = eDepth;
    emit orientationChanged(orientation);
    m_orientationSync->update();
}

void GeneralDimLocWidget::onGrainDirectionChanged(bool toggle)
{
    // Choosing one radio also switches another off; only the one going on is reported, so a change
    // gives one signal.
    if (!toggle)
        return;
    const QObject* radio = sender();
    eDimensionNames grain = eNoDimension;
    if (radio == m_grainHeightRadioButton)
        grain = eHeight;
    else if (radio == m_grainWidthRadioButton)
        grain = eWidth;
    else if (radio == m_grainDepthRadioButton)
        grain = eDepth;
    emit grainDirectionChanged(grain);
    m_orientationSync->update();
}

// --- sliders and steps ---

void GeneralDimLocWidget::applySliderRange(int row)
{
    const double step = m_steps[row];
    const double shift = BoardPlaneAxes::at(m_coordinatesShift, row);
    // The lower end of the slider in shown coordinates. A shift of 1 in a container of 30 with an
    // item of 10 gives a low of 1 and a span of 19, so the positions run from 1 to 20: the shift
    // raises the lower end and leaves the upper one.
    const double low = shift + shownOrigin(row);
    const double span =
        snap(containerSize(row) - stored(fieldAt(row, 1)) - shift + BoardPlaneAxes::at(m_dimensionsIncrement, row));
    // An item that does not fit leaves the lower end as the only position.
    m_sliders[row]->setRange(sliderSteps(snap(low / step)), sliderSteps(snap((span + low) / step)));
    m_sliders[row]->setValue(sliderSteps(m_fields[m_sliderTargets[row]]->value() / step));
}

void GeneralDimLocWidget::synchroniseSliders()
{
    // After a refresh the sliders move the low positions again, whichever field was entered
    // before.
    m_sliderTargets = {kBottom, kLeft, kFront};
    for (int row = 0; row < kRowCount; ++row) {
        // A new range or value would otherwise run the slider's handler, which writes whole steps
        // into the field: 5.05 with a step of 0.1 would turn into 5.
        const QSignalBlocker handlersOff(m_sliders[row]);
        applySliderRange(row);
    }
}

bool GeneralDimLocWidget::slidersDragged() const
{
    for (const Slider* slider : m_sliders)
        if (slider->isSliderDown())
            return true;
    return false;
}

// Runs when a selection changes in a length field and makes the row's slider control that field.
// The sender is the inner line edit, so the owning field is found by comparing editors.
void GeneralDimLocWidget::UpdateSlider()
{
    const auto* edit = qobject_cast<const QLineEdit*>(sender());
    if (!edit || !edit->property("Type").isValid())
        return;
    for (int f = 0; f < kFieldCount; ++f) {
        if (m_fields[f]->findChild<QLineEdit*>() != edit)
            continue;
        const Field field = static_cast<Field>(f);
        const int row = rowOf(field);
        const QSignalBlocker h(m_sliders[eHeight]), w(m_sliders[eWidth]), d(m_sliders[eDepth]);
        m_sliderTargets[row] = field;
        applySliderRange(row);
        // A row that does not agree keeps every button: the one of the field just entered
        // (by Tab after a typed size, say) may be the only way to mend the row.
        const bool rowHolds = CheckRowManualInput(row);
        // In a row that holds, the entered field's button is switched off, as recalculating it
        // would change nothing. sliderChanged reads this state as well: with the button off, the
        // slider moves that field alone.
        for (int column = 0; column < kRowCount; ++column)
            m_buttons[fieldAt(row, column)]->setEnabled(!rowHolds || fieldAt(row, column) != field);
        return;
    }
}

void GeneralDimLocWidget::sliderChanged(int row, int position)
{
    const Field target = m_sliderTargets[row];
    const Field low = fieldAt(row, 0);
    // Converts steps back to a length: position 50 with a step of 0.1 sets 5. For a low position
    // this makes the row disagree for a moment, so the check stores it but does not yet emit
    // Verified.
    m_fields[target]->setValue(position * m_steps[row]);
    bool rowEnabled = true;
    for (int column = 0; column < kRowCount; ++column)
        rowEnabled = rowEnabled && m_buttons[fieldAt(row, column)]->isEnabled();
    // Moving the low position keeps the size.
    if (target == low && rowEnabled)
        m_fields[fieldAt(row, 2)]->setValue(m_fields[fieldAt(row, 1)]->value() + m_fields[low]->value());
}

void GeneralDimLocWidget::HeightSliderChanged(int value)
{
    sliderChanged(eHeight, value);
}
void GeneralDimLocWidget::WidthSliderChanged(int value)
{
    sliderChanged(eWidth, value);
}
void GeneralDimLocWidget::DepthSliderChanged(int value)
{
    sliderChanged(eDepth, value);
}

void GeneralDimLocWidget::openStepMenu(int row, const QPoint& globalPosition)
{
    // Noted before exec, which returns only when the menu closes; UpdateStepSize runs inside that
    // call and needs the row.
    m_stepMenuRow = row;
    (m_imperial ? m_imperialStepMenu : m_metricStepMenu)->exec(globalPosition);
}

void GeneralDimLocWidget::onStepButtonPressed()
{
    for (int row = 0; row < kRowCount; ++row)
        if (sender() == m_stepButtons[row])
            openStepMenu(row, m_stepButtons[row]->mapToGlobal(m_stepButtons[row]->rect().bottomLeft()));
}

// Opens the step menu for a right click on a slider; clicks elsewhere in the widget do nothing
// here.
void GeneralDimLocWidget::contextMenuEvent(QContextMenuEvent* event)
{
    for (int row = 0; row < kRowCount; ++row) {
        // The slider lies inside a group box, so its own position is relative to that box. mapTo
        // brings it into this widget's coordinates, in which the event's position is given.
        const QRect area(m_sliders[row]->mapTo(this, QPoint(0, 0)), m_sliders[row]->size());
        if (area.contains(event->pos())) {
            openStepMenu(row, event->globalPos());
            return;
        }
    }
}

void GeneralDimLocWidget::UpdateStepSize()
{
    const QObject* entry = sender();
    if (!entry)
        return;
    setStep(m_stepMenuRow, entry->property("value").toDouble(), entry->property("caption").toString());
    // The slider ranges are counted in steps and must be rebuilt for the new one: a range of 20
    // has 200 positions at 0.1 and 2000 at 0.01.
    UpdateUI();
}

// Changes the step and its caption only. The caller has to refresh afterwards, or the slider would
// keep positions counted in the old step.
void GeneralDimLocWidget::setStep(int row, double step, const QString& caption)
{
    m_steps[row] = step;
    m_stepButtons[row]->setText(caption);
}

void GeneralDimLocWidget::setStepButtonsVisibility(bool visible)
{
    for (QPushButton* button : m_stepButtons)
        button->setVisible(visible);
}

float GeneralDimLocWidget::getStepForDimension(eDimensionNames dimension) const
{
    // A dimension without a row has no step and gets 0, so a caller must not divide by the result
    // unchecked.
    if (dimension < eHeight || dimension > eDepth)
        return 0.0f;
    return static_cast<float>(m_steps[dimension]);
}

// Takes effect when applySliderRange next runs, on a refresh or when a field is entered; nothing
// is redrawn here.
void GeneralDimLocWidget::setCoordinatesShift(const geometry::Vec3& shift)
{
    m_coordinatesShift = shift;
}

geometry::Vec3 GeneralDimLocWidget::getCoordinatesShift() const
{
    return m_coordinatesShift;
}

// Lengthens the slider's span without changing its lower end: an item of 10 in a container of 30
// can normally slide up to 20, and an increment of 2 extends that to 22. Like the shift, it waits
// for the next range update.
void GeneralDimLocWidget::setDimensionsIncrement(const geometry::Vec3& increment)
{
    m_dimensionsIncrement = increment;
}

geometry::Vec3 GeneralDimLocWidget::getDimensionsIncrement() const
{
    return m_dimensionsIncrement;
}
