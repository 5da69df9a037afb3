/*
 * Lets the user add, change or delete one hole in a face or an edge of a board. init loads the
 * hole into the fields; from then on each edit ends in updatePreview, which redraws the preview,
 * works out what is still missing and emits previewUpdated to switch the buttons. Nothing reaches
 * the model before saveHole or deleteHole runs a command. Values written by code are bracketed by
 * startManualUpdate and endManualUpdate, which the change handlers test so as not to react to
 * them. The hole, face and board are looked up by identifier whenever they are needed, as the
 * model may have changed while the form was open.
 */
#include "ui/holes/HolesForm.h"

#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"

#include "ui/holes/CloneHoleDialog.h"
#include "ui/holes/FaceHoles.h"
#include "ui/holes/HoleNameRule.h"
#include "ui/misc/FocusTrackerEventFilter.h"

#include "Forms/DockFormFactory.h"
#include "Forms/ItemFormController.h"
#include "Tools/HoleUtils.h"
#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/FlowLayout.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/HolePreview/HolePreview.h"
#include "Widgets/UserEditWatch.h"

#include "commands/CController.h"
#include "commands/CDeleteHoleCommand.h"
#include "commands/CInsertHoleCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateHoleCommand.h"
#include "commands/IUserPrompt.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/IModel.h"

#include "FoldoutWidget.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <list>

