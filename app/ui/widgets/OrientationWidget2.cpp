#include "ui/widgets/OrientationWidget2.h"

#include "Utils/ResourceLoader.h"
#include "Widgets/CalculatorSpinBox.h"
#include "commands/IController.h"
#include "Model/IModel.h"
#include "ui/widgets/private/BoardWidgetsUtils.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace BoardWidgets {
namespace {
using Private::createLabel;

QWidget* cell(const char* name, const char* accessibleName, QWidget* parent)
{
    auto* result = new QWidget(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAccessibleName(QString::fromLatin1(accessibleName));
    auto* layout = new QHBoxLayout(result);
    layout->setContentsMargins(0, 0, 0, 0);
    return result;
}

// A radio without text, centred in its cell.
QRadioButton* centredRadio(const char* name, QWidget* cellWidget)
{
    auto* radio = new QRadioButton(cellWidget);
    radio->setObjectName(QString::fromLatin1(name));
    auto* layout = static_cast<QHBoxLayout*>(cellWidget->layout());
    layout->addStretch();
    layout->addWidget(radio);
    layout->addStretch();
    return radio;
}

CalculatorSpinBox* lengthBox(const char* name, QWidget* parent)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

bool isAxis(int direction)
{
    return direction >= eHeight && direction <= eDepth;
}
} // namespace

OrientationWidget2::OrientationWidget2(QWidget* parent) : QWidget(parent)
{
    setupUi();
    BoardWidgets::Private::initButtonGroups(
        {{m_thicknessGroup, {m_thicknessRadios[eHeight], m_thicknessRadios[eWidth], m_thicknessRadios[eDepth]}},
         {m_grainGroup, {m_grainRadios[eHeight], m_grainRadios[eWidth], m_grainRadios[eDepth]}}});

    const bool imperial = GET_CONTROLLER()->accessModel()->getCurrentUnits() == eUnits::eImperial;
    for (int axis = 0; axis < 3; ++axis) {
        m_sizeBoxes[axis]->setImperial(imperial);
        m_locationBoxes[axis]->setImperial(imperial);
    }

    connect(m_sizeBoxes[eWidth], &FractionSpinBox::textChanged, this, &OrientationWidget2::onWidthChanged);
    connect(m_sizeBoxes[eHeight], &FractionSpinBox::textChanged, this, &OrientationWidget2::onHeightChanged);
    connect(m_sizeBoxes[eDepth], &FractionSpinBox::textChanged, this, &OrientationWidget2::onDepthChanged);
    connect(m_locationBoxes[eWidth], &FractionSpinBox::textChanged, this, &OrientationWidget2::onLeftChanged);
    connect(m_locationBoxes[eHeight], &FractionSpinBox::textChanged, this, &OrientationWidget2::onBottomChanged);
    connect(m_locationBoxes[eDepth], &FractionSpinBox::textChanged, this, &OrientationWidget2::onFrontChanged);
    // The widget's own refresh runs before any owner's slot.
    connect(this, &OrientationWidget2::thicknessDirectionChanged, this,
            &OrientationWidget2::onThicknessDirectionChanged);
    connect(this, &OrientationWidget2::dimensionChanged, this, &OrientationWidget2::onBoardDimensionsChanged);
    connect(this, &OrientationWidget2::locationChanged, this, &OrientationWidget2::onBoardLocationChanged);
    connect(this, &OrientationWidget2::grainDirectionChanged, this, &OrientationWidget2::onGrainDirectionChanged);
    onUnitChanges(imperial);

    // The boxes start at 0; they show the stored sizes (1, 1, 1).
    onBoardDimensionsChanged();

    connect(m_thicknessGroup, qOverload<int>(&QButtonGroup::buttonClicked), this,
            &OrientationWidget2::onThicknessClicked);
    connect(m_grainGroup, qOverload<int>(&QButtonGroup::buttonClicked), this, &OrientationWidget2::onGrainClicked);
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/orientation-widget")));
    setGrainDirectionVisible(false);
    m_locationFrame->hide();
}

void OrientationWidget2::setupUi()
{
    setObjectName(QStringLiteral("OrientationWidget2"));
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildDimensionsFrame());
    layout->addWidget(buildLocationFrame());
    m_thicknessGroup = new QButtonGroup(this);
    m_thicknessGroup->setObjectName(QStringLiteral("thicknessOrientationButtonGroup"));
    m_grainGroup = new QButtonGroup(this);
    m_grainGroup->setObjectName(QStringLiteral("grainDirectionButtonGroup"));
    for (int axis = 0; axis < 3; ++axis) {
        m_thicknessGroup->addButton(m_thicknessRadios[axis]);
        m_grainGroup->addButton(m_grainRadios[axis]);
    }
}

