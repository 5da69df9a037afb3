/*
 * Builds the panel that edits a board's outline and keeps it in step with an OgreContourEditor.
 * The constructor creates the widgets, then the tool tables, then the connections, and each stage
 * uses what the one before it made. init() ties the form to an editor, whose signals report the
 * selected point or edge; these fill m_point or m_line and, from them, the fields. Typing changes
 * just those working copies until an Update button hands them to ShapeEdits, while grid settings
 * and tools act at once. Code that fills fields does so between startManualUpdate() and
 * endManualUpdate(), because the fields' handlers would otherwise take the new numbers for typing.
 * Save and Cancel both end in finished(), and Cancel first restores the board if the setup changed
 * it.
 */
#include "Forms/shape/ShapeForm.h"

#include "Utils/ResourceLoader.h"
#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/CController.h"
#include "commands/ICommand.h"
#include "ui/widgets/SwitchWidget.h"

#include "Board.h"
#include "FoldoutWidget.h"
#include "OgreContourEditor.h"
#include "ShapeGUI/ShapeEdits.h"
#include "Views/OgreView.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pixels, used for all four sides of the panel's outer layout.
constexpr int kMargins = 15;
constexpr int kButtonSpacing = 10;
// Shared by the length fields, the angle field and the limit worked out for coordinates, so that
// the limit is asked for at the precision the fields show.
constexpr int kDecimals = 3;

// The style class travels in the accessible name, so changing that name changes which style rules
// can match the label. A null class leaves it unset, as for the tool description. The parent owns
// the label.
QLabel* styledLabel(const QString& name, const QString& text, const char* styleClass, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (styleClass)
        label->setAccessibleName(QString::fromLatin1(styleClass));
    return label;
}

