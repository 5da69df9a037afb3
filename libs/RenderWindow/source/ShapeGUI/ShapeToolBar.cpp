/*
 * Builds the dock panel for editing a board's outline and links it to the contour editor. Tool
 * buttons set the editor's current action or run a single operation. setPoint and setLine copy the
 * picked item into m_point or m_line and fill the fields; typing then changes only these copies,
 * and the Update buttons send them to the editor through ShapeEdits. m_selection and m_edgeIndex
 * remember what was picked last, so updateData can load it again. The editor may have no owner
 * view, so each use of the view is checked first.
 */
#include "ShapeGUI/ShapeToolBar.h"

#include "OgreContourEditor.h"
#include "ShapeGUI/ShapeEdits.h"
#include "Views/OgreView.h"
#include "Widgets/FractionSpinBoxRW.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Shared by the coordinate, length, angle and grid spacing boxes.
constexpr int kDecimals = 3;

} // namespace

ShapeToolBar::ShapeToolBar(OgreContourEditor* editor, const ShapeFieldLimits& limits)
    : QDockWidget(tr("Shape toolbar"))
    , m_editor(editor)
    , m_limits(limits)
{
    // The closable feature is left out, so the title bar offers no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Must come before the two calls below, which use the groups and the button it creates.
    buildUi();
    hideGroups();
    m_exitShape->hide();
}

// The button has no parent yet; it gets one when it is added to a layout that is installed on a
// widget. The object name matters for tools, because they are later found by it.
QPushButton* ShapeToolBar::addToolButton(const char* name, const QString& text, const QString& tip, bool checkable)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setCheckable(checkable);
    return button;
}

// The group must already have a QGridLayout, since the cast below is not checked. Label and box
// become children of the group, so Field only refers to them and does not own them.
ShapeToolBar::Field ShapeToolBar::addField(QWidget* group, int row, const char* labelName, const char* boxName,
                                           const QString& caption)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    Field field{new QLabel(caption, group), new Widgets::FractionSpinBoxRW(group)};
    field.label->setObjectName(QString::fromLatin1(labelName));
    field.box->setObjectName(QString::fromLatin1(boxName));
    field.box->setDecimals(kDecimals);
    // The coordinate range is the default for every field; the length and angle fields get their
    // own range after this call.
    field.box->setRange(m_limits.position.lowest, m_limits.position.highest);
    grid->addWidget(field.label, row, 0);
    grid->addWidget(field.box, row, 1);
    return field;
}