QWidget* OrientationWidget2::buildDimensionsFrame()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("dimensionsFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    struct Column
    {
        int axis;
        const char* container;
        const char* layout;
        const char* title;
        const char* titleText;
        const char* illustration;
        const char* illustrationText;
        const char* hint;
        const char* hintText;
        const char* box;
    };
    const Column columns[] = {
        {eWidth, "widthDimensionContainerWidget", "verticalLayout_3", "widthLabel", "Width", "widthIllustrationLabel",
         "Width Cube", "widthHintLabel", "Side to Side", "widthSpinBox"},
        {eHeight, "heightDimensionContainerWidget", "verticalLayout_4", "heightLabel", "Height",
         "heightIllustrationLabel", "Height Cube", "heightHintlabel", "Bottom to Top", "heightSpinBox"},
        {eDepth, "depthDimensionContainerWidget", "verticalLayout_5", "depthLabel", "Depth", "depthIllustrationLabel",
         "Depth Cube", "depthHintLabel", "Front to Back", "depthSpinBox"},
    };
    auto* dimensions = new QWidget(frame);
    dimensions->setObjectName(QStringLiteral("dimensionsContainerWidget"));
    auto* row = new QHBoxLayout(dimensions);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Column& column : columns) {
        auto* container = new QWidget(dimensions);
        container->setObjectName(QString::fromLatin1(column.container));
        auto* stack = new QVBoxLayout(container);
        stack->setObjectName(QString::fromLatin1(column.layout));
        QLabel* labels[] = {
            createLabel(column.title, tr(column.titleText), "lineEditTagLabel", container),
            createLabel(column.illustration, tr(column.illustrationText), "illustrationLabel", container),
            createLabel(column.hint, tr(column.hintText), "lineEditTagLabel", container)};
        for (QLabel* each : labels) {
            each->setAlignment(Qt::AlignCenter);
            stack->addWidget(each, each == labels[1] ? 1 : 0);
        }
        m_sizeBoxes[column.axis] = lengthBox(column.box, container);
        stack->addWidget(m_sizeBoxes[column.axis]);
        row->addWidget(container);
    }
    frameLayout->addWidget(dimensions);

    auto* directions = new QWidget(frame);
    directions->setObjectName(QStringLiteral("directionsContainerWidget"));
    auto* grid = new QGridLayout(directions);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    const char* axisNames[3] = {"height", "width", "depth"};
    const int columnOfAxis[3] = {1, 0, 2};
    for (int axis = 0; axis < 3; ++axis) {
        const QByteArray name(axisNames[axis]);
        const int gridColumn = columnOfAxis[axis];
        QWidget* thicknessHeader = cell(name + "AsThicknessHeaderWidget", "headerWidget", directions);
        QWidget* thicknessChoice = cell(name + "AsThicknessChoiceWidget", "contentWidget", directions);
        QWidget* grainHeader = cell(name + "AsGrainHeaderWidget", "headerWidget", directions);
        QWidget* grainChoice = cell(name + "AsGrainChoiceWidget", "contentWidget", directions);
        m_thicknessRadios[axis] = centredRadio(name + "RadioButton", thicknessChoice);
        const QByteArray grainRadio = "grain" + name.left(1).toUpper() + name.mid(1) + "RadioButton";
        m_grainRadios[axis] = centredRadio(grainRadio, grainChoice);
        if (axis == eHeight) {
            thicknessHeader->layout()->addWidget(
                createLabel("thicknessHeaderLabel", tr("Thickness of Board"), nullptr, thicknessHeader));
            grainHeader->layout()->addWidget(
                createLabel("grainHeaderLabel", tr("Grain Direction"), nullptr, grainHeader));
        }
        grid->addWidget(thicknessHeader, 0, gridColumn);
        grid->addWidget(thicknessChoice, 1, gridColumn);
        grid->addWidget(grainHeader, 2, gridColumn);
        grid->addWidget(grainChoice, 3, gridColumn);
        m_grainCells[2 * axis] = grainHeader;
        m_grainCells[2 * axis + 1] = grainChoice;
    }
    frameLayout->addWidget(directions);

    QLabel* hint = createLabel("directionsHintLabel",
                               tr("The default thickness uses the material thickness.") + QStringLiteral("\n")
                                   + tr("The default grain direction uses the biggest dimension."),
                               nullptr, frame);
    hint->setAlignment(Qt::AlignCenter);
    frameLayout->addWidget(hint);
    return frame;
}