namespace {

// Below this a round hole is too small to drill.
constexpr double kMinimumDiameter = 0.1;
// Height and width closer than this make a square.
constexpr double kSquareTolerance = 2.220446049250313e-16;

const char* const kFocusIn = "QLabel { color: #174aaa; } QLabel:disabled { color: #cccccc; }";
const char* const kFocusOut = "QLabel { color: #6f6f6f; } QLabel:disabled { color: #cccccc; }";

QLabel* sectionLabel(const char* objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleName(QStringLiteral("sectionHeaderLabel"));
    return label;
}

QLabel* gridLabel(const char* objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleName(QStringLiteral("gridLabel"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

FractionSpinBox* lengthBox(const char* objectName, QWidget* parent)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // With keyboard tracking on, valueChanged comes while the user is typing, so the preview and
    // the reason line follow each change rather than waiting for the field to lose the focus.
    box->setKeyboardTracking(true);
    return box;
}

QToolButton* shapeButton(const char* objectName, const QString& text, const char* icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAccessibleName(QStringLiteral("iconToggleButton"));
    const QString off = QStringLiteral(":/icons/holes/hole-shape-%1.svg").arg(QString::fromLatin1(icon));
    const QString on = QStringLiteral(":/icons/holes/hole-shape-%1-checked.svg").arg(QString::fromLatin1(icon));
    QIcon shape;
    // The checked picture is registered for the active mode as well, so a checked button keeps it
    // while the mouse is over it.
    shape.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    shape.addFile(on, QSize(), QIcon::Active, QIcon::On);
    shape.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    button->setIcon(shape);
    return button;
}

QPushButton* pushButton(const char* objectName, const QString& text, const char* style, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(QString::fromLatin1(style));
    return button;
}

QFrame* line(const char* objectName, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

void setValue(FractionSpinBox* box, double value)
{
    box->setValue(value);
}

IModel* model()
{
    return CController::getController()->accessModel();
}

void connectToDock(AbstractDockablePanelForm& form, ItemFormController& controller)
{
    // The static_cast holds because addTo registers this function together with a creator that
    // makes a HolesForm.
    auto& holes = static_cast<HolesForm&>(form);
    QObject::connect(&holes, &HolesForm::setupContouring, &controller, &ItemFormController::startHoleContouringSetup);
    QObject::connect(&holes, &HolesForm::finished, &controller, &ItemFormController::endHolesSetup);
}

} // namespace

HolesForm::HolesForm(QWidget* parent) : AbstractDockablePanelForm(parent)
{
    // The widgets are built before any signal is connected, so checking the first shape and
    // setting limits during the build call no handler.
    buildWidgets();
    connectWidgets();
    utilities::ResourceLoader::loadAndApplyStylesheets(
        this, {QStringLiteral(":/styles/right-panels"), QStringLiteral(":/styles/holes-form")});
}

HolesForm::~HolesForm()
{
    // The entry guard goes first: hiding the form on its way out moves the focus.
    delete m_entries;
    // The tracker is made without a parent, so it has to be deleted here.
    delete m_focusTracker;
}

void HolesForm::addTo(DockFormFactory& factory)
{
    factory.set(ItemFormController::eHolesForm,
                {[](ContainerPreviewManager*) { return new HolesForm(nullptr); }, connectToDock, nullptr});
}

void HolesForm::buildWidgets()
{
    setObjectName(QStringLiteral("HolesForm"));
    resize(244, 616);
    setWindowTitle(tr("Add Hole"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);

    layout->addWidget(sectionLabel("holeNameSectionLabel", tr("Hole Name"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("holeNameEdit"));
    m_name->setClearButtonEnabled(true);
    m_name->setPlaceholderText(tr("Hole Name"));
    layout->addWidget(m_name);

    layout->addWidget(sectionLabel("selectShapeSectionLabel", tr("Select Shape"), this));
    auto* shapes = new QHBoxLayout;
    shapes->addStretch();
    m_shapeGroup = new QButtonGroup(this);
    m_shapeGroup->setObjectName(QStringLiteral("shapeButtonGroup"));
    m_shapeButtons[0] = shapeButton("circleShapeButton", tr("Circle"), "circle", this);
    m_shapeButtons[1] = shapeButton("ovalShapeButton", tr("Oval"), "oval", this);
    m_shapeButtons[2] = shapeButton("squareShapeButton", tr("Square"), "square", this);
    m_shapeButtons[3] = shapeButton("rectangleShapeButton", tr("Rectangle"), "rectangle", this);
    // The group numbers the buttons itself, -2, -3, -4 and -5 in the order of adding. These ids
    // arrive in onHoleTypeChanged as the shape, so the order circle, oval, square, rectangle has
    // to agree with the shape constants.
    for (QToolButton* button : m_shapeButtons) {
        m_shapeGroup->addButton(button);
        shapes->addWidget(button);
    }
    m_shapeButtons[0]->setChecked(true);
    shapes->addStretch();
    layout->addLayout(shapes);

    layout->addWidget(sectionLabel("locationSectionHeaderLabel", tr("Location"), this));
    auto* location = new QGridLayout;
    QLabel* aLabel = gridLabel("coordinateALabel", tr("Point A"), this);
    QLabel* bLabel = gridLabel("coordinateBLabel", tr("Point B"), this);
    m_pointA = lengthBox("coordinateASpinBox", this);
    m_pointB = lengthBox("coordinateBSpinBox", this);
    auto* locationFiller = new QWidget(this);
    locationFiller->setObjectName(QStringLiteral("locationPlaceholderWidget"));
    location->addWidget(aLabel, 0, 0);
    location->addWidget(bLabel, 0, 1);
    location->addWidget(m_pointA, 1, 0);
    location->addWidget(m_pointB, 1, 1);
    location->addWidget(locationFiller, 1, 2);
    layout->addLayout(location);

    layout->addWidget(sectionLabel("sizeSectionHeaderLabel", tr("Size"), this));
    auto* size = new QGridLayout;
    m_diameterLabel = gridLabel("diameterLabel", tr("Diameter"), this);
    m_heightLabel = gridLabel("heightLabel", tr("Height"), this);
    m_widthLabel = gridLabel("widthLabel", tr("Width"), this);
    QLabel* depthLabel = gridLabel("depthLabel", tr("Depth"), this);
    m_diameter = lengthBox("diameterSpinBox", this);
    m_height = lengthBox("heightSpinBox", this);
    m_width = lengthBox("widthSpinBox", this);
    m_depth = lengthBox("depthSpinBox", this);
    // The loop variable hides the grid layout of the same name. Depth is left out because its
    // limit depends on the board and is set in init.
    for (FractionSpinBox* size : {m_diameter, m_height, m_width})
        size->setMaximum(EditLimits::kHoleSize.highest);
    m_sizePlaceholder = new QWidget(this);
    m_sizePlaceholder->setObjectName(QStringLiteral("sizePlaceholderWidget"));
    QWidget* sizeRow[] = {m_diameter, m_height, m_width, m_depth};
    QLabel* sizeLabels[] = {m_diameterLabel, m_heightLabel, m_widthLabel, depthLabel};
    for (int column = 0; column < 4; ++column) {
        size->addWidget(sizeLabels[column], 0, column);
        size->addWidget(sizeRow[column], 1, column);
    }
    size->addWidget(m_sizePlaceholder, 1, 4);
    layout->addLayout(size);

    layout->addWidget(line("line", this));
    auto* actions = new FoldoutWidget(this);
    actions->setObjectName(QStringLiteral("actionsFoldoutWidget"));
    actions->setTitle(tr("Actions"));
    auto* actionsContent = new QWidget(actions);
    actionsContent->setObjectName(QStringLiteral("actionsContentWidget"));
    auto* flow = new FlowLayout(actionsContent, 0, 10, 10);
    flow->setContentsMargins(9, 0, 9, 0);
    m_clone = pushButton("cloneActionButton", tr("Clone"), "formActionButton", actionsContent);
    m_delete = pushButton("deleteActionButton", tr("Delete"), "formActionButton", actionsContent);
    m_addContour = pushButton("addContourActionButton", tr("Add Contour"), "formActionButton", actionsContent);
    for (QPushButton* button : {m_clone, m_delete, m_addContour}) {
        button->resize(button->minimumSizeHint());
        flow->addWidget(button);
    }
    actions->addPage(actionsContent);
    layout->addWidget(actions);

    layout->addWidget(line("line_2", this));
    auto* notes = new FoldoutWidget(this);
    notes->setObjectName(QStringLiteral("notesFoldoutWidget"));
    notes->setTitle(tr("Notes"));
    m_notes = new QPlainTextEdit(notes);
    m_notes->setObjectName(QStringLiteral("notesTextEdit"));
    TextLimit::apply(*m_notes, EditLimits::kMaxNoteLength);
    notes->addPage(m_notes);
    notes->setOpenState(false);
    layout->addWidget(notes);

    auto* buttons = new QHBoxLayout;
    m_save = pushButton("saveButton", tr("Save"), "primaryButton", this);
    m_cancel = pushButton("cancelButton", tr("Cancel"), "cancelButton", this);
    buttons->addWidget(m_save);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    QWidget* order[] = {m_name,   m_shapeButtons[0], m_shapeButtons[1], m_shapeButtons[2], m_shapeButtons[3],
                        m_pointA, m_pointB,          m_diameter,        m_height,          m_width,
                        m_depth,  m_clone,           m_delete,          m_addContour,      m_notes,
                        m_save,   m_cancel};
    // setTabOrder links one pair at a time, so the chain has to be built from front to back. A new
    // field belongs in the array at its place on the form.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_focusTracker = new FocusTrackerEventFilter;
    m_focusTracker->setFocusInStylesheet(QString::fromLatin1(kFocusIn));
    m_focusTracker->setFocusOutStylesheet(QString::fromLatin1(kFocusOut));
    const std::pair<QWidget*, QWidget*> pairs[] = {
        {m_diameter, m_diameterLabel}, {m_height, m_heightLabel}, {m_width, m_widthLabel},
        {m_depth, depthLabel},         {m_pointA, aLabel},        {m_pointB, bLabel}};
    for (const auto& pair : pairs)
        m_focusTracker->addEntry(pair.first, pair.second);
    // Called directly instead of through onHoleTypeChanged, which would return early if the shape
    // were already the current one and leave all the size fields showing.
    layOutSizeSection(eCircleShape);
}

void HolesForm::connectWidgets()
{
    m_userEdits = new UserEditWatch(this);
    m_entries = new EntryGuard(this);
    m_entries->watch({m_pointA, m_pointB, m_diameter, m_height, m_width, m_depth});
    // When the guard's verdict on the entries changes, Save is worked out again from the last
    // wish, so neither of the two conditions overwrites the other.
    connect(m_entries, &EntryGuard::changed, this, [this] { onEnableSaving(m_saveWanted); });
    m_entries->addReasonLine(this);
    // One signal drives all four buttons; each slot adds its own condition to the flag it
    // receives.
    for (auto slot : {&HolesForm::onEnableSaving, &HolesForm::onEnableCloning, &HolesForm::onEnableDeletion,
                      &HolesForm::onEnableContouringAdding})
        connect(this, &HolesForm::previewUpdated, this, slot);
    connect(m_cancel, &QPushButton::clicked, this, &HolesForm::onCancel);
    connect(m_save, &QPushButton::clicked, this, &HolesForm::onSave);
    connect(m_clone, &QPushButton::clicked, this, &HolesForm::onClone);
    connect(m_delete, &QPushButton::clicked, this, &HolesForm::onDelete);
    connect(m_addContour, &QPushButton::clicked, this, &HolesForm::onAddContouring);
    // editingFinished comes when the user leaves the field or presses Enter, so the name rule does
    // not run at every letter.
    connect(m_name, &QLineEdit::editingFinished, this, &HolesForm::onHoleNameChanged);
    connect(m_shapeGroup, &QButtonGroup::idClicked, this, &HolesForm::onHoleTypeChanged);
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(m_diameter, changed, this, &HolesForm::onHoleDiameterChanged);
    connect(m_height, changed, this, &HolesForm::onHoleHeightChanged);
    connect(m_width, changed, this, &HolesForm::onHoleWidthChanged);
    // Depth and the two points need no counterpart kept in step, so they share one plain handler.
    for (FractionSpinBox* box : {m_depth, m_pointA, m_pointB})
        connect(box, changed, this, &HolesForm::onHoleSizeChanged);
}

// ---------------------------------------------------------------- setup

void HolesForm::init(const Parameters& parameters)
{
    // The parameters go in first: isEditing, board and editedHole all read them, and the calls
    // below depend on those.
    m_parameters = parameters;
    m_userEdits->reset();
    // Also undoes the locking that onDelete leaves behind when the form is used again.
    enableUIInteraction(true);
    // The fields are cleared inside a manual update, otherwise each setValue would redraw the
    // preview with a mix of old and new values.
    startManualUpdate();
    // A hole in a face goes at most through the board: a deeper one is refused at the field,
    // the thickness named as the limit.
    const CBoard* shown = board();
    m_depth->setMaximum(!m_parameters.inEdge && shown ? shown->getBoardSize(shown->getBoardThicknessDirection())
                                                      : EditLimits::kLength.highest);
    for (FractionSpinBox* box : {m_pointA, m_pointB, m_diameter, m_height, m_width, m_depth}) {
        // The number format is switched before any value is written, so the hole's values come up
        // in the right form.
        box->setImperial(m_parameters.fractional);
        setValue(box, 0);
    }
    endManualUpdate();
    m_markedForDeletion = false;
    CHole* hole = editedHole();
    // The pointer handed in is replaced by a fresh lookup through the identifier; it becomes null
    // for a new hole and for one that is gone.
    m_parameters.hole = hole;
    setWindowTitle(hole ? tr("Edit Hole") : tr("Add Hole"));
    setHole(hole);
    // The form works on its own copy of the contouring, so a change made in the contouring setup
    // leaves the model's hole alone until it is saved.
    m_pendingContouring.reset(hole && hole->contouring() ? new CContouring(*hole->contouring()) : nullptr);
    if (!hole) {
        m_name->setText(tr("Hole 1"));
        // Checks the proposed name with the ask flag off, as the user has typed nothing yet.
        checkName(false);
    }
    setupPreview();
    // Has to come last: setHole(nullptr) has reported an incomplete hole, and the name and the
    // preview's board are set only after that.
    updatePreview();
}

IHolesSetupForm::Parameters HolesForm::getParameters() const
{
    return m_parameters;
}

void HolesForm::onHoleContouringCreated(const CContouring* contouring)
{
    // Keeps a copy for the next save, so the caller's object need not outlive the call; null drops
    // the contouring.
    m_pendingContouring.reset(contouring ? new CContouring(*contouring) : nullptr);
    updatePreview();
}

HoleType HolesForm::getCurrentHoleType() const
{
    return mapShapeIDToHoleType(m_shapeId);
}

HoleType HolesForm::mapShapeIDToHoleType(int shapeId)
{
    // Square and rectangle are one type in the model. The square exists only as a shape of this
    // form and is recognised again in setHole by its equal sides. An id that matches no shape
    // counts as round.
    switch (shapeId) {
    case eOvalShape: return eOvalHole;
    case eSquareShape:
    case eRectangleShape: return eRectangularHole;
    default: return eRoundHole;
    }
}

void HolesForm::setHole(const CHole* hole)
{
    // For a new hole there is nothing to load; the form only shows what is missing and turns the
    // buttons off.
    if (!hole) {
        holdForUnsaved();
        emit previewUpdated(false);
        return;
    }
    startManualUpdate();
    double a = 0, b = 0, w = 0, h = 0, d = 0;
    HoleUtils::convert3DHoleParamsTo2DValues(m_parameters.face, *hole, a, b, w, h, d, false);
    // No button has the id 0, so a hole of another type checks no button and leaves the size
    // section laid out as it was.
    int shape = 0;
    switch (hole->getHoleType()) {
    case eRoundHole: shape = eCircleShape; break;
    case eOvalHole: shape = eOvalShape; break;
    // The tolerance is so small that the sides must in effect be equal: 50 by 50 comes up as a
    // square, 50 by 50.001 as a rectangle.
    case eRectangularHole: shape = std::abs(h - w) < kSquareTolerance ? eSquareShape : eRectangleShape; break;
    default: break;
    }
    if (QAbstractButton* button = m_shapeGroup->button(shape))
        button->setChecked(true);
    // setChecked does not emit idClicked, so the handler is called by hand. Inside the manual
    // update it only stores the shape and swaps the size fields. It has to run even so, since
    // m_shapeId decides what is read and saved later.
    onHoleTypeChanged(shape);
    // Only the fields of the shown shape are filled; the others keep the 0 from init.
    if (hole->getHoleRounded()) {
        setValue(m_diameter, hole->getDiameter());
    } else {
        setValue(m_height, h);
        setValue(m_width, w);
    }
    setValue(m_depth, d);
    m_name->setText(QString::fromStdString(hole->getHoleName()));
    const QString notes = QString::fromStdString(hole->getNotes());
    // A note too long to show is only displayed in part. The full text is then kept aside, and
    // createHoleTemplate saves that instead of the field's content, so saving does not shorten the
    // note.
    m_notesShownInPart = TextLimit::showNote(*m_notes, notes, EditLimits::kMaxShownNoteLength) ? QString() : notes;
    setValue(m_pointA, a);
    setValue(m_pointB, b);
    endManualUpdate();
    updatePreview();
    emit previewUpdated(true);
}

void HolesForm::enableUIInteraction(bool enable)
{
    // Save and Cancel are not in the list: after onDelete has locked the form they are the two
    // ways to confirm or drop the deletion.
    QWidget* fields[] = {m_name,   m_shapeButtons[0], m_shapeButtons[1], m_shapeButtons[2], m_shapeButtons[3], m_pointA,
                         m_pointB, m_diameter,        m_height,          m_width,           m_depth,           m_notes};
    for (QWidget* field : fields)
        field->setEnabled(enable);
    onEnableCloning(enable);
    onEnableDeletion(enable);
    onEnableContouringAdding(enable);
}

void HolesForm::onEnableSaving(bool enable)
{
    // The wish is remembered apart from the guard's verdict, so that a later change in the guard
    // can apply it again.
    m_saveWanted = enable;
    m_save->setEnabled(enable && m_entries->allTaken());
}

void HolesForm::onEnableCloning(bool enable)
{
    // Only a hole with an identifier can be cloned, deleted or contoured, so while a new hole is
    // being added this button and the next two stay off whatever the flag says.
    m_clone->setEnabled(enable && isEditing());
}

void HolesForm::onEnableDeletion(bool enable)
{
    m_delete->setEnabled(enable && isEditing());
}

void HolesForm::onEnableContouringAdding(bool enable)
{
    m_addContour->setEnabled(enable && isEditing());
}

// ---------------------------------------------------------------- values

void HolesForm::layOutSizeSection(int shapeId)
{
    // A round hole shows the diameter and the placeholder; the other shapes show height and width
    // in their stead.
    const bool round = shapeId == eCircleShape;
    m_diameterLabel->setVisible(round);
    m_diameter->setVisible(round);
    m_sizePlaceholder->setVisible(round);
    m_heightLabel->setVisible(!round);
    m_height->setVisible(!round);
    m_widthLabel->setVisible(!round);
    m_width->setVisible(!round);
}

void HolesForm::onHoleTypeChanged(int shapeId)
{
    if (shapeId == m_shapeId)
        return;
    // The shape ids run downwards from circle to rectangle, so the upper bound is the circle.
    const bool known = shapeId <= eCircleShape && shapeId >= eRectangleShape;
    // Stored before the manual update test, as setHole relies on the shape changing while the
    // handlers are quiet.
    m_shapeId = shapeId;
    if (known)
        layOutSizeSection(shapeId);
    if (isManuallyUpdated())
        return;
    if (shapeId == eSquareShape) {
        startManualUpdate();
        // Changing to a square takes the smaller side: 80 by 50 becomes 50 by 50, so the hole does
        // not grow. The manual update keeps the two setValue calls from running the handlers,
        // which would redraw halfway.
        const double side = std::min(m_height->value(), m_width->value());
        setValue(m_height, side);
        setValue(m_width, side);
        endManualUpdate();
    }
    if (Widgets::HolePreview* preview = m_parameters.holePreview) {
        preview->setHoleType(getCurrentHoleType(), m_parameters.inEdge);
        // The old shape's size is cleared together with the change of type; updatePreview below
        // puts the current values in.
        preview->setHolePositionAndDimensions(0, 0, 0, 0);
        preview->update();
    }
    updatePreview();
}

void HolesForm::onHoleDiameterChanged()
{
    if (!isManuallyUpdated())
        updatePreview();
}

void HolesForm::onHoleHeightChanged()
{
    if (isManuallyUpdated())
        return;
    if (m_shapeId == eSquareShape) {
        // A square keeps both sides equal: typing 40 as the height writes 40 into the width.
        // Without the manual update the width's handler would run too and update the preview a
        // second time.
        startManualUpdate();
        setValue(m_width, m_height->value());
        endManualUpdate();
    }
    updatePreview();
}

void HolesForm::onHoleWidthChanged()
{
    if (isManuallyUpdated())
        return;
    // The mirror of the height handler; here the width leads and the height follows.
    if (m_shapeId == eSquareShape) {
        startManualUpdate();
        setValue(m_height, m_width->value());
        endManualUpdate();
    }
    updatePreview();
}

void HolesForm::onHoleSizeChanged()
{
    if (!isManuallyUpdated())
        updatePreview();
}

void HolesForm::onHoleNameChanged()
{
    if (isManuallyUpdated())
        return;
    // The ask flag is on here, because the user has just finished the name. The preview update
    // afterwards reads the field again, so it sees the name as the check has left it.
    checkName(true);
    updatePreview();
}

QString HolesForm::unsavedReason() const
{
    return unsavedNeed().first;
}

// Returns the first thing the hole still needs and the field it belongs to, in the order name,
// size, depth. An empty text with a null field means that nothing is missing.
std::pair<QString, QWidget*> HolesForm::unsavedNeed() const
{
    // A name made of spaces alone counts as empty; text() returns a copy, so removing the spaces
    // does not touch the field.
    if (m_name->text().remove(QLatin1Char(' ')).isEmpty())
        return {tr("The hole needs a name."), m_name};
    if (getCurrentHoleType() == eRoundHole) {
        // 0.1 passes and 0.05 does not. The negated comparison also catches NaN, and the limit is
        // written in the field's own number format.
        if (!(m_diameter->value() >= kMinimumDiameter))
            return {tr("The hole needs a diameter of at least %1.").arg(m_diameter->textFromValue(kMinimumDiameter)),
                    m_diameter};
    } else if (!(m_height->value() > 0 && m_width->value() > 0)) {
        // Points to the first side that is lacking: 0 by 0 names the height, a height of 20 with a
        // width of 0 names the width.
        return {tr("The hole needs a height and a width above 0."), m_height->value() > 0 ? m_width : m_height};
    }
    if (!(m_depth->value() > 0))
        return {tr("The hole needs a depth above 0."), m_depth};
    return {};
}

void HolesForm::holdForUnsaved()
{
    // Under the field it names, so that it is in sight where the user types, not under Save.
    const auto [reason, row] = unsavedNeed();
    // Passed on even when the reason is empty, so that a need met in the meantime does not stay on
    // display.
    m_entries->holdFor(reason, row);
}

void HolesForm::updatePreview()
{
    // A round hole goes to the preview as a square box: a diameter of 35 gives a width and a
    // height of 35.
    const bool round = getCurrentHoleType() == eRoundHole;
    const double width = round ? m_diameter->value() : m_width->value();
    const double height = round ? m_diameter->value() : m_height->value();
    if (Widgets::HolePreview* preview = m_parameters.holePreview) {
        preview->setHolePositionAndDimensions(m_pointA->value(), m_pointB->value(), width, height);
        preview->update();
    }
    // Save waits for a whole hole, and the reason line says what it still needs.
    const QString reason = unsavedReason();
    holdForUnsaved();
    // The same verdict goes to all the buttons connected in connectWidgets, so with a depth of 0
    // Clone, Delete and Add Contour are off along with Save.
    emit previewUpdated(reason.isEmpty());
}

void HolesForm::setupPreview()
{
    Widgets::HolePreview* preview = m_parameters.holePreview;
    CBoard* shown = board();
    // Without a preview or a board nothing can be drawn; the fields work all the same.
    if (!preview || !shown)
        return;
    // The preview is emptied before it is filled again, as this also runs after cloning, when it
    // already holds the earlier holes.
    preview->reset();
    preview->setBoard(shown);
    preview->setSelectedFaceIndex(m_parameters.faceIndex);
    preview->setHoleType(getCurrentHoleType(), m_parameters.inEdge);
    // Uses the values stored in the model, not those in the fields. For a new hole no position is
    // set here, and init fills it in through updatePreview.
    if (const CHole* hole = editedHole()) {
        double a = 0, b = 0, w = 0, h = 0, d = 0;
        FaceHoles::faceValues(*shown, m_parameters.face, m_parameters.faceIndex, m_parameters.inEdge, *hole, a, b, w, h,
                              d);
        preview->setHolePositionAndDimensions(a, b, w, h);
    }
    FaceHoles::addOtherHoles(*preview, *shown, m_parameters.face, m_parameters.faceIndex, m_parameters.inEdge,
                             m_parameters.holeIdentifier);
    preview->update();
}

bool HolesForm::checkName(bool ask)
{
    // When a hole is being added editedHole is null, so no existing hole is passed as the one
    // being renamed.
    return HoleNameRule::check(*m_name, board(), editedHole(), ask, prompt());
}

// ---------------------------------------------------------------- ways out

bool HolesForm::holdsUserValues() const
{
    return m_userEdits->touched();
}

QString HolesForm::heldText() const
{
    const QString name = m_name->text();
    // The mark comes first, since a marked hole is also one being edited and would otherwise be
    // reported as changed.
    if (m_markedForDeletion)
        return tr("The hole \"%1\" is marked for deletion in the Edit Hole panel, not deleted yet.").arg(name);
    return isEditing() ? tr("The changes to the hole \"%1\" in the Edit Hole panel are not saved yet.").arg(name)
                       : tr("The hole \"%1\" typed in the Add Hole panel is not added yet.").arg(name);
}

QString HolesForm::addCaption() const
{
    if (m_markedForDeletion)
        return tr("Delete the Hole");
    return isEditing() ? tr("Save the Hole") : tr("Add the Hole");
}

QString HolesForm::addRefusal() const
{
    // A deletion does not depend on the field values, so entries that would hold up a save do not
    // hold it up.
    return m_markedForDeletion ? QString() : m_entries->refusal();
}

bool HolesForm::addHeld()
{
    // The refusal is tested first, so nothing is tried while an entry is unacceptable. After a
    // failure finished is not emitted and the form keeps its values.
    if (!addRefusal().isEmpty() || !(m_markedForDeletion ? deleteHole() : saveHole()))
        return false;
    emit finished();
    return true;
}

void HolesForm::dropHeld()
{
    onCancel();
}

// ---------------------------------------------------------------- buttons

void HolesForm::onCancel()
{
    // Nothing has to be undone: the edits live in the widgets and in the pending contouring, and a
    // mark for deletion is cleared by the next init.
    emit finished();
}

void HolesForm::onSave()
{
    // Save also carries out a deletion that onDelete has marked. If the command is refused the
    // form stays open.
    if (m_markedForDeletion ? deleteHole() : saveHole())
        emit finished();
}

void HolesForm::onDelete()
{
    // Only marks the hole, locks the fields and takes the hole out of the preview; the model
    // changes when Save is pressed, and Cancel leaves the hole in place.
    m_markedForDeletion = true;
    enableUIInteraction(false);
    clearPreviewHole();
}

void HolesForm::onClone()
{
    if (!isEditing())
        return;
    // The identifier may outlast the hole, so the hole is looked up once more before the dialog
    // opens.
    if (!editedHole()) {
        prompt().warn(tr("Warning"), tr("The hole is no longer on the board."));
        return;
    }
    CloneHoleDialog dialog(m_parameters.holeIdentifier, nullptr);
    // Draws the preview anew from the model, so that holes added by the dialog can appear in it.
    if (dialog.exec() == QDialog::Accepted)
        setupPreview();
}

void HolesForm::onAddContouring()
{
    emit setupContouring(m_parameters.holeIdentifier, m_parameters.inEdge);
}

void HolesForm::clearPreviewHole()
{
    if (Widgets::HolePreview* preview = m_parameters.holePreview) {
        // A size of 0 by 0 leaves no hole to draw; the field values stay untouched.
        preview->setHolePositionAndDimensions(0, 0, 0, 0);
        preview->update();
    }
}

// ---------------------------------------------------------------- saving

bool HolesForm::saveHole()
{
    const CBoard* shown = board();
    IEntity* target = face();
    // A hole in an edge needs a CEdge as its target; any other entity ends the save without a
    // message.
    if (!shown || !target || (m_parameters.inEdge && !dynamic_cast<CEdge*>(target)))
        return false;
    CHole* edited = editedHole();
    // An identifier without an entity means that the hole has vanished while the form was open.
    // Going on would insert it again as a new hole.
    if (isEditing() && !edited) {
        prompt().warn(tr("Warning"), tr("The hole is no longer on the board; nothing was saved."));
        return false;
    }
    const double depth = m_depth->value();
    const bool round = m_shapeId == eCircleShape;
    const double diameter = m_diameter->value();
    // Starts in face values: point A, point B and 0, then height, width and depth. A round hole of
    // diameter 35 and depth 13 gives (35, 35, 13).
    geometry::Vec3 coordinates{m_pointA->value(), m_pointB->value(), 0};
    geometry::Vec3 dimensions =
        round ? geometry::Vec3{diameter, diameter, depth} : geometry::Vec3{m_height->value(), m_width->value(), depth};
    // Turns both vectors into the board's coordinates, which depend on the face. From here on the
    // third dimension need not be the depth, so the depth is passed on separately below.
    HoleUtils::convert2DHoleValuesTo3DParams(coordinates, dimensions, *shown, m_parameters.faceIndex,
                                             m_parameters.inEdge, round);
    std::unique_ptr<CHole> hole = createHoleTemplate(coordinates, dimensions, depth);
    // The parent is set before the check, so the candidate already belongs to its face or edge
    // when it is verified.
    hole->setParent(target);
    std::string reason;
    // The edited hole goes along with the candidate, as the two stand for the same hole; it is
    // null when a hole is being added.
    if (!HoleUtils::verifyCandidateHole(*hole, edited, &reason)) {
        prompt().warn(tr("Warning"), QString::fromStdString(reason));
        return false;
    }
    hole->positionValid = true;
    // release gives the hole away to the command, so it must not be used afterwards.
    if (!edited)
        return execute(CInsertHoleCommand::create(m_parameters.face, hole.release()));
    // Only a change between round and not round replaces the hole, such as circle to oval. Oval to
    // rectangle goes through the update below.
    if (edited->getHoleRounded() != round) {
        // Delete and insert in one step, so that a refused insert leaves the old hole.
        CNestedCommands* replace = CDeleteHoleCommand::createWithDimensionLines(m_parameters.holeIdentifier, *model());
        replace->pushCommand(CInsertHoleCommand::create(m_parameters.face, hole.release()));
        return execute(replace);
    }
    // The new hole takes over the old one's parent and model id, so it keeps its identity when it
    // takes the old one's place.
    hole->setParent(edited->getParent());
    hole->setModelId(edited->modelId());
    return execute(CUpdateHoleCommand::create(m_parameters.holeIdentifier, hole.release()));
}

bool HolesForm::deleteHole()
{
    // Without an identifier there is nothing in the model to delete, and true lets the form close.
    if (!isEditing())
        return true;
    if (!editedHole()) {
        prompt().warn(tr("Warning"), tr("The hole is no longer on the board; nothing was deleted."));
        return false;
    }
    if (!execute(CDeleteHoleCommand::createWithDimensionLines(m_parameters.holeIdentifier, *model())))
        return false;
    // The pointer and the identifier are cleared together, so that isEditing and editedHole no
    // longer lead to the deleted hole.
    m_parameters.hole = nullptr;
    m_parameters.holeIdentifier = AttributeIdentifier();
    return true;
}

std::unique_ptr<CHole> HolesForm::createHoleTemplate(const geometry::Vec3& coordinates,
                                                     const geometry::Vec3& dimensions, double depth) const
{
    auto hole = std::make_unique<CHole>();
    const FaceIdentifier& face = m_parameters.face;
    // The face's own id is the one at index itemCount: with a count of 2 and three ids it is
    // ids[2]. An index past the end gives -1 instead of reading outside the list.
    const auto at = static_cast<std::size_t>(face.itemCount);
    const int faceId = at < face.ids.size() ? face.ids[at] : -1;
    if (m_parameters.inEdge)
        hole->setEdgeId(faceId);
    else
        hole->setSurfaceId(faceId);
    hole->setCoordinates(coordinates);
    hole->setDimensions(dimensions);
    hole->setDepthVal(depth);
    // A hole that is not round stores its width as the diameter: 80 high and 50 wide gives 50.
    hole->setDiameter(getCurrentHoleType() == eRoundHole ? m_diameter->value() : m_width->value());
    hole->setHoleName(m_name->text().toStdString());
    hole->setNotes((m_notesShownInPart.isEmpty() ? m_notes->toPlainText() : m_notesShownInPart).toStdString());
    hole->setContouringId(0);
    hole->setUnits(model()->getCurrentUnits());
    hole->setHoleType(getCurrentHoleType());
    // The hole gets a copy of its own, so after a refused save the pending contouring is still
    // there for the next try.
    hole->setContouring(m_pendingContouring ? new CContouring(*m_pendingContouring) : nullptr);
    hole->setOrientation(0);
    return hole;
}

bool HolesForm::execute(ICommand* command)
{
    // On failure the messages are joined in order, without a separator, into one warning. The
    // command is not used again after the call.
    std::list<std::string> messages;
    if (CController::getController()->executeCommand(command, &messages))
        return true;
    QString text;
    for (const std::string& message : messages)
        text += QString::fromStdString(message);
    prompt().warn(tr("Warning"), text);
    return false;
}

// ---------------------------------------------------------------- lookups

bool HolesForm::isEditing() const
{
    const AttributeIdentifier& id = m_parameters.holeIdentifier;
    // Tells only whether the form was given a hole, not whether that hole still exists; editedHole
    // answers that. An id list may be empty for a project item alone.
    return id.type != eInvalidItem && (!id.ids.empty() || id.type == eProjectItem);
}

CHole* HolesForm::editedHole() const
{
    IModel* current = model();
    // Null in three cases: a hole is being added, the entity is gone, or the identifier leads to
    // something other than a hole. Callers that must tell the first from the others ask isEditing
    // as well.
    return isEditing() && current ? dynamic_cast<CHole*>(current->getEntityFromId(m_parameters.holeIdentifier))
                                  : nullptr;
}

CBoard* HolesForm::board() const
{
    IModel* current = model();
    // The board is the parent of the face, so it can be found before a new hole exists.
    return current ? dynamic_cast<CBoard*>(current->getEntityFromId(m_parameters.face.parentItemIdentifier()))
                   : nullptr;
}

IEntity* HolesForm::face() const
{
    IModel* current = model();
    // Returned as a plain entity, because the target may be a face or an edge; saveHole does the
    // narrowing for edges.
    return current ? current->getEntityFromId(m_parameters.face) : nullptr;
}

IUserPrompt& HolesForm::prompt() const
{
    return CController::getController()->prompt();
}
