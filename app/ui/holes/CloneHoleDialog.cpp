/*
 * Lets the user copy one hole along its face or edge, with the placement and checks behind it. The
 * constructor first reads the source hole from the model into m_data, then builds the form, and
 * both the form and the preview are filled from that data. Almost every input slot ends in
 * validateAndSaveClonedHoles, which works out one step, walks it once per copy, checks each
 * position, updates the preview and message list, and sets whether Clone can be pressed. The same
 * method with save set turns the checked positions into commands, so what is saved has just been
 * checked. The free functions at the top hold the fraction rounding and the rules for a hole that
 * is not in the model.
 */
#include "ui/holes/CloneHoleDialog.h"

#include "ui/holes/CloneStep.h"
#include "Utils/EditLimits.h"
#include "ui/holes/FaceHoles.h"
#include "ui/misc/FocusTrackerEventFilter.h"

#include "Shell/ApplicationSettings.h"
#include "Tools/HoleUtils.h"
#include "Utils/Fraction.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/NumberSpinBox.h"
#include "Widgets/HolePreview/HolePreview.h"

#include "commands/CCloneHoleCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/CSurface.h"
#include "Model/IModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <list>

namespace {

// These two are values of the message list's InfoType property, and showInformation also prints
// the type in front of each line, as in "[Errors]: Round hole touches the board".
const char* const kGeneral = "General";
const char* const kErrors = "Errors";
// Both sheets carry the same disabled colour, so a disabled label looks the same whichever of the
// two is set on it.
const char* const kFocusIn = "QLabel { color: #174aaa; } QLabel:disabled { color: #cccccc; }";
const char* const kFocusOut = "QLabel { color: #6f6f6f; } QLabel:disabled { color: #cccccc; }";

// Must stay in ascending order: roundedMagnitude takes the first and last entries as its limits
// and finds the neighbours of a denominator by walking the list from each end.
constexpr std::array<int, 6> kWoodworkingDenominators{2, 4, 8, 16, 32, 64};
// The longer side of the preview, in pixels, without its margins.
constexpr int kPreviewSide = 350;

// Neither value is 0, which is what m_spacingApproach starts with. That lets the first call of
// onSpacingApproachChanged through its "nothing changed" test.
enum SpacingApproach
{
    eFixedAmount = 1,
    eEquallyDistributed = 2
};

// The style argument ends up as the accessible name, which many labels share, while the object
// name is the label's own. A null style leaves the accessible name unset. The parent owns the
// label.
QLabel* label(const char* objectName, const QString& text, const char* style, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(objectName));
    if (style)
        result->setAccessibleName(QString::fromLatin1(style));
    return result;
}

// Used for the read-only figures of the source hole as well as for the three fields the user can
// edit; readOnly is what tells them apart. Units are not set here: setupUserInterface calls
// setImperial on all of these boxes once the form exists.
FractionSpinBox* lengthBox(const char* objectName, bool readOnly, QWidget* parent)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setReadOnly(readOnly);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// A checkable button shows the On picture while it is checked. Both files must exist under the
// same stem: "from-left-direction-icon" needs from-left-direction-icon.svg and
// from-left-direction-icon-checked.svg.
QIcon toggleIcon(const char* name)
{
    const QString off = QStringLiteral(":/icons/holes/%1.svg").arg(QString::fromLatin1(name));
    const QString on = QStringLiteral(":/icons/holes/%1-checked.svg").arg(QString::fromLatin1(name));
    QIcon icon;
    icon.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

QPushButton* directionButton(const char* objectName, const char* icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setCheckable(true);
    // This makes buttons with the same parent exclusive. Once the two are in m_directionGroup, the
    // group's own exclusive rule takes over.
    button->setAutoExclusive(true);
    button->setAccessibleName(QStringLiteral("iconToggleButton"));
    button->setIcon(toggleIcon(icon));
    return button;
}

// Free functions have no tr() of their own. The context here is "CloneHoleWidget", whereas tr()
// inside the dialog looks texts up under its class name, so a text moved between the two needs its
// translation moved too.
QString translated(const char* text)
{
    return QCoreApplication::translate("CloneHoleWidget", text);
}

double roundedMagnitude(double value)
{
    const Fraction fraction(value);
    const int denominator = fraction.denominator;
    // Whole numbers and fractions already on the grid leave here unchanged. The search below stops
    // strictly under the value, so without this exit it would take an exact 1/2 down to 0.
    if (denominator <= 1
        || std::find(kWoodworkingDenominators.begin(), kWoodworkingDenominators.end(), denominator)
               != kWoodworkingDenominators.end())
        return value;
    int lower = kWoodworkingDenominators.front();
    int upper = kWoodworkingDenominators.back();
    // Leaves the largest grid denominator below the value's own. For a denominator of 7 that is 4.
    for (int candidate : kWoodworkingDenominators) {
        if (candidate < denominator)
            lower = candidate;
    }
    // Walks from the large end, so the last hit is the smallest grid denominator above the value's
    // own: 8 for a denominator of 7. Above 64 nothing matches and upper stays 64, as lower does,
    // so the grid is then 64ths.
    for (auto it = kWoodworkingDenominators.rbegin(); it != kWoodworkingDenominators.rend(); ++it) {
        if (*it > denominator)
            upper = *it;
    }
    // A tie goes to the coarser grid: 3 lies as far from 2 as from 4, and 2 is taken. For 5 the
    // distances are 1 and 3, so 4 is taken; for 7 they are 3 and 1, so 8 is taken.
    const int c = (denominator - lower) > (upper - denominator) ? upper : lower;
    const double whole = static_cast<double>(fraction.whole);
    int k = 0;
    // Counts grid steps for as long as the next one still lies below the value. For 5.8 read as 5
    // 4/5, c is 4: 5.25, 5.5 and 5.75 pass, 6 does not, so k is 3 and the result is 5.75. The
    // bound k < c keeps the result from passing the next whole number.
    while (k < c && whole + static_cast<double>(k + 1) / c < value)
        ++k;
    return whole + static_cast<double>(k) / c;
}

} // namespace

