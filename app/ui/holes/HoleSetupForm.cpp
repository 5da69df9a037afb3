/*
 * Edits one hole of a board face, creates a new one, or spreads clones of an existing one. setUp
 * builds the widgets, fills the starting values, and connects the signals last. From then on each
 * change of a value redraws the preview, builds a trial hole from the boxes, checks it on the face
 * and switches OK on or off. OK repeats the checks and sends a command to the controller. Clone
 * mode has its own path, which checks and saves all copies together. Model objects are looked up
 * by identifier when needed and not kept.
 */
#include "ui/holes/HoleSetupForm.h"

#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"

#include "ui/holes/CloneHoleDialog.h"
#include "ui/holes/CloneStep.h"
#include "ui/holes/FaceHoles.h"
#include "ui/holes/HoleContourDialog.h"
#include "ui/holes/HoleNameRule.h"
#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"
#include "Utils/RequiredHost.h"

#include "Tools/HoleUtils.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/NumberSpinBox.h"
#include "Widgets/HolePreview/HolePreview.h"

#include "commands/CCloneHoleCommand.h"
#include "commands/CController.h"
#include "commands/CInsertHoleCommand.h"
#include "commands/CUpdateHoleCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IUserPrompt.h"

#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <list>

namespace {

// The smallest diameter validate accepts for a round hole; other shapes need only sizes above 0.
constexpr double kMinimumDiameter = 0.1;
constexpr double kSizeMaximum = EditLimits::kHoleSize.highest;
constexpr double kPositionMaximum = EditLimits::kLength.highest;
constexpr int kPreviewSide = 350;
constexpr int kDecimals = 3;
const char* const kHintStyle = "color: rgb(0, 0, 255);";

// Length boxes share their decimals and lowest value, and differ only in the maximum.
FractionSpinBox* lengthBox(const char* objectName, double maximum, QWidget* parent)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(kDecimals);
    box->setRange(EditLimits::kLength.lowest, EditLimits::highestShown({0, maximum}, kDecimals));
    return box;
}

QLabel* label(const char* objectName, const QString& text, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(objectName));
    return result;
}

QLabel* hint(const char* objectName, const QString& text, QWidget* parent)
{
    QLabel* result = label(objectName, text, parent);
    result->setStyleSheet(QString::fromLatin1(kHintStyle));
    result->setAlignment(Qt::AlignCenter);
    return result;
}

IModel* model()
{
    return CController::getController()->accessModel();
}

// False without a model, so the form then starts in metric.
bool imperialProject()
{
    return model() && model()->getCurrentUnits() == eUnits::eImperial;
}

} // namespace

// Starts a new hole: m_holeId stays empty, which makes isEditing false. OK is disabled until a
// change of the values passes the checks.
HoleSetupForm::HoleSetupForm(const FaceIdentifier& face, bool edge, HoleType type, QWidget* parent, int)
    : CAbstractForm(parent), m_face(face), m_edge(edge), m_type(type), m_handler(AttributeIdentifier(), edge)
{
    setUp();
    m_message->hide();
    m_ok->setEnabled(false);
    set2DPreview();
}

// Serves both editing and cloning, with the face taken from the hole's own identifier. The order
// matters: setUp creates the boxes, setControlsValues fills them from the hole, and the clone
// check at the end reads the filled values.
HoleSetupForm::HoleSetupForm(const AttributeIdentifier& hole, bool edge, CHole*, HoleType type, QWidget* parent,
                             bool clone, int)
    : CAbstractForm(parent)
    , m_face(hole)
    , m_holeId(hole)
    , m_edge(edge)
    , m_clone(clone)
    , m_type(type)
    , m_handler(hole, edge)
{
    setUp();
    setControlsValues();
    set2DPreview();
    if (!m_clone)
        return;
    m_determineSpacing->setText(QStringLiteral("Spacing"));
    m_countLabel->setText(QStringLiteral("Number:"));
    m_cloneGroup->setMinimumHeight(200);
    // Draws and checks the starting copies; false keeps any command from running.
    validateAndSaveClonedHoles(false);
}

// The entry guard goes first: hiding the form on its way out moves the focus, and a field's
// commit would reach a half-destroyed form.
HoleSetupForm::~HoleSetupForm()
{
    delete m_entries;
}

// ---------------------------------------------------------------- set-up