void ShapeToolBar::buildUi()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("ShapeToolBarUI"));
    setWidget(m_content);
    auto* outer = new QVBoxLayout(m_content);
    auto* scroll = new QScrollArea(m_content);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setMinimumWidth(210);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scroll->setWidget(contents);
    auto* column = new QVBoxLayout(contents);

    auto* buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("mButtonLayout"));
    // Attached to the contents' layout before any button is added, so that each button becomes a
    // child of contents and the findChild calls below can reach it.
    column->addLayout(buttons);
    // One row for each button. An action of 0 or more is an editor mode that stays on, which makes
    // the button checkable; -1 marks a command that runs once.
    struct Tool
    {
        const char* name;
        QString text;
        QString tip;
        int action;
        void (ShapeToolBar::*slot)();
    };
    // The object names are repeated in the slots that call toolToggled and in the lookups below,
    // so a name has to be changed in all these places with the same spelling.
    const Tool tools[] = {
        {"mBtnInsertPoint", tr("Insert Point"), tr("Click on a line or curved edge to place a new control point."),
         OgreContourEditor::AddPoint, &ShapeToolBar::onInsertPointToggled},
        {"mBtnDeletePoint", tr("Delete"), tr("Click on a point to delete it."), OgreContourEditor::DeletePoint,
         &ShapeToolBar::onDeletePointSelected},
        {"mBtnInCircle", tr("In-circle"), tr("Convertes the board to its inscribed circle."), -1,
         &ShapeToolBar::onConvertToInscribedCircle},
        {"mBtnInOval", tr("In-oval"), tr("Convertes the board to its inscribed oval."), -1,
         &ShapeToolBar::onConvertToInscribedOval},
        {"mBtnPointFillet", tr("Point Fillet"), tr("Click on a point to round it based on the connected edges."),
         OgreContourEditor::PointFillet, &ShapeToolBar::onPointFilletToggled},
        {"mBtnConverToCurve", tr("Convert to Curve"),
         tr("Click on a line edge to convert it to a curved edge. Drag red handlers which were displayed, in order to "
            "define curve."),
         OgreContourEditor::ConvertToCurve, &ShapeToolBar::onConvertToCurveToggled},
        {"mBtnConverToSegment", tr("Convert to Line"),
         tr("Click on a curved edge to convert it to line edge. Extremities of curve will be connected by a straight "
            "line."),
         OgreContourEditor::ConvertToLine, &ShapeToolBar::onConvertToSegmentToggled},
        {"mBtnConvertToSpline", tr("Convert to Spline"),
         tr("To convert edge to spline, click on a edge, hold mouse button and drag."), OgreContourEditor::ConvertToSpline,
         &ShapeToolBar::onConvertToSplineToggled},
        {"mBtnSelect", tr("Select"),
         tr("Click on a point or edge to view and edit its properties. You may drag the points and the tangents."),
         OgreContourEditor::Select, &ShapeToolBar::onSelectModeActivated},
        {"mBtnCancel", tr("Cancel"), tr("Undo all changes."), -1, &ShapeToolBar::onCancelClicked},
        {"btnExitShape", tr("Exit Shape"), QString(), -1, &ShapeToolBar::onExitShapeClicked},
    };
    for (const Tool& tool : tools) {
        QPushButton* button = addToolButton(tool.name, tool.text, tool.tip, tool.action >= 0);
        buttons->addWidget(button);
        // clicked comes only from a real click, not from setChecked, so unchecking the other tools
        // does not run their slots. When it arrives, a checkable button already has its new state.
        connect(button, &QPushButton::clicked, this, tool.slot);
        if (tool.action >= 0)
            m_toolActions[button] = tool.action;
    }
    // Works only after the loop has placed the buttons under contents.
    m_inCircle = contents->findChild<QPushButton*>(QStringLiteral("mBtnInCircle"));
    m_inOval = contents->findChild<QPushButton*>(QStringLiteral("mBtnInOval"));
    m_cancel = contents->findChild<QPushButton*>(QStringLiteral("mBtnCancel"));
    m_exitShape = contents->findChild<QPushButton*>(QStringLiteral("btnExitShape"));

    auto* descriptionLabel = new QLabel(tr("Tool description"), contents);
    descriptionLabel->setObjectName(QStringLiteral("mLabelToolDescription"));
    column->addWidget(descriptionLabel);
    m_description = new QTextEdit(contents);
    m_description->setObjectName(QStringLiteral("mTextEditToolDescription"));
    m_description->setFixedSize(180, 70);
    m_description->setReadOnly(true);
    m_description->setTextInteractionFlags(Qt::NoTextInteraction);
    m_description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description->setHtml(QStringLiteral("<p>%1</p>").arg(tr("No tool selected")));
    column->addWidget(m_description);

    m_gridGroup = new QGroupBox(tr("Grid"), contents);
    m_gridGroup->setObjectName(QStringLiteral("mGroupBoxGrid"));
    m_gridGroup->setMinimumHeight(121);
    auto* gridLayout = new QGridLayout(m_gridGroup);
    gridLayout->setContentsMargins(6, 6, 6, 6);
    // Made without a parent; adding it to the grid layout below puts it inside the group.
    m_showHideGrid = addToolButton("mBtnShowHideGrid", tr("Hide"), QString(), false);
    m_snapToGrid = new QCheckBox(tr("Snap to grid"), m_gridGroup);
    m_snapToGrid->setObjectName(QStringLiteral("mCheckBoxSnapToGrid"));
    m_spacingLabel = new QLabel(tr("Spacing"), m_gridGroup);
    m_spacingLabel->setObjectName(QStringLiteral("mLabelGridSpacing"));
    m_spacing = new Widgets::FractionSpinBoxRW(m_gridGroup);
    m_spacing->setObjectName(QStringLiteral("mSpinBoxSpacing"));
    m_spacing->setDecimals(kDecimals);
    m_spacing->setRange(m_limits.gridSpacing.lowest, m_limits.gridSpacing.highest);
    m_spacing->setSingleStep(1.0);
    m_spacing->setValue(1.0);
    gridLayout->addWidget(m_showHideGrid, 0, 0, 1, 2);
    gridLayout->addWidget(m_snapToGrid, 1, 0, 1, 2);
    gridLayout->addWidget(m_spacingLabel, 2, 0);
    gridLayout->addWidget(m_spacing, 2, 1);
    column->addWidget(m_gridGroup);

    m_lineGroup = new QGroupBox(tr("Line Properties"), contents);
    m_lineGroup->setObjectName(QStringLiteral("mGroupBoxLineProperties"));
    // The new layout installs itself on the group, where addField expects to find it, so this line
    // must precede the fields.
    new QGridLayout(m_lineGroup);
    m_length = addField(m_lineGroup, 0, "label", "mSpinBoxLength", tr("Length"));
    // Replaces the coordinate range set by addField.
    m_length.box->setRange(m_limits.length.lowest, m_limits.length.highest);
    m_angle = addField(m_lineGroup, 1, "label_2", "mSpinBoxAngle", tr("Angle"));
    m_angle.box->setRange(m_limits.angle.lowest, m_limits.angle.highest);
    // This caption and those of the other coordinates stand only until setLine or setPoint puts in
    // the axis names that fit the board's orientation.
    m_firstX = addField(m_lineGroup, 2, "mLabelFirstX", "mSpinBoxFirstX", tr("First Left"));
    m_firstY = addField(m_lineGroup, 3, "mLabelFirstY", "mSpinBoxFirstY", tr("First Back"));
    m_secondX = addField(m_lineGroup, 4, "mLabelSecondX", "mSpinBoxSecondX", tr("Second Left"));
    m_secondY = addField(m_lineGroup, 5, "mLabelSecondY", "mSpinBoxSecondY", tr("Second Back"));
    m_deltaX = addField(m_lineGroup, 6, "mLabelDeltaX", "mSpinBoxDeltaX", tr("Delta Left"));
    m_deltaY = addField(m_lineGroup, 7, "mLabelDeltaY", "mSpinBoxDeltaY", tr("Delta Back"));
    auto* updateLine = addToolButton("mBtnUpdateLine", tr("Update"), QString(), false);
    static_cast<QGridLayout*>(m_lineGroup->layout())->addWidget(updateLine, 8, 0, 1, 2);
    column->addWidget(m_lineGroup);

    m_pointGroup = new QGroupBox(tr("Point Properties"), contents);
    m_pointGroup->setObjectName(QStringLiteral("mGroupBoxPointProperties"));
    // As with the line group, addField needs this layout in place.
    new QGridLayout(m_pointGroup);
    m_pointX = addField(m_pointGroup, 0, "mLabelPointX", "mSpinBoxPointX", tr("Point Left"));
    m_pointY = addField(m_pointGroup, 1, "mLabelPointY", "mSpinBoxPointY", tr("Point Back"));
    m_tangent1X = addField(m_pointGroup, 2, "mLabelTangent1X", "mSpinBoxTangent1X", tr("Tangent1 Left"));
    m_tangent1Y = addField(m_pointGroup, 3, "mLabelTangent1Y", "mSpinBoxTangent1Y", tr("Tangent1 Back"));
    m_tangent2X = addField(m_pointGroup, 4, "mLabelTangent2X", "mSpinBoxTangent2X", tr("Tangent2 Left"));
    m_tangent2Y = addField(m_pointGroup, 5, "mLabelTangent2Y", "mSpinBoxTangent2Y", tr("Tangent2 Back"));
    auto* updatePoint = addToolButton("mBtnUpdatePoint", tr("Update"), QString(), false);
    static_cast<QGridLayout*>(m_pointGroup->layout())->addWidget(updatePoint, 6, 0, 1, 2);
    column->addWidget(m_pointGroup);
    // Takes up the spare height, so the groups stay at the top when some of them are hidden.
    column->addStretch(1);

    // The connections come last, so the ranges and the starting value set above do not call slots
    // while the panel is being built.
    connect(m_showHideGrid, &QPushButton::clicked, this, &ShapeToolBar::onShowHideBtnClicked);
    connect(updateLine, &QPushButton::clicked, this, &ShapeToolBar::onLineUpdate);
    connect(updatePoint, &QPushButton::clicked, this, &ShapeToolBar::onPointUpdate);
    // valueChanged can have several overloads, and qOverload picks the one that carries a double.
    connect(m_spacing, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ShapeToolBar::onGridSpacingChanged);
    connect(m_snapToGrid, &QCheckBox::toggled, this, &ShapeToolBar::onSnapToGridToggled);
    // The slots take no value and read the boxes themselves. That lets the two boxes of a
    // coordinate pair share one slot, which always handles x and y together.
    auto watch = [this](const Field& field, void (ShapeToolBar::*slot)()) {
        connect(field.box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, slot);
    };
    watch(m_length, &ShapeToolBar::onLineLengthChanged);
    watch(m_angle, &ShapeToolBar::onLineAngleChanged);
    watch(m_firstX, &ShapeToolBar::onLineFirstChanged);
    watch(m_firstY, &ShapeToolBar::onLineFirstChanged);
    watch(m_secondX, &ShapeToolBar::onLineSecondChanged);
    watch(m_secondY, &ShapeToolBar::onLineSecondChanged);
    watch(m_deltaX, &ShapeToolBar::onLineDeltaChanged);
    watch(m_deltaY, &ShapeToolBar::onLineDeltaChanged);
    watch(m_pointX, &ShapeToolBar::onPointLocationChanged);
    watch(m_pointY, &ShapeToolBar::onPointLocationChanged);
    watch(m_tangent1X, &ShapeToolBar::onPointTangent1Changed);
    watch(m_tangent1Y, &ShapeToolBar::onPointTangent1Changed);
    watch(m_tangent2X, &ShapeToolBar::onPointTangent2Changed);
    watch(m_tangent2Y, &ShapeToolBar::onPointTangent2Changed);
}

