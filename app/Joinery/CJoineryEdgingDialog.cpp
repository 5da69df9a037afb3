#include "Joinery/CJoineryEdgingDialog.h"

#include "Joinery/CApplyPresetDialog.h"
#include "Joinery/CPresetDialog.h"
#include "Joinery/EdgeDialogSupport.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ContouringHandler.h"
#include "Scene/PreviewLayout.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/joinery-and-contouring/JoineryDefaults.h"
#include "ui/joinery-and-contouring/JoineryPreview.h"
#include "ui/joinery-and-contouring/JoineryRecords.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"
#include "Shell/Config.h"
#include "Shell/Preset.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include "Board.h"
#include "Views/OgreView.h"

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

namespace {

const char* const SIDE_STR = "Side";
const char* const UP_STR = "Up";
const QChar degree(0x00B0);

constexpr double kSumTolerance = 0.001;
constexpr double kCentredTolerance = 0.0001;
constexpr double kNearZero = 1e-6;
constexpr double kRightAngle = 90.0;

QString formText(const char* source)
{
    return QCoreApplication::translate("CJoineryEdgingDialogClass", source);
}

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

double degreesOf(double radiansValue)
{
    return radiansValue * 180.0 / M_PI;
}

double dimensionAt(const std::vector<double>& dimensions, std::size_t index)
{
    return index < dimensions.size() ? dimensions[index] : 0.0;
}

bool isMiter(int type)
{
    return type == eJoineryMiter || type == eJoineryMiterFlipped;
}

bool isRabbet(int type)
{
    return type == eJoineryRabbet || type == eJoineryRabbetFlipped;
}

struct Kind
{
    int id;
    const char* text;
};

const Kind kKinds[] = {{eJoineryNone, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "None")},
                       {eJoineryTenon, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Tenon")},
                       {eJoineryTongueAndGroove, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Tongue and Groove")},
                       {eJoineryMiter, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Miter")},
                       {eJoineryDado, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Dado")},
                       {eJoineryRabbet, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Rabbet")}};

double percentOf(double value, double total)
{
    return total == 0.0 ? 0.0 : value * 100.0 / total;
}

} // namespace

CJoineryEdgingDialog::CJoineryEdgingDialog(QWidget* parent)
    : QDialog(parent)
    , m_pParent(dynamic_cast<BoardDetailsForm*>(parent))
    , m_handler(m_pParent ? &m_pParent->getContouringHandler() : nullptr)
    , m_joinery(std::make_unique<CJoinery>())
{
    Q_ASSERT_X(m_pParent, "CJoineryEdgingDialog", "the parent must be the board-details panel");
    EdgeDialogSupport::initPictures();
    buildForm();
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    m_preview = new PreviewLayout(this);
    m_preview->setObjectName(QStringLiteral("previewLayout"));
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    static_cast<QGridLayout*>(viewHolder->layout())->addWidget(m_preview, 0, 0);
    if (board)
        m_preview->setPreview(board);
    m_ViewBoard = dynamic_cast<render::Board*>(m_preview->getPreviewObject());
    m_fractional = board && board->isFractional();
    buttonOk->setDefault(true);

    if (board && m_handler) {
        EdgeDialogSupport::fillEdgeList(
            *edgelistWidget, *board, *m_handler, tr("Edge "),
            [](const CEdge& edge) {
                return edge.hasContouring() || edge.hasHoles() || edge.hasDadoInSurfaceIntersected();
            },
            tr("Edge cannot be selected because it contains attributes that cannot be combined with joinery"));
    }
    if (m_ViewBoard)
        EdgeDialogSupport::highlightSelection(*edgelistWidget, *m_ViewBoard);
    connect(edgelistWidget, &QListWidget::itemSelectionChanged, this, &CJoineryEdgingDialog::edgeSelectionChanged);

    m_preview->setAcceptDrops(false);
    m_preview->activateWindow();
    m_preview->setFocus(Qt::OtherFocusReason);
    m_preview->setViewLayout(1);

    buildKindButtons();
    fillPictureCache();
    connect(m_kindGroup, &QButtonGroup::idClicked, this, &CJoineryEdgingDialog::setupGUIForType);
    connect(m_kindGroup, &QButtonGroup::idClicked, this, &CJoineryEdgingDialog::cbEdgingType_textChanged);
    connect(this, &QDialog::rejected, this, &CJoineryEdgingDialog::on_buttonCancel_clicked);
    connect(rdBtnTop, &QRadioButton::toggled, this, &CJoineryEdgingDialog::onTopBottomToggled);
    connect(rdBtnBottom, &QRadioButton::toggled, this, &CJoineryEdgingDialog::onTopBottomToggled);
    labelErrorLength->clear();
    labelErrorThickness->clear();
    setupGUIForType(eJoineryNone);
    connectPreview();
}

CJoineryEdgingDialog::~CJoineryEdgingDialog() = default;

// ---------------------------------------------------------------- form

void CJoineryEdgingDialog::buildForm()
{
    setObjectName(QStringLiteral("CJoineryEdgingDialogClass"));
    setWindowTitle(formText("Joinery"));
    resize(800, 680);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMaximumHeight(680);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    frmJoinerySelect = new QFrame(this);
    frmJoinerySelect->setObjectName(QStringLiteral("frmJoinerySelect"));
    frmJoinerySelect->setFrameShape(QFrame::NoFrame);
    auto* kinds = new QHBoxLayout(frmJoinerySelect);
    kinds->setSpacing(6);
    layout->addWidget(frmJoinerySelect);
    layout->addWidget(buildTopGrid());
    auto* center = new QWidget(this);
    center->setObjectName(QStringLiteral("centerWidget"));
    auto* centerRow = new QHBoxLayout(center);
    centerRow->addWidget(buildCenterGrid());
    centerRow->addStretch();
    centerRow->addWidget(buildEdgeColumn());
    layout->addWidget(center);
    viewHolder = new QWidget(this);
    viewHolder->setObjectName(QStringLiteral("widget"));
    viewHolder->setMinimumHeight(170);
    auto* viewLayout = new QGridLayout(viewHolder);
    viewLayout->setObjectName(QStringLiteral("viewLayout"));
    viewLayout->setSpacing(0);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewHolder, 1);
    layout->addWidget(buildBottomRow());
    QMetaObject::connectSlotsByName(this);
}

QWidget* CJoineryEdgingDialog::buildTopGrid()
{
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget"));
    auto* grid = new QGridLayout(top);
    label = EdgeDialogSupport::label(top, "label", formText("Default length = 1/3 board centered"));
    grid->addWidget(label, 0, 0, 1, 8);
    labelStop1 = EdgeDialogSupport::label(top, "labelStop1", formText("Stop 1"));
    labelStop1->setMaximumWidth(35);
    boxStop1 = EdgeDialogSupport::lengthBox(top, "boxStop1");
    buttonCalcStop1 = EdgeDialogSupport::button(top, "buttonCalcStop1", formText("Calc"), 45);
    grid->addWidget(labelStop1, 1, 1);
    grid->addWidget(boxStop1, 1, 2);
    grid->addWidget(buttonCalcStop1, 1, 3);
    boxDefaultLength = EdgeDialogSupport::lengthBox(top, "boxDefaultLength", true);
    labelLength = EdgeDialogSupport::label(top, "labelLength", formText("Length"));
    labelLength->setMaximumWidth(45);
    boxLength = EdgeDialogSupport::lengthBox(top, "boxLength");
    buttonCalcLength = EdgeDialogSupport::button(top, "buttonCalcLength", formText("Calc"), 45);
    buttonCenterHor = EdgeDialogSupport::button(top, "buttonCenterHor", formText("Center"), 50);
    grid->addWidget(boxDefaultLength, 3, 0);
    grid->addWidget(labelLength, 3, 1);
    grid->addWidget(boxLength, 3, 2);
    grid->addWidget(buttonCalcLength, 3, 3);
    grid->addWidget(buttonCenterHor, 3, 4);
    labelStop2 = EdgeDialogSupport::label(top, "labelStop2", formText("Stop 2"));
    labelStop2->setMaximumWidth(45);
    boxStop2 = EdgeDialogSupport::lengthBox(top, "boxStop2");
    buttonCalcStop2 = EdgeDialogSupport::button(top, "buttonCalcStop2", formText("Calc"), 45);
    grid->addWidget(labelStop2, 5, 1);
    grid->addWidget(boxStop2, 5, 2);
    grid->addWidget(buttonCalcStop2, 5, 3);
    QLabel* total = EdgeDialogSupport::boldLabel(top, "labelTotal2", formText("Total"));
    total->setMaximumWidth(35);
    boxTotalLength = EdgeDialogSupport::lengthBox(top, "boxTotalLength", true);
    labelErrorLength = EdgeDialogSupport::errorLabel(top, "labelErrorLength");
    grid->addWidget(total, 6, 1);
    grid->addWidget(boxTotalLength, 6, 2);
    grid->addWidget(labelErrorLength, 6, 3, 1, 2);
    QLabel* vertical = EdgeDialogSupport::pictureLabel(top, "lblVertical1", 25, 170);
    vertical->setPixmap(QPixmap(QStringLiteral(":/PV_V21/Resources/VerticalLine_168x25.png")));
    lblJoineryImageUp = EdgeDialogSupport::pictureLabel(top, "lblJoineryImageUp", 140, 170);
    lblJoineryImage = EdgeDialogSupport::pictureLabel(top, "lblJoineryImage", 210, 155);
    grid->addWidget(vertical, 1, 5, 5, 1);
    grid->addWidget(lblJoineryImageUp, 1, 6, 5, 1);
    grid->addWidget(lblJoineryImage, 1, 7, 5, 1);
    return top;
}

QWidget* CJoineryEdgingDialog::buildCenterGrid()
{
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    labelCenter = EdgeDialogSupport::label(holder, "labelCenter", formText("Default =  1/3 Thickness Centered"));
    grid->addWidget(labelCenter, 0, 0, 1, 4);
    QLabel* vertical = EdgeDialogSupport::pictureLabel(holder, "lblVertical2", 25, 115);
    vertical->setPixmap(QPixmap(QStringLiteral(":/PV_V21/Resources/VerticalLine_116x25.png")));
    boxDefaultRadius = EdgeDialogSupport::lengthBox(holder, "boxDefaultRadius", true);
    lblJoineryImageSide = EdgeDialogSupport::pictureLabel(holder, "lblJoineryImageSide", 169, 115);
    grid->addWidget(vertical, 1, 0);
    grid->addWidget(boxDefaultRadius, 1, 1);
    grid->addWidget(lblJoineryImageSide, 1, 2);

    stackedWidget = new QStackedWidget(holder);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setMinimumWidth(240);
    stackedWidget->setMaximumHeight(120);
    auto* page0 = new QWidget(stackedWidget);
    page0->setObjectName(QStringLiteral("page0"));
    auto* page5 = new QWidget(stackedWidget);
    page5->setObjectName(QStringLiteral("page5"));
    auto* rows = new QGridLayout(page5);
    boxShoulder1 = EdgeDialogSupport::lengthBox(page5, "boxShoulder1");
    buttonCalcShoulder1 = EdgeDialogSupport::button(page5, "buttonCalcShoulder1", formText("Calc"), 45);
    topSpacer = new QWidget(page5);
    topSpacer->setObjectName(QStringLiteral("topSpacer"));
    topSpacer->setMaximumHeight(20);
    boxRadius = EdgeDialogSupport::lengthBox(page5, "boxRadius");
    buttonCalcRadius = EdgeDialogSupport::button(page5, "buttonCalcRadius", formText("Calc"), 45);
    buttonCenterVert = EdgeDialogSupport::button(page5, "buttonCenterVert", formText("Center"), 50);
    auto* bottomSpacer = new QWidget(page5);
    bottomSpacer->setObjectName(QStringLiteral("bottomSpacer"));
    bottomSpacer->setMaximumHeight(20);
    boxShoulder2 = EdgeDialogSupport::lengthBox(page5, "boxShoulder2");
    buttonCalcShoulder2 = EdgeDialogSupport::button(page5, "buttonCalcShoulder2", formText("Calc"), 45);
    rows->addWidget(boxShoulder1, 0, 0);
    rows->addWidget(buttonCalcShoulder1, 0, 1);
    rows->addWidget(topSpacer, 1, 0);
    rows->addWidget(boxRadius, 2, 0);
    rows->addWidget(buttonCalcRadius, 2, 1);
    rows->addWidget(buttonCenterVert, 2, 2);
    rows->addWidget(bottomSpacer, 3, 0);
    rows->addWidget(boxShoulder2, 4, 0);
    rows->addWidget(buttonCalcShoulder2, 4, 1);
    stackedWidget->addWidget(page0);
    stackedWidget->addWidget(page5);
    stackedWidget->setCurrentIndex(1);
    grid->addWidget(stackedWidget, 1, 3, 1, 3);

    labelHorizontalImage = EdgeDialogSupport::pictureLabel(holder, "labelHorizontalImage", 169, 28);
    labelHorizontalImage->setPixmap(QPixmap(QStringLiteral(":/PV_V21/Resources/HorizontalLine_107x28.png")));
    boxHorizontal = EdgeDialogSupport::lengthBox(holder, "boxHorizontal");
    QLabel* thicknessX = EdgeDialogSupport::label(holder, "labelThicknessX", QString());
    grid->addWidget(labelHorizontalImage, 2, 2);
    grid->addWidget(boxHorizontal, 2, 3);
    grid->addWidget(thicknessX, 2, 4);
    QLabel* total = EdgeDialogSupport::boldLabel(holder, "labelTotal", formText("Total"));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    boxTotalThickness = EdgeDialogSupport::lengthBox(holder, "boxTotalThickness", true);
    labelErrorThickness = EdgeDialogSupport::errorLabel(holder, "labelErrorThickness");
    grid->addWidget(total, 3, 2);
    grid->addWidget(boxTotalThickness, 3, 3);
    grid->addWidget(labelErrorThickness, 3, 4, 1, 2);
    return holder;
}

QWidget* CJoineryEdgingDialog::buildEdgeColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    edgelistWidget = new QListWidget(column);
    edgelistWidget->setObjectName(QStringLiteral("edgelistWidget"));
    edgelistWidget->setFixedSize(80, 125);
    frmToggleDirection = new QFrame(column);
    frmToggleDirection->setObjectName(QStringLiteral("frmToggleDirection"));
    frmToggleDirection->setFixedSize(80, 58);
    auto* sides = new QVBoxLayout(frmToggleDirection);
    rdBtnTop = new QRadioButton(formText("Top"), frmToggleDirection);
    rdBtnTop->setObjectName(QStringLiteral("rdBtnTop"));
    rdBtnTop->setChecked(true);
    rdBtnBottom = new QRadioButton(formText("Bottom"), frmToggleDirection);
    rdBtnBottom->setObjectName(QStringLiteral("rdBtnBottom"));
    sides->addWidget(rdBtnTop);
    sides->addWidget(rdBtnBottom);
    layout->addWidget(edgelistWidget);
    layout->addWidget(frmToggleDirection);
    return column;
}

QWidget* CJoineryEdgingDialog::buildBottomRow()
{
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget"));
    auto* row = new QHBoxLayout(bottom);
    row->addWidget(EdgeDialogSupport::button(bottom, "buttonPresets", formText("Save As Preset")));
    row->addWidget(EdgeDialogSupport::button(bottom, "buttonApplyPresets", formText("Apply Preset")));
    row->addStretch();
    labelError = EdgeDialogSupport::label(bottom, "labelError", QString());
    QFont font = labelError->font();
    font.setPointSize(10);
    font.setBold(true);
    labelError->setFont(font);
    labelError->setStyleSheet(QStringLiteral("color: red"));
    labelError->setWordWrap(true);
    row->addWidget(labelError);
    row->addStretch();
    buttonOk = EdgeDialogSupport::button(bottom, "buttonOk", formText("Ok"));
    row->addWidget(buttonOk);
    row->addWidget(EdgeDialogSupport::button(bottom, "buttonCancel", formText("Cancel")));
    return bottom;
}

void CJoineryEdgingDialog::buildKindButtons()
{
    m_kindGroup = new QButtonGroup(this);
    m_kindGroup->setExclusive(true);
    for (const Kind& kind : kKinds) {
        auto* button = new QPushButton(tr(kind.text), frmJoinerySelect);
        button->setObjectName(QStringLiteral("kindButton%1").arg(kind.id));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setCheckable(true);
        button->setChecked(kind.id == eJoineryNone);
        frmJoinerySelect->layout()->addWidget(button);
        m_kindGroup->addButton(button, kind.id);
    }
}

void CJoineryEdgingDialog::fillPictureCache()
{
    m_pictures[QStringLiteral("0")] =
        EdgeDialogSupport::createEmptyPixmap(lblJoineryImage->width(), lblJoineryImage->height(), tr("None"));
    m_pictures[QStringLiteral("0") + UP_STR] =
        EdgeDialogSupport::createEmptyPixmap(lblJoineryImageUp->width(), lblJoineryImageUp->height(), QString());
    m_pictures[QStringLiteral("0") + SIDE_STR] =
        EdgeDialogSupport::createEmptyPixmap(lblJoineryImageSide->width(), lblJoineryImageSide->height(), QString());
    m_pictures[QStringLiteral("1") + UP_STR] = QPixmap(QStringLiteral(":/PV_V21/Resources/JoineryEdge1Up.png"));
    m_pictures[QStringLiteral("2") + UP_STR] = QPixmap(QStringLiteral(":/PV_V21/Resources/ContourEdge1Up.png"));
    for (int type : {3, 4, 5, 6, 7, 10, 13}) {
        const QString key = QString::number(type);
        m_pictures[key] = QPixmap(QStringLiteral(":/PV_V21/Resources/JoineryEdge%1.png").arg(type));
        m_pictures[key + SIDE_STR] = QPixmap(QStringLiteral(":/PV_V21/Resources/JoineryEdge%1Side.png").arg(type));
    }
}

void CJoineryEdgingDialog::showPicture(QLabel* target, const QString& key)
{
    target->setPixmap(m_pictures.value(key));
}

// ---------------------------------------------------------------- values

double CJoineryEdgingDialog::thickness() const
{
    return m_handler ? m_handler->getV() : 0.0;
}

double CJoineryEdgingDialog::edgeLength() const
{
    return m_handler ? m_handler->getBoardLength() : 0.0;
}

void CJoineryEdgingDialog::setFractionalInfo(bool, bool imperial)
{
    for (FractionSpinBox* box : {boxStop1, boxLength, boxStop2, boxShoulder2, boxRadius, boxShoulder1, boxHorizontal,
                                 boxTotalLength, boxTotalThickness, boxDefaultLength, boxDefaultRadius})
        box->setImperial(imperial);
}

void CJoineryEdgingDialog::setLengthDefaults(double& length) const
{
    if (std::abs(length) < kNearZero)
        length = edgeLength();
}

void CJoineryEdgingDialog::setThicknessDefaults(double& heigth) const
{
    if (std::abs(heigth) < kNearZero)
        heigth = thickness();
}

void CJoineryEdgingDialog::getDimDefaultsForType(eJoineryType type, double& vOffset, double& heigth, double& offset,
                                                 double& length, std::vector<double>& dimensions) const
{
    const IModel* model = CController::getController()->accessModel();
    const bool imperial = model && model->getCurrentUnits() == eUnits::eImperial;
    const CJoinery defaults = JoineryDefaults::defaultJoinery(type, edgeLength(), thickness(), imperial);
    vOffset = defaults.getVOffset();
    heigth = defaults.getHeigth();
    offset = defaults.getOffset();
    length = defaults.getLenght();
    setThicknessDefaults(heigth);
    setLengthDefaults(length);
    dimensions = defaults.getDimension();
}

eJoineryType CJoineryEdgingDialog::getJoineryTypeFromSelector() const
{
    const int id = m_kindGroup->checkedId();
    if (rdBtnBottom->isChecked() && id == eJoineryMiter)
        return eJoineryMiterFlipped;
    if (rdBtnBottom->isChecked() && id == eJoineryRabbet)
        return eJoineryRabbetFlipped;
    return static_cast<eJoineryType>(id < 0 ? eJoineryNone : id);
}

void CJoineryEdgingDialog::setSelectorJoineryType(eJoineryType type)
{
    int id = type;
    if (type == eJoineryMiterFlipped)
        id = eJoineryMiter;
    else if (type == eJoineryRabbetFlipped)
        id = eJoineryRabbet;
    const QSignalBlocker blocker(m_kindGroup);
    if (QAbstractButton* button = m_kindGroup->button(id))
        button->setChecked(true);
}

void CJoineryEdgingDialog::connectPreview()
{
    if (!m_previewConnection)
        m_previewConnection =
            connect(this, &CJoineryEdgingDialog::joineryChanged, this, &CJoineryEdgingDialog::updateJoinery);
}

void CJoineryEdgingDialog::disconnectPreview()
{
    disconnect(m_previewConnection);
    m_previewConnection = {};
}

void CJoineryEdgingDialog::updateUIFromJoinery(const CJoinery& joinery)
{
    disconnectPreview();
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(7);
    for (FractionSpinBox* box : {boxHorizontal, boxStop1, boxShoulder2, boxLength, boxRadius, boxStop2, boxShoulder1})
        blockers.emplace_back(box);
    const double T = thickness();
    const double L = edgeLength();
    const std::vector<double> d = joinery.getDimension();
    boxStop1->setValue(joinery.getOffset());
    boxLength->setValue(joinery.getLenght());
    boxStop2->setValue(L - joinery.getOffset() - joinery.getLenght());
    boxShoulder2->setValue(joinery.getVOffset());
    boxRadius->setValue(joinery.getHeigth());
    boxShoulder1->setValue(T - joinery.getVOffset() - joinery.getHeigth());
    const int type = joinery.getJoineryType();
    if (type == eJoineryTenon || type == eJoineryTongueAndGroove) {
        boxHorizontal->setValue(dimensionAt(d, 0));
    } else if (isMiter(type)) {
        const double angle = kRightAngle - dimensionAt(d, 1);
        const bool top = type == eJoineryMiter;
        boxShoulder2->setValue(top ? dimensionAt(d, 0) : angle);
        boxRadius->setValue(top ? angle : dimensionAt(d, 0));
        boxShoulder1->setValue(0.0);
        const double tangent = std::tan(radians(angle));
        if (tangent != 0.0)
            boxHorizontal->setValue((T - dimensionAt(d, 0)) / tangent);
    } else if (type == eJoineryDado) {
        const double last = d.empty() ? 0.0 : d.back();
        boxHorizontal->setValue(dimensionAt(d, 0));
        boxShoulder2->setValue(dimensionAt(d, 1));
        boxShoulder1->setValue(last);
        boxRadius->setValue(T - dimensionAt(d, 1) - last);
    } else if (isRabbet(type)) {
        boxHorizontal->setValue(dimensionAt(d, 0));
        boxShoulder2->setValue(dimensionAt(d, 1));
        boxRadius->setValue(T - dimensionAt(d, 1));
        boxShoulder1->setValue(0.0);
    }
    blockers.clear();
    connectPreview();
}

void CJoineryEdgingDialog::focusDimensionBoxes(eJoineryType type)
{
    std::vector<FractionSpinBox*> boxes;
    if (type == eJoineryTenon || type == eJoineryTongueAndGroove)
        boxes = {boxHorizontal};
    else if (isMiter(type))
        boxes = {boxShoulder2, boxRadius};
    else if (type == eJoineryDado)
        boxes = {boxHorizontal, boxShoulder2, boxShoulder1};
    else if (isRabbet(type))
        boxes = {boxHorizontal, boxShoulder2};
    for (FractionSpinBox* box : boxes) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

bool CJoineryEdgingDialog::createJoineryFromUI(CJoinery& joinery, QString& message)
{
    const eJoineryType type = getJoineryTypeFromSelector();
    joinery.setJoineryType(type);
    const double T = thickness();
    CJoinery made;
    made.setJoineryType(type);
    made.setOffset(boxStop1->value());
    made.setLenght(boxLength->value());
    made.setHeigth(boxRadius->value());
    made.setVOffset(boxShoulder2->value());
    if (type == eJoineryTenon || type == eJoineryTongueAndGroove) {
        made.setDimension({boxHorizontal->value()});
    } else if (type == eJoineryMiter) {
        made.setDimension({boxShoulder2->value(), kRightAngle - boxRadius->value()});
    } else if (type == eJoineryMiterFlipped) {
        made.setDimension({boxRadius->value(), kRightAngle - boxShoulder2->value()});
    } else if (type == eJoineryDado) {
        made.setDimension({boxHorizontal->value(), boxShoulder2->value(), boxShoulder1->value()});
    } else if (isRabbet(type)) {
        made.setDimension({boxHorizontal->value(), boxShoulder2->value()});
        made.setVOffset(0.0);
        made.setHeigth(T);
    } else {
        made.setDimension({});
    }
    if (type >= eJoineryTenon && !JoineryRecords::checkWithinContainer(made, message)) {
        focusDimensionBoxes(type);
        return false;
    }
    const double L = edgeLength();
    joinery.setDimension(made.getDimension());
    joinery.setOffset(made.getOffset());
    joinery.setLenght(made.getLenght());
    joinery.setVOffset(made.getVOffset());
    joinery.setHeigth(made.getHeigth());
    joinery.setIsHCentered(std::abs((L - made.getLenght()) / 2.0 - made.getOffset()) < kCentredTolerance);
    joinery.setIsVCentered(std::abs((T - made.getHeigth()) / 2.0 - made.getVOffset()) < kCentredTolerance);
    return true;
}

bool CJoineryEdgingDialog::createAndVerifyJoineryFromUI(CJoinery& joinery)
{
    QString message;
    if (!createJoineryFromUI(joinery, message)) {
        labelError->setText(message);
        return false;
    }
    if (!CModelVerificationRoutines::checkJoineryWithinBoard(&joinery, edgeLength(), thickness(), message)) {
        labelError->setText(message);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- loading

void CJoineryEdgingDialog::setJoinery(CJoinery* joinery)
{
    CJoinery loaded;
    if (joinery)
        loaded = *joinery;
    else
        loaded.setDimension({});
    int type = loaded.getJoineryType();
    if (type == eJoineryRabbetOld)
        type = eJoineryRabbet;
    else if (type == eJoineryRabbetFlippedOld)
        type = eJoineryRabbetFlipped;
    double length = loaded.getLenght();
    double heigth = loaded.getHeigth();
    setLengthDefaults(length);
    setThicknessDefaults(heigth);
    m_joinery->setContouringMachine(loaded.getContouringMachine());
    m_joinery->setJoineryType(type);
    m_joinery->setDimension(loaded.getDimension());
    m_joinery->setTotal(loaded.getTotal());
    m_joinery->setOffset(loaded.getOffset());
    m_joinery->setLenght(length);
    m_joinery->setVOffset(loaded.getVOffset());
    m_joinery->setHeigth(heigth);
    m_joinery->setIsHCentered(loaded.getIsHCentered());
    m_joinery->setIsVCentered(loaded.getIsVCentered());
    setSelectorJoineryType(static_cast<eJoineryType>(type));
    setupGUIForType(type);
    updateUIFromJoinery(*m_joinery);
}

void CJoineryEdgingDialog::getJoinery(CJoinery* into) const
{
    if (!into)
        return;
    into->setContouringMachine(m_joinery->getContouringMachine());
    into->setJoineryType(m_joinery->getJoineryType());
    into->setDimension(m_joinery->getDimension());
    into->setTotal(m_joinery->getTotal());
    into->setOffset(m_joinery->getOffset());
    into->setLenght(m_joinery->getLenght());
    into->setVOffset(m_joinery->getVOffset());
    into->setHeigth(m_joinery->getHeigth());
    into->setIsHCentered(m_joinery->getIsHCentered());
    into->setIsVCentered(m_joinery->getIsVCentered());
}

// ---------------------------------------------------------------- kinds

void CJoineryEdgingDialog::setupGUIForType(int type)
{
    const double T = thickness();
    const double L = edgeLength();
    boxTotalLength->setValue(L);
    boxTotalThickness->setValue(T);
    boxDefaultLength->setValue(EdgeDialogSupport::roundToFractions(L / 3.0, 2));
    boxDefaultRadius->setValue(isMiter(type) ? 45.0 : EdgeDialogSupport::roundToFractions(T / 3.0, 2));
    labelErrorLength->clear();
    labelErrorThickness->clear();
    labelCenter->setText(tr("Default =  1/3 Thickness Centered"));
    label->setText(tr("Default length = 1/3 board centered"));

    const bool live = type != eJoineryNone;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             labelHorizontalImage, boxTotalLength,      boxTotalThickness, boxDefaultLength,   boxDefaultRadius,
             boxHorizontal,        edgelistWidget,      boxStop1,          boxLength,          boxStop2,
             labelStop1,           labelLength,         labelStop2,        buttonCenterHor,    buttonCalcStop1,
             buttonCalcLength,     buttonCalcStop2,     boxShoulder2,      boxRadius,          boxShoulder1,
             buttonCenterVert,     buttonCalcShoulder1, buttonCalcRadius,  buttonCalcShoulder2})
        widget->setEnabled(live);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             boxShoulder1, boxRadius, boxShoulder2, boxStop1, boxStop2, buttonCalcShoulder1, buttonCalcRadius,
             buttonCalcShoulder2, buttonCalcStop1, buttonCalcStop2, buttonCenterHor, buttonCenterVert})
        widget->show();
    labelHorizontalImage->setVisible(!isMiter(type));
    boxHorizontal->setVisible(!isMiter(type));

    const QString key = QString::number(type);
    showPicture(lblJoineryImage, key);
    showPicture(lblJoineryImageSide, key + SIDE_STR);
    const bool standsOut = type == eJoineryTenon || type == eJoineryTongueAndGroove;
    showPicture(lblJoineryImageUp, QString::number(type == eJoineryNone ? 0 : (standsOut ? 2 : 1)) + UP_STR);

    const QSignalBlocker top(rdBtnTop);
    const QSignalBlocker bottom(rdBtnBottom);
    const bool sided = isMiter(type) || isRabbet(type);
    frmToggleDirection->setVisible(sided);
    topSpacer->setVisible(!sided);
    if (sided) {
        const bool flipped = type == eJoineryMiterFlipped || type == eJoineryRabbetFlipped;
        (flipped ? rdBtnBottom : rdBtnTop)->setChecked(true);
        for (QWidget* widget : std::initializer_list<QWidget*>{boxShoulder1, buttonCalcShoulder1, buttonCenterVert})
            widget->hide();
    }
    if (isMiter(type)) {
        buttonCalcRadius->hide();
        buttonCalcShoulder2->hide();
        labelCenter->setText(tr("Default angle = 45") + degree);
    }
    if (type == eJoineryTongueAndGroove || type == eJoineryDado)
        label->setText(QStringLiteral("Default length = board length"));
    if (type == eJoineryTongueAndGroove)
        for (QWidget* widget :
             std::initializer_list<QWidget*>{boxStop1, boxLength, boxStop2, labelStop1, labelLength, labelStop2,
                                             buttonCenterHor, buttonCalcStop1, buttonCalcLength, buttonCalcStop2})
            widget->setEnabled(false);
}

void CJoineryEdgingDialog::cbEdgingType_textChanged(int)
{
    const eJoineryType type = getJoineryTypeFromSelector();
    double vOffset = 0.0;
    double heigth = 0.0;
    double offset = 0.0;
    double length = 0.0;
    std::vector<double> dimensions;
    getDimDefaultsForType(type, vOffset, heigth, offset, length, dimensions);
    CJoinery defaults;
    defaults.setJoineryType(type);
    defaults.setVOffset(vOffset);
    defaults.setHeigth(heigth);
    defaults.setOffset(offset);
    defaults.setLenght(length);
    defaults.setDimension(dimensions);
    updateUIFromJoinery(defaults);
    updateJoinery();
}

void CJoineryEdgingDialog::onTopBottomToggled(bool on)
{
    if (!on)
        return;
    const eJoineryType type = getJoineryTypeFromSelector();
    setupGUIForType(type);
    if (isMiter(type) || isRabbet(type)) {
        const QSignalBlocker second(boxShoulder2);
        const QSignalBlocker middle(boxRadius);
        const double shoulder = boxShoulder2->value();
        boxShoulder2->setValue(boxRadius->value());
        boxRadius->setValue(shoulder);
    }
    emit joineryChanged();
}

// ---------------------------------------------------------------- preview

bool CJoineryEdgingDialog::anyErrorShown() const
{
    return !labelError->text().isEmpty() || !labelErrorLength->text().isEmpty()
           || !labelErrorThickness->text().isEmpty();
}

void CJoineryEdgingDialog::updateJoinery()
{
    labelError->clear();
    labelErrorLength->clear();
    labelErrorThickness->clear();
    const double T = thickness();
    const double L = edgeLength();
    const eJoineryType type = getJoineryTypeFromSelector();
    double sum = boxStop1->value() + boxStop2->value() + boxLength->value();
    double shown = T;
    double tested = T;
    if (type == eJoineryNone) {
        sum = L;
    } else if (type == eJoineryTenon || type == eJoineryTongueAndGroove || type == eJoineryDado) {
        shown = tested = boxShoulder1->value() + boxRadius->value() + boxShoulder2->value();
    } else if (isRabbet(type)) {
        shown = tested = boxRadius->value() + boxShoulder2->value();
    } else if (isMiter(type)) {
        shown = type == eJoineryMiter ? boxShoulder2->value() : boxRadius->value();
        tested = std::abs(T - shown) + shown;
    }
    boxTotalLength->setValue(sum);
    boxTotalThickness->setValue(shown);
    if (sum > L + kSumTolerance)
        labelErrorLength->setText(tr("is greater than length"));
    else if (sum < L - kSumTolerance)
        labelErrorLength->setText(tr("is less than length"));
    else if (tested > T + kSumTolerance)
        labelErrorThickness->setText(tr("is greater than thickness"));
    else if (tested < T - kSumTolerance)
        labelErrorThickness->setText(tr("is less than thickness"));
    const bool consistent = labelErrorLength->text().isEmpty() && labelErrorThickness->text().isEmpty();
    buttonOk->setEnabled(consistent);
    if (!consistent || !m_handler || m_handler->getSelectedEdgesCount() == 0)
        return;
    CJoinery previewed = *m_joinery;
    if (!createAndVerifyJoineryFromUI(previewed))
        return;
    previewOnChosenEdges(previewed);
}

void CJoineryEdgingDialog::previewOnChosenEdges(const CJoinery& joinery)
{
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    if (!m_ViewBoard || !board)
        return;
    bool deformed = false;
    for (int edgeId : m_handler->getSelectedEdgeIds()) {
        CEdge* edge = board->getEdgeByID(edgeId);
        if (!edge)
            continue;
        if (!JoineryPreview::draw(*m_ViewBoard, m_preview->graphicsHolder(), edge->getIndex(), *edge, joinery))
            deformed = true;
    }
    if (deformed)
        labelError->setText(tr("Action cannot be applied because contour or joinery would be deformed."));
    m_ViewBoard->update(render::Object::Geometry);
    updateSelection();
    m_preview->updateAllViews();
}

void CJoineryEdgingDialog::clearPreviewJoinery(int edgeId)
{
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    CEdge* edge = board ? board->getEdgeByID(edgeId) : nullptr;
    if (!m_ViewBoard || !edge)
        return;
    FaceIdentifier face;
    edge->getIdentifier(&face);
    int index = -1;
    if (m_preview->graphicsHolder().getFaceIndex(face, index))
        JoineryPreview::clear(*m_ViewBoard, index, *edge);
}

void CJoineryEdgingDialog::edgeSelectionChanged()
{
    if (!m_handler)
        return;
    for (int edgeId : m_handler->getSelectedEdgeIds())
        clearPreviewJoinery(edgeId);
    IModel* model = CController::getController()->accessModel();
    if (CBoard* board = model ? model->getCurrentBoard() : nullptr)
        EdgeDialogSupport::takeListedSelection(*edgelistWidget, *board, *m_handler);
    updateJoinery();
    if (m_ViewBoard && m_handler->getSelectedEdgesCount() == 0) {
        // Nothing chosen draws nothing new: what was taken out must still go from the views.
        m_ViewBoard->update(render::Object::Geometry);
        updateSelection();
        m_preview->updateAllViews();
    }
}

void CJoineryEdgingDialog::updateSelection()
{
    if (m_ViewBoard)
        EdgeDialogSupport::highlightSelection(*edgelistWidget, *m_ViewBoard);
}

// ---------------------------------------------------------------- boxes

void CJoineryEdgingDialog::on_boxStop1_valueChanged(double)
{
    emit joineryChanged();
}

void CJoineryEdgingDialog::on_boxLength_valueChanged(double)
{
    emit joineryChanged();
}

void CJoineryEdgingDialog::on_boxStop2_valueChanged(double)
{
    emit joineryChanged();
}

void CJoineryEdgingDialog::on_boxShoulder1_valueChanged(double)
{
    boxShoulder1->setImperial(m_fractional);
    emit joineryChanged();
}

void CJoineryEdgingDialog::on_boxHorizontal_valueChanged(double value)
{
    boxHorizontal->setImperial(m_fractional);
    const eJoineryType type = getJoineryTypeFromSelector();
    // A zero depth has no angle.
    if (isMiter(type) && value != 0.0) {
        const double T = thickness();
        FractionSpinBox* angle = type == eJoineryMiter ? boxRadius : boxShoulder2;
        FractionSpinBox* across = type == eJoineryMiter ? boxShoulder2 : boxRadius;
        const QSignalBlocker blocker(angle);
        angle->setValue(degreesOf(std::atan((T - across->value()) / value)));
    }
    emit joineryChanged();
}

void CJoineryEdgingDialog::recomputeMiterHorizontal()
{
    const eJoineryType type = getJoineryTypeFromSelector();
    if (!isMiter(type))
        return;
    const double T = thickness();
    const double across = type == eJoineryMiter ? boxShoulder2->value() : boxRadius->value();
    const double angle = type == eJoineryMiter ? boxRadius->value() : boxShoulder2->value();
    const double tangent = std::tan(radians(angle));
    // A flat angle has no horizontal depth.
    if (tangent == 0.0)
        return;
    const QSignalBlocker blocker(boxHorizontal);
    boxHorizontal->setValue((T - across) / tangent);
}

void CJoineryEdgingDialog::on_boxShoulder2_valueChanged(double)
{
    boxShoulder2->setImperial(m_fractional);
    recomputeMiterHorizontal();
    emit joineryChanged();
}

void CJoineryEdgingDialog::on_boxRadius_valueChanged(double)
{
    boxRadius->setImperial(m_fractional);
    recomputeMiterHorizontal();
    emit joineryChanged();
}

void CJoineryEdgingDialog::writeIfNotNegative(FractionSpinBox* box, double value)
{
    if (value >= 0.0)
        box->setValue(value);
}

void CJoineryEdgingDialog::on_buttonCalcStop1_clicked()
{
    writeIfNotNegative(boxStop1, edgeLength() - boxLength->value() - boxStop2->value());
}

void CJoineryEdgingDialog::on_buttonCalcLength_clicked()
{
    writeIfNotNegative(boxLength, edgeLength() - boxStop1->value() - boxStop2->value());
}

void CJoineryEdgingDialog::on_buttonCalcStop2_clicked()
{
    writeIfNotNegative(boxStop2, edgeLength() - boxLength->value() - boxStop1->value());
}

void CJoineryEdgingDialog::on_buttonCalcShoulder1_clicked()
{
    writeIfNotNegative(boxShoulder1, thickness() - boxRadius->value() - boxShoulder2->value());
}

void CJoineryEdgingDialog::on_buttonCalcRadius_clicked()
{
    writeIfNotNegative(boxRadius, thickness() - boxShoulder1->value() - boxShoulder2->value());
}

void CJoineryEdgingDialog::on_buttonCalcShoulder2_clicked()
{
    writeIfNotNegative(boxShoulder2, thickness() - boxRadius->value() - boxShoulder1->value());
}

void CJoineryEdgingDialog::on_buttonCenterHor_clicked()
{
    const double L = edgeLength();
    const double s = EdgeDialogSupport::roundToFractions((L - boxLength->value()) * 0.5, 1);
    if (s >= 0.0) {
        const QSignalBlocker first(boxStop1);
        const QSignalBlocker second(boxStop2);
        boxStop1->setValue(s);
        boxStop2->setValue(L - boxLength->value() - s);
    }
    emit joineryChanged();
}

void CJoineryEdgingDialog::on_buttonCenterVert_clicked()
{
    const double T = thickness();
    const double s = EdgeDialogSupport::roundToFractions((T - boxRadius->value()) * 0.5, 1);
    if (s >= 0.0) {
        const QSignalBlocker first(boxShoulder1);
        const QSignalBlocker second(boxShoulder2);
        boxShoulder1->setValue(s);
        boxShoulder2->setValue(T - boxRadius->value() - s);
    }
    emit joineryChanged();
}

// ---------------------------------------------------------------- buttons

void CJoineryEdgingDialog::on_buttonOk_clicked()
{
    labelError->clear();
    bool refused = false;
    if (!m_handler || m_handler->getSelectedEdgesCount() == 0) {
        labelError->setText(tr("Choose the edges to put the joinery on."));
    } else if (createAndVerifyJoineryFromUI(*m_joinery)) {
        std::unique_ptr<CJoinery> aside(m_pParent->getJoinery(true));
        m_pParent->setJoinery(m_joinery.release());
        m_pParent->setAppliedRecords(BoardDetailsForm::AppliedRecords::Joinery);
        m_pParent->VerifyAndApply();
        m_pParent->setAppliedRecords(BoardDetailsForm::AppliedRecords::All);
        const bool applied = m_handler->verified;
        if (applied) {
            m_joinery = std::make_unique<CJoinery>();
        } else {
            m_joinery.reset(m_pParent->getJoinery(true));
            m_pParent->setJoinery(aside.release());
            labelError->setText(EdgeDialogSupport::joinedLines(m_handler->messages));
        }
        m_handler->verified = true;
        m_handler->messages.clear();
        if (applied) {
            accept();
            return;
        }
        refused = true;
    }
    if (refused || anyErrorShown())
        CController::getController()->prompt().warn(tr("Error"), tr("Please check joinery values"));
}

void CJoineryEdgingDialog::on_buttonCancel_clicked()
{
    // Every way out (Cancel, Escape, closing) ends in reject(), which comes back here once
    // the dialog is hidden: the panel is told once.
    if (isVisible()) {
        reject();
        return;
    }
    if (m_pParent)
        m_pParent->NotifyVerified();
}

void CJoineryEdgingDialog::on_buttonPresets_clicked()
{
    const double length = boxTotalLength->value();
    const double across = boxTotalThickness->value();
    Preset preset;
    preset.BoxStop1 = percentOf(boxStop1->value(), length);
    preset.BoxLength = percentOf(boxLength->value(), length);
    preset.BoxStop2 = percentOf(boxStop2->value(), length);
    preset.BoxShoulder1 = percentOf(boxShoulder1->value(), across);
    preset.BoxRadius = percentOf(boxRadius->value(), across);
    preset.BoxShoulder2 = percentOf(boxShoulder2->value(), across);
    preset.BoxHorizontal = boxHorizontal->value();
    preset.IsJoinery = true;
    preset.TabIndex = m_kindGroup->checkedId();
    CPresetDialog dialog(this, preset);
    dialog.exec();
}

void CJoineryEdgingDialog::on_buttonApplyPresets_clicked()
{
    CApplyPresetDialog dialog(this, true);
    dialog.exec();
    if (!dialog.presetChosen())
        return;
    const Preset preset = Config::getPreset(dialog.chosenName());
    if (QAbstractButton* button = m_kindGroup->button(preset.TabIndex))
        button->click();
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