void HoleSetupForm::setUp()
{
    // Comes first, since everything below fills, connects or hides these widgets.
    buildWidgets();
    m_name->setText(tr("Hole 1"));
    // Asks nothing: a taken "Hole 1" is quietly replaced by the proposed name. For an existing
    // hole setControlsValues later puts its own name in the field.
    checkName(false);
    if (const CHole* hole = editedHole()) {
        // The handler gets a copy of the profile, so the contour dialog works on that copy while
        // the hole in the model keeps its own.
        m_handler.contouring.reset(hole->contouring() ? new CContouring(*hole->contouring()) : nullptr);
        // The depth can be changed only without a profile or with one of type 0. Any other profile
        // was laid across the present depth, so the depth is locked with it.
        m_depth->setEnabled(!m_handler.contouring || m_handler.contouring->getContouringType() == 0);
    }
    connect(m_contouringButton, &QPushButton::clicked, this, &HoleSetupForm::on_btnContouring);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        emit cancel();
        on_btnCancel();
    });
    connect(m_ok, &QPushButton::clicked, this, &HoleSetupForm::on_btnOk);
    // A round hole uses the width box for its diameter. The height box is hidden, and the code
    // that needs a height takes the width in its place.
    if (m_type == eRoundHole) {
        m_widthLabel->setText(tr("Diameter"));
        m_heightLabel->hide();
        m_height->hide();
    }
    m_contouringButton->setEnabled(!m_edge);
    m_flipX->setEnabled(!m_edge);
    m_flipY->setEnabled(!m_edge);
    const CBoard* shown = board();
    // An edge is numbered by its place in the board's edge order, a surface by the id at position
    // itemCount; an itemCount of 1 reads ids[1]. If the board, the edge or that position is
    // missing, the index is -1.
    if (m_edge) {
        const auto* edge = dynamic_cast<const CEdge*>(face());
        m_faceIndex = shown && edge ? shown->getEdgeIndex(edge) : -1;
    } else {
        const auto at = static_cast<std::size_t>(m_face.itemCount);
        m_faceIndex = at < m_face.ids.size() ? m_face.ids[at] : -1;
        // A surface hole starts as deep as the board is thick; setControlsValues replaces this for
        // an existing hole.
        m_depth->setValue(thickness());
    }
    // Needs m_faceIndex, so it stands after the branch that sets it. The edited hole is left out
    // here because the preview draws it separately from the boxes.
    if (shown)
        FaceHoles::addOtherHoles(*m_preview, *shown, m_face, m_faceIndex, m_edge, m_holeId);
    setFaceLabels();
    m_units->hide();
    if (m_clone)
        enterCloneMode();
    m_cloneGroup->setVisible(m_clone);
    // Connected only after the starting values are in place. The slots ask m_entries, which is
    // created further down, so no box may report a change before then.
    for (FractionSpinBox* box : {m_lastA, m_lastB, m_gap})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    // Each typed digit reports a change, so the copies follow while the user is still typing.
    m_clonesCount->setKeyboardTracking(true);
    connect(m_clonesCount, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(m_determineSpacing, &QRadioButton::toggled, this, &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    connect(m_fromLeft, &QRadioButton::toggled, this, &HoleSetupForm::onCloneAndSpaceSettingsChanged);
    for (FractionSpinBox* box : {m_pointA, m_pointB, m_depth, m_height, m_width})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &HoleSetupForm::onHole2DPositionDimensionsChanged);
    connect(m_imperial, &QRadioButton::toggled, this, &HoleSetupForm::onMetricsChanged);
    for (FractionSpinBox* box : lengthBoxes())
        connect(box, &FractionSpinBox::metricChanged, this, &HoleSetupForm::onMetricsChanged);
    // Called directly, because the unit button was checked in buildWidgets, before its connection
    // existed.
    onMetricsChanged(m_imperial->isChecked());
    // The guard watches the boxes, so it can only be made once they exist. The destructor deletes
    // it ahead of the other children.
    m_entries = new EntryGuard(this);
    for (FractionSpinBox* box : lengthBoxes())
        m_entries->watch(box);
    m_entries->watch(m_clonesCount);
    m_entries->addReasonLine(this);
    // A change in what the guard accepts can turn OK on or off by itself, so it runs the same
    // check as a changed value.
    connect(m_entries, &EntryGuard::changed, this, [this] {
        if (m_clone)
            validateAndSaveClonedHoles(false);
        else
            onHole2DPositionDimensionsChanged();
    });
}

void HoleSetupForm::setFaceLabels()
{
    const CBoard* shown = board();
    if (!shown)
        return;
    // Uses m_faceIndex, so setUp calls this method after the index is known.
    const render::View::BoardView view = FaceHoles::viewNames(*shown, m_faceIndex, m_edge);
    m_viewName->setText(QString::fromStdString(view.first) + (m_edge ? tr(" Edge") : tr(" Surface")));
    // The names arrive in the order top, right, bottom, left, and this array has to keep it. The
    // loop runs over the names, so there must be no more than four.
    QLabel* const hints[] = {m_topHint, m_rightHint, m_bottomHint, m_leftHint};
    for (std::size_t i = 0; i < view.second->size(); ++i)
        hints[i]->setText(QString::fromStdString((*view.second)[i]));
}

// Turns the form into a clone form: the parts that describe a single hole go away and the original
// is shown for reading only.
void HoleSetupForm::enterCloneMode()
{
    m_location->setTitle(tr("Location of original"));
    delete m_notesLabel;
    // Cleared at once, so that the member does not point to the deleted label.
    m_notesLabel = nullptr;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_notes, m_contouringButton, m_contouringText, m_flipX, m_flipY})
        widget->hide();
    // Disabled but still in use: the clone check reads the original's position and sizes from
    // these boxes, and saving reads the name.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_location, m_dimensions, m_name})
        widget->setEnabled(false);
}

// The boxes that switch units together and are watched for refused entries. A new length box
// belongs in this list, or it keeps the old unit when the others change. The clone count is no
// length and is watched separately.
std::vector<FractionSpinBox*> HoleSetupForm::lengthBoxes() const
{
    return {m_height, m_width, m_depth, m_pointA, m_pointB, m_lastA, m_lastB, m_gap};
}