// ---- tools ---------------------------------------------------------------------------------

void ShapeToolBar::uncheckToolsBut(QPushButton* kept)
{
    for (const auto& [button, action] : m_toolActions)
        if (button != kept)
            button->setChecked(false);
}

// Clicking Insert Point sets AddPoint and releases any other tool; clicking it again finds it
// unchecked and sets NoAction. So at most one tool is on after a click.
void ShapeToolBar::toolToggled(const QString& name)
{
    // The result is used without a null check, so the name must be that of a button made in
    // buildUi. It must also be a checkable one, because at() throws for a button missing from the
    // map.
    auto* button = m_content->findChild<QPushButton*>(name);
    const bool checked = button->isChecked();
    m_editor->setShapeAction(checked ? static_cast<OgreContourEditor::ShapeAction>(m_toolActions.at(button))
                                     : OgreContourEditor::NoAction);
    // Values of an earlier pick disappear on a change of tool, until a point or line is set again.
    hideGroups();
    uncheckToolsBut(button);
    m_description->setText(checked ? button->toolTip() : tr("No tool selected"));
}

// Shared path of the commands that have no lasting mode: the in-circle, in-oval and cancel buttons
// each pass the editor method to run.
void ShapeToolBar::runOnce(void (OgreContourEditor::*operation)())
{
    // Ends the active mode before the operation runs, and the buttons are released to match it.
    m_editor->setShapeAction(OgreContourEditor::NoAction);
    hideGroups();
    uncheckToolsBut(nullptr);
    (m_editor->*operation)();
    // The redraw follows the operation, so it shows the changed outline.
    if (render::OgreView* view = m_editor->getOwnerView())
        view->update();
    m_description->setText(tr("No tool selected"));
}