// Works on the magnitude, so the result moves towards zero on both sides: if 5.8 gives 5.75, then
// -5.8 gives -5.75.
double convertToNextFraction(double value)
{
    return value < 0 ? -roundedMagnitude(-value) : roundedMagnitude(value);
}

bool checkHoleOnFace(const CHole& candidate, const CHole* leftOut, int faceIndex, bool round, QStringList& messages)
{
    std::string reason;
    if (!HoleUtils::verifyCandidateHole(candidate, leftOut, &reason)) {
        messages << QString::fromStdString(reason);
        return false;
    }
    if (CContouring* contouring = candidate.contouring()) {
        // The profile check reports in its own words, but they are dropped and a single fixed
        // sentence is shown in their place.
        std::list<std::string> ignored;
        if (!CModelVerificationRoutines::checkHoleContouring(contouring, candidate.getDepthVal(), ignored)) {
            messages << translated("Revise Contouring Parameters. Probably hole depth has been changed.");
            return false;
        }
    }
    const IEntity* face = candidate.getParent();
    // The border rules apply only when the parent is a surface lying on a board. For a hole in an
    // edge the pointer stays null, the failure text stays empty and the hole passes; faceIndex and
    // round then play no part.
    const auto* board = face && face->getType() == eSurface ? dynamic_cast<const CBoard*>(face->getParent()) : nullptr;
    const QString failure = board ? faceBorderFailure(*board, candidate, faceIndex, round) : QString();
    if (failure.isEmpty())
        return true;
    messages << failure;
    return false;
}

QString faceBorderFailure(const CBoard& board, const CHole& hole, int surfaceNumber, bool round)
{
    const int t = board.getBoardThicknessDirection();
    const geometry::Vec3 d = board.getDimensions();
    const double size[3] = {d.x, d.y, d.z};
    // The face's two sides, picked by the axis the thickness runs along. With dimensions x 30, y
    // 20, z 1 and t equal to 2, the width p is 20 and the height q is 30. faceAspectRatio uses the
    // same table, and the two must stay in step.
    const double faceWidths[3] = {size[1], size[2], size[1]};
    const double faceHeights[3] = {size[2], size[0], size[0]};
    const double p = faceWidths[t];
    const double q = faceHeights[t];
    double a = 0, b = 0, w = 0, h = 0, depth = 0;
    HoleUtils::findSurfaceHoleDialogParameters(board, hole, surfaceNumber, a, b, w, h, depth, false);
    // For a round hole a and b are the centre, a measured along the height and b along the width.
    // Touching counts as failing: a hole of diameter 2 centred at b = 1 has r equal to b and is
    // refused. Depth plays no part, since this returns before the depth test.
    if (round) {
        const double r = w / 2;
        return r >= b || r >= a || b + r >= p || a + r >= q ? translated("Round hole touches the board") : QString();
    }
    // A hole that does not go through leaves material beneath it, so it can neither shorten nor
    // split the board.
    if (depth < size[t])
        return QString();
    // Exact zeros: a hole placed on the border, as the conversions snap it.
    if ((a == 0 && b + w >= p) || (b == 0 && a + h >= q))
        return translated("Hole simply down-size the board");
    // Strips that run out at the far side have already been caught above, so what remains has
    // board on both sides. On a face 20 wide and 40 high, a = 10, b = 0, w = 20, h = 5 spans the
    // width and ends at 15, which leaves two pieces.
    if ((b == 0 && a != 0 && b + w >= p) || (a == 0 && b != 0 && a + h >= q))
        return translated("Board is split to two");
    return QString();
}