// The look every field of the panel shares.
template <class Field> Field* shaped(Field* field, const QString& name)
{
    // The field's concrete type is returned unchanged, so a caller can go on with calls that only
    // that type has.
    field->setObjectName(name);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// A length in the project's units, fractions of an inch in an imperial project.
FractionSpinBox* lengthField(const QString& name, double minimum, QWidget* parent)
{
    auto* field = shaped(new CalculatorSpinBox(parent), name);
    field->setDecimals(kDecimals);
    // Only the lower limit is set here. A field that needs an upper one sets it afterwards, as
    // coordinateField() does.
    field->setMinimum(minimum);
    return field;
}

// A point's coordinate: a position either side of the board's origin, as far as a position goes.
FractionSpinBox* coordinateField(const QString& name, QWidget* parent)
{
    // The limit is used with both signs, so a coordinate can go equally far to either side of
    // zero.
    const double farthest = EditLimits::highestShown(EditLimits::kPosition, kDecimals);
    FractionSpinBox* field = lengthField(name, -farthest, parent);
    field->setMaximum(farthest);
    return field;
}

QFrame* separator(const QString& name, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton* textButton(const QString& name, const QString& text, const char* styleClass, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(QString::fromLatin1(styleClass));
    return button;
}

// Whether the editor's board has the outline it had when the setup began.
bool outlineAsStarted(const OgreContourEditor& editor)
{
    const render::Board* board = editor.getBoard();
    // Compares the current control points with those saved on the outline. Without a board the
    // answer is false, which makes onCancel() choose the restore rather than skip it.
    return board && board->outline().getControlPointsCopy() == board->outline().savedControlPoints;
}

} // namespace

// Order matters throughout. The tables need the buttons from setupUserInterface(), and the calls
// that hide the property sections need connectControls() to have run: hiding goes through
// letGoOfRefusals() to showApplyState(), which asks m_entries, and that object is created in
// connectControls().
ShapeForm::ShapeForm(QWidget* parent)
    : AbstractDockablePanelForm(parent)
{
    setupUserInterface();
    fillToolMaps();
    // NoTool and SelectTool are in the table with a null button, hence the test before the tooltip
    // is set. The tooltip is the same text that the description section shows while the tool is
    // active.
    for (auto entry = m_toolButtons.cbegin(); entry != m_toolButtons.cend(); ++entry)
        if (entry.value())
            entry.value()->setToolTip(m_toolDescriptions.value(entry.key()));
    m_focusTracker.setFocusInStylesheet(QStringLiteral("QLabel { color: #174aaa; } QLabel:disabled { color: #cccccc; }"));
    m_focusTracker.setFocusOutStylesheet(QStringLiteral("QLabel { color: #6f6f6f; } QLabel:disabled { color: #cccccc; }"));
    // Pairs each number field with the label above it, so that the label takes the first colour
    // while its field has the focus and the second when it loses it. A new field needs a row here
    // as well as in pointFields() or lineFields().
    const std::pair<QWidget*, QWidget*> captions[] = {
        {m_ui.gridSpacingSpinBox, m_ui.gridSpacingLabel},
        {m_ui.pointCoordinateXSpinBox, m_ui.pointCoordinateXLabel},
        {m_ui.pointCoordinateYSpinBox, m_ui.pointCoordinateYLabel},
        {m_ui.tangent1CoordinateXSpinBox, m_ui.tangent1CoordinateXLabel},
        {m_ui.tangent1CoordinateYSpinBox, m_ui.tangent1CoordinateYLabel},
        {m_ui.tangent2CoordinateXSpinBox, m_ui.tangent2CoordinateXLabel},
        {m_ui.tangent2CoordinateYSpinBox, m_ui.tangent2CoordinateYLabel},
        {m_ui.lineLengthSpinBox, m_ui.lineLengthLabel},
        {m_ui.lineAngleSpinBox, m_ui.lineAngleLabel},
        {m_ui.firstLinePointCoordinateXSpinBox, m_ui.firstLinePointCoordinateXLabel},
        {m_ui.firstLinePointCoordinateYSpinBox, m_ui.firstLinePointCoordinateYLabel},
        {m_ui.secondLinePointCoordinateXSpinBox, m_ui.secondLinePointCoordinateXLabel},
        {m_ui.secondLinePointCoordinateYSpinBox, m_ui.secondLinePointCoordinateYLabel},
        {m_ui.lineDeltaCoordinateXSpinBox, m_ui.lineDeltaCoordinateXLabel},
        {m_ui.lineDeltaCoordinateYSpinBox, m_ui.lineDeltaCoordinateYLabel}};
    for (const auto& [field, label] : captions)
        m_focusTracker.addEntry(field, label);
    connectControls();
    m_ui.gridVisibilitySwitcher->setLeftLabel(tr("Hide Grid"));
    m_ui.gridVisibilitySwitcher->setRightLabel(tr("Show Grid"));
    // selectTool() returns early when the tool does not change, so the text for the starting tool
    // has to be put in directly.
    changeToolDescription(m_tool);
    // Nothing is selected yet, so both property sections start hidden.
    setPointPrepertiesVisibility(false);
    setLinePrepertiesVisibility(false);
    utilities::ResourceLoader::loadAndApplyStylesheets(
        this, {QStringLiteral(":/styles/common"), QStringLiteral(":/styles/right-panels"),
               QStringLiteral(":/styles/shape-form")});
}

// ---- construction --------------------------------------------------------------------------

void ShapeForm::setupUserInterface()
{
    setWindowTitle(tr("Shape Toolbar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins, kMargins, kMargins, kMargins);
    m_ui.actionsSectionLabel = styledLabel(QStringLiteral("actionsSectionLabel"), tr("Actions"), "sectionHeaderLabel", this);
    column->addWidget(m_ui.actionsSectionLabel);

    auto* actions = new QGridLayout;
    actions->setSpacing(kButtonSpacing);
    struct Action
    {
        // Address of the m_ui member that receives the button, so the loop below can fill the
        // named members from a table.
        QPushButton** button;
        const char* name;
        const char* icon;
        QString caption;
    };
    // The order of the rows sets the places in the grid, four to a line. The loop below runs to a
    // fixed 8, so a row added or removed here needs that bound changed too.
    const Action list[] = {
        {&m_ui.addPointActionButton, "addPointAction", "add-point", tr("Add Point")},
        {&m_ui.deletePointActionButton, "deletePointAction", "delete-point", tr("Delete Point")},
        {&m_ui.circleActionButton, "circleAction", "circle", tr("Circle")},
        {&m_ui.ovalActionButton, "ovalAction", "oval", tr("Oval")},
        {&m_ui.pointFilletActionButton, "pointFilletAction", "point-fillet", tr("Point Fillet")},
        {&m_ui.convertToCurveActionButton, "convertToCurveAction", "convert-to-curve", tr("Convert To Curve")},
        {&m_ui.convertToLineActionButton, "convertToLineAction", "convert-to-line", tr("Convert To Line")},
        {&m_ui.convertToSplineActionButton, "convertToSplineAction", "convert-to-spline", tr("Convert To Spline")},
    };
    for (int k = 0; k < 8; ++k) {
        const Action& action = list[k];
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(action.name) + QStringLiteral("Button"));
        button->setAccessibleName(QStringLiteral("iconToggleButton"));
        // A checkable button has already flipped its state when clicked() arrives, and the
        // onto...Triggered slots rely on that: true picks the tool, false goes back to SelectTool.
        button->setCheckable(true);
        const QString icon = QString::fromLatin1(action.icon);
        const QString off = QStringLiteral(":/icons/shape/%1-shape-action-icon.svg").arg(icon);
        const QString on = QStringLiteral(":/icons/shape/%1-shape-action-icon-checked.svg").arg(icon);
        QIcon states(off);
        // The second file is tied to the On state, so the icon follows the checked state by itself
        // and selectTool() only has to call setChecked().
        states.addFile(on, QSize(), QIcon::Normal, QIcon::On);
        button->setIcon(states);
        button->setIconSize(QSize(40, 40));
        *action.button = button;
        QLabel* caption = styledLabel(QString::fromLatin1(action.name) + QStringLiteral("Label"), action.caption,
                                      "elucidativeLabel", this);
        caption->setAlignment(Qt::AlignCenter);
        // Captions of the second line of buttons may wrap; those of the first line stay on one
        // line.
        caption->setWordWrap(k >= 4);
        // Each line of buttons takes two grid rows, icons above captions. For k = 5 the row is 2 *
        // (5 / 4) = 2 and the column 5 % 4 = 1, so the button lands at (2, 1) and its caption at
        // (3, 1).
        const int row = 2 * (k / 4);
        actions->addWidget(button, row, k % 4, Qt::AlignCenter);
        actions->addWidget(caption, row + 1, k % 4);
    }
    column->addLayout(actions);

    // Appends a separator and a foldout with an empty page to the panel, and returns all three
    // through references to the m_ui pointers. Sections appear in the order of the calls. The page
    // is made before its contents, so the caller must fill it after the call, and the separator is
    // a widget of its own that has to be hidden along with the foldout.
    auto section = [&](FoldoutWidget*& foldout, QFrame*& line, QWidget*& page, const QString& base,
                       const QString& title) {
        line = separator(base + QStringLiteral("SeparatorLine"), this);
        column->addWidget(line);
        foldout = new FoldoutWidget(this);
        foldout->setObjectName(base + QStringLiteral("FoldoutWidget"));
        foldout->setTitle(title);
        page = new QWidget(foldout);
        page->setObjectName(base + QStringLiteral("ContentWidget"));
        foldout->addPage(page);
        column->addWidget(foldout);
    };

    section(m_ui.toolDescriptionFoldoutWidget, m_ui.toolDescriptionSeparatorLine, m_ui.toolDescriptionContentWidget,
            QStringLiteral("toolDescription"), tr("Tool Description"));
    auto* description = new QVBoxLayout(m_ui.toolDescriptionContentWidget);
    // Created empty; changeToolDescription() sets the text whenever the tool changes.
    m_ui.toolDescriptionLabel = styledLabel(QStringLiteral("toolDescriptionLabel"), QString(), nullptr,
                                            m_ui.toolDescriptionContentWidget);
    m_ui.toolDescriptionLabel->setWordWrap(true);
    description->addWidget(m_ui.toolDescriptionLabel);

    section(m_ui.gridOptionsFoldoutWidget, m_ui.gridOptionsSeparatorLine, m_ui.gridOptionsContentWidget,
            QStringLiteral("gridOptions"), tr("Grid"));
    QWidget* grid = m_ui.gridOptionsContentWidget;
    auto* gridLayout = new QVBoxLayout(grid);
    m_ui.gridVisibilitySwitcher = new SwitchWidget(grid);
    m_ui.gridVisibilitySwitcher->setObjectName(QStringLiteral("gridVisibilitySwitcher"));
    m_ui.gridSpacingLabel = styledLabel(QStringLiteral("gridSpacingLabel"), tr("Spacing"), "elucidativeLabel", grid);
    m_ui.gridSpacingSpinBox = lengthField(QStringLiteral("gridSpacingSpinBox"), EditLimits::kGridSpacing.lowest, grid);
    // A starting value, set before the handlers are connected. init() replaces it with the view's
    // own spacing when there is a view.
    m_ui.gridSpacingSpinBox->setValue(1.0);
    m_ui.snapToGridCheckBox = new QCheckBox(tr("Snap to grid"), grid);
    m_ui.snapToGridCheckBox->setObjectName(QStringLiteral("snapToGridCheckBox"));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui.gridVisibilitySwitcher, m_ui.gridSpacingLabel,
                                                           m_ui.gridSpacingSpinBox, m_ui.snapToGridCheckBox})
        gridLayout->addWidget(widget);

    // A group of an X and a Y field under its caption, in a grid of its own.
    auto pair = [](QWidget* parent, QGridLayout* layout, int row, const QString& base, const QString& caption,
                   QLabel*& xLabel, QLabel*& yLabel, FractionSpinBox*& x, FractionSpinBox*& y, QLabel** header) {
        // Each group takes three grid rows: the caption across both columns, the two axis labels,
        // then the two fields. A caller placing several groups in one grid must therefore step the
        // row by 3.
        QLabel* title = styledLabel(base + QStringLiteral("CoordinatesSectionLabel"), caption, "elucidativeLabel", parent);
        if (header)
            *header = title;
        layout->addWidget(title, row, 0, 1, 2);
        // "Left" and "Back" are starting texts. setAxisCaptions() replaces them with the axis
        // names for the editor when a point or a line is selected.
        xLabel = styledLabel(base + QStringLiteral("CoordinateXLabel"), tr("Left"), "gridLabel", parent);
        yLabel = styledLabel(base + QStringLiteral("CoordinateYLabel"), tr("Back"), "gridLabel", parent);
        x = coordinateField(base + QStringLiteral("CoordinateXSpinBox"), parent);
        y = coordinateField(base + QStringLiteral("CoordinateYSpinBox"), parent);
        layout->addWidget(xLabel, row + 1, 0);
        layout->addWidget(yLabel, row + 1, 1);
        layout->addWidget(x, row + 2, 0);
        layout->addWidget(y, row + 2, 1);
    };

    section(m_ui.pointPropertiesFoldoutWidget, m_ui.pointPropertiesSeparatorLine, m_ui.pointPropertiesContentWidget,
            QStringLiteral("pointProperties"), tr("Point Properties"));
    QWidget* pointPage = m_ui.pointPropertiesContentWidget;
    auto* pointLayout = new QVBoxLayout(pointPage);
    auto* pointGrid = new QGridLayout;
    pair(pointPage, pointGrid, 0, QStringLiteral("point"), tr("Point"), m_ui.pointCoordinateXLabel,
         m_ui.pointCoordinateYLabel, m_ui.pointCoordinateXSpinBox, m_ui.pointCoordinateYSpinBox, nullptr);
    pointLayout->addLayout(pointGrid);
    // Each tangent gets a container of its own, so that one setVisible() call hides its caption,
    // labels and fields together when the point lacks that tangent.
    m_ui.tangent1PropertiesContainer = new QWidget(pointPage);
    m_ui.tangent1PropertiesContainer->setObjectName(QStringLiteral("tangent1PropertiesContainer"));
    auto* tangent1 = new QGridLayout(m_ui.tangent1PropertiesContainer);
    pair(m_ui.tangent1PropertiesContainer, tangent1, 0, QStringLiteral("tangent1"), tr("Tangent 1"),
         m_ui.tangent1CoordinateXLabel, m_ui.tangent1CoordinateYLabel, m_ui.tangent1CoordinateXSpinBox,
         m_ui.tangent1CoordinateYSpinBox, nullptr);
    pointLayout->addWidget(m_ui.tangent1PropertiesContainer);
    m_ui.tangent2PropertiesContainer = new QWidget(pointPage);
    m_ui.tangent2PropertiesContainer->setObjectName(QStringLiteral("tangent2PropertiesContainer"));
    auto* tangent2 = new QGridLayout(m_ui.tangent2PropertiesContainer);
    pair(m_ui.tangent2PropertiesContainer, tangent2, 0, QStringLiteral("tangent2"), tr("Tangent 2"),
         m_ui.tangent2CoordinateXLabel, m_ui.tangent2CoordinateYLabel, m_ui.tangent2CoordinateXSpinBox,
         m_ui.tangent2CoordinateYSpinBox, nullptr);
    pointLayout->addWidget(m_ui.tangent2PropertiesContainer);
    m_ui.updatePointPropertiesButton =
        textButton(QStringLiteral("updatePointPropertiesButton"), tr("Update"), "primaryButton", pointPage);
    pointLayout->addWidget(m_ui.updatePointPropertiesButton);

    section(m_ui.linePropertiesFoldoutWidget, m_ui.linePropertiesSeparatorLine, m_ui.linePropertiesContentWidget,
            QStringLiteral("lineProperties"), tr("Line Properties"));
    QWidget* linePage = m_ui.linePropertiesContentWidget;
    auto* lineLayout = new QGridLayout(linePage);
    m_ui.lineLengthLabel = styledLabel(QStringLiteral("lineLengthLabel"), tr("Length"), "gridLabel", linePage);
    m_ui.lineAngleLabel = styledLabel(QStringLiteral("lineAngleLabel"), tr("Angle"), "gridLabel", linePage);
    m_ui.lineLengthSpinBox = lengthField(QStringLiteral("lineLengthSpinBox"), EditLimits::kLength.lowest, linePage);
    // Degrees in every project, never a length: an edge's direction, either way round.
    m_ui.lineAngleSpinBox = shaped(new NumberSpinBox(kDecimals, EditLimits::kStoredAngle.lowest,
                                                     EditLimits::kStoredAngle.highest, linePage),
                                   QStringLiteral("lineAngleSpinBox"));
    // Length and angle fill rows 0 and 1. The three groups that follow start at rows 2, 5 and 8
    // and end at row 10, which leaves row 11 for the Update button.
    lineLayout->addWidget(m_ui.lineLengthLabel, 0, 0);
    lineLayout->addWidget(m_ui.lineAngleLabel, 0, 1);
    lineLayout->addWidget(m_ui.lineLengthSpinBox, 1, 0);
    lineLayout->addWidget(m_ui.lineAngleSpinBox, 1, 1);
    pair(linePage, lineLayout, 2, QStringLiteral("firstLinePoint"), tr("First"), m_ui.firstLinePointCoordinateXLabel,
         m_ui.firstLinePointCoordinateYLabel, m_ui.firstLinePointCoordinateXSpinBox,
         m_ui.firstLinePointCoordinateYSpinBox, nullptr);
    pair(linePage, lineLayout, 5, QStringLiteral("secondLinePoint"), tr("Second"), m_ui.secondLinePointCoordinateXLabel,
         m_ui.secondLinePointCoordinateYLabel, m_ui.secondLinePointCoordinateXSpinBox,
         m_ui.secondLinePointCoordinateYSpinBox, nullptr);
    pair(linePage, lineLayout, 8, QStringLiteral("lineDelta"), tr("Delta"), m_ui.lineDeltaCoordinateXLabel,
         m_ui.lineDeltaCoordinateYLabel, m_ui.lineDeltaCoordinateXSpinBox, m_ui.lineDeltaCoordinateYSpinBox, nullptr);
    m_ui.updateLinePropertiesButton =
        textButton(QStringLiteral("updateLinePropertiesButton"), tr("Update"), "primaryButton", linePage);
    lineLayout->addWidget(m_ui.updateLinePropertiesButton, 11, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    m_ui.saveButton = textButton(QStringLiteral("saveButton"), tr("Save"), "primaryButton", this);
    m_ui.cancelButton = textButton(QStringLiteral("cancelButton"), tr("Cancel"), "cancelButton", this);
    buttons->addWidget(m_ui.saveButton);
    buttons->addWidget(m_ui.cancelButton);
    column->addLayout(buttons);
    // The stretch takes up the spare height, so the sections stay packed at the top as property
    // sections are shown and hidden.
    column->addStretch(1);
}

// Fills the two tables that selectTool() and changeToolDescription() look up. A new tool needs an
// entry in both, and one in the action table of applyTool().
void ShapeForm::fillToolMaps()
{
    // The null entries stand for tools without a button; code that goes through this table must
    // test the pointer.
    m_toolButtons = {{AddPointTool, m_ui.addPointActionButton},
                     {DeletePointTool, m_ui.deletePointActionButton},
                     {CircleTool, m_ui.circleActionButton},
                     {OvalTool, m_ui.ovalActionButton},
                     {PointFilletTool, m_ui.pointFilletActionButton},
                     {ConvertToCurveTool, m_ui.convertToCurveActionButton},
                     {ConvertToLineTool, m_ui.convertToLineActionButton},
                     {ConvertToSplineTool, m_ui.convertToSplineActionButton},
                     {NoTool, nullptr},
                     {SelectTool, nullptr}};
    m_toolDescriptions = {
        {NoTool, tr("No Tool selected.")},
        {SelectTool,
         tr("Click on a point or edge to view and edit its properties. You may drag the points and the tangents.")},
        {AddPointTool, tr("Click on a line or curved edge to place a new control point.")},
        {DeletePointTool, tr("Click on a point to delete it.")},
        {CircleTool, tr("Converts the board to its inscribed circle.")},
        {OvalTool, tr("Converts the board to its inscribed oval.")},
        {PointFilletTool, tr("Click on a point to round it based on the connected edges.")},
        {ConvertToCurveTool, tr("Click on a line edge to convert it to a curved edge. Drag red handlers which were "
                                "displayed, in order to define curve.")},
        {ConvertToLineTool, tr("Click on a curved edge to convert it to line edge. Extremities of curve will be "
                               "connected by a straight line.")},
        {ConvertToSplineTool, tr("To convert edge to spline, click on a edge, hold mouse button and drag.")}};
}

// Must run once the widgets exist, and just once per form, since these connections are plain ones
// and a second run would call each slot twice.
void ShapeForm::connectControls()
{
    // clicked() comes from a click and not from setChecked(), so selectTool() can change the
    // buttons without running these slots again.
    const std::pair<QPushButton*, void (ShapeForm::*)(bool)> tools[] = {
        {m_ui.addPointActionButton, &ShapeForm::onAddPointActionTriggered},
        {m_ui.deletePointActionButton, &ShapeForm::onDeletePointActionTriggered},
        {m_ui.circleActionButton, &ShapeForm::onCircleActionTriggered},
        {m_ui.ovalActionButton, &ShapeForm::onOvalActionTriggered},
        {m_ui.pointFilletActionButton, &ShapeForm::onPointFilletActionTriggered},
        {m_ui.convertToCurveActionButton, &ShapeForm::onConvertToCurveActionTriggered},
        {m_ui.convertToLineActionButton, &ShapeForm::onConvertToLineActionTriggered},
        {m_ui.convertToSplineActionButton, &ShapeForm::onConvertToSplineActionTriggered}};
    for (const auto& [button, slot] : tools)
        connect(button, &QPushButton::clicked, this, slot);
    // Both ends of the switch lead to the same slot, which is not told which end was chosen and
    // flips the view's grid instead.
    connect(m_ui.gridVisibilitySwitcher, &SwitchWidget::activatedRight, this, &ShapeForm::onGridVisibilityChanged);
    connect(m_ui.gridVisibilitySwitcher, &SwitchWidget::activatedLeft, this, &ShapeForm::onGridVisibilityChanged);
    // Picks the double overload by name, as valueChanged may have more than one form.
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(m_ui.gridSpacingSpinBox, changed, this, &ShapeForm::onGridSpacingChanged);
    connect(m_ui.snapToGridCheckBox, &QCheckBox::toggled, this, &ShapeForm::onGridSnappingChanged);
    // The X and Y fields of a pair share one slot. It ignores the number it is given and reads
    // both fields, since the working copies are updated by whole points. Length and angle have a
    // slot each and use the number passed.
    const std::pair<FractionSpinBox*, void (ShapeForm::*)(double)> fields[] = {
        {m_ui.pointCoordinateXSpinBox, &ShapeForm::onPointLocationChanged},
        {m_ui.pointCoordinateYSpinBox, &ShapeForm::onPointLocationChanged},
        {m_ui.tangent1CoordinateXSpinBox, &ShapeForm::onTangent1LocationChanged},
        {m_ui.tangent1CoordinateYSpinBox, &ShapeForm::onTangent1LocationChanged},
        {m_ui.tangent2CoordinateXSpinBox, &ShapeForm::onTangent2LocationChanged},
        {m_ui.tangent2CoordinateYSpinBox, &ShapeForm::onTangent2LocationChanged},
        {m_ui.lineLengthSpinBox, &ShapeForm::onLineLengthChanged},
        {m_ui.lineAngleSpinBox, &ShapeForm::onLineAngleChanged},
        {m_ui.firstLinePointCoordinateXSpinBox, &ShapeForm::onFirstLinePointLocationChanged},
        {m_ui.firstLinePointCoordinateYSpinBox, &ShapeForm::onFirstLinePointLocationChanged},
        {m_ui.secondLinePointCoordinateXSpinBox, &ShapeForm::onSecondLinePointLocationChanged},
        {m_ui.secondLinePointCoordinateYSpinBox, &ShapeForm::onSecondLinePointLocationChanged},
        {m_ui.lineDeltaCoordinateXSpinBox, &ShapeForm::onLineDeltaChanged},
        {m_ui.lineDeltaCoordinateYSpinBox, &ShapeForm::onLineDeltaChanged}};
    for (const auto& [field, slot] : fields)
        connect(field, changed, this, slot);
    connect(m_ui.updatePointPropertiesButton, &QPushButton::clicked, this, &ShapeForm::onUpdatePointProperties);
    connect(m_ui.updateLinePropertiesButton, &QPushButton::clicked, this, &ShapeForm::onUpdateLineProperties);
    connect(m_ui.saveButton, &QPushButton::clicked, this, &ShapeForm::onSave);
    connect(m_ui.cancelButton, &QPushButton::clicked, this, &ShapeForm::onCancel);
    // Save and Update wait while a field refuses its text, whatever the editor allows.
    m_entries = new EntryGuard(this);
    // The guard watches the grid spacing too, so a refused spacing also holds back Save and both
    // Update buttons.
    for (FractionSpinBox* field : numberFields())
        m_entries->watch(field);
    // The buttons are worked out afresh when the guard reports a change, so a corrected entry
    // enables them again without a further action.
    connect(m_entries, &EntryGuard::changed, this, &ShapeForm::showApplyState);
    m_entries->addReasonLine(this);
}

// The fields whose refused texts are dropped when the point section is shown or hidden. A field
// added to that section but left out here would also go unwatched, as numberFields() is built from
// this list.
QList<FractionSpinBox*> ShapeForm::pointFields() const
{
    return {m_ui.pointCoordinateXSpinBox,    m_ui.pointCoordinateYSpinBox,    m_ui.tangent1CoordinateXSpinBox,
            m_ui.tangent1CoordinateYSpinBox, m_ui.tangent2CoordinateXSpinBox, m_ui.tangent2CoordinateYSpinBox};
}

// The counterpart of pointFields() for the line section, with the same two uses.
QList<FractionSpinBox*> ShapeForm::lineFields() const
{
    return {m_ui.lineLengthSpinBox,
            m_ui.lineAngleSpinBox,
            m_ui.firstLinePointCoordinateXSpinBox,
            m_ui.firstLinePointCoordinateYSpinBox,
            m_ui.secondLinePointCoordinateXSpinBox,
            m_ui.secondLinePointCoordinateYSpinBox,
            m_ui.lineDeltaCoordinateXSpinBox,
            m_ui.lineDeltaCoordinateYSpinBox};
}

// The grid spacing is in this list but in neither of the two groups, so a text refused there
// outlasts a change of selection and goes on holding back Save until it is dealt with.
QList<FractionSpinBox*> ShapeForm::numberFields() const
{
    return QList<FractionSpinBox*>{m_ui.gridSpacingSpinBox} + pointFields() + lineFields();
}

// The one place that sets the enabled state of Save and the two Update buttons. The wishes are
// kept in m_saveWanted and m_pointUpdateWanted, apart from what the entries allow. If Save is
// wanted while a field refuses its text, the button is off but the wish stays, and the button
// comes back when the text is accepted. Code that changes either flag must call this afterwards.
void ShapeForm::showApplyState()
{
    const bool taken = m_entries->allTaken();
    m_ui.saveButton->setEnabled(m_saveWanted && taken);
    m_ui.updatePointPropertiesButton->setEnabled(m_pointUpdateWanted && taken);
    // Has no wish flag of its own: the button sits in the line section, which is visible only
    // while a line is selected.
    m_ui.updateLinePropertiesButton->setEnabled(taken);
}

// Drops the refused texts of the given fields, then works out the buttons once for the whole
// group.
void ShapeForm::letGoOfRefusals(const QList<FractionSpinBox*>& fields)
{
    for (FractionSpinBox* field : fields)
        field->dropRefusal();
    showApplyState();
}

// ---- the setup -----------------------------------------------------------------------------

void ShapeForm::init(const Parameters& parameters)
{
    // Stored first because selectTool() below reaches the editor through m_parameters.
    m_parameters = parameters;
    // Brings back a form that onContourEditorDestroyed() disabled at the end of an earlier setup.
    setAllControlsEnabled(true);
    // Going through NoTool makes the later selectTool(SelectTool) a real change. If the form had
    // been left in SelectTool, that call would return early and the new editor would never be
    // given its Select action.
    selectTool(NoTool);
    m_selection = 0;
    // Commands built from here on are the setup's: an entry below them, undone and redone
    // meanwhile, is never joined into the shape step.
    m_firstCommandId = ICommand::nextCommandId();
    setFractionalRepresentation(parameters.fractional);
    OgreContourEditor* editor = m_parameters.contourEditor;
    render::OgreView* view = editor ? editor->getOwnerView() : nullptr;
    const bool gridShown = view && view->contourEditorGridShown();
    // The switch, spacing and check box are being set from the view and the editor, so their
    // handlers must stay quiet. This matters most for the switch: its handler toggles the grid,
    // and one stray call would flip the state just read.
    startManualUpdate();
    if (gridShown)
        m_ui.gridVisibilitySwitcher->activateRight(false);
    else
        m_ui.gridVisibilitySwitcher->activateLeft(false);
    selectTool(SelectTool);
    if (view)
        m_ui.gridSpacingSpinBox->setValue(view->contourEditorGridSpacing());
    m_ui.snapToGridCheckBox->setChecked(editor && editor->getSnapToGridSelected());
    if (gridShown)
        m_ui.gridVisibilitySwitcher->activateRight(true);
    else
        m_ui.gridVisibilitySwitcher->activateLeft(true);
    endManualUpdate();
    // Without an editor the form still shows its defaults, but there is nothing to listen to.
    if (!editor)
        return;
    // These six connections last for one setup and are removed by disconnectContourEditor() on
    // Save or Cancel. They are plain connections, so a further init() on the same editor without
    // that step would make each report arrive twice.
    connect(editor, &OgreContourEditor::setPoint, this, &ShapeForm::onSetPoint);
    connect(editor, &OgreContourEditor::setLine, this, &ShapeForm::onSetLine);
    connect(editor, &OgreContourEditor::setSpline, this, &ShapeForm::onSetSpline);
    connect(editor, &OgreContourEditor::unselectAll, this, &ShapeForm::onUnselectAll);
    connect(editor, &OgreContourEditor::updateFractionalRepresentation, this, &ShapeForm::setFractionalRepresentation);
    connect(editor, &OgreContourEditor::updateData, this, &ShapeForm::onUpdateRequest);
    // This connection is not removed with the others, so it may still exist when the same editor
    // is given again; UniqueConnection keeps it from being doubled.
    connect(editor, &QObject::destroyed, this, &ShapeForm::onContourEditorDestroyed, Qt::UniqueConnection);
}

// Takes the same path as the Cancel button, so the caller gets finished() from it as well.
void ShapeForm::forceCancel()
{
    onCancel();
}

// Counts the undo entries made since init() noted its first command id. Zero is reported as kNone,
// so callers must compare with kNone: three entries give 3, no entries give kNone.
int ShapeForm::getExecutedCommandCount() const
{
    if (m_firstCommandId == kNone)
        return kNone;
    const int added = CController::getController()->undoEntriesFrom(m_firstCommandId);
    return added > 0 ? added : kNone;
}

// m_firstCommandId is left as it is, so a listener of finished() can still ask
// getExecutedCommandCount() how many steps the setup added. onCancel() clears it before the signal
// instead.
void ShapeForm::onSave()
{
    disconnectContourEditor();
    emit finished();
}

void ShapeForm::onCancel()
{
    if (OgreContourEditor* editor = m_parameters.contourEditor) {
        // Ends the current tool before the board is restored, so that the editor is not left in a
        // drawing action once the panel is done.
        editor->setShapeAction(OgreContourEditor::NoAction);
        // The restore is a step of its own, which rebuilds the board's points: a setup that left
        // neither a step nor a change of the outline has nothing to take back.
        if (getExecutedCommandCount() != kNone || !outlineAsStarted(*editor))
            editor->restoreBoard();
        // Drawn again whether or not a restore took place.
        refreshView();
        disconnectContourEditor();
    }
    // Cleared only after the test above, which needs it. From here on getExecutedCommandCount()
    // gives kNone, also to a listener of finished().
    m_firstCommandId = kNone;
    emit finished();
}

// Records the wish only; a refused entry can still keep Save disabled.
void ShapeForm::onEnableSaving(bool enable)
{
    m_saveWanted = enable;
    showApplyState();
}

void ShapeForm::onContourEditorDestroyed(QObject* object)
{
    // The connection to an earlier editor outlives its setup, so the signal can come from an
    // editor that is no longer in use. Just the addresses are compared, since by the time
    // destroyed() is sent the object is no more than a QObject.
    if (!object || object != static_cast<QObject*>(m_parameters.contourEditor))
        return;
    setAllControlsEnabled(false);
    disconnectContourEditor();
    // Cleared before onCancel(), which then skips its calls on the editor and only resets the
    // command id and emits finished().
    m_parameters.contourEditor = nullptr;
    onCancel();
}

// Removes the six connections made per setup in init(); the two lists must match. Calling it
// again, or without an editor, does no harm, and the destroyed() connection is left in place on
// purpose of the check in onContourEditorDestroyed().
void ShapeForm::disconnectContourEditor()
{
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (!editor)
        return;
    disconnect(editor, &OgreContourEditor::setPoint, this, nullptr);
    disconnect(editor, &OgreContourEditor::setLine, this, nullptr);
    disconnect(editor, &OgreContourEditor::setSpline, this, nullptr);
    disconnect(editor, &OgreContourEditor::unselectAll, this, nullptr);
    disconnect(editor, &OgreContourEditor::updateFractionalRepresentation, this, nullptr);
    disconnect(editor, &OgreContourEditor::updateData, this, nullptr);
}

// Cancel is not among the controls switched here, so the panel can be closed even while the rest
// is disabled. Pages are disabled rather than their foldouts, which leaves the section headers
// usable.
void ShapeForm::setAllControlsEnabled(bool enabled)
{
    for (QPushButton* button : m_toolButtons)
        if (button)
            button->setEnabled(enabled);
    for (QWidget* page : {m_ui.gridOptionsContentWidget, m_ui.pointPropertiesContentWidget,
                          m_ui.linePropertiesContentWidget, m_ui.toolDescriptionContentWidget})
        page->setEnabled(enabled);
    // Save goes through its wish flag, not setEnabled(), so that enabling the form does not
    // override a refused entry.
    m_saveWanted = enabled;
    showApplyState();
}

// Does nothing when there is no editor or the editor has no view.
void ShapeForm::refreshView() const
{
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (render::OgreView* view = editor ? editor->getOwnerView() : nullptr)
        view->update();
}

// ---- tools ---------------------------------------------------------------------------------

void ShapeForm::selectTool(Tool tool)
{
    // Choosing the active tool again does nothing, so a repeated call for CircleTool or OvalTool
    // does not convert the board a second time.
    if (tool == m_tool)
        return;
    // The lookup gives null for NoTool and SelectTool, so switching to or from them changes one
    // button at most.
    if (QPushButton* current = m_toolButtons.value(m_tool))
        current->setChecked(false);
    if (QPushButton* next = m_toolButtons.value(tool))
        next->setChecked(true);
    m_tool = tool;
    changeToolDescription(tool);
    // The sections belong to the selection made with the old tool. They are hidden before
    // applyTool(), so a selection the editor reports while the new tool is being applied is not
    // hidden again.
    setPointPrepertiesVisibility(false);
    setLinePrepertiesVisibility(false);
    applyTool(tool);
}

// Passes the tool on to the editor. Most tools only set the action that later clicks in the view
// will carry out; the circle and the oval have nothing to click, so they map to NoAction and
// convert the outline right here.
void ShapeForm::applyTool(Tool tool)
{
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (!editor)
        return;
    static const QHash<int, OgreContourEditor::ShapeAction> actions = {
        {NoTool, OgreContourEditor::NoAction},
        {SelectTool, OgreContourEditor::Select},
        {AddPointTool, OgreContourEditor::AddPoint},
        {DeletePointTool, OgreContourEditor::DeletePoint},
        {CircleTool, OgreContourEditor::NoAction},
        {OvalTool, OgreContourEditor::NoAction},
        {PointFilletTool, OgreContourEditor::PointFillet},
        {ConvertToCurveTool, OgreContourEditor::ConvertToCurve},
        {ConvertToLineTool, OgreContourEditor::ConvertToLine},
        {ConvertToSplineTool, OgreContourEditor::ConvertToSpline}};
    editor->setShapeAction(actions.value(tool));
    if (tool == CircleTool)
        editor->convertToInscribedCircle();
    else if (tool == OvalTool)
        editor->convertToInscribedOval();
    else
        return;
    // Reached only after a conversion, the one case here in which the outline changes at once.
    refreshView();
}

void ShapeForm::changeToolDescription(Tool tool)
{
    m_ui.toolDescriptionLabel->setText(m_toolDescriptions.value(tool));
}

void ShapeForm::onAddPointActionTriggered(bool checked)
{
    selectTool(checked ? AddPointTool : SelectTool);
}

void ShapeForm::onDeletePointActionTriggered(bool checked)
{
    selectTool(checked ? DeletePointTool : SelectTool);
}

// The button stays checked after the conversion. A second click unchecks it and returns to
// SelectTool without converting, and a third converts again.
void ShapeForm::onCircleActionTriggered(bool checked)
{
    selectTool(checked ? CircleTool : SelectTool);
}

void ShapeForm::onOvalActionTriggered(bool checked)
{
    selectTool(checked ? OvalTool : SelectTool);
}

void ShapeForm::onPointFilletActionTriggered(bool checked)
{
    selectTool(checked ? PointFilletTool : SelectTool);
}

void ShapeForm::onConvertToCurveActionTriggered(bool checked)
{
    selectTool(checked ? ConvertToCurveTool : SelectTool);
}

void ShapeForm::onConvertToLineActionTriggered(bool checked)
{
    selectTool(checked ? ConvertToLineTool : SelectTool);
}

void ShapeForm::onConvertToSplineActionTriggered(bool checked)
{
    selectTool(checked ? ConvertToSplineTool : SelectTool);
}

// ---- reports of the editor -----------------------------------------------------------------

void ShapeForm::setAxisCaptions(QLabel* xLabel, QLabel* yLabel, const QString& x, const QString& y)
{
    xLabel->setText(x);
    yLabel->setText(y);
}

// Handles a report that a point was selected, and is called again by onUpdateRequest() to read the
// same point afresh. The captured index is checked first, so a report without a captured point
// changes nothing.
void ShapeForm::onSetPoint()
{
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (!editor || editor->getCapturedPointIndex() < 0)
        return;
    const render::ContourPoint* point = editor->getCapturedControl();
    // Set before the early return, so that an index without a control point still turns the Update
    // button off.
    m_pointUpdateWanted = point != nullptr;
    showApplyState();
    if (!point)
        return;
    // The values of m_selection are 0 for nothing yet, 1 for a point, 2 for a spline and 3 for a
    // line. onUpdateRequest() and updateLinePropertiesUI() depend on them.
    m_selection = 1;
    setPointPrepertiesVisibility(true);
    setLinePrepertiesVisibility(false);
    // Replaces the working copy, so numbers typed but not applied are lost.
    m_point = ShapeEdits::capturedPoint(*editor);
    QString x;
    QString y;
    ShapeEdits::axisNames(*editor, x, y);
    setAxisCaptions(m_ui.pointCoordinateXLabel, m_ui.pointCoordinateYLabel, x, y);
    setAxisCaptions(m_ui.tangent1CoordinateXLabel, m_ui.tangent1CoordinateYLabel, x, y);
    setAxisCaptions(m_ui.tangent2CoordinateXLabel, m_ui.tangent2CoordinateYLabel, x, y);
    updatePointPropertiesUI();
}

void ShapeForm::onSetLine(int index)
{
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (!editor || editor->getCapturedEdgeIndex() < 0)
        return;
    // Index and selection kind are stored before updateLinePropertiesUI(), which returns without
    // filling the fields unless the index is set and the kind is 3.
    m_edgeIndex = index;
    m_selection = 3;
    setPointPrepertiesVisibility(false);
    setLinePrepertiesVisibility(true);
    m_line = ShapeEdits::edge(*editor, index);
    QString x;
    QString y;
    ShapeEdits::axisNames(*editor, x, y);
    setAxisCaptions(m_ui.firstLinePointCoordinateXLabel, m_ui.firstLinePointCoordinateYLabel, x, y);
    setAxisCaptions(m_ui.secondLinePointCoordinateXLabel, m_ui.secondLinePointCoordinateYLabel, x, y);
    setAxisCaptions(m_ui.lineDeltaCoordinateXLabel, m_ui.lineDeltaCoordinateYLabel, x, y);
    updateLinePropertiesUI();
}

// Splines have no fields in this panel, so both sections are hidden. With the kind at 2,
// onUpdateRequest() has nothing to read again.
void ShapeForm::onSetSpline(int index)
{
    setPointPrepertiesVisibility(false);
    setLinePrepertiesVisibility(false);
    m_edgeIndex = index;
    m_selection = 2;
}

void ShapeForm::onUnselectAll()
{
    setPointPrepertiesVisibility(false);
    setLinePrepertiesVisibility(false);
    m_pointUpdateWanted = false;
    // The two hiding calls above have already worked out the buttons, but with the old flag, so it
    // has to be done once more.
    showApplyState();
}

// Reads the selected point or line again after the editor's data changed, by replaying the report
// that selected it. The fields then show the editor's state, not what was typed since.
void ShapeForm::onUpdateRequest()
{
    if (m_selection == 3)
        onSetLine(m_edgeIndex);
    else if (m_selection == 1)
        onSetPoint();
}

void ShapeForm::updatePointPropertiesUI()
{
    // Setting the X field alone would send valueChanged() while Y still holds the old number, and
    // onPointLocationChanged() would move m_point to that mixed position. With the old point at
    // (1, 2) and the new one at (3, 4), it would read (3, 2).
    startManualUpdate();
    m_ui.pointCoordinateXSpinBox->setValue(m_point.location.x);
    m_ui.pointCoordinateYSpinBox->setValue(m_point.location.y);
    // A missing tangent has its group hidden and its fields left with their old numbers, so code
    // must go by hasTangent1 and hasTangent2, never by what those fields hold.
    setTangent1PrepertiesVisibility(m_point.hasTangent1);
    setTangent2PrepertiesVisibility(m_point.hasTangent2);
    if (m_point.hasTangent1) {
        m_ui.tangent1CoordinateXSpinBox->setValue(m_point.tangent1.x);
        m_ui.tangent1CoordinateYSpinBox->setValue(m_point.tangent1.y);
    }
    if (m_point.hasTangent2) {
        m_ui.tangent2CoordinateXSpinBox->setValue(m_point.tangent2.x);
        m_ui.tangent2CoordinateYSpinBox->setValue(m_point.tangent2.y);
    }
    endManualUpdate();
}

void ShapeForm::updateLinePropertiesUI()
{
    if (m_edgeIndex == -1 || m_selection != 3)
        return;
    // All eight fields describe the same edge. Unguarded, the first setValue() would make
    // onLineLengthChanged() recompute m_line and change the values still to be written below.
    startManualUpdate();
    m_ui.lineLengthSpinBox->setValue(m_line.length);
    m_ui.firstLinePointCoordinateXSpinBox->setValue(m_line.first.x);
    m_ui.firstLinePointCoordinateYSpinBox->setValue(m_line.first.y);
    m_ui.secondLinePointCoordinateXSpinBox->setValue(m_line.second.x);
    m_ui.secondLinePointCoordinateYSpinBox->setValue(m_line.second.y);
    m_ui.lineDeltaCoordinateXSpinBox->setValue(m_line.delta.x);
    m_ui.lineDeltaCoordinateYSpinBox->setValue(m_line.delta.y);
    m_ui.lineAngleSpinBox->setValue(m_line.angle);
    endManualUpdate();
}

// A section is shown for a new selection or hidden with the old one: a text refused for the
// old one is let go of, so that no hidden reason holds Save back.
void ShapeForm::setPointPrepertiesVisibility(bool visible)
{
    m_ui.pointPropertiesFoldoutWidget->setVisible(visible);
    m_ui.pointPropertiesSeparatorLine->setVisible(visible);
    letGoOfRefusals(pointFields());
}

// Drops refused texts in the line fields only; those of the point section are handled by its own
// counterpart.
void ShapeForm::setLinePrepertiesVisibility(bool visible)
{
    m_ui.linePropertiesFoldoutWidget->setVisible(visible);
    m_ui.linePropertiesSeparatorLine->setVisible(visible);
    letGoOfRefusals(lineFields());
}

void ShapeForm::setTangent1PrepertiesVisibility(bool visible)
{
    m_ui.tangent1PropertiesContainer->setVisible(visible);
}

void ShapeForm::setTangent2PrepertiesVisibility(bool visible)
{
    m_ui.tangent2PropertiesContainer->setVisible(visible);
}

// ---- typed values --------------------------------------------------------------------------

namespace {

// The fields hold doubles and the outline works in floats, so the narrowing is done here in one
// place.
Ogre::Vector2 read(const FractionSpinBox* x, const FractionSpinBox* y)
{
    return Ogre::Vector2(static_cast<float>(x->value()), static_cast<float>(y->value()));
}

// Sends up to two valueChanged() signals, the first with Y not yet written. Call it only within a
// manual update.
void write(FractionSpinBox* x, FractionSpinBox* y, const Ogre::Vector2& value)
{
    x->setValue(value.x);
    y->setValue(value.y);
}

} // namespace

// Moves the working point and then shows its tangents again, as updateLocation() may change them
// along with the point. The location fields are not written back, which leaves the text being
// typed alone.
void ShapeForm::onPointLocationChanged(double)
{
    if (isManuallyUpdated())
        return;
    m_point.updateLocation(read(m_ui.pointCoordinateXSpinBox, m_ui.pointCoordinateYSpinBox));
    startManualUpdate();
    if (m_point.hasTangent1)
        write(m_ui.tangent1CoordinateXSpinBox, m_ui.tangent1CoordinateYSpinBox, m_point.tangent1);
    if (m_point.hasTangent2)
        write(m_ui.tangent2CoordinateXSpinBox, m_ui.tangent2CoordinateYSpinBox, m_point.tangent2);
    endManualUpdate();
}

// Changes this tangent alone; no other field depends on it, so nothing is written back.
void ShapeForm::onTangent1LocationChanged(double)
{
    if (!isManuallyUpdated())
        m_point.tangent1 = read(m_ui.tangent1CoordinateXSpinBox, m_ui.tangent1CoordinateYSpinBox);
}

void ShapeForm::onTangent2LocationChanged(double)
{
    if (!isManuallyUpdated())
        m_point.tangent2 = read(m_ui.tangent2CoordinateXSpinBox, m_ui.tangent2CoordinateYSpinBox);
}

// Length and angle act on the far end: the second point and the delta are shown again, while the
// first point and the angle keep their numbers.
void ShapeForm::onLineLengthChanged(double length)
{
    if (isManuallyUpdated())
        return;
    m_line.updateLengthChanged(static_cast<float>(length));
    startManualUpdate();
    write(m_ui.secondLinePointCoordinateXSpinBox, m_ui.secondLinePointCoordinateYSpinBox, m_line.second);
    write(m_ui.lineDeltaCoordinateXSpinBox, m_ui.lineDeltaCoordinateYSpinBox, m_line.delta);
    endManualUpdate();
}

// Works like onLineLengthChanged(), with the length field left as it is.
void ShapeForm::onLineAngleChanged(double angle)
{
    if (isManuallyUpdated())
        return;
    m_line.updateAngleChanged(static_cast<float>(angle));
    startManualUpdate();
    write(m_ui.secondLinePointCoordinateXSpinBox, m_ui.secondLinePointCoordinateYSpinBox, m_line.second);
    write(m_ui.lineDeltaCoordinateXSpinBox, m_ui.lineDeltaCoordinateYSpinBox, m_line.delta);
    endManualUpdate();
}

// The second point's fields are not touched, so the edge is described anew from the typed first
// point: length, delta and angle follow.
void ShapeForm::onFirstLinePointLocationChanged(double)
{
    if (isManuallyUpdated())
        return;
    m_line.updateFirstChanged(read(m_ui.firstLinePointCoordinateXSpinBox, m_ui.firstLinePointCoordinateYSpinBox));
    startManualUpdate();
    m_ui.lineLengthSpinBox->setValue(m_line.length);
    write(m_ui.lineDeltaCoordinateXSpinBox, m_ui.lineDeltaCoordinateYSpinBox, m_line.delta);
    m_ui.lineAngleSpinBox->setValue(m_line.angle);
    endManualUpdate();
}

// The mirror case of onFirstLinePointLocationChanged(): the first point keeps its numbers and the
// same three values follow.
void ShapeForm::onSecondLinePointLocationChanged(double)
{
    if (isManuallyUpdated())
        return;
    m_line.updateSecondChanged(read(m_ui.secondLinePointCoordinateXSpinBox, m_ui.secondLinePointCoordinateYSpinBox));
    startManualUpdate();
    m_ui.lineLengthSpinBox->setValue(m_line.length);
    write(m_ui.lineDeltaCoordinateXSpinBox, m_ui.lineDeltaCoordinateYSpinBox, m_line.delta);
    m_ui.lineAngleSpinBox->setValue(m_line.angle);
    endManualUpdate();
}

// The first point stays and the second is shown again from m_line, together with length and angle.
void ShapeForm::onLineDeltaChanged(double)
{
    if (isManuallyUpdated())
        return;
    m_line.updateDeltaChanged(read(m_ui.lineDeltaCoordinateXSpinBox, m_ui.lineDeltaCoordinateYSpinBox));
    startManualUpdate();
    m_ui.lineLengthSpinBox->setValue(m_line.length);
    write(m_ui.secondLinePointCoordinateXSpinBox, m_ui.secondLinePointCoordinateYSpinBox, m_line.second);
    m_ui.lineAngleSpinBox->setValue(m_line.angle);
    endManualUpdate();
}

void ShapeForm::onUpdatePointProperties()
{
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (!editor)
        return;
    // Snapping works on the copy before it is applied. When it reports a change, the fields are
    // filled again, so they show the position that is handed to the editor.
    if (ShapeEdits::snapToGrid(*editor, m_point))
        updatePointPropertiesUI();
    ShapeEdits::applyPoint(*editor, m_point);
}

void ShapeForm::onUpdateLineProperties()
{
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (!editor)
        return;
    // m_edgeIndex is the edge last reported by onSetLine(), and m_line the copy that the line
    // handlers have been changing since.
    ShapeEdits::applyLine(*editor, m_edgeIndex, m_line);
    refreshView();
}

// ---- grid and display ----------------------------------------------------------------------

void ShapeForm::onGridVisibilityChanged()
{
    if (isManuallyUpdated())
        return;
    OgreContourEditor* editor = m_parameters.contourEditor;
    // A toggle, not a set, so the switch and the view must start out in agreement; init() sees to
    // that by setting the switch from the view.
    if (render::OgreView* view = editor ? editor->getOwnerView() : nullptr)
        view->toggleShowContourEditorGrid();
}

// Takes effect while typing, without an Update button, and leaves no trace in m_point or m_line.
void ShapeForm::onGridSpacingChanged(double value)
{
    if (isManuallyUpdated())
        return;
    OgreContourEditor* editor = m_parameters.contourEditor;
    if (render::OgreView* view = editor ? editor->getOwnerView() : nullptr) {
        view->setContourEditorGridSpacing(static_cast<float>(value));
        view->update();
    }
}

void ShapeForm::onGridSnappingChanged(bool snapToGrid)
{
    // Setting the check box in init() must not write the same value back to the editor.
    if (isManuallyUpdated())
        return;
    if (OgreContourEditor* editor = m_parameters.contourEditor)
        editor->setSnapToGridSelected(snapToGrid);
}

// Called from init() with the project's setting, and again whenever the editor announces a change,
// so the fields can switch between decimals and fractions during a setup.
void ShapeForm::setFractionalRepresentation(bool fractional)
{
    for (FractionSpinBox* field : numberFields())
        field->setImperial(fractional);
}