void ShapeToolBar::onInsertPointToggled()
{
    toolToggled(QStringLiteral("mBtnInsertPoint"));
}

void ShapeToolBar::onDeletePointSelected()
{
    toolToggled(QStringLiteral("mBtnDeletePoint"));
}

void ShapeToolBar::onPointFilletToggled()
{
    toolToggled(QStringLiteral("mBtnPointFillet"));
}

void ShapeToolBar::onConvertToCurveToggled()
{
    toolToggled(QStringLiteral("mBtnConverToCurve"));
}

void ShapeToolBar::onConvertToSegmentToggled()
{
    toolToggled(QStringLiteral("mBtnConverToSegment"));
}

void ShapeToolBar::onConvertToSplineToggled()
{
    toolToggled(QStringLiteral("mBtnConvertToSpline"));
}

void ShapeToolBar::onSelectModeActivated()
{
    toolToggled(QStringLiteral("mBtnSelect"));
}

void ShapeToolBar::onConvertToInscribedCircle()
{
    runOnce(&OgreContourEditor::convertToInscribedCircle);
}

void ShapeToolBar::onConvertToInscribedOval()
{
    runOnce(&OgreContourEditor::convertToInscribedOval);
}

void ShapeToolBar::onCancelClicked()
{
    // Undoing takes the same path as the conversions, so it also leaves the active tool and hides
    // the property groups.
    runOnce(&OgreContourEditor::restoreBoard);
}