// Only creates the widgets and lays them out; the connections wait for setUp, so the values set
// here start no check. The units group sits between the sizes and the location, the clone group
// below the notes.
void HoleSetupForm::buildWidgets()
{
    setObjectName(QStringLiteral("HoleSetupFormClass"));
    setWindowTitle(tr("Holes"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QGridLayout;
    nameRow->addWidget(label("labelNumber", tr("Name / ID"), this), 0, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("editHoleName"));
    nameRow->addWidget(m_name, 0, 1);
    layout->addLayout(nameRow);

    auto* dimensions = new QGroupBox(tr("Dimensions"), this);
    m_dimensions = dimensions;
    dimensions->setObjectName(QStringLiteral("groupBox"));
    auto* sizes = new QGridLayout(dimensions);
    m_heightLabel = label("labelHeight", tr("Height"), dimensions);
    m_widthLabel = label("labelWidth", tr("Width"), dimensions);
    m_height = lengthBox("spinHeight", kSizeMaximum, dimensions);
    m_width = lengthBox("spinWidth", kSizeMaximum, dimensions);
    m_depth = lengthBox("spinDepth", EditLimits::kLength.highest, dimensions);
    sizes->addWidget(m_heightLabel, 0, 0);
    sizes->addWidget(m_height, 0, 1);
    sizes->addWidget(m_widthLabel, 1, 0);
    sizes->addWidget(m_width, 1, 1);
    sizes->addWidget(label("labelNumber_5", tr("Depth"), dimensions), 2, 0);
    sizes->addWidget(m_depth, 2, 1);
    layout->addWidget(dimensions);
    layout->addWidget(buildUnitsGroup());

    auto* location = new QGroupBox(tr("Location"), this);
    m_location = location;
    location->setObjectName(QStringLiteral("groupBoxLocation"));
    auto* points = new QGridLayout(location);
    // A is measured from the bottom and B from the left, which is also what the labels in the
    // clone group say. Code that mixes these with x and y has to swap them.
    m_pointA = lengthBox("spinBottom", kPositionMaximum, location);
    m_pointB = lengthBox("spinLeft", kPositionMaximum, location);
    points->addWidget(label("label_X", tr("A"), location), 0, 0);
    points->addWidget(m_pointA, 0, 1);
    points->addWidget(label("label_Y", tr("B"), location), 1, 0);
    points->addWidget(m_pointB, 1, 1);
    layout->addWidget(location);

    m_preview = new Widgets::HolePreview(this);
    m_preview->setObjectName(QStringLiteral("m_holePreviewWidget"));
    m_preview->setMinimumSize(120, 120);
    m_viewName = hint("labelViewNameHint", tr("Front"), this);
    QFont bold = m_viewName->font();
    bold.setBold(true);
    m_viewName->setFont(bold);
    m_topHint = hint("labelTopHint", tr("TOP"), this);
    m_bottomHint = hint("labelBottomHint", tr("BOTTOM"), this);
    m_leftHint = hint("labelLeftHint", tr("LEFT"), this);
    m_rightHint = hint("labelRightHint", tr("RIGHT"), this);
    auto* face = new QGridLayout;
    face->addWidget(m_viewName, 0, 1);
    face->addWidget(m_topHint, 1, 1);
    face->addWidget(m_leftHint, 2, 0);
    face->addWidget(m_preview, 2, 1);
    face->addWidget(m_rightHint, 2, 2);
    face->addWidget(m_bottomHint, 3, 1);
    // Only the preview's row and column stretch, so extra room in the window goes to the drawing
    // and not to the hints around it.
    face->setRowStretch(2, 1);
    face->setColumnStretch(1, 1);
    layout->addLayout(face, 1);

    auto* notesRow = new QGridLayout;
    m_notesLabel = label("label", tr("Notes:"), this);
    notesRow->addWidget(m_notesLabel, 0, 0);
    m_notes = new QLineEdit(this);
    m_notes->setObjectName(QStringLiteral("notesLineEdit"));
    m_notes->setMaxLength(EditLimits::kMaxNoteLength);
    notesRow->addWidget(m_notes, 0, 1);
    m_contouringButton = new QPushButton(tr("Contour edge"), this);
    m_contouringButton->setObjectName(QStringLiteral("btnContouring"));
    m_contouringText = new QLineEdit(this);
    m_contouringText->setObjectName(QStringLiteral("editContouring"));
    m_contouringText->setEnabled(false);
    notesRow->addWidget(m_contouringButton, 1, 0);
    notesRow->addWidget(m_contouringText, 1, 1);
    m_flipX = new QCheckBox(tr("Flip"), this);
    m_flipX->setObjectName(QStringLiteral("checkBoxFlipX"));
    m_flipY = new QCheckBox(tr("Flip_Y"), this);
    m_flipY->setObjectName(QStringLiteral("checkBoxFlipY"));
    // Hidden, yet the boxes still carry the hole's orientation: setControlsValues sets them and
    // createUpdatedHole reads m_flipX. A flipped hole therefore stays flipped when it is saved.
    for (QCheckBox* flip : {m_flipX, m_flipY}) {
        flip->setCheckable(true);
        flip->hide();
    }
    notesRow->addWidget(m_flipX, 2, 0);
    notesRow->addWidget(m_flipY, 2, 1);
    layout->addLayout(notesRow);
    layout->addWidget(buildCloneGroup());

    m_message = label("lableMessage", tr("Error Message"), this);
    layout->addWidget(m_message);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
}

// setUp hides this group, but its buttons still hold the unit: setUp reads m_imperial to give the
// boxes their first unit, and onMetricsChanged keeps both buttons in step.
QGroupBox* HoleSetupForm::buildUnitsGroup()
{
    m_units = new QGroupBox(tr("Units"), this);
    m_units->setObjectName(QStringLiteral("groupBoxUnits"));
    auto* row = new QHBoxLayout(m_units);
    m_metric = new QRadioButton(tr("Metric"), m_units);
    m_metric->setObjectName(QStringLiteral("radioMetric"));
    m_imperial = new QRadioButton(tr("Imperial"), m_units);
    m_imperial->setObjectName(QStringLiteral("radioImperial"));
    row->addWidget(m_metric);
    row->addWidget(m_imperial);
    // The project's units; a metric project may still be switched to imperial.
    (imperialProject() ? m_imperial : m_metric)->setChecked(true);
    return m_units;
}

QGroupBox* HoleSetupForm::buildCloneGroup()
{
    m_cloneGroup = new QGroupBox(tr("Location of Clone(s)"), this);
    m_cloneGroup->setObjectName(QStringLiteral("groupBoxCloneAndSpace"));
    auto* grid = new QGridLayout(m_cloneGroup);
    grid->setSpacing(6);
    m_countLabel = label("label_3", tr("Number of cloned objects :     "), m_cloneGroup);
    m_clonesCount = new NumberSpinBox(0, EditLimits::kCount.lowest, EditLimits::kCount.highest, m_cloneGroup);
    m_clonesCount->setObjectName(QStringLiteral("spinClonesCount"));
    grid->addWidget(m_countLabel, 0, 0, 1, 2);
    grid->addWidget(m_clonesCount, 0, 2);

    m_determineSpacing = new QRadioButton(tr("Determine Spacing"), m_cloneGroup);
    m_determineSpacing->setObjectName(QStringLiteral("determineSpacingRadioBtn"));
    grid->addWidget(m_determineSpacing, 1, 0, 1, 4);
    grid->addWidget(label("label_4", tr("Location of final hole:"), m_cloneGroup), 2, 0, 1, 4);
    m_lastALabel = label("label_X_2", tr("A"), m_cloneGroup);
    m_lastA = lengthBox("spinDetermineSpaceA", kPositionMaximum, m_cloneGroup);
    grid->addWidget(m_lastALabel, 3, 0);
    grid->addWidget(m_lastA, 3, 1);
    grid->addWidget(label("label_5", tr("from\nbottom"), m_cloneGroup), 3, 2);
    m_lastBLabel = label("label_Y_2", tr("B"), m_cloneGroup);
    m_lastB = lengthBox("spinDetermineSpaceB", kPositionMaximum, m_cloneGroup);
    grid->addWidget(m_lastBLabel, 4, 0);
    grid->addWidget(m_lastB, 4, 1);
    grid->addWidget(label("label_6", tr("from\nleft"), m_cloneGroup), 4, 2);

    m_fixedSpace = new QRadioButton(tr("Fixed Space"), m_cloneGroup);
    m_fixedSpace->setObjectName(QStringLiteral("fixedSpaceRadioBtn"));
    grid->addWidget(m_fixedSpace, 5, 0, 1, 4);
    m_gap = lengthBox("spinFixedSpace", kPositionMaximum, m_cloneGroup);
    m_gapLabel = label("label_2", tr("between holes"), m_cloneGroup);
    grid->addWidget(m_gap, 6, 1);
    grid->addWidget(m_gapLabel, 6, 2);
    m_fromLeft = new QRadioButton(tr("From the left edge"), m_cloneGroup);
    m_fromLeft->setObjectName(QStringLiteral("radioBtnFixedFromLeft"));
    m_fromBottom = new QRadioButton(tr("From the bottom edge"), m_cloneGroup);
    m_fromBottom->setObjectName(QStringLiteral("radioBtnFixedFromBottom"));
    grid->addWidget(m_fromLeft, 7, 0, 1, 4);
    grid->addWidget(m_fromBottom, 8, 0, 1, 4);
    // Two pairs of choices: the approach, and the direction of a fixed gap.
    auto* approach = new QButtonGroup(m_cloneGroup);
    // All four radio buttons share one parent, and Qt makes such buttons exclude each other.
    // Without the two groups, picking a direction would clear the chosen approach.
    approach->addButton(m_determineSpacing);
    approach->addButton(m_fixedSpace);
    auto* direction = new QButtonGroup(m_cloneGroup);
    direction->addButton(m_fromLeft);
    direction->addButton(m_fromBottom);
    m_fixedSpace->setChecked(true);
    m_fromLeft->setChecked(true);
    m_gap->setValue(1);
    // Called directly, since the toggles above are not connected yet.
    enableSpacingControls();
    return m_cloneGroup;
}

// Fills the boxes from the model's hole; a new hole, or one that is gone, leaves the starting
// values alone.
void HoleSetupForm::setControlsValues()
{
    const CHole* hole = editedHole();
    if (!hole)
        return;
    // The boxes stay silent until the method ends. Otherwise the first setValue would run the
    // whole check on a half-filled form, with the new A beside the old B and sizes.
    const QSignalBlocker blockers[] = {QSignalBlocker(m_height), QSignalBlocker(m_width), QSignalBlocker(m_depth),
                                       QSignalBlocker(m_pointA), QSignalBlocker(m_pointB)};
    m_name->setText(QString::fromStdString(hole->getHoleName()));
    const QString notes = QString::fromStdString(hole->getNotes());
    // When showNote returns false, the whole note is kept here, so that saving does not cut it
    // down to the part in the field.
    m_notesShownInPart = TextLimit::showNote(*m_notes, notes, EditLimits::kMaxShownNoteLength) ? QString() : notes;
    double a = 0, b = 0, w = 0, h = 0, d = 0;
    HoleUtils::findHoleDialogParameters(m_face, *hole, a, b, w, h, d, false);
    m_pointA->setValue(a);
    m_pointB->setValue(b);
    m_height->setValue(h);
    // For a round hole the width box stands for the diameter, so the diameter goes in instead of
    // the converted width.
    m_width->setValue(m_type == eRoundHole ? hole->getDiameter() : w);
    m_depth->setValue(hole->getDimensions().z);
    // One stored value sets both boxes; on saving, m_flipX alone decides.
    const bool flipped = hole->getOrientation() != 0;
    m_flipX->setChecked(flipped);
    m_flipY->setChecked(flipped);
    (hole->getUnits() == eUnits::eImperial ? m_imperial : m_metric)->setChecked(true);
    const QSignalBlocker spacing[] = {QSignalBlocker(m_lastA), QSignalBlocker(m_lastB), QSignalBlocker(m_gap),
                                      QSignalBlocker(m_fixedSpace), QSignalBlocker(m_fromLeft)};
    // The last copy starts on the original itself, so even spacing begins with a distance of 0
    // until the user moves it.
    m_lastA->setValue(a);
    m_lastB->setValue(b);
    m_gap->setValue(1);
    m_fixedSpace->setChecked(true);
    m_fromLeft->setChecked(true);
    if (m_clone)
        m_ok->setText(tr("Clone"));
}

void HoleSetupForm::set2DPreview()
{
    m_preview->setBoard(board());
    m_preview->setHoleType(m_type, m_edge);
    m_preview->setSelectedFaceIndex(m_faceIndex);
    // Room for the header on both sides: with a header of 20 the hint is 2 * 20 + 350 = 390 each
    // way.
    const int margins = 2 * Widgets::HolePreview::getHeaderSize();
    m_preview->setSizeHint(margins + kPreviewSide, margins + kPreviewSide);
    m_preview->update();
}

// ---------------------------------------------------------------- checks

bool HoleSetupForm::checkName(bool ask)
{
    return HoleNameRule::check(*m_name, board(), editedHole(), ask, prompt());
}

// Tests only that the required values are there; whether the hole fits its face is left to
// validateHolePosition.
bool HoleSetupForm::validate()
{
    // Spaces are removed from a copy of the text, so a name of blanks counts as empty while the
    // field stays as typed. Writing the depth test as a negated comparison also refuses a value
    // that is not a number.
    if (m_name->text().remove(QLatin1Char(' ')).isEmpty() || !(m_depth->value() > 0))
        return false;
    // The hidden height box is not asked for a round hole, as its value means nothing there.
    if (m_type == eRoundHole)
        return m_width->value() >= kMinimumDiameter;
    return m_height->value() > 0 && m_width->value() > 0;
}

// Reads the boxes as face values, then has both vectors rewritten in place as the board's 3D
// values. Without a board they stay face values.
void HoleSetupForm::faceValues(geometry::Vec3& coordinates, geometry::Vec3& dimensions) const
{
    const bool round = m_type == eRoundHole;
    coordinates = {m_pointA->value(), m_pointB->value(), 0};
    // Height comes before width to match the coordinates, where A, the distance from the bottom,
    // comes before B.
    dimensions = {round ? m_width->value() : m_height->value(), m_width->value(), m_depth->value()};
    if (const CBoard* shown = board())
        HoleUtils::convert2DHoleValuesTo3DParams(coordinates, dimensions, *shown, m_faceIndex, m_edge, round);
}

// The check behind each change while a single hole is edited. It goes from refused entries to
// missing values to the position on the face, and the first failure shows its message, disables OK
// and ends the check.
void HoleSetupForm::onHole2DPositionDimensionsChanged()
{
    const bool round = m_type == eRoundHole;
    // The preview is updated ahead of the checks, so a hole that is about to be refused is still
    // drawn where the user put it.
    m_preview->setHolePositionAndDimensions(m_pointA->value(), m_pointB->value(), m_width->value(),
                                            round ? m_width->value() : m_height->value());
    m_preview->update();
    std::list<std::string> messages;
    if (!m_entries->allTaken()) {
        messages.push_back(m_entries->refusal().toStdString());
        NotifyNotVerified(messages);
        m_ok->setEnabled(false);
        return;
    }
    if (!validate()) {
        messages.push_back(tr("Name and dimension parameters are required and cannot be null").toStdString());
        NotifyNotVerified(messages);
        m_ok->setEnabled(false);
        return;
    }
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    faceValues(coordinates, dimensions);
    QStringList reasons;
    // Collects reasons only for display here; nothing reaches the model from this method.
    const bool fits = validateHolePosition(coordinates, dimensions, m_depth->value(), m_width->value(), reasons);
    if (fits) {
        NotifyVerified();
    } else {
        for (const QString& reason : reasons)
            messages.push_back(reason.toStdString());
        NotifyNotVerified(messages);
    }
    m_ok->setEnabled(fits);
}

bool HoleSetupForm::validateHolePosition(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions,
                                         double depth, double diameter, QStringList& messages)
{
    // A trial hole, built the same way as the one that gets saved and destroyed at the end of this
    // call, so the check leaves the model as it is.
    std::unique_ptr<CHole> hole = createUpdatedHole(coordinates, dimensions, depth, diameter);
    // Set by hand, because createUpdatedHole gives a parent only to an edited hole.
    hole->setParent(face());
    // While editing, the stored hole is handed over so that it can be told from its neighbours.
    // For a clone null goes in, as the original stays on the board beside its copies.
    return checkHoleOnFace(*hole, m_clone ? nullptr : editedHole(), m_faceIndex, m_type == eRoundHole, messages);
}

// ---------------------------------------------------------------- units

void HoleSetupForm::onMetricsChanged(bool imperial)
{
    // An imperial project holds the form in imperial whatever the argument says; in a metric
    // project the argument decides.
    const bool shown = imperialProject() || imperial;
    for (FractionSpinBox* box : lengthBoxes()) {
        // Blocked because metricChanged leads back to this slot and valueChanged to the checks,
        // and a change of unit is no change of the hole.
        const QSignalBlocker blocker(box);
        // Read before the switch and set again after it, so that the box keeps the same length
        // under the new unit.
        const double value = box->value();
        box->setImperial(shown);
        box->setValue(value);
    }
    // Both buttons are silenced as well, since the toggled signal of m_imperial is connected to
    // this slot.
    const QSignalBlocker metric(m_metric);
    const QSignalBlocker imperialButton(m_imperial);
    (shown ? m_imperial : m_metric)->setChecked(true);
}

// ---------------------------------------------------------------- clones

void HoleSetupForm::onCloneAndSpaceSettingsChanged()
{
    // The signals bring different arguments, a number or a flag, so the slot takes none and the
    // settings are read again from the widgets.
    enableSpacingControls();
    if (m_clone)
        validateAndSaveClonedHoles(false);
}

// Enables the controls of the chosen approach and disables those of the other, so only values that
// count can be changed.
void HoleSetupForm::enableSpacingControls()
{
    const bool evenly = m_determineSpacing->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_lastA, m_lastB, m_lastBLabel, m_lastALabel})
        widget->setEnabled(evenly);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_gap, m_gapLabel, m_fromBottom, m_fromLeft})
        widget->setEnabled(!evenly);
}

