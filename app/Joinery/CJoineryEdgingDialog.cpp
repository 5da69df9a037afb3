#include "Joinery/CJoineryEdgingDialog.h"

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
#include "commands/CController.h"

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

using EdgeDialogSupport::valueAt;

const char* const SIDE_STR = "Side";
const char* const UP_STR = "Up";
const QChar degree(0x00B0);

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

bool isMiter(int type)
{
    return type == eJoineryMiter || type == eJoineryMiterFlipped;
}

bool isRabbet(int type)
{
    return type == eJoineryRabbet || type == eJoineryRabbetFlipped;
}

const EdgeDialogSupport::TypeCaption kKinds[] = {
    {eJoineryNone, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "None")},
    {eJoineryTenon, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Tenon")},
    {eJoineryTongueAndGroove, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Tongue and Groove")},
    {eJoineryMiter, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Miter")},
    {eJoineryDado, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Dado")},
    {eJoineryRabbet, QT_TRANSLATE_NOOP("CJoineryEdgingDialog", "Rabbet")}};

BoardDetailsForm* detailsFormOf(QWidget* parent)
{
    return dynamic_cast<BoardDetailsForm*>(parent);
}

} // namespace

CJoineryEdgingDialog::CJoineryEdgingDialog(QWidget* parent)
    : EdgeTreatmentDialog(parent, detailsFormOf(parent),
                          detailsFormOf(parent) ? &detailsFormOf(parent)->getContouringHandler() : nullptr, true)
    , m_pParent(detailsFormOf(parent))
    , m_joinery(std::make_unique<CJoinery>())
{
    Q_ASSERT_X(m_pParent, "CJoineryEdgingDialog", "the parent must be the board-details panel");
    buildForm();
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    createPreview(board, true);

    if (board && m_handler) {
        EdgeDialogSupport::fillEdgeList(
            *edgelistWidget, *board, *m_handler,
            [](const CEdge& edge) {
                return edge.hasContouring() || edge.hasHoles() || edge.hasDadoInSurfaceIntersected();
            },
            tr("Edge cannot be selected because it contains attributes that cannot be combined with joinery"));
    }
    updateSelection();
    connect(edgelistWidget, &QListWidget::itemSelectionChanged, this, &CJoineryEdgingDialog::edgeSelectionChanged);
    focusPreview();

    buildKindButtons();
    fillPictureCache();
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &CJoineryEdgingDialog::setupGUIForType);
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &CJoineryEdgingDialog::cbEdgingType_textChanged);
    connect(rdBtnTop, &QRadioButton::toggled, this, &CJoineryEdgingDialog::onTopBottomToggled);
    connect(rdBtnBottom, &QRadioButton::toggled, this, &CJoineryEdgingDialog::onTopBottomToggled);
    labelErrorLength->clear();
    labelErrorThickness->clear();
    setupGUIForType(eJoineryNone);
    connectPreview();
    watchEntries();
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
    addViewHolder(*layout, 170)->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildBottomRow());
    QMetaObject::connectSlotsByName(this);
}

QWidget* CJoineryEdgingDialog::buildTopGrid()
{
    QWidget* top = EdgeTreatmentDialog::buildTopGrid(this, "lblJoineryImage", "lblJoineryImageUp");
    labelStop1->setMaximumWidth(35);
    labelLength->setMaximumWidth(45);
    labelStop2->setMaximumWidth(45);
    labelTotalLength->setMaximumWidth(35);
    return top;
}

QWidget* CJoineryEdgingDialog::buildCenterGrid()
{
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    buildCenterHead(holder, *grid, formText("Default =  1/3 Thickness Centered"), "lblJoineryImageSide");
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
    addThicknessTotal(holder, *grid)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return holder;
}

QWidget* CJoineryEdgingDialog::buildEdgeColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    frmToggleDirection = buildEdgeChoice(column);
    layout->addWidget(edgelistWidget);
    layout->addWidget(frmToggleDirection);
    return column;
}

QWidget* CJoineryEdgingDialog::buildBottomRow()
{
    QWidget* bottom = EdgeTreatmentDialog::buildBottomRow();
    labelError->setWordWrap(true);
    return bottom;
}

void CJoineryEdgingDialog::buildKindButtons()
{
    for (const EdgeDialogSupport::TypeCaption& kind : kKinds)
        addTypeButton(*frmJoinerySelect, kind.id, tr(kind.text), QStringLiteral("kindButton%1").arg(kind.id));
}