void ShapeToolBar::onExitShapeClicked()
{
    hideGroups();
    uncheckToolsBut(nullptr);
    // Without an owner view only the panel itself is reset.
    if (render::OgreView* view = m_editor->getOwnerView()) {
        view->onExitShape();
        view->update();
    }
    m_description->setText(tr("No tool selected"));
}

// ---- reports -------------------------------------------------------------------------------

void ShapeToolBar::hideGroups()
{
    // Only the visibility changes. m_selection and m_edgeIndex keep their values, so a later
    // updateData still tries the last pick, and the editor's captured index decides whether it is
    // shown.
    m_lineGroup->hide();
    m_pointGroup->hide();
}

void ShapeToolBar::showPointProperties()
{
    m_pointGroup->show();
}

void ShapeToolBar::showLineProperties()
{
    m_lineGroup->show();
}

void ShapeToolBar::setPoint()
{
    const render::ContourPoint* point = m_editor->getCapturedControl();
    // Both checks come before anything is changed, so without a captured point the panel stays as
    // it was. The pointer check also meets the precondition of capturedPoint.
    if (m_editor->getCapturedPointIndex() < 0 || !point)
        return;
    // Hides the line group too, in case an edge was shown before.
    hideGroups();
    m_selection = 1;
    showPointProperties();
    // Replaces the working copy, so values typed but not yet applied are lost.
    m_point = ShapeEdits::capturedPoint(*m_editor);
    QString x;
    QString y;
    // The names depend on the board's orientation, so they are fetched again for each pick.
    ShapeEdits::axisNames(*m_editor, x, y);
    m_pointX.label->setText(tr("Point ") + x);
    m_pointY.label->setText(tr("Point ") + y);
    m_tangent1X.label->setText(tr("Tangent1 ") + x);
    m_tangent1Y.label->setText(tr("Tangent1 ") + y);
    m_tangent2X.label->setText(tr("Tangent2 ") + x);
    m_tangent2Y.label->setText(tr("Tangent2 ") + y);
    updatePointUI();
}