// Used for the live check and for OK. With save false it draws and checks the copies, sets the
// message and OK, and returns false even when all fit. True comes back only after the copies have
// been saved.
bool HoleSetupForm::validateAndSaveClonedHoles(bool save)
{
    const int count = m_clonesCount->count();
    if (count < 1)
        return false;
    const bool round = m_type == eRoundHole;
    const double a = m_pointA->value();
    const double b = m_pointB->value();
    // A round hole's hidden height is replaced by its diameter, which a fixed gap along A then
    // steps over.
    const double height = round ? m_width->value() : m_height->value();
    // The approach decides only the step; from here on both are placed and checked alike.
    const CloneStep step = m_determineSpacing->isChecked()
                               ? CloneStep::evenly(a, b, m_lastA->value(), m_lastB->value(), count)
                               : CloneStep::fixedGap(m_fromLeft->isChecked(), m_gap->value(), m_width->value(), height);
    std::vector<QPointF> positions;
    std::vector<geometry::Vec3> copies;
    QStringList reasons;
    bool allFit = true;
    double reach = 0;
    // Starts at 1 because copy 0 would be the original. With b = 10, a gap of 5 and a width of 20,
    // the step along B is 25 and three copies land at 35, 60 and 85.
    for (int k = 1; k <= count; ++k) {
        reach += step.distance;
        geometry::Vec3 coordinates{a + reach * step.alongA, b + reach * step.alongB, 0};
        // The preview takes the distance from the left first, so B goes in as x and A as y. This
        // must happen before the conversion below, which overwrites the face values.
        positions.emplace_back(coordinates.y, coordinates.x);
        // Made anew for each copy, since the conversion changes the sizes in place too.
        geometry::Vec3 dimensions{height, m_width->value(), m_depth->value()};
        if (const CBoard* shown = board())
            HoleUtils::convert2DHoleValuesTo3DParams(coordinates, dimensions, *shown, m_faceIndex, m_edge, round);
        // The check stands left of the && so that it runs for every copy. The other way round, the
        // first failure would skip the rest and their reasons would be missing.
        allFit = validateHolePosition(coordinates, dimensions, m_depth->value(), m_width->value(), reasons) && allFit;
        // Keeps the converted coordinates, which are the ones the clone commands take.
        copies.push_back(coordinates);
    }
    m_preview->setClonedHolesPositions(positions);
    m_preview->update();
    std::list<std::string> messages;
    for (const QString& reason : reasons)
        messages.push_back(reason.toStdString());
    if (allFit)
        NotifyVerified();
    else
        NotifyNotVerified(messages);
    // Asked after the message is set: a refused entry disables OK here, and the guard has a reason
    // line of its own for it.
    allFit = allFit && m_entries->allTaken();
    m_ok->setEnabled(allFit);
    if (!allFit || !save)
        return false;
    auto* nested = new CNestedCommands;
    // The copies are gathered in one nested command and given to the controller in a single call.
    // Each clone command names the original and carries only the new position and name.
    for (const geometry::Vec3& coordinates : copies)
        nested->pushCommand(CCloneHoleCommand::create(m_holeId, coordinates, m_name->text().toStdString()));
    if (!execute(nested))
        return false;
    emit ok();
    return true;
}