CloneHoleDialog::CloneHoleDialog(const AttributeIdentifier& hole, QWidget* parent)
    : BaseDialog(QStringLiteral("cloneandspace.html"), parent)
{
    // Must come first: the form, the first check and the preview all read m_data.
    setupHoleData(hole);
    setupUserInterface();
}

// The entry guard goes first: a field's last commit on the way out would reach a
// half-destroyed dialog.
CloneHoleDialog::~CloneHoleDialog()
{
    delete m_entries;
}

// ---------------------------------------------------------------- the source hole

void CloneHoleDialog::setupHoleData(const AttributeIdentifier& hole)
{
    m_data.holeId = hole;
    m_data.faceId = FaceIdentifier(hole);
    m_data.boardId = ItemIdentifier(hole);
    IModel* model = CController::getController()->accessModel();
    if (!model)
        return;
    m_data.hole = dynamic_cast<CHole*>(model->getEntityFromId(hole));
    m_data.board = dynamic_cast<CBoard*>(model->getEntityFromId(m_data.boardId));
    if (!m_data.hole || !m_data.board)
        return;
    // An edge's index comes from the board, while a surface's is the last entry of its identifier
    // path, or -1 when the path is empty. The same index is later given to the preview, the
    // conversions and the border check.
    m_data.isEdge = m_data.hole->getType() == eHoleInEdge;
    IEntity* face = model->getEntityFromId(m_data.faceId);
    if (m_data.isEdge) {
        m_data.edge = dynamic_cast<CEdge*>(face);
        m_data.index = m_data.board->getEdgeIndex(m_data.edge);
    } else {
        m_data.surface = dynamic_cast<CSurface*>(face);
        m_data.index = m_data.faceId.ids.empty() ? -1 : m_data.faceId.ids.back();
    }
    double a = 0, b = 0, w = 0, h = 0, d = 0;
    // The conversion's depth d is not used; the template takes the hole's own depth value instead.
    HoleUtils::convert3DHoleParamsTo2DValues(m_data.faceId, *m_data.hole, a, b, w, h, d, false);
    const auto type = static_cast<HoleType>(m_data.hole->getHoleType());
    // A round hole is stored with width and height both equal to its diameter. Later code relies
    // on this: the Diameter field is filled from the height, and the copies take their diameter
    // from the width.
    if (type == eRoundHole)
        w = h = m_data.hole->getDiameter();
    m_data.holeTemplate = HoleTemplateData(type, w, h, m_data.hole->getDepthVal(), a, b,
                                           QString::fromStdString(m_data.hole->getHoleName()));
}

// ---------------------------------------------------------------- the form