void ShapeToolBar::setLine(int index)
{
    // The test asks whether the editor holds an edge at all; the index itself is not compared with
    // it and must be valid for the outline.
    if (m_editor->getCapturedEdgeIndex() < 0)
        return;
    hideGroups();
    m_edgeIndex = index;
    // Must be set before updateLineUI, which returns early unless the selection is 3. The values
    // in use are 1 for a point, 2 for a spline and 3 for a line.
    m_selection = 3;
    showLineProperties();
    m_line = ShapeEdits::edge(*m_editor, index);
    QString x;
    QString y;
    ShapeEdits::axisNames(*m_editor, x, y);
    m_firstX.label->setText(tr("First ") + x);
    m_firstY.label->setText(tr("First ") + y);
    m_secondX.label->setText(tr("Second ") + x);
    m_secondY.label->setText(tr("Second ") + y);
    m_deltaX.label->setText(tr("Delta ") + x);
    m_deltaY.label->setText(tr("Delta ") + y);
    updateLineUI();
}

// A spline has no fields of its own, so both groups stay hidden. The value 2 also makes updateData
// do nothing and keeps updateLineUI from showing line values.
void ShapeToolBar::setSpline(int index)
{
    hideGroups();
    m_edgeIndex = index;
    m_selection = 2;
}

void ShapeToolBar::unselectAll()
{
    hideGroups();
}

// Reads the last pick again from the editor, which discards edits that were typed but not applied.
void ShapeToolBar::updateData()
{
    if (m_selection == 3)
        setLine(m_edgeIndex);
    else if (m_selection == 1)
        setPoint();
}

void ShapeToolBar::write(const Field& x, const Field& y, const Ogre::Vector2& value)
{
    x.box->setValue(value.x);
    y.box->setValue(value.y);
}

Ogre::Vector2 ShapeToolBar::read(const Field& x, const Field& y)
{
    // Both coordinates come from the boxes, so the one that was not edited is also taken from its
    // box and not from the working copy.
    return Ogre::Vector2(static_cast<float>(x.box->value()), static_cast<float>(y.box->value()));
}

// Writing to a box emits valueChanged, which would run the edit slot and feed the box's value back
// into the copy being shown. The blocking does not count: one call with false ends it, however
// many calls with true came before. A new property field must be added to this list. The grid
// spacing box is not in it and keeps reporting its changes.
void ShapeToolBar::blockChildrenSignals(bool block)
{
    for (const Field* field : {&m_length, &m_angle, &m_firstX, &m_firstY, &m_secondX, &m_secondY, &m_deltaX,
                               &m_deltaY, &m_pointX, &m_pointY, &m_tangent1X, &m_tangent1Y, &m_tangent2X,
                               &m_tangent2Y})
        field->box->blockSignals(block);
}

// Labels and boxes are hidden in pairs; updatePointUI starts from this state and brings back only
// the handles that exist.
void ShapeToolBar::hideTangents()
{
    for (const Field* field : {&m_tangent1X, &m_tangent1Y, &m_tangent2X, &m_tangent2Y}) {
        field->label->hide();
        field->box->hide();
    }
}

void ShapeToolBar::showTangent1()
{
    for (const Field* field : {&m_tangent1X, &m_tangent1Y}) {
        field->label->show();
        field->box->show();
    }
}

void ShapeToolBar::showTangent2()
{
    for (const Field* field : {&m_tangent2X, &m_tangent2Y}) {
        field->label->show();
        field->box->show();
    }
}