QWidget* OrientationWidget2::buildLocationFrame()
{
    m_locationFrame = new QFrame(this);
    m_locationFrame->setObjectName(QStringLiteral("locationFrame"));
    m_locationFrame->setFrameShape(QFrame::NoFrame);
    m_locationFrame->setFrameShadow(QFrame::Plain);
    m_locationFrame->setLineWidth(0);
    auto* layout = new QVBoxLayout(m_locationFrame);
    layout->setObjectName(QStringLiteral("verticalLayout_6"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* line = new QFrame(m_locationFrame);
    line->setObjectName(QStringLiteral("line_3"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(createLabel("boardNameLabel_6", tr("Locate board"), "sectionHeaderLabel", m_locationFrame));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    struct Entry
    {
        int axis;
        const char* label;
        const char* text;
        const char* box;
    };
    const Entry entries[] = {{eWidth, "leftLabel", "Distance from Left", "leftSpinBox"},
                             {eHeight, "bottomLabel", "Distance from Bottom", "bottomSpinBox"},
                             {eDepth, "frontLabel", "Distance from Front", "frontSpinBox"}};
    int column = 0;
    for (const Entry& entry : entries) {
        QLabel* title = createLabel(entry.label, tr(entry.text), "lineEditTagLabel", m_locationFrame);
        title->setIndent(5);
        grid->addWidget(title, 0, column);
        m_locationBoxes[entry.axis] = lengthBox(entry.box, m_locationFrame);
        grid->addWidget(m_locationBoxes[entry.axis], 1, column);
        ++column;
    }
    layout->addLayout(grid);
    setTabOrder(m_locationBoxes[eWidth], m_locationBoxes[eHeight]);
    setTabOrder(m_locationBoxes[eHeight], m_locationBoxes[eDepth]);
    return m_locationFrame;
}

bool OrientationWidget2::setDimensions(const geometry::Vec3& dimensions)
{
    if (Private::nearlyEqual(dimensions, m_dimensions))
        return false;
    m_dimensions = dimensions;
    onBoardDimensionsChanged();
    return true;
}

bool OrientationWidget2::setLocation(const geometry::Vec3& location)
{
    if (Private::nearlyEqual(location, m_location))
        return false;
    m_location = location;
    onBoardLocationChanged();
    return true;
}

bool OrientationWidget2::setThicknessDirection(eDimensionNames direction)
{
    if (direction == m_thicknessDirection)
        return false;
    m_thicknessDirection = direction;
    onThicknessDirectionChanged();
    return true;
}

bool OrientationWidget2::setGrainDirection(eDimensionNames direction)
{
    if (direction == m_grainDirection)
        return false;
    m_grainDirection = direction;
    onGrainDirectionChanged();
    return true;
}

QString OrientationWidget2::refusal() const
{
    for (const auto* boxes : {&m_sizeBoxes, &m_locationBoxes})
        for (const FractionSpinBox* box : *boxes)
            if (!box->refusal().isEmpty())
                return box->refusal();
    return {};
}

void OrientationWidget2::setGrainDirectionVisible(bool visible)
{
    for (QWidget* each : m_grainCells)
        each->setVisible(visible);
}

void OrientationWidget2::setLocationControlsVisible(bool visible)
{
    m_locationFrame->setVisible(visible);
}

void OrientationWidget2::setDimensionsSectionVisible(bool visible)
{
    for (FractionSpinBox* box : m_sizeBoxes)
        box->setVisible(visible);
}

void OrientationWidget2::onUnitChanges(bool imperial)
{
    for (FractionSpinBox* box : m_sizeBoxes)
        box->setImperial(imperial);
}

void OrientationWidget2::onWidthChanged()
{
    onDimensionChanged(m_sizeBoxes[eWidth], eWidth);
}
void OrientationWidget2::onHeightChanged()
{
    onDimensionChanged(m_sizeBoxes[eHeight], eHeight);
}
void OrientationWidget2::onDepthChanged()
{
    onDimensionChanged(m_sizeBoxes[eDepth], eDepth);
}
void OrientationWidget2::onLeftChanged()
{
    onLocationChanged(m_locationBoxes[eWidth], eWidth);
}
void OrientationWidget2::onBottomChanged()
{
    onLocationChanged(m_locationBoxes[eHeight], eHeight);
}
void OrientationWidget2::onFrontChanged()
{
    onLocationChanged(m_locationBoxes[eDepth], eDepth);
}

void OrientationWidget2::onDimensionChanged(FractionSpinBox* box, int axis)
{
    if (Private::takeBoxValue(*box, m_dimensions, axis))
        emit dimensionChanged();
}

void OrientationWidget2::onLocationChanged(FractionSpinBox* box, int axis)
{
    if (Private::takeBoxValue(*box, m_location, axis))
        emit locationChanged();
}

void OrientationWidget2::onBoardDimensionsChanged()
{
    Private::showInBoxes(m_sizeBoxes, m_dimensions);
}

void OrientationWidget2::onBoardLocationChanged()
{
    Private::showInBoxes(m_locationBoxes, m_location);
}

void OrientationWidget2::onThicknessClicked(int id)
{
    if (id == m_thicknessDirection)
        return;
    m_thicknessDirection = static_cast<eDimensionNames>(id);
    onThicknessDirectionChanged();
    emit thicknessDirectionChanged();
}

void OrientationWidget2::onGrainClicked(int id)
{
    if (id == m_grainDirection)
        return;
    m_grainDirection = static_cast<eDimensionNames>(id);
    onGrainDirectionChanged();
    emit grainDirectionChanged();
}

void OrientationWidget2::onThicknessDirectionChanged()
{
    if (!isAxis(m_thicknessDirection)) {
        m_thicknessGroup->setExclusive(false);
        for (QRadioButton* radio : m_thicknessRadios)
            radio->setChecked(false);
        return;
    }
    m_thicknessGroup->setExclusive(true);
    m_thicknessRadios[m_thicknessDirection]->setChecked(true);
    for (QRadioButton* radio : m_grainRadios)
        radio->setEnabled(true);
    // The grain cannot run along the thickness; the owner picks another one.
    QRadioButton* alongThickness = m_grainRadios[m_thicknessDirection];
    alongThickness->setEnabled(false);
    if (alongThickness->isChecked()) {
        m_grainGroup->setExclusive(false);
        alongThickness->setChecked(false);
    }
}

void OrientationWidget2::onGrainDirectionChanged()
{
    if (!isAxis(m_thicknessDirection) || !isAxis(m_grainDirection))
        return;
    m_grainGroup->setExclusive(true);
    m_grainRadios[m_grainDirection]->setChecked(true);
}
} // namespace BoardWidgets