void CloneHoleDialog::setupUserInterface()
{
    buildForm();
    setupContentWidgetStyle(QStringLiteral(":/styles/clone-hole-dialog"));
    setWindowTitle(tr("Clone & Space Holes"));
    setMinimumSize(1000, 750);
    // The fields are filled before any signal is connected, so writing them does not start a check
    // for each field.
    updateUIFromExistingHole();
    // Called by hand because no signal fires for the button that starts out checked. It hides the
    // panel not in use and runs the first check.
    onSpacingApproachChanged(m_fixedSpacing);
    setupPreview();

    connect(m_cancel, &QPushButton::clicked, this, &CloneHoleDialog::onCancel);
    connect(m_clone, &QPushButton::clicked, this, &CloneHoleDialog::onClone);
    connect(m_cloneCount, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CloneHoleDialog::onCloneCountChanged);
    m_entries = new EntryGuard(this);
    m_entries->watch({m_cloneCount, m_fixedSpace, m_lastLeft, m_lastBottom});
    // Clone's enabled state is set only inside the check, so a change in what the guard accepts
    // has to run it again.
    connect(m_entries, &EntryGuard::changed, this, &CloneHoleDialog::onCloneCountChanged);
    m_entries->addReasonLine(contentWidget());
    for (FractionSpinBox* box : {m_fixedSpace, m_lastLeft, m_lastBottom})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &CloneHoleDialog::onSpacingParameterChanged);
    // Switching direction fires this twice, once for the button released and once for the button
    // pressed; the slot ignores the first.
    connect(m_directionGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &CloneHoleDialog::onCloningDirectionChanged);
    // The pressed signal comes before the radio button's checked state changes, so the slot goes
    // by the button it is handed and must not ask isChecked().
    connect(m_spacingGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonPressed), this,
            &CloneHoleDialog::onSpacingApproachChanged);
    // Uses clicked and not toggled: setChecked further down emits only toggled, so loading the
    // stored setting does not write it back.
    connect(m_rounding, &QCheckBox::clicked, this, [](bool checked) {
        if (ApplicationSettings* settings = ApplicationSettings::instance())
            settings->setUseRoundingToWholeWoodworkingFraction(checked);
    });

    IModel* model = CController::getController()->accessModel();
    // Without a model the fields fall back to metric and the rounding box is hidden.
    const bool imperial = model && model->getCurrentUnits() == eUnits::eImperial;
    for (FractionSpinBox* box :
         {m_fixedSpace, m_lastLeft, m_lastBottom, m_diameter, m_height, m_width, m_depth, m_pointA, m_pointB})
        box->setImperial(imperial);
    const ApplicationSettings* settings = ApplicationSettings::instance();
    m_rounding->setChecked(settings && settings->getUseRoundingToWholeWoodworkingFraction());
    // Rounding to inch fractions means nothing in a metric project.
    m_rounding->setVisible(imperial);

    // No Qt parent is given, so the unique_ptr owns the tracker. It is destroyed before the base
    // class deletes the fields and labels.
    m_focusTracker = std::make_unique<FocusTrackerEventFilter>();
    m_focusTracker->setFocusInStylesheet(QString::fromLatin1(kFocusIn));
    m_focusTracker->setFocusOutStylesheet(QString::fromLatin1(kFocusOut));
    m_focusTracker->addEntry(m_fixedSpace, m_fixedSpaceLabel);
    m_focusTracker->addEntry(m_lastLeft, m_lastLeftLabel);
    m_focusTracker->addEntry(m_lastBottom, m_lastBottomLabel);
    // With keyboard tracking, valueChanged comes while the user types and not only when editing
    // ends, so the copies in the preview follow each change.
    for (FractionSpinBox* box : {m_fixedSpace, m_lastLeft, m_lastBottom})
        box->setKeyboardTracking(true);
}

void CloneHoleDialog::buildForm()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("CloneHoleWidget"));
    auto* grid = new QGridLayout(form);
    grid->addWidget(buildExistingHoleColumn(form), 0, 0, 2, 1);
    grid->addWidget(buildCloningColumn(form), 0, 1, 2, 1);

    auto* previewContainer = new QWidget(form);
    previewContainer->setObjectName(QStringLiteral("previewContainer"));
    auto* previewLayout = new QVBoxLayout(previewContainer);
    previewLayout->setSpacing(2);
    m_preview = new Widgets::HolePreview(previewContainer);
    m_preview->setObjectName(QStringLiteral("previewWidget"));
    m_preview->setMinimumSize(120, 120);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    previewLayout->addWidget(m_preview);
    m_information = new QListWidget(previewContainer);
    m_information->setObjectName(QStringLiteral("informationListWidget"));
    m_information->setMaximumHeight(60);
    m_information->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_information->setSelectionMode(QAbstractItemView::NoSelection);
    m_information->setWordWrap(true);
    m_information->setAccessibleName(QStringLiteral("InformationList"));
    // Starts as General, so the first error changes the property and makes showInformation restyle
    // the list.
    m_information->setProperty("InfoType", QString::fromLatin1(kGeneral));
    previewLayout->addWidget(m_information);
    grid->addWidget(previewContainer, 0, 2, 1, 3);

    m_rounding = new QCheckBox(tr("Round calculations to the next whole woodworking measurement fraction"), form);
    m_rounding->setObjectName(QStringLiteral("roundToWholeFractionCheckBox"));
    grid->addWidget(m_rounding, 2, 0, 1, 3);
    m_cancel = new QPushButton(tr("Cancel"), form);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAccessibleName(QStringLiteral("cancelButton"));
    grid->addWidget(m_cancel, 2, 3);
    m_clone = new QPushButton(tr("Clone"), form);
    m_clone->setObjectName(QStringLiteral("cloneButton"));
    m_clone->setAccessibleName(QStringLiteral("primaryButton"));
    grid->addWidget(m_clone, 2, 4);
    form->resize(754, 687);
}