void ShapeToolBar::updatePointUI()
{
    showPointProperties();
    // Blocked for the whole refill, so that m_point is only read here and not changed by its own
    // fields.
    blockChildrenSignals(true);
    write(m_pointX, m_pointY, m_point.location);
    hideTangents();
    // A missing handle's boxes are not written; they keep their former numbers but stay hidden.
    if (m_point.hasTangent1) {
        write(m_tangent1X, m_tangent1Y, m_point.tangent1);
        showTangent1();
    }
    if (m_point.hasTangent2) {
        write(m_tangent2X, m_tangent2Y, m_point.tangent2);
        showTangent2();
    }
    blockChildrenSignals(false);
}

void ShapeToolBar::updateLineUI()
{
    // Keeps line values from appearing when no edge has been chosen or when the last pick was a
    // point or a spline.
    if (m_edgeIndex < 0 || m_selection != 3)
        return;
    showLineProperties();
    // Without the block, writing the length would run onLineLengthChanged and recompute m_line
    // while the remaining fields are still to be filled from it.
    blockChildrenSignals(true);
    m_length.box->setValue(m_line.length);
    write(m_firstX, m_firstY, m_line.first);
    write(m_secondX, m_secondY, m_line.second);
    write(m_deltaX, m_deltaY, m_line.delta);
    m_angle.box->setValue(m_line.angle);
    blockChildrenSignals(false);
}

// ---- field edits ---------------------------------------------------------------------------

void ShapeToolBar::onLineLengthChanged()
{
    // For an edge from (0, 0) to (3, 4), typing 10 moves the second point to about (6, 8). The
    // first point and the angle do not change, so their boxes are not written.
    m_line.updateLengthChanged(static_cast<float>(m_length.box->value()));
    blockChildrenSignals(true);
    write(m_secondX, m_secondY, m_line.second);
    write(m_deltaX, m_deltaY, m_line.delta);
    blockChildrenSignals(false);
}

void ShapeToolBar::onLineAngleChanged()
{
    // The second point turns about the first at the same length: with (0, 0) and (5, 0), typing 90
    // gives about (0, 5). Only the second point and the delta need new numbers.
    m_line.updateAngleChanged(static_cast<float>(m_angle.box->value()));
    blockChildrenSignals(true);
    write(m_secondX, m_secondY, m_line.second);
    write(m_deltaX, m_deltaY, m_line.delta);
    blockChildrenSignals(false);
}

void ShapeToolBar::onLineFirstChanged()
{
    // The second point stays where it is. With it at (3, 4), moving the first from (0, 0) to (3,
    // 0) gives delta (0, 4), length 4 and angle 90.
    m_line.updateFirstChanged(read(m_firstX, m_firstY));
    // The boxes being edited are left out of the writes below, so the user's typing is not
    // replaced.
    blockChildrenSignals(true);
    m_length.box->setValue(m_line.length);
    write(m_deltaX, m_deltaY, m_line.delta);
    m_angle.box->setValue(m_line.angle);
    blockChildrenSignals(false);
}

void ShapeToolBar::onLineSecondChanged()
{
    // The first point stays, and length, delta and angle follow from the new distance.
    m_line.updateSecondChanged(read(m_secondX, m_secondY));
    blockChildrenSignals(true);
    m_length.box->setValue(m_line.length);
    write(m_deltaX, m_deltaY, m_line.delta);
    m_angle.box->setValue(m_line.angle);
    blockChildrenSignals(false);
}

void ShapeToolBar::onLineDeltaChanged()
{
    // The first point stays and the second becomes first plus delta: from (1, 1), a delta of (2,
    // 0) gives (3, 1), length 2 and angle 0.
    m_line.updateDeltaChanged(read(m_deltaX, m_deltaY));
    blockChildrenSignals(true);
    m_length.box->setValue(m_line.length);
    write(m_secondX, m_secondY, m_line.second);
    m_angle.box->setValue(m_line.angle);
    blockChildrenSignals(false);
}

