/*
 * Lets the user put a contour profile or a band edging on board edges, or a profile on holes, and
 * previews it before it is applied. The boxes are the source: a change is checked against the edge
 * length and the thickness, turned into a contouring and an edging record, and drawn on a preview
 * board. Loading runs the other way, from records to boxes, with the signals blocked. Ok moves
 * both records into the shared handler and has the form apply them; a refusal moves them back. The
 * handler also holds the chosen edges, and in its hole-editor mode the edge list is not used.
 */
#include "Joinery/ContourEdgingDialog.h"

#include "Joinery/EdgeDialogSupport.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ContouringHandler.h"
#include "Scene/PreviewLayout.h"
#include "Scene/ViewRoutines.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/dockable-tool-panel/CAbstractForm.h"
#include "ui/holes/HoleContourDialog.h"
#include "ui/materials/MaterialPickerWidget.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IMaterial.h"
#include "Model/IModel.h"
#include "Model/eContouringType.h"
#include "commands/CController.h"

#include "Board.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

using EdgeDialogSupport::valueAt;

// Picture keys are the type id, alone or with a postfix, so id 3 has the keys 3 and 3Side.
const char* const kSidePostfix = "Side";
const char* const kUpPostfix = "Up";
const QChar kDegreePostfix(0x00B0);

constexpr double kRemainderTolerance = 1e-9;
constexpr double kMetricMinimum = 0.001;
constexpr double kImperialMinimum = 1.0 / 64.0;
constexpr double kDefaultAngle = 45.0;
constexpr int kMaximumHeight = 708;
// Index of the band-edging page in mainWidget, which holds only as long as buildForm adds that
// page second.
constexpr int kBandEdgingPage = 1;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// The ids double as button ids, picture file numbers and, for the profiles, page numbers in
// stackedWidget. The order here is the order in which the buttons are made.
const EdgeDialogSupport::TypeCaption kTypes[] = {
    {eContouringNone, QT_TRANSLATE_NOOP("ContourEdgingDialog", "None")},
    {eContouringRoundOver, QT_TRANSLATE_NOOP("ContourEdgingDialog", "Round over")},
    {eContouringCove, QT_TRANSLATE_NOOP("ContourEdgingDialog", "Cove")},
    {eContouringChamfer, QT_TRANSLATE_NOOP("ContourEdgingDialog", "Chamfer")},
    {eContouringVGroove, QT_TRANSLATE_NOOP("ContourEdgingDialog", "V Groove")},
    {eContouringRoundOverWitt, QT_TRANSLATE_NOOP("ContourEdgingDialog", "Bull Nose")},
    {eContouringRoman, QT_TRANSLATE_NOOP("ContourEdgingDialog", "Roman")},
    {eContouringEdgingProfile, QT_TRANSLATE_NOOP("ContourEdgingDialog", "Band edging")}};

// Form texts are looked up under the context ContourEdgingDialogClass, while tr uses
// ContourEdgingDialog, so moving a text from one call to the other loses its translation.
QString formText(const char* source)
{
    return QCoreApplication::translate("ContourEdgingDialogClass", source);
}

// Relies on the enum keeping the shaped profiles in one run from round over to roman. None and
// band edging have to stay outside it, since the totals are not checked for them.
bool isProfile(int type)
{
    return type >= eContouringRoundOver && type <= eContouringRoman;
}

// The result can be null, so a caller tests it before reaching for an edge.
CBoard* currentBoard()
{
    IModel* model = CController::getController()->accessModel();
    return model ? model->getCurrentBoard() : nullptr;
}

// One row of a parameter page: caption, box and, when named, a Calc button.
FractionSpinBox* placeRow(QGridLayout& grid, int row, const char* labelName, const char* caption,
                          FractionSpinBox* box, const char* calcName = nullptr)
{
    // The layout must already sit on its page widget, because that page becomes the parent of the
    // label and the button.
    QWidget* page = grid.parentWidget();
    QLabel* label = EdgeDialogSupport::label(page, labelName, formText(caption));
    label->setFixedWidth(55);
    grid.addWidget(label, row, 0);
    grid.addWidget(box, row, 1);
    if (calcName)
        grid.addWidget(EdgeDialogSupport::button(page, calcName, formText("Calc"), 45), row, 2);
    return box;
}

FractionSpinBox* parameterRow(QGridLayout& grid, int row, const char* labelName, const char* caption,
                              const char* boxName, const char* calcName = nullptr)
{
    return placeRow(grid, row, labelName, caption, EdgeDialogSupport::lengthBox(grid.parentWidget(), boxName),
                    calcName);
}

// An angle is degrees in every project, never a length.
FractionSpinBox* angleRow(QGridLayout& grid, int row, const char* labelName, const char* boxName)
{
    return placeRow(grid, row, labelName, "Angle", EdgeDialogSupport::angleBox(grid.parentWidget(), boxName));
}

} // namespace