// ---------------------------------------------------------------- buttons

void HoleSetupForm::on_btnContouring()
{
    // The profile is laid across the depth, so a depth of 0 leaves it no room.
    if (m_depth->value() == 0.0) {
        prompt().warn(tr("Contouring Error"), tr("You should enter valid hole depth first"));
        return;
    }
    // Fetched at the click and not when the form is built, so the dialog only has to be installed
    // by then.
    const HoleContourDialog::Runner& run =
        requiredHost(HoleContourDialog::installed(), "The hole's edge profile dialog");
    // The profile runs across the hole's depth.
    m_handler.setV(m_depth->value());
    if (run(m_handler, *this, imperialProject()))
        onContourAccepted();
    validate();
}

// Checks the accepted profile against the depth and warns with the first message if it does not
// fit.
bool HoleSetupForm::onContourAccepted()
{
    std::list<std::string> messages;
    const bool fits =
        CModelVerificationRoutines::checkHoleContouring(m_handler.contouring.get(), m_depth->value(), messages);
    if (!fits && !messages.empty())
        prompt().warn(QStringLiteral("Error"), QString::fromStdString(messages.front()));
    // The same rule as in setUp: a profile of any type but 0 locks the depth it was made for, and
    // removing the profile frees it again.
    m_depth->setEnabled(!m_handler.contouring || m_handler.contouring->getContouringType() == 0);
    return fits;
}