QWidget* CloneHoleDialog::buildExistingHoleColumn(QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("existingHoleDataContainerWidget"));
    column->setFixedWidth(200);
    auto* layout = new QVBoxLayout(column);
    QLabel* marker = label("existingHoleMarkerLabel", QStringLiteral("O"), nullptr, column);
    marker->setMinimumSize(10, 10);
    layout->addWidget(marker);
    layout->addWidget(label("holeNameSectionLabel", tr("Original Hole Name"), "sectionHeaderLabel", column));
    m_name = new QLineEdit(column);
    m_name->setObjectName(QStringLiteral("holeNameEdit"));
    m_name->setReadOnly(true);
    m_name->setPlaceholderText(tr("Hole Name"));
    layout->addWidget(m_name);

    layout->addWidget(label("sizeSectionHeaderLabel", tr("Original Hole Size"), "sectionHeaderLabel", column));
    auto* size = new QGridLayout;
    m_diameterLabel = label("diameterLabel", tr("Diameter"), "gridLabel", column);
    m_heightLabel = label("heightLabel", tr("Height"), "gridLabel", column);
    m_widthLabel = label("widthLabel", tr("Width"), "gridLabel", column);
    QLabel* depthLabel = label("depthLabel", tr("Depth"), "gridLabel", column);
    m_diameter = lengthBox("diameterSpinBox", true, column);
    m_height = lengthBox("heightSpinBox", true, column);
    m_width = lengthBox("widthSpinBox", true, column);
    m_depth = lengthBox("depthSpinBox", true, column);
    // Takes up room beside the round hole's two visible fields; updateUIFromExistingHole hides it
    // when height and width are shown.
    m_sizePlaceholder = new QWidget(column);
    m_sizePlaceholder->setObjectName(QStringLiteral("sizePlaceholderWidget"));
    QLabel* labels[] = {m_diameterLabel, m_heightLabel, m_widthLabel, depthLabel};
    FractionSpinBox* boxes[] = {m_diameter, m_height, m_width, m_depth};
    for (int column_ = 0; column_ < 4; ++column_) {
        labels[column_]->setAlignment(Qt::AlignCenter);
        size->addWidget(labels[column_], 0, column_);
        size->addWidget(boxes[column_], 1, column_);
    }
    size->addWidget(m_sizePlaceholder, 1, 4);
    layout->addLayout(size);

    layout->addWidget(label("locationSectionHeaderLabel", tr("Original Hole Location"), "sectionHeaderLabel", column));
    auto* location = new QGridLayout;
    location->addWidget(label("coordinateALabel", tr("Point A"), "gridLabel", column), 0, 0);
    location->addWidget(label("coordinateBLabel", tr("Point B"), "gridLabel", column), 0, 1);
    m_pointA = lengthBox("coordinateASpinBox", true, column);
    m_pointB = lengthBox("coordinateBSpinBox", true, column);
    location->addWidget(m_pointA, 1, 0);
    location->addWidget(m_pointB, 1, 1);
    auto* filler = new QWidget(column);
    filler->setObjectName(QStringLiteral("locationPlaceholderWidget"));
    location->addWidget(filler, 1, 2);
    layout->addLayout(location);
    layout->addStretch();
    return column;
}