ContourEdgingDialog::ContourEdgingDialog(ContouringHandler* handler, CAbstractForm* form)
    : EdgeTreatmentDialog(form, form, handler, false)
    , m_contouring(std::make_unique<CContouring>())
    , m_edging(std::make_unique<CEdging>())
{
    // The form comes first because setFractionalInfo looks for the boxes among the children.
    buildForm();
    // In the project's units whoever opens it, as the hole setup asks for them too.
    setFractionalInfo(EdgeDialogSupport::imperialProject());
    CBoard* board = currentBoard();
    createPreview(board, false);
    boxDefaultRadius->setValue(thickness());
    boxDefaultLength->setValue(EdgeDialogSupport::roundToFractions(edgeLength() / 3.0, 2));

    if (!m_handler->isHoleEditor() && board) {
        EdgeDialogSupport::fillEdgeList(
            *edgelistWidget, *board, *m_handler,
            [](const CEdge& edge) {
                return edge.hasJoinery() || edge.hasHoles() || edge.hasDadoInSurfaceIntersected();
            },
            QStringLiteral(
                "Edge cannot be selected because it contains attributes that cannot be combined with contour"));
    } else {
        // The hole editor has no edges to choose from, and without a board there is nothing to
        // list, so ids left over in the handler are dropped.
        m_handler->clearSelectedEdgeIds();
    }
    updateSelection();
    // Connected only after the list has been filled, so that filling it does not count as a choice
    // by the user.
    connect(edgelistWidget, &QListWidget::itemSelectionChanged, this, &ContourEdgingDialog::edgeSelectionChanged);
    focusPreview();

    buildTypeButtons();
    // The two slots run in the order of connection: the values for the new type are loaded first,
    // then its page is shown.
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &ContourEdgingDialog::cbEdgingType_indexChanged);
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &ContourEdgingDialog::setupGUIForType);
    // Changing sides toggles both buttons, so updateContouring runs once for each; both runs read
    // the side from rdBtnBottom alone.
    connect(rdBtnTop, &QRadioButton::toggled, this, &ContourEdgingDialog::updateContouring);
    connect(rdBtnBottom, &QRadioButton::toggled, this, &ContourEdgingDialog::updateContouring);
    materialPickerWidget->setEditMode(true);
    // A new material goes through edgeSelectionChanged, which first draws the chosen edges as the
    // model has them and then puts the changed band on again. The band thickness below does the
    // same.
    connect(materialPickerWidget, &MaterialPickerWidget::currentMaterialChanged, this,
            &ContourEdgingDialog::edgeSelectionChanged);
    connect(boxEdgeBandingThickness, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ContourEdgingDialog::edgeSelectionChanged);
    // Stop 1, Length, Stop 2 and Horizontal run the check through their own slots.
    for (FractionSpinBox* box : stackedWidget->findChildren<FractionSpinBox*>())
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ContourEdgingDialog::checkParameters);

    labelErrorLength->clear();
    labelErrorThickness->clear();
    // No record is loaded yet, so the dialog starts on None with the dimension areas disabled.
    setupGUIForType(eContouringNone);
    setMaximumHeight(kMaximumHeight);
    watchEntries();
}

ContourEdgingDialog::~ContourEdgingDialog() = default;

// Registers the function that opens this dialog for the hole setup. The units come from the caller
// and replace those the constructor took from the project. When it returns true, the new profile
// lies in the handler's contouring, where Ok has put it. No band edging is passed in.
void ContourEdgingDialog::installForHoles()
{
    HoleContourDialog::install([](ContouringHandler& handler, CAbstractForm& form, bool imperial) {
        ContourEdgingDialog dialog(&handler, &form);
        dialog.setFractionalInfo(imperial);
        dialog.setContouring(handler.contouring.get(), nullptr);
        return dialog.exec() == QDialog::Accepted;
    });
}

// ---------------------------------------------------------------- form

void ContourEdgingDialog::buildForm()
{
    setObjectName(QStringLiteral("ContourEdgingDialogClass"));
    setWindowTitle(formText("Contours"));
    resize(760, 762);
    setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    frmContourSelect = new QFrame(this);
    frmContourSelect->setObjectName(QStringLiteral("frmContourSelect"));
    frmContourSelect->setFrameShape(QFrame::NoFrame);
    auto* types = new QHBoxLayout(frmContourSelect);
    types->setSpacing(0);
    layout->addWidget(frmContourSelect);

    mainWidget = new QStackedWidget(this);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    auto* mainPage0 = new QWidget(mainWidget);
    mainPage0->setObjectName(QStringLiteral("mainPage0"));
    auto* profileLayout = new QVBoxLayout(mainPage0);
    profileLayout->setContentsMargins(0, 0, 0, 0);
    topWidget = buildTopGrid(mainPage0);
    profileLayout->addWidget(topWidget);
    auto* centerRow = new QHBoxLayout;
    centerWidget = buildCenterGrid(mainPage0);
    centerRow->addWidget(centerWidget);
    centerRow->addStretch();
    centerRow->addWidget(buildEdgeColumn(mainPage0));
    profileLayout->addLayout(centerRow);
    mainWidget->addWidget(mainPage0);
    mainWidget->addWidget(buildBandEdgingPage(mainWidget));
    layout->addWidget(mainWidget);

    addViewHolder(*layout, 200);
    layout->addWidget(buildBottomRow());
    // Must come after the widgets have been made and named: it connects slots such as
    // on_buttonCalcRadius_clicked by matching object names, so a renamed widget loses its slot.
    QMetaObject::connectSlotsByName(this);
}

QWidget* ContourEdgingDialog::buildTopGrid(QWidget* parent)
{
    return EdgeTreatmentDialog::buildTopGrid(parent, "lblContourImage", "lblContourImageUp");
}

QWidget* ContourEdgingDialog::buildCenterGrid(QWidget* parent)
{
    auto* center = new QWidget(parent);
    center->setObjectName(QStringLiteral("centerWidget"));
    auto* grid = new QGridLayout(center);
    buildCenterHead(center, *grid, formText("Default radius = Thickness"), "lblContourImageSide");
    buildParameterPages();
    grid->addWidget(stackedWidget, 1, 3, 1, 3);
    labelHorizontalImage = EdgeDialogSupport::pictureLabel(center, "labelHorizontalImage", 169, 28);
    labelHorizontalImage->setPixmap(QPixmap(QStringLiteral(":/PV_V21/Resources/HorizontalLine_107x28.png")));
    labelHorizontal = EdgeDialogSupport::label(center, "labelHorizontal", formText("Horizontal"));
    boxHorizontal = EdgeDialogSupport::lengthBox(center, "boxHorizontal");
    grid->addWidget(labelHorizontalImage, 2, 2);
    grid->addWidget(labelHorizontal, 2, 3);
    grid->addWidget(boxHorizontal, 2, 4);
    grid->addWidget(EdgeDialogSupport::boldLabel(center, "labelThicknessX", QString()), 2, 5);
    addThicknessTotal(center, *grid)->setFixedWidth(60);
    return center;
}