void HoleSetupForm::on_btnCancel()
{
    // Nothing of the form is in the model: every hole reaches it only through a valid OK.
}

// Saves the hole after repeating the checks. Each early return leaves the form open with nothing
// saved, and ok is emitted only once the controller has carried out the command.
void HoleSetupForm::on_btnOk()
{
    // Clones skip the checks below, since the clone path makes its own and emits ok itself.
    if (m_clone) {
        validateAndSaveClonedHoles(true);
        return;
    }
    // Comes before the hole is built, because it may put another name in the field. Unlike the
    // call in setUp, it asks the user first.
    if (!checkName(true))
        return;
    if (!validate()) {
        prompt().inform(tr("Info"), tr("Name and dimension parameters are required and cannot be null"));
        return;
    }
    // For surface holes only: an edge hole runs into the board from its side, so the thickness
    // does not limit its depth.
    if (!m_edge && m_depth->value() > thickness()) {
        prompt().warn(tr("Hole depth"),
                      tr("Hole depth is larger than board thickness. Using board thickness instead."));
        // Corrects the box and stops, so the user sees the new depth and presses OK again. On a
        // board 18 thick, a typed 25 becomes 18 and nothing is saved by this click.
        const QSignalBlocker blocker(m_depth);
        m_depth->setValue(thickness());
        return;
    }
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    faceValues(coordinates, dimensions);
    QStringList reasons;
    if (!validateHolePosition(coordinates, dimensions, m_depth->value(), m_width->value(), reasons)) {
        // The hole is shown in the preview and its reason here; the model is left alone.
        prompt().warn(tr("Warning"), reasons.join(QString()));
        std::list<std::string> messages;
        for (const QString& reason : reasons)
            messages.push_back(reason.toStdString());
        NotifyNotVerified(messages);
        return;
    }
    // The hole may have left the model while the form was open, and an update would then have no
    // target. The lookup is made again just before the command is built.
    if (isEditing() && !editedHole()) {
        prompt().warn(tr("Warning"), tr("The hole is no longer on the board; nothing was saved."));
        return;
    }
    // Built anew, since the trial hole from validateHolePosition is already gone.
    std::unique_ptr<CHole> hole = createUpdatedHole(coordinates, dimensions, m_depth->value(), m_width->value());
    // Set by hand on the new hole, whose position has just passed the check.
    hole->positionValid = true;
    // release gives up the form's ownership, so the pointer is empty from here on. The cast gives
    // both branches a common type; two different command pointers would not convert to each other.
    ICommand* command = isEditing() ? static_cast<ICommand*>(CUpdateHoleCommand::create(m_holeId, hole.release()))
                                    : CInsertHoleCommand::create(m_face, hole.release());
    if (execute(command))
        emit ok();
}