QWidget* CloneHoleDialog::buildCloningColumn(QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("cloningDataContainerWidget"));
    column->setFixedWidth(200);
    auto* layout = new QVBoxLayout(column);
    QLabel* marker = label("cloneDataMarkerLabel", QStringLiteral("O"), nullptr, column);
    marker->setMinimumSize(10, 10);
    layout->addWidget(marker);
    layout->addWidget(label("cloneCountSectionLabel", tr("Qty of Clones"), "sectionHeaderLabel", column));
    m_cloneCount = new NumberSpinBox(0, EditLimits::kCount.lowest, EditLimits::kCount.highest, column);
    m_cloneCount->setObjectName(QStringLiteral("cloneCountSpinBox"));
    layout->addWidget(m_cloneCount);

    layout->addWidget(label("spacingSectionLabel", tr("Space Between Objects"), "sectionHeaderLabel", column));
    m_fixedSpacing = new QRadioButton(tr("Fixed Amount"), column);
    m_fixedSpacing->setObjectName(QStringLiteral("fixedSpacingRadioButton"));
    // Checked before any signal is connected. setupUserInterface passes this same button to
    // onSpacingApproachChanged, so the two must agree on the starting choice.
    m_fixedSpacing->setChecked(true);
    m_equalSpacing = new QRadioButton(tr("Equally Distributed"), column);
    m_equalSpacing->setObjectName(QStringLiteral("equallyDistributedSpacingRadioButton"));
    m_spacingGroup = new QButtonGroup(column);
    m_spacingGroup->setObjectName(QStringLiteral("spacingApproachButtonGroup"));
    m_spacingGroup->addButton(m_fixedSpacing);
    m_spacingGroup->addButton(m_equalSpacing);
    layout->addWidget(m_fixedSpacing);
    layout->addWidget(m_equalSpacing);

    m_fixedSettings = new QWidget(column);
    m_fixedSettings->setObjectName(QStringLiteral("fixedSpacingSettingsWidget"));
    auto* fixed = new QGridLayout(m_fixedSettings);
    fixed->addWidget(label("cloningDirectionSectionLabel", tr("Clone From"), "elucidativeLabel", m_fixedSettings), 0, 0,
                     1, 2);
    m_toTheRight = directionButton("cloneToTheRightButton", "from-left-direction-icon", m_fixedSettings);
    // Has to match the starting value 1 of m_cloningDirection, because no slot runs for this call.
    m_toTheRight->setChecked(true);
    m_toTheTop = directionButton("cloneToTheTopButton", "from-bottom-direction-icon", m_fixedSettings);
    m_directionGroup = new QButtonGroup(m_fixedSettings);
    m_directionGroup->setObjectName(QStringLiteral("cloningDirectionButtonGroup"));
    m_directionGroup->addButton(m_toTheRight);
    m_directionGroup->addButton(m_toTheTop);
    fixed->addWidget(m_toTheRight, 1, 0);
    fixed->addWidget(m_toTheTop, 1, 1);
    fixed->addWidget(label("cloneToTheRightHintLabel", tr("Left"), "elucidativeLabel", m_fixedSettings), 2, 0);
    fixed->addWidget(label("cloneToTheTopHintLabel", tr("Bottom"), "elucidativeLabel", m_fixedSettings), 2, 1);
    fixed->addWidget(label("fixedSpaceHintLabel", tr("Between holes"), "elucidativeLabel", m_fixedSettings), 3, 0, 1,
                     2);
    m_fixedSpaceLabel = label("fixedSpaceLabel", tr("Space"), "gridLabel", m_fixedSettings);
    m_fixedSpace = lengthBox("fixedSpaceSpinBox", false, m_fixedSettings);
    fixed->addWidget(m_fixedSpaceLabel, 4, 0);
    fixed->addWidget(m_fixedSpace, 5, 0);
    layout->addWidget(m_fixedSettings);

    m_equalSettings = new QWidget(column);
    m_equalSettings->setObjectName(QStringLiteral("equallyDistributedSpacingSettingsWidget"));
    auto* equal = new QGridLayout(m_equalSettings);
    equal->addWidget(
        label("equallyDistributedSpaceHintLabel", tr("Location of the last hole"), "elucidativeLabel", m_equalSettings),
        0, 0, 1, 2);
    m_lastLeftLabel = label("lastHoleCoordinateLeftLabel", tr("Left"), "gridLabel", m_equalSettings);
    m_lastLeft = lengthBox("lastHoleCoordinateLeftSpinBox", false, m_equalSettings);
    m_lastBottomLabel = label("lastHoleCoordinateBottomLabel", tr("Bottom"), "gridLabel", m_equalSettings);
    m_lastBottom = lengthBox("lastHoleCoordinateBottomSpinBox", false, m_equalSettings);
    equal->addWidget(m_lastLeftLabel, 1, 0);
    equal->addWidget(m_lastBottomLabel, 1, 1);
    equal->addWidget(m_lastLeft, 2, 0);
    equal->addWidget(m_lastBottom, 2, 1);
    layout->addWidget(m_equalSettings);
    layout->addStretch();
    return column;
}

void CloneHoleDialog::updateUIFromExistingHole()
{
    const HoleTemplateData& hole = m_data.holeTemplate;
    m_name->setText(hole.name);
    // For a round hole the height is the diameter; for other holes the field gets a value too but
    // is hidden below.
    m_diameter->setValue(hole.height);
    m_height->setValue(hole.height);
    m_width->setValue(hole.width);
    m_depth->setValue(hole.depth);
    m_pointA->setValue(hole.pointA);
    m_pointB->setValue(hole.pointB);
    const bool round = hole.type == eRoundHole;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_diameterLabel), static_cast<QWidget*>(m_diameter), m_sizePlaceholder})
        widget->setVisible(round);
    for (QWidget* widget : {static_cast<QWidget*>(m_heightLabel), static_cast<QWidget*>(m_height),
                            static_cast<QWidget*>(m_widthLabel), static_cast<QWidget*>(m_width)})
        widget->setVisible(!round);
}

// ---------------------------------------------------------------- preview

double CloneHoleDialog::faceAspectRatio() const
{
    const CBoard& board = *m_data.board;
    const int t = board.getBoardThicknessDirection();
    const geometry::Vec3 d = board.getDimensions();
    const double size[3] = {d.x, d.y, d.z};
    if (!m_data.isEdge) {
        const double widths[3] = {size[1], size[2], size[1]};
        const double heights[3] = {size[2], size[0], size[0]};
        return heights[t] > 0 ? widths[t] / heights[t] : 1.0;
    }
    const geometry::Vec2 direction = m_data.edge ? m_data.edge->getDirection() : geometry::Vec2{};
    const double length = std::hypot(direction.x, direction.y);
    const double thickness = size[t];
    // Tells whether the board's thickness runs across the drawn edge, and so goes on top of the
    // ratio. An edge 40 long on a board 2 thick gives 0.05 when it does and 20 otherwise.
    const bool across = t == eWidth || (t == eDepth && (m_data.index == 1 || m_data.index == 3));
    if (length <= 0 || thickness <= 0)
        return 1.0;
    return across ? thickness / length : length / thickness;
}