// Pages are added in the order of the type ids, as setupGUIForType uses the id as the page index.
// Page 0 stays empty for None. A new profile needs its page at the matching position.
void ContourEdgingDialog::buildParameterPages()
{
    const auto page = [this](int number) {
        auto* made = new QWidget(stackedWidget);
        made->setObjectName(QStringLiteral("page%1").arg(number));
        stackedWidget->addWidget(made);
        return new QGridLayout(made);
    };
    page(0);
    boxRadius = parameterRow(*page(1), 0, "labelRadius", "Radius", "boxRadius");
    boxRadiusCove = parameterRow(*page(2), 0, "labelRadiusCove", "Radius", "boxRadiusCove");
    QGridLayout* chamfer = page(3);
    boxAngle = angleRow(*chamfer, 0, "labelAngle", "boxAngle");
    boxOffset = parameterRow(*chamfer, 2, "labelOffset", "Offset", "boxOffset");
    QGridLayout* vGroove = page(4);
    boxTopOffset = parameterRow(*vGroove, 0, "labelAngleVGroove_3", "Offset", "boxTopOffset");
    boxAngleVGroove = angleRow(*vGroove, 2, "labelAngleVGroove", "boxAngleVGroove");
    boxBottomOffset = parameterRow(*vGroove, 4, "labelAngleVGroove_2", "Offset", "boxBottomOffset");
    // The empty rows between the entries take up the spare height, which keeps one offset at the
    // top, the other at the bottom and the angle between them.
    vGroove->setRowStretch(1, 1);
    vGroove->setRowStretch(3, 1);
    QGridLayout* bullNose = page(5);
    boxShoulder1 = parameterRow(*bullNose, 0, "labelShoulder1", "Shoulder 1", "boxShoulder1", "buttonCalcShoulder1");
    boxRadiusBullNose =
        parameterRow(*bullNose, 2, "labelRadiusBullNose", "Radius", "boxRadiusBullNose", "buttonCalcRadius");
    bullNose->addWidget(EdgeDialogSupport::button(bullNose->parentWidget(), "buttonCenterVert", formText("Center"), 50),
                        2, 3);
    boxShoulder2 = parameterRow(*bullNose, 4, "labelShoulder2", "Shoulder 2", "boxShoulder2", "buttonCalcShoulder2");
    QGridLayout* roman = page(6);
    boxRadius1 = parameterRow(*roman, 0, "labelRadius1", "Radius 1", "boxRadius1", "buttonCalcRadius1");
    boxVertical1 = parameterRow(*roman, 2, "labelVertical1", "Vertical 1", "boxVertical1", "buttonCalcVertical1");
    boxRadius2 = parameterRow(*roman, 4, "labelRadius2", "Radius 2", "boxRadius2", "buttonCalcRadius2");
    boxVertical2 = parameterRow(*roman, 6, "labelVertical2", "Vertical 2", "boxVertical2", "buttonCalcVertical2");
}

QWidget* ContourEdgingDialog::buildEdgeColumn(QWidget* parent)
{
    auto* column = new QWidget(parent);
    edgeColumn = new QGridLayout(column);
    QFrame* sides = buildEdgeChoice(column);
    auto* topBottomGroup = new QButtonGroup(sides);
    topBottomGroup->setObjectName(QStringLiteral("topBottomGroup"));
    topBottomGroup->setExclusive(true);
    topBottomGroup->addButton(rdBtnTop);
    topBottomGroup->addButton(rdBtnBottom);
    // The dialog has a single edge list. It starts in this column, and setupGUIForType moves it to
    // the band-edging page and back, so the chosen rows survive a change of type.
    edgeColumn->addWidget(edgelistWidget, 0, 0);
    edgeColumn->addWidget(sides, 1, 0);
    return column;
}

QWidget* ContourEdgingDialog::buildBandEdgingPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("mainPage1"));
    auto* row = new QHBoxLayout(page);
    materialPickerWidget = new MaterialPickerWidget(page);
    materialPickerWidget->setObjectName(QStringLiteral("materialPickerWidget"));
    materialPickerWidget->setMinimumSize(50, 50);
    row->addWidget(materialPickerWidget, 1);
    // Kept as a member because setupGUIForType later inserts the edge list into it, in front of
    // the stretch that closes the column.
    bandEdgingColumn = new QVBoxLayout;
    bandEdgingColumn->addWidget(EdgeDialogSupport::label(page, "label_2", formText("Thickness")));
    boxEdgeBandingThickness = EdgeDialogSupport::lengthBox(page, "boxEdgeBandingThickness");
    bandEdgingColumn->addWidget(boxEdgeBandingThickness);
    bandEdgingColumn->addStretch();
    row->addLayout(bandEdgingColumn);
    return page;
}

void ContourEdgingDialog::buildTypeButtons()
{
    cacheEmptyPictures();
    // One Up picture serves all the profiles: setupGUIForType asks for number 1 for them and
    // number 0 for None.
    m_pictures[QStringLiteral("1") + kUpPostfix] = QPixmap(QStringLiteral(":/PV_V21/Resources/ContourEdge1Up.png"));
    for (const EdgeDialogSupport::TypeCaption& type : kTypes) {
        addTypeButton(*frmContourSelect, type.id, tr(type.text), QStringLiteral("typeButton%1").arg(type.id))
            ->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        if (type.id == eContouringNone)
            continue;
        const QString key = QString::number(type.id);
        m_pictures[key] = QPixmap(QStringLiteral(":/PV_V21/Resources/ContourEdge%1.png").arg(type.id));
        m_pictures[key + kSidePostfix] =
            QPixmap(QStringLiteral(":/PV_V21/Resources/ContourEdge%1Side.png").arg(type.id));
    }
}