void CJoineryEdgingDialog::fillPictureCache()
{
    cacheEmptyPictures();
    m_pictures[QStringLiteral("1") + UP_STR] = QPixmap(QStringLiteral(":/PV_V21/Resources/JoineryEdge1Up.png"));
    m_pictures[QStringLiteral("2") + UP_STR] = QPixmap(QStringLiteral(":/PV_V21/Resources/ContourEdge1Up.png"));
    for (int type : {3, 4, 5, 6, 7, 10, 13}) {
        const QString key = QString::number(type);
        m_pictures[key] = QPixmap(QStringLiteral(":/PV_V21/Resources/JoineryEdge%1.png").arg(type));
        m_pictures[key + SIDE_STR] = QPixmap(QStringLiteral(":/PV_V21/Resources/JoineryEdge%1Side.png").arg(type));
    }
}

// ---------------------------------------------------------------- values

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
    const CJoinery defaults =
        JoineryDefaults::defaultJoinery(type, edgeLength(), thickness(), EdgeDialogSupport::imperialProject());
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
    const int id = m_typeGroup->checkedId();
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
    const QSignalBlocker blocker(m_typeGroup);
    if (QAbstractButton* button = m_typeGroup->button(id))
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
        boxHorizontal->setValue(valueAt(d, 0));
    } else if (isMiter(type)) {
        const double angle = kRightAngle - valueAt(d, 1);
        const bool top = type == eJoineryMiter;
        boxShoulder2->setValue(top ? valueAt(d, 0) : angle);
        boxRadius->setValue(top ? angle : valueAt(d, 0));
        boxShoulder1->setValue(0.0);
        const double tangent = std::tan(radians(angle));
        if (tangent != 0.0)
            boxHorizontal->setValue((T - valueAt(d, 0)) / tangent);
    } else if (type == eJoineryDado) {
        const double last = d.empty() ? 0.0 : d.back();
        boxHorizontal->setValue(valueAt(d, 0));
        boxShoulder2->setValue(valueAt(d, 1));
        boxShoulder1->setValue(last);
        boxRadius->setValue(T - valueAt(d, 1) - last);
    } else if (isRabbet(type)) {
        boxHorizontal->setValue(valueAt(d, 0));
        boxShoulder2->setValue(valueAt(d, 1));
        boxRadius->setValue(T - valueAt(d, 1));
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
    showPicture(lblImage, key);
    showPicture(lblImageSide, key + SIDE_STR);
    const bool standsOut = type == eJoineryTenon || type == eJoineryTongueAndGroove;
    showPicture(lblImageUp, QString::number(type == eJoineryNone ? 0 : (standsOut ? 2 : 1)) + UP_STR);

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
    const bool consistent = showTotalsErrors(sum, tested);
    enableOk(consistent);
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
    if (!m_viewBoard || !board)
        return;
    bool deformed = false;
    for (int edgeId : m_handler->getSelectedEdgeIds()) {
        CEdge* edge = board->getEdgeByID(edgeId);
        if (!edge)
            continue;
        if (!JoineryPreview::draw(*m_viewBoard, m_preview->graphicsHolder(), edge->getIndex(), *edge, joinery))
            deformed = true;
    }
    if (deformed)
        labelError->setText(tr("Action cannot be applied because contour or joinery would be deformed."));
    refreshViews();
}

void CJoineryEdgingDialog::clearPreviewJoinery(int edgeId)
{
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    CEdge* edge = board ? board->getEdgeByID(edgeId) : nullptr;
    if (!m_viewBoard || !edge)
        return;
    FaceIdentifier face;
    edge->getIdentifier(&face);
    int index = -1;
    if (m_preview->graphicsHolder().getFaceIndex(face, index))
        JoineryPreview::clear(*m_viewBoard, index, *edge);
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
    // Nothing chosen draws nothing new: what was taken out must still go from the views.
    if (m_handler->getSelectedEdgesCount() == 0)
        refreshViews();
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
    if (!entriesTaken())
        return;
    labelError->clear();
    bool refused = false;
    if (!m_handler || m_handler->getSelectedEdgesCount() == 0) {
        labelError->setText(tr("Choose the edges to put the joinery on."));
    } else if (createAndVerifyJoineryFromUI(*m_joinery)) {
        std::unique_ptr<CJoinery> aside(m_pParent->getJoinery(true));
        m_pParent->setJoinery(m_joinery.release());
        const bool applied = applyThroughForm(BoardDetailsForm::AppliedRecords::Joinery);
        if (applied) {
            m_joinery = std::make_unique<CJoinery>();
        } else {
            m_joinery.reset(m_pParent->getJoinery(true));
            m_pParent->setJoinery(aside.release());
        }
        if (settleVerification(applied)) {
            accept();
            return;
        }
        refused = true;
    }
    warnOnErrors(refused, tr("Please check joinery values"));
}