void CloneHoleDialog::setupPreview()
{
    if (!m_data.board || !m_data.hole)
        return;
    const HoleTemplateData& hole = m_data.holeTemplate;
    m_preview->setBoard(m_data.board);
    m_preview->setHoleType(hole.type, m_data.isEdge);
    m_preview->setSelectedFaceIndex(m_data.index);
    m_preview->setHolePositionAndDimensions(hole.pointA, hole.pointB, hole.width, hole.height);
    const double r = faceAspectRatio();
    const int margins = 2 * Widgets::HolePreview::getHeaderSize();
    // The longer side gets kPreviewSide and the other follows the ratio, with the margins added
    // afterwards so they do not distort it. For r = 2 the face is 350 by 175 pixels; for r = 0.5
    // it is 175 by 350.
    if (r > 1)
        m_preview->setSizeHint(margins + kPreviewSide, static_cast<int>(margins + kPreviewSide / r));
    else
        m_preview->setSizeHint(static_cast<int>(r * kPreviewSide + margins), margins + kPreviewSide);
    addExistingHolesToPreview();
    m_preview->update();
}

void CloneHoleDialog::addExistingHolesToPreview()
{
    FaceHoles::addOtherHoles(*m_preview, *m_data.board, m_data.faceId, m_data.index, m_data.isEdge, m_data.holeId);
}

// ---------------------------------------------------------------- copies

bool CloneHoleDialog::validateAndSaveClonedHoles(bool save)
{
    // Reached on opening when the hole could not be found; nothing below may run without both
    // pointers.
    if (!m_data.hole || !m_data.board) {
        m_clone->setEnabled(false);
        return false;
    }
    const HoleTemplateData& hole = m_data.holeTemplate;
    const bool round = hole.type == eRoundHole;
    const int count = m_cloneCount->count();
    CloneStep step =
        m_spacingApproach == eEquallyDistributed
            ? CloneStep::evenly(hole.pointA, hole.pointB, m_lastBottom->value(), m_lastLeft->value(), count)
            : CloneStep::fixedGap(m_cloningDirection == 1, m_fixedSpace->value(), hole.width, hole.height);
    // Asks isHidden and not isVisible, which would be false for as long as the dialog itself is
    // not on screen. A hidden box means a metric project, where the stored setting must have no
    // effect.
    const bool rounding = !m_rounding->isHidden() && m_rounding->isChecked();
    // Rounded once, before the loop, so the gaps between the face positions stay equal. The
    // difference adds up along the row: a step of 5.8 becomes 5.75, and the third copy has a reach
    // of 17.25 instead of 17.4. Evenly spread copies can therefore end short of the position asked
    // for.
    if (rounding)
        step.distance = convertToNextFraction(step.distance);

    std::vector<QPointF> positions;
    std::vector<geometry::Vec3> copies;
    QStringList messages;
    bool allFit = true;
    double reach = 0;
    for (int k = 1; k <= count; ++k) {
        reach += step.distance;
        const double a = hole.pointA + reach * step.alongA;
        const double b = hole.pointB + reach * step.alongB;
        // The preview takes x before y, so b comes first. This list stays in face coordinates,
        // while copies below holds the converted board coordinates that are checked and saved.
        positions.emplace_back(b, a);
        geometry::Vec3 coordinates{a, b, 0};
        geometry::Vec3 dimensions{hole.height, hole.width, hole.depth};
        // Converts both vectors in place: face values go in, board coordinates and dimensions come
        // out.
        HoleUtils::convert2DHoleValuesTo3DParams(coordinates, dimensions, *m_data.board, m_data.index, m_data.isEdge,
                                                 round);
        if (rounding)
            coordinates = {convertToNextFraction(coordinates.x), convertToNextFraction(coordinates.y),
                           convertToNextFraction(coordinates.z)};
        // The call stands left of && so that it runs for every copy. The other way round, the
        // first failure would stop the checks and the messages of later copies would be lost.
        allFit = validateHolePosition(coordinates, dimensions, hole.depth, round ? hole.width : 0, messages) && allFit;
        copies.push_back(coordinates);
    }
    m_preview->setClonedHolesPositions(positions);
    m_preview->update();
    // The guard is made after the first check, which the dialog's setup runs.
    m_clone->setEnabled(allFit && (!m_entries || m_entries->allTaken()));
    if (!messages.isEmpty())
        showInformation(QString::fromLatin1(kErrors), messages, false);
    else
        clearAndHideInformationView();
    // False also when everything fits but nothing was to be saved, so the result says whether
    // copies were added, not whether they are valid.
    if (!allFit || !save)
        return false;
    auto* nested = new CNestedCommands;
    for (const geometry::Vec3& coordinates : copies)
        nested->pushCommand(CCloneHoleCommand::create(m_data.holeId, coordinates, m_data.hole->getName()));
    std::list<std::string> refusals;
    // The model can still refuse copies that passed the checks here. Its reasons then replace the
    // list's contents, and the false result keeps the dialog open.
    if (CController::getController()->executeCommand(nested, &refusals))
        return true;
    QStringList lines;
    for (const std::string& refusal : refusals)
        lines << QString::fromStdString(refusal);
    showInformation(QString::fromLatin1(kErrors), lines, false);
    return false;
}