// ---------------------------------------------------------------- values

int ContourEdgingDialog::checkedType() const
{
    // A button group reports -1 while no button is checked, and that counts as None.
    const int id = m_typeGroup->checkedId();
    return id < 0 ? eContouringNone : id;
}

// Lower limit for the Calc buttons that fill a length or a radius, which may not become zero. With
// fractions it is 1/64, which is 0.015625, otherwise 0.001.
double ContourEdgingDialog::minimumLength() const
{
    return m_fractional ? kImperialMinimum : kMetricMinimum;
}

void ContourEdgingDialog::setFractionalInfo(bool imperial)
{
    // Finds the boxes through the dialog's children, so it has an effect only once buildForm has
    // run.
    for (FractionSpinBox* box : findChildren<FractionSpinBox*>())
        box->setImperial(imperial);
}

// Starting values for a freshly chosen type: the profile runs along the whole edge from offset 0.
// The first dimension is the thickness for each type. The rest follow the layout that
// createContouringFromUI writes and updateUIFromContouring reads, so the three must change
// together.
void ContourEdgingDialog::getDefaultDimensionsForContouringType(int type, double& offset, double& length,
                                                                std::vector<double>& dimensions) const
{
    const double T = thickness();
    const double q = EdgeDialogSupport::roundToFractions(T * 0.25, 1);
    offset = 0.0;
    length = edgeLength();
    switch (type) {
    case eContouringRoundOver:
    case eContouringCove: dimensions = {T, 0.0, T}; break;
    case eContouringChamfer: dimensions = {T, 0.0, kDefaultAngle}; break;
    case eContouringVGroove: dimensions = {T, q, kDefaultAngle, q}; break;
    // The record keeps half the nose, so that the box shows the whole thickness.
    case eContouringRoundOverWitt: dimensions = {T, T * 0.5, 0.0, 0.0}; break;
    // The fourth layer is what the three rounded quarters leave over, so the layers add up to the
    // thickness whatever the rounding does. With a thickness of 19 and a quarter rounded to 4.8 it
    // gets 4.6, and the sum is 19 again. The last entry is the horizontal part, which is no layer
    // and starts at 0.
    case eContouringRoman: dimensions = {T, q, q, q, ((T - q) - q) - q, 0.0}; break;
    default: dimensions = {T}; break;
    }
}

// Turns the boxes into the two records. A band edging is stored as contouring type None together
// with an edging that has a material; for the other types the material id becomes 0, which the
// rest of the dialog reads as no band. The id of the edging is not touched, so the one set by
// setContouring lasts.
void ContourEdgingDialog::createContouringFromUI(CContouring& contouring, CEdging& edging) const
{
    const int type = checkedType();
    const double T = thickness();
    contouring.setContouringMachine(0);
    contouring.setContouringType(type == eContouringEdgingProfile ? eContouringNone : type);
    contouring.setOffset(boxStop1->value());
    contouring.setLenght(boxLength->value());
    contouring.setIsFlippedX(rdBtnBottom->isChecked());
    switch (type) {
    // Round over and cove store both parts of the thickness: with 20 and a radius of 8 the
    // dimensions are 20, 12 and 8. A radius above the thickness makes the middle one negative,
    // which the check of the totals catches.
    case eContouringRoundOver: contouring.setDimension({T, T - boxRadius->value(), boxRadius->value()}); break;
    case eContouringCove: contouring.setDimension({T, T - boxRadiusCove->value(), boxRadiusCove->value()}); break;
    case eContouringChamfer: contouring.setDimension({T, boxOffset->value(), boxAngle->value()}); break;
    case eContouringVGroove:
        contouring.setDimension({T, boxTopOffset->value(), boxAngleVGroove->value(), boxBottomOffset->value()});
        break;
    case eContouringRoundOverWitt:
        // An entry of 18 for the nose is stored as 9; updateUIFromContouring doubles it again.
        contouring.setDimension({T, boxRadiusBullNose->value() * 0.5, boxShoulder1->value(), boxShoulder2->value()});
        break;
    case eContouringRoman:
        contouring.setDimension({T, boxRadius1->value(), boxVertical1->value(), boxRadius2->value(),
                                 boxVertical2->value(), boxHorizontal->value()});
        break;
    default: contouring.setDimension({T}); break;
    }
    // With no material picked, band edging also gets id 0 and so amounts to None.
    const IMaterial* material = materialPickerWidget->getCurrentMaterial();
    edging.setMaterialId(type == eContouringEdgingProfile && material ? material->getId() : 0);
    edging.setShortensBy(boxEdgeBandingThickness->value());
}