// Builds a complete hole from the form and the given 3D values, and the caller owns it. The checks
// and the saving both go through here, so what is tested is what is saved. It needs a model, whose
// units it stores.
std::unique_ptr<CHole> HoleSetupForm::createUpdatedHole(const geometry::Vec3& coordinates,
                                                        const geometry::Vec3& dimensions, double depth,
                                                        double diameter) const
{
    auto hole = std::make_unique<CHole>();
    const auto at = static_cast<std::size_t>(m_face.itemCount);
    // The id from the identifier, which for an edge need not equal m_faceIndex, its place in the
    // edge order.
    const int faceId = at < m_face.ids.size() ? m_face.ids[at] : -1;
    if (m_edge)
        hole->setEdgeId(faceId);
    else
        hole->setSurfaceId(faceId);
    hole->setCoordinates(coordinates);
    hole->setDimensions(dimensions);
    // Depth and diameter are stored beside the dimensions, because those have been converted to
    // the board's axes and no longer show which number was the depth.
    hole->setDepthVal(depth);
    hole->setDiameter(diameter);
    hole->setHoleName(m_name->text().toStdString());
    hole->setContouringId(0);
    hole->setUnits(model()->getCurrentUnits());
    hole->setHoleType(m_type);
    const CContouring* profile = m_handler.contouring.get();
    // The hole gets its own copy, so the handler keeps its profile for the next check. A profile
    // of type 0 is stored as none.
    hole->setContouring(profile && profile->getContouringType() != 0 ? new CContouring(*profile) : nullptr);
    hole->setOrientation(m_flipX->isChecked() ? 1 : 0);
    // An edited hole passes on its id, parent and model id, so the update stays with the same
    // hole. A clone must not take over the original's identity, hence the null.
    const CHole* edited = m_clone ? nullptr : editedHole();
    if (edited) {
        hole->setId(edited->getId());
        hole->setParent(edited->getParent());
        hole->setModelId(edited->modelId());
    }
    // A note that was shown only in part is saved from the stored full text, not from the field.
    hole->setNotes((m_notesShownInPart.isEmpty() ? m_notes->text() : m_notesShownInPart).toStdString());
    return hole;
}