void ShapeToolBar::onPointLocationChanged()
{
    m_point.updateLocation(read(m_pointX, m_pointY));
    if (m_point.hasTangent1)
        write(m_tangent1X, m_tangent1Y, m_point.tangent1);
    if (m_point.hasTangent2) {
        write(m_tangent2X, m_tangent2Y, m_point.tangent2);
        showTangent2();
    }
}

void ShapeToolBar::onPointTangent1Changed()
{
    // Changes the working copy alone; the outline follows when Update is pressed.
    m_point.tangent1 = read(m_tangent1X, m_tangent1Y);
}

void ShapeToolBar::onPointTangent2Changed()
{
    m_point.tangent2 = read(m_tangent2X, m_tangent2Y);
}

void ShapeToolBar::onLineUpdate()
{
    // Sends both end points; length, angle and delta reach the outline only through them.
    ShapeEdits::applyLine(*m_editor, m_edgeIndex, m_line);
    if (render::OgreView* view = m_editor->getOwnerView())
        view->update();
}

void ShapeToolBar::onPointUpdate()
{
    // Snapping comes before applying and works on m_point itself, so the fields are refilled with
    // the same location that the outline then receives.
    if (ShapeEdits::snapToGrid(*m_editor, m_point))
        updatePointUI();
    ShapeEdits::applyPoint(*m_editor, m_point);
}

// ---- grid ----------------------------------------------------------------------------------

void ShapeToolBar::updateShowHideBtn()
{
    render::OgreView* view = m_editor->getOwnerView();
    // A missing view counts as a hidden grid: the button then reads Show and the grid's options
    // are disabled. Disabling them leaves their values as they are.
    const bool shownGrid = view && view->contourEditorGridShown();
    m_showHideGrid->setText(shownGrid ? tr("Hide") : tr("Show"));
    m_snapToGrid->setEnabled(shownGrid);
    m_spacingLabel->setEnabled(shownGrid);
    m_spacing->setEnabled(shownGrid);
}

void ShapeToolBar::onShowHideBtnClicked()
{
    if (render::OgreView* view = m_editor->getOwnerView()) {
        view->toggleShowContourEditorGrid();
        view->requestContourGridRebuild();
    }
    // Runs after the toggle, because the caption is taken from the view's new state.
    updateShowHideBtn();
}

void ShapeToolBar::onGridSpacingChanged()
{
    // Runs for typed values and also when syncGridOptions puts a different number into the box.
    if (render::OgreView* view = m_editor->getOwnerView()) {
        view->setContourEditorGridSpacing(static_cast<float>(m_spacing->value()));
        view->update();
    }
}

void ShapeToolBar::onSnapToGridToggled(bool checked)
{
    m_editor->setSnapToGridSelected(checked);
}

// Brings the grid controls in line with the view and the editor. Signals are not blocked here, so
// a changed spacing or check state also passes through its slot, which sends the box's value back
// to where it came from.
void ShapeToolBar::syncGridOptions()
{
    if (render::OgreView* view = m_editor->getOwnerView())
        m_spacing->setValue(view->contourEditorGridSpacing());
    m_snapToGrid->setChecked(m_editor->getSnapToGridSelected());
    updateShowHideBtn();
}

void ShapeToolBar::setFractionalInfo(bool fractional)
{
    // Covers the same fields as blockChildrenSignals, with the grid spacing added below; a new
    // number box must be added here as well to follow the switch.
    for (const Field* field : {&m_length, &m_angle, &m_firstX, &m_firstY, &m_secondX, &m_secondY, &m_deltaX,
                               &m_deltaY, &m_pointX, &m_pointY, &m_tangent1X, &m_tangent1Y, &m_tangent2X,
                               &m_tangent2Y})
        field->box->setImperial(fractional);
    m_spacing->setImperial(fractional);
}