void ContourEdgingDialog::updateUIFromContouring(const CContouring& contouring, const CEdging* edging)
{
    // Without the blockers a write could start checkParameters, and from there updateContouring
    // would rebuild m_contouring from half-filled boxes. setContouring passes that very record in,
    // so it would change while being read. In return, callers have to refresh the preview
    // themselves.
    std::vector<QSignalBlocker> blockers;
    const QList<FractionSpinBox*> boxes = findChildren<FractionSpinBox*>();
    blockers.reserve(static_cast<std::size_t>(boxes.size()) + 3);
    for (FractionSpinBox* box : boxes)
        blockers.emplace_back(box);
    blockers.emplace_back(rdBtnTop);
    blockers.emplace_back(rdBtnBottom);
    blockers.emplace_back(materialPickerWidget);
    const std::vector<double> d = contouring.getDimension();
    switch (contouring.getContouringType()) {
    case eContouringRoundOver: boxRadius->setValue(valueAt(d, 2)); break;
    case eContouringCove: boxRadiusCove->setValue(valueAt(d, 2)); break;
    case eContouringChamfer:
        boxOffset->setValue(valueAt(d, 1));
        boxAngle->setValue(valueAt(d, 2));
        break;
    case eContouringVGroove:
        boxTopOffset->setValue(valueAt(d, 1));
        boxAngleVGroove->setValue(valueAt(d, 2));
        boxBottomOffset->setValue(valueAt(d, 3));
        break;
    case eContouringRoundOverWitt:
        // The record keeps half of the nose's height; the box shows all of it.
        boxRadiusBullNose->setValue(valueAt(d, 1) * 2.0);
        boxShoulder1->setValue(valueAt(d, 2));
        boxShoulder2->setValue(valueAt(d, 3));
        break;
    case eContouringRoman:
        boxRadius1->setValue(valueAt(d, 1));
        boxVertical1->setValue(valueAt(d, 2));
        boxRadius2->setValue(valueAt(d, 3));
        boxVertical2->setValue(valueAt(d, 4));
        boxHorizontal->setValue(valueAt(d, 5));
        break;
    default: break;
    }
    boxStop1->setValue(contouring.getOffset());
    boxLength->setValue(contouring.getLenght());
    // Stop 2 is not stored; it is what remains of the edge. On an edge of 600 with offset 50 and
    // length 500 it comes to 50.
    boxStop2->setValue(edgeLength() - contouring.getOffset() - contouring.getLenght());
    (contouring.getIsFlippedX() ? rdBtnBottom : rdBtnTop)->setChecked(true);
    // Without a band the picker and its thickness box keep what they show, so changing between
    // profiles does not lose the material picked.
    if (edging && edging->getMaterialId() != 0) {
        materialPickerWidget->setCurrentMat(edging->getMaterialId());
        boxEdgeBandingThickness->setValue(edging->getShortensBy());
    }
}

// ---------------------------------------------------------------- loading

void ContourEdgingDialog::setContouring(CContouring* contouring, CEdging* edging)
{
    // Works on copies of the caller's records, and either pointer may be null. A band that has a
    // material wins over the profile that comes with it and selects the band-edging type.
    CContouring loaded;
    if (contouring)
        loaded = *contouring;
    else
        loaded.setDimension({});
    CEdging band;
    const bool banded = edging && edging->getMaterialId() != 0;
    if (banded)
        band = *edging;
    const int type = banded ? static_cast<int>(eContouringEdgingProfile) : loaded.getContouringType();
    // Checking a button in code does not emit idClicked, so the two slots are called by hand
    // below. The button is checked before them because updateContouring reads the type from the
    // group. A type without a button leaves the check where it was.
    if (QAbstractButton* button = m_typeGroup->button(type))
        button->setChecked(true);
    // The page is set up before the record is written into the boxes, because setupGUIForType
    // checks Top and would otherwise overwrite the loaded side. Defaults that the second call
    // fills in are replaced further down.
    setupGUIForType(type);
    cbEdgingType_indexChanged(type);
    // A length of zero stands for the whole edge, so an empty record opens at full length.
    if (std::abs(loaded.getLenght()) < kEpsilon)
        loaded.setLenght(edgeLength());
    *m_contouring = loaded;
    // The id has no box of its own, so it is carried over here; it is 0 when no band was loaded.
    m_edging->setId(banded ? band.getId() : 0);
    m_edging->setMaterialId(band.getMaterialId());
    m_edging->setShortensBy(band.getShortensBy());
    updateUIFromContouring(*m_contouring, m_edging.get());
    // The signals were blocked, so the preview is drawn by an explicit call. For a board with no
    // edge chosen it returns early and the loaded record stays as it is.
    updateContouring();
}

// Copies field by field and skips a null target; what is not set here stays as the target has it.
// Once Ok has applied the records the dialog holds fresh ones, so the accepted values are then
// found in the handler.
void ContourEdgingDialog::getContouring(CContouring* contouring, CEdging* edging) const
{
    if (contouring) {
        contouring->setContouringMachine(m_contouring->getContouringMachine());
        contouring->setContouringType(m_contouring->getContouringType());
        contouring->setDimension(m_contouring->getDimension());
        contouring->setTotal(m_contouring->getTotal());
        contouring->setOffset(m_contouring->getOffset());
        contouring->setLenght(m_contouring->getLenght());
        contouring->setIsFlippedX(m_contouring->getIsFlippedX());
        contouring->setIsFlippedY(m_contouring->getIsFlippedY());
    }
    if (edging) {
        edging->setId(m_edging->getId());
        edging->setMaterialId(m_edging->getMaterialId());
        edging->setShortensBy(m_edging->getShortensBy());
    }
}

// ---------------------------------------------------------------- types

void ContourEdgingDialog::cbEdgingType_indexChanged(int type)
{
    // These two have no dimensions that could be inconsistent, so Ok is enabled at once.
    if (type == eContouringEdgingProfile || type == eContouringNone) {
        enableOk(true);
        updateContouring();
        return;
    }
    // Clicking the type that the record already has keeps the numbers entered for it instead of
    // resetting them.
    if (type == m_contouring->getContouringType())
        return;
    CContouring defaults;
    defaults.setContouringType(type);
    double offset = 0.0;
    double length = 0.0;
    std::vector<double> dimensions;
    getDefaultDimensionsForContouringType(type, offset, length, dimensions);
    defaults.setOffset(offset);
    defaults.setLenght(length);
    defaults.setDimension(dimensions);
    // This writes without signals, so the two calls after it bring the preview and the totals up
    // to date.
    updateUIFromContouring(defaults, nullptr);
    updateContouring();
    updateParameters();
}