// Builds a throwaway hole at the given place and runs the shared checks on it. The unique_ptr
// deletes it on return, whatever the outcome. Coordinates and dimensions are expected in board
// terms, already converted.
bool CloneHoleDialog::validateHolePosition(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions,
                                           double depth, double diameter, QStringList& messages)
{
    std::unique_ptr<CHole> copy;
    const bool hasSource = m_data.hole && m_data.holeId.type != eInvalidItem;
    if (hasSource) {
        copy.reset(static_cast<CHole*>(m_data.hole->clone(true, false)));
        // The checks find the face and board through the parent, so without this line the border
        // rules would be skipped.
        copy->setParent(m_data.hole->getParent());
    } else {
        copy = std::make_unique<CHole>();
        copy->setHoleType(m_data.holeTemplate.type);
    }
    copy->setCoordinates(coordinates);
    copy->setDimensions(dimensions);
    copy->setDepthVal(depth);
    copy->setDiameter(diameter);
    // Passing null leaves no hole out of the overlap test, so a copy lying over its own source is
    // tested against it as well.
    return checkHoleOnFace(*copy, nullptr, m_data.index, m_data.holeTemplate.type == eRoundHole, messages);
}

// ---------------------------------------------------------------- information and slots

void CloneHoleDialog::showInformation(const QString& type, const QStringList& messages, bool append)
{
    if (!append)
        m_information->clear();
    if (m_information->property("InfoType").toString() != type) {
        m_information->setProperty("InfoType", type);
        // Qt does not look at stylesheet property selectors again when a property changes; taking
        // the style off and putting it back makes the new InfoType count.
        m_information->style()->unpolish(m_information);
        m_information->style()->polish(m_information);
    }
    for (const QString& message : messages)
        m_information->addItem(QStringLiteral("[%1]: %2").arg(type, message));
    m_information->show();
}

void CloneHoleDialog::clearAndHideInformationView()
{
    m_information->clear();
    m_information->hide();
}

void CloneHoleDialog::onSpacingApproachChanged(QAbstractButton* button)
{
    const int approach = button == m_fixedSpacing ? eFixedAmount : eEquallyDistributed;
    // Pressing the button that is already active changes nothing. Past this point the new approach
    // must be stored before the check, which reads it to choose the kind of step.
    if (approach == m_spacingApproach)
        return;
    m_spacingApproach = approach;
    m_fixedSettings->setVisible(approach == eFixedAmount);
    m_equalSettings->setVisible(approach == eEquallyDistributed);
    validateAndSaveClonedHoles(false);
}

void CloneHoleDialog::onCloningDirectionChanged(QAbstractButton* button, bool checked)
{
    if (!checked)
        return;
    // 1 means to the right and 0 upward; the check compares with 1 when it builds the fixed step.
    const int direction = button == m_toTheRight ? 1 : 0;
    if (direction == m_cloningDirection)
        return;
    m_cloningDirection = direction;
    validateAndSaveClonedHoles(false);
}

void CloneHoleDialog::onCloneCountChanged()
{
    validateAndSaveClonedHoles(false);
}

void CloneHoleDialog::onSpacingParameterChanged(double)
{
    validateAndSaveClonedHoles(false);
}

void CloneHoleDialog::onClone()
{
    // Places and checks everything afresh, then closes only if the copies were added. Otherwise
    // the dialog stays open with the reasons in the list.
    if (validateAndSaveClonedHoles(true))
        accept();
}

void CloneHoleDialog::onCancel()
{
    reject();
}

void CloneHoleDialog::keyPressEvent(QKeyEvent* event)
{
    // A spin box passes Enter on to the dialog after taking the typed value, and QDialog would
    // answer it by pressing the default button. Stopping it here lets the user confirm a field
    // without cloning or closing. Other keys, Escape among them, go to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    BaseDialog::keyPressEvent(event);
}