// Runs a command and reports a failure to the user itself, so callers only have to stop on false.
bool HoleSetupForm::execute(ICommand* command)
{
    std::list<std::string> messages;
    if (CController::getController()->executeCommand(command, &messages))
        return true;
    QString text;
    // The messages are joined without a separator.
    for (const std::string& message : messages)
        text += QString::fromStdString(message);
    prompt().warn(tr("Warning"), text);
    return false;
}

// ---------------------------------------------------------------- not verified

void HoleSetupForm::EnterNotVierifiedState(std::list<std::string>& messages)
{
    // An empty list leaves the line as it is. Of several messages only the first is shown, so the
    // order in which the reasons are collected decides what the user reads.
    if (messages.empty())
        return;
    m_message->setText(QString::fromStdString(messages.front()));
    m_message->show();
}

void HoleSetupForm::LeaveNotVierifiedState()
{
    m_message->clear();
    m_message->hide();
}

void HoleSetupForm::onBlinking(QColor* color)
{
    if (!color)
        return;
    // The rules for push buttons and group boxes follow the general one and so win over it: both
    // stay black while the other widgets take the given colour.
    setStyleSheet(QStringLiteral("QWidget { color: rgb(%1, %2, %3); }\nQPushButton { color: black; }\nQGroupBox { "
                                 "color: black; }")
                      .arg(color->red())
                      .arg(color->green())
                      .arg(color->blue()));
}

// ---------------------------------------------------------------- lookups

bool HoleSetupForm::isEditing() const
{
    // Also true for clones, whose identifier names the original. Where the two must differ,
    // m_clone is asked as well.
    return m_holeId.type != eInvalidItem && !m_holeId.ids.empty();
}

CHole* HoleSetupForm::editedHole() const
{
    // Looked up on each call instead of being kept, so a hole that has left the model gives null
    // and not a stale pointer.
    return isEditing() && model() ? dynamic_cast<CHole*>(model()->getEntityFromId(m_holeId)) : nullptr;
}

CBoard* HoleSetupForm::board() const
{
    // The board is found as the parent in the face's identifier. Null without a model or when the
    // parent is no board, so callers test it.
    return model() ? dynamic_cast<CBoard*>(model()->getEntityFromId(m_face.parentItemIdentifier())) : nullptr;
}

IEntity* HoleSetupForm::face() const
{
    return model() ? model()->getEntityFromId(m_face) : nullptr;
}

double HoleSetupForm::thickness() const
{
    const CBoard* shown = board();
    // Gives 0 when there is no board to measure.
    return shown ? shown->getBoardSize(shown->getBoardThicknessDirection()) : 0.0;
}

IUserPrompt& HoleSetupForm::prompt() const
{
    return CController::getController()->prompt();
}