void ContourEdgingDialog::setupGUIForType(int type)
{
    // indexOf is negative while the list is not in this column, which keeps it from being inserted
    // twice. The label, the box and the stretch make three items, so the list goes in at index 2,
    // just before the stretch.
    if (type == eContouringEdgingProfile) {
        mainWidget->setCurrentIndex(kBandEdgingPage);
        // The list goes with the page, above the column's closing stretch.
        if (bandEdgingColumn->indexOf(edgelistWidget) < 0)
            bandEdgingColumn->insertWidget(bandEdgingColumn->count() - 1, edgelistWidget, 2);
        return;
    }
    mainWidget->setCurrentIndex(0);
    if (edgeColumn->indexOf(edgelistWidget) < 0)
        edgeColumn->addWidget(edgelistWidget, 0, 0);
    // Hidden first and shown again further down for the types that offer a choice of side.
    rdBtnTop->hide();
    rdBtnBottom->hide();
    // For id 3 this shows the pictures 3, 3Side and 1Up; for None the last one is 0Up.
    const QString key = QString::number(type);
    showPicture(lblImage, key);
    showPicture(lblImageSide, key + kSidePostfix);
    showPicture(lblImageUp, QString::number(type == eContouringNone ? 0 : 1) + kUpPostfix);
    const bool roman = type == eContouringRoman;
    boxHorizontal->setVisible(roman);
    labelHorizontal->setVisible(roman);
    labelHorizontalImage->setVisible(roman);
    // An id that has no page leaves the current page in place.
    if (type >= 0 && type < stackedWidget->count())
        stackedWidget->setCurrentIndex(type);
    const double T = thickness();
    // Set to the thickness first; chamfer, V groove and roman replace it below with their own
    // default.
    boxDefaultRadius->setValue(T);
    // Only these types offer Top and Bottom, and a call for one of them goes back to Top. A caller
    // with a stored side must write it afterwards, as setContouring does.
    const bool sided = type == eContouringRoundOver || type == eContouringCove || type == eContouringChamfer
                       || type == eContouringRoman;
    if (sided) {
        rdBtnTop->show();
        rdBtnBottom->show();
        rdBtnTop->setChecked(true);
    }
    if (type == eContouringRoundOver || type == eContouringCove || type == eContouringRoundOverWitt)
        labelCenter->setText(tr("Default Radius = Thickness"));
    if (type == eContouringChamfer || type == eContouringVGroove) {
        labelCenter->setText(tr("Default Angle = 45") + kDegreePostfix);
        boxDefaultRadius->setValue(kDefaultAngle);
    }
    if (roman) {
        labelCenter->setText(tr("Each layer is 1/4 thickness"));
        boxDefaultRadius->setValue(EdgeDialogSupport::roundToFractions(T * 0.25, 1));
    }
    if (type == eContouringRabbetProfile || type == eContouringDadoProfile)
        enableOk(false);
    // Comes after the side buttons have been shown, so that they stay hidden in the hole editor
    // whatever the type.
    if (m_handler->isHoleEditor()) {
        rdBtnTop->hide();
        rdBtnBottom->hide();
    }
    topWidget->setEnabled(type != eContouringNone);
    centerWidget->setEnabled(type != eContouringNone);
}

// ---------------------------------------------------------------- checks

double ContourEdgingDialog::thicknessSum(int type) const
{
    const double T = thickness();
    switch (type) {
    case eContouringRoundOver: return std::abs(T - boxRadius->value()) + boxRadius->value();
    case eContouringCove: return std::abs(T - boxRadiusCove->value()) + boxRadiusCove->value();
    case eContouringRoundOverWitt: return boxShoulder1->value() + boxRadiusBullNose->value() + boxShoulder2->value();
    // The horizontal value is not one of the stacked layers and is left out.
    case eContouringRoman:
        return boxRadius1->value() + boxVertical1->value() + boxRadius2->value() + boxVertical2->value();
    default: return T;
    }
}

double ContourEdgingDialog::lengthSum() const
{
    return boxStop1->value() + boxStop2->value() + boxLength->value();
}

// The check behind the entry boxes and Ok. None and band edging pass without a test. For a profile
// showTotalsErrors judges the totals, and only consistent ones go on to the preview, which
// otherwise keeps its last state.
bool ContourEdgingDialog::checkParameters()
{
    labelErrorLength->clear();
    labelErrorThickness->clear();
    const int type = checkedType();
    if (!isProfile(type)) {
        enableOk(true);
        return true;
    }
    const double sum = thicknessSum(type);
    const double along = lengthSum();
    boxTotalLength->setValue(along);
    boxTotalThickness->setValue(sum);
    const bool consistent = showTotalsErrors(along, sum);
    if (consistent)
        updateContouring();
    enableOk(consistent);
    return consistent;
}

// Fills in the totals after a new type has been loaded. For a profile it does not judge them; that
// is left to checkParameters.
void ContourEdgingDialog::updateParameters()
{
    labelErrorLength->clear();
    labelErrorThickness->clear();
    const int type = checkedType();
    if (!isProfile(type)) {
        enableOk(true);
        return;
    }
    boxTotalLength->setValue(lengthSum());
    // For the two round types the total shown is the radius, which equals the thickness as long as
    // the default stands.
    if (type == eContouringRoundOver)
        boxTotalThickness->setValue(boxRadius->value());
    else if (type == eContouringCove)
        boxTotalThickness->setValue(boxRadiusCove->value());
    else
        boxTotalThickness->setValue(thicknessSum(type));
}

// This slot and the next three are connected by name. Their boxes lie outside stackedWidget, so
// the constructor's loop does not reach them.
void ContourEdgingDialog::on_boxStop1_valueChanged(double)
{
    checkParameters();
}

void ContourEdgingDialog::on_boxStop2_valueChanged(double)
{
    checkParameters();
}

void ContourEdgingDialog::on_boxLength_valueChanged(double)
{
    checkParameters();
}

void ContourEdgingDialog::on_boxHorizontal_valueChanged(double)
{
    checkParameters();
}

// Writes a calculated remainder, or leaves the box as it is when the other entries already take up
// too much: with a limit of 0 a remainder of -10 is dropped. A value that changes the box emits
// valueChanged and so runs the check again.
void ContourEdgingDialog::writeIf(FractionSpinBox* box, double value, double limit)
{
    // The boxes keep six decimals: a remainder equal to the limit may come out a hair below it.
    if (value >= limit - kRemainderTolerance)
        box->setValue(value);
}

void ContourEdgingDialog::on_buttonCalcStop1_clicked()
{
    writeIf(boxStop1, edgeLength() - boxLength->value() - boxStop2->value(), 0.0);
}

void ContourEdgingDialog::on_buttonCalcLength_clicked()
{
    // Some length has to be left, so the limit is not zero: with stops of 300 and 300 on an edge
    // of 600 the box is not touched.
    writeIf(boxLength, edgeLength() - boxStop1->value() - boxStop2->value(), minimumLength());
}

void ContourEdgingDialog::on_buttonCalcStop2_clicked()
{
    writeIf(boxStop2, edgeLength() - boxLength->value() - boxStop1->value(), 0.0);
}

void ContourEdgingDialog::on_buttonCenterHor_clicked()
{
    const double L = edgeLength();
    // Half of the free length, rounded. Stop 2 is worked out from the rounded value, so the three
    // still add up to the edge: on 600 with a length of 401, a half of 99.5 rounded to 99 leaves
    // 100 for Stop 2.
    const double s = EdgeDialogSupport::roundToFractions((L - boxLength->value()) * 0.5, 1);
    // Negative when the profile is longer than the edge; both stops then keep their values.
    if (s < 0.0)
        return;
    // The totals may be off after this first write; the check started by the second one puts them
    // right.
    boxStop1->setValue(s);
    boxStop2->setValue(L - boxLength->value() - s);
}

// The three bull-nose buttons solve shoulder 1 + nose + shoulder 2 = thickness for one of the
// parts, using the full nose height from the box: 20 less 4 and 12 leaves 4.
void ContourEdgingDialog::on_buttonCalcShoulder1_clicked()
{
    writeIf(boxShoulder1, thickness() - boxShoulder2->value() - boxRadiusBullNose->value(), 0.0);
}

void ContourEdgingDialog::on_buttonCalcRadius_clicked()
{
    writeIf(boxRadiusBullNose, thickness() - boxShoulder1->value() - boxShoulder2->value(), minimumLength());
}

void ContourEdgingDialog::on_buttonCalcShoulder2_clicked()
{
    writeIf(boxShoulder2, thickness() - boxShoulder1->value() - boxRadiusBullNose->value(), 0.0);
}

void ContourEdgingDialog::on_buttonCenterVert_clicked()
{
    const double T = thickness();
    // Same scheme as the horizontal centring: Shoulder 2 takes up what the rounding leaves over,
    // and a nose higher than the thickness changes nothing.
    const double s = EdgeDialogSupport::roundToFractions((T - boxRadiusBullNose->value()) * 0.5, 1);
    if (s < 0.0)
        return;
    boxShoulder1->setValue(s);
    boxShoulder2->setValue(T - boxRadiusBullNose->value() - s);
}

// Each of the four roman buttons takes the thickness less the other three layers, so 20 less 5, 5
// and 6 gives 4. The radii need at least minimumLength, while the verticals may become 0.
void ContourEdgingDialog::on_buttonCalcRadius1_clicked()
{
    writeIf(boxRadius1, thickness() - boxVertical1->value() - boxRadius2->value() - boxVertical2->value(),
            minimumLength());
}

void ContourEdgingDialog::on_buttonCalcVertical1_clicked()
{
    writeIf(boxVertical1, thickness() - boxVertical2->value() - boxRadius1->value() - boxRadius2->value(), 0.0);
}

void ContourEdgingDialog::on_buttonCalcRadius2_clicked()
{
    writeIf(boxRadius2, thickness() - boxVertical1->value() - boxRadius1->value() - boxVertical2->value(),
            minimumLength());
}

void ContourEdgingDialog::on_buttonCalcVertical2_clicked()
{
    writeIf(boxVertical2, thickness() - boxVertical1->value() - boxRadius1->value() - boxRadius2->value(), 0.0);
}

// ---------------------------------------------------------------- preview

void ContourEdgingDialog::clearPreviewEdge(int edgeId)
{
    CBoard* board = currentBoard();
    // An id that is not found on the current board is passed over.
    CEdge* edge = board ? board->getEdgeByID(edgeId) : nullptr;
    if (!m_viewBoard || !edge)
        return;
    // An edge taken out of the choice is drawn as the model has it.
    FaceIdentifier face;
    edge->getIdentifier(&face);
    GraphicsHolder& holder = m_preview->graphicsHolder();
    if (CContouring* own = edge->contouring())
        ViewRoutines::UpdateContouring(face, m_viewBoard, own, nullptr, &holder);
    else
        m_viewBoard->setEdge(edge->getIndex(), eContouringNone, nullptr, 0, nullptr, 0, nullptr, 0, false, false);
    // The band follows the contour, in the same order as in previewOnChosenEdges. It has to be
    // drawn again because a profile tried out there has taken it off.
    ViewRoutines::UpdateEdging(face, edge->edging(), board, m_viewBoard, &holder);
}

void ContourEdgingDialog::edgeSelectionChanged()
{
    if (!m_handler->isHoleEditor()) {
        // The old choice is copied before takeListedSelection replaces it in the handler.
        // Otherwise edges just dropped from the choice would keep the tried profile in the
        // preview.
        const std::vector<int> held = m_handler->getSelectedEdgeIds();
        for (int edgeId : held)
            clearPreviewEdge(edgeId);
        if (CBoard* board = currentBoard())
            EdgeDialogSupport::takeListedSelection(*edgelistWidget, *board, *m_handler);
        // updateContouring returns before drawing when no edge is chosen, so the restored edges
        // have to be shown from here.
        if (m_handler->getSelectedEdgesCount() == 0 && !held.empty())
            refreshViews();
    }
    updateContouring();
}

void ContourEdgingDialog::updateContouring()
{
    labelError->clear();
    // With no edge to draw on, the records are not rebuilt and may lag behind the boxes; Ok
    // therefore builds them again.
    if (m_handler->getSelectedEdgesCount() == 0 && !m_handler->isHoleEditor())
        return;
    createContouringFromUI(*m_contouring, *m_edging);
    if (m_handler->isHoleEditor()) {
        previewOnHole();
        return;
    }
    QString message;
    // A contour that does not fit shows the reason and leaves the preview as it was.
    if (!CModelVerificationRoutines::checkContouringWithinBoard(m_contouring.get(), edgeLength(), message)) {
        labelError->setText(message);
        return;
    }
    previewOnChosenEdges();
}

void ContourEdgingDialog::previewOnHole()
{
    if (!m_viewBoard)
        return;
    // updateHoles gets a separate copy, so m_contouring itself is not handed out.
    CContouring previewed;
    getContouring(&previewed, nullptr);
    m_handler->updateHoles(&m_preview->graphicsHolder(), m_viewBoard, &previewed);
    m_viewBoard->update(render::Object::Geometry);
    m_preview->updateAllViews();
}

void ContourEdgingDialog::previewOnChosenEdges()
{
    CBoard* board = currentBoard();
    if (!m_viewBoard || !board)
        return;
    GraphicsHolder& holder = m_preview->graphicsHolder();
    bool deformed = false;
    for (int edgeId : m_handler->getSelectedEdgeIds()) {
        CEdge* edge = board->getEdgeByID(edgeId);
        if (!edge)
            continue;
        FaceIdentifier face;
        edge->getIdentifier(&face);
        const int index = edge->getIndex();
        // A profile and a band exclude each other here. Drawing a profile passes null to
        // UpdateEdging to take the band off, and the other branch clears the contour before it
        // draws the band.
        if (m_contouring->getContouringType() != eContouringNone) {
            ViewRoutines::UpdateContouring(face, m_viewBoard, m_contouring.get(), nullptr, &holder);
            ViewRoutines::UpdateEdging(face, nullptr, board, m_viewBoard, &holder);
            // Tested after each edge, so that an edge that spoils the outline is set back to plain
            // at once and the remaining ones are still tried.
            if (!m_viewBoard->validEdges()) {
                m_viewBoard->setEdge(index, eContouringNone, nullptr, 0, nullptr, 0, nullptr, 0, false, false);
                deformed = true;
            }
        } else {
            m_viewBoard->setEdge(index, eContouringNone, nullptr, 0, nullptr, 0, nullptr, 0, false, false);
            // Material id 0 means that None was chosen, and null then removes the band as well.
            ViewRoutines::UpdateEdging(face, m_edging->getMaterialId() != 0 ? m_edging.get() : nullptr, board,
                                       m_viewBoard, &holder);
        }
    }
    // One message stands for all the edges that were set back, and the views are redrawn once
    // after the loop.
    if (deformed)
        labelError->setText(tr("Action cannot be applied because contour or joinery would be deformed."));
    refreshViews();
}

// ---------------------------------------------------------------- buttons

void ContourEdgingDialog::on_buttonOk_clicked()
{
    if (!entriesTaken())
        return;
    // Takes the focus off the entry boxes before their values are read.
    m_preview->setFocus(Qt::OtherFocusReason);
    labelError->clear();
    // Stays false when the reason already stands in the form. It becomes true only when the form
    // was asked to apply the records and the dialog still may not close.
    bool refused = false;
    if (!checkParameters()) {
        // The check's message stands under the totals.
    } else if (!m_handler->isHoleEditor() && m_handler->getSelectedEdgesCount() == 0) {
        labelError->setText(tr("Choose the edges to put the profile or the band edging on."));
    } else {
        // Built again because checkParameters does not refresh the records for None and band
        // edging.
        createContouringFromUI(*m_contouring, *m_edging);
        // The handler's own records are put aside and the dialog's moved in, ready for the form to
        // apply. Until they come back or are replaced, m_contouring and m_edging are null, so
        // nothing called in between may reach updateContouring.
        std::unique_ptr<CContouring> asideContouring = std::move(m_handler->contouring);
        std::unique_ptr<CEdging> asideEdging = std::move(m_handler->edging);
        m_handler->contouring = std::move(m_contouring);
        m_handler->edging = std::move(m_edging);
        const bool applied = applyThroughForm(BoardDetailsForm::AppliedRecords::ProfileAndBand);
        // On success the handler keeps the records. The dialog takes new empty ones, because its
        // slots use them without a null test if it stays open.
        if (applied) {
            m_contouring = std::make_unique<CContouring>();
            m_edging = std::make_unique<CEdging>();
        } else {
            // A refusal undoes the swap: the dialog gets its entries back for another try, and the
            // handler the records it had before.
            m_contouring = std::move(m_handler->contouring);
            m_edging = std::move(m_handler->edging);
            m_handler->contouring = std::move(asideContouring);
            m_handler->edging = std::move(asideEdging);
        }
        // Closing hangs on settleVerification, even after the records have been applied.
        if (settleVerification(applied)) {
            accept();
            return;
        }
        refused = true;
    }
    warnOnErrors(refused, tr("Please check contour values"));
}
