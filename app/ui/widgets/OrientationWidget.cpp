#include "ui/widgets/OrientationWidget.h"

#include "Utils/ResourceLoader.h"
#include "Widgets/CalculatorSpinBox.h"
#include "commands/IController.h"
#include "Model/IModel.h"
#include "ui/widgets/private/BoardWidgetsUtils.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace BoardWidgets {
namespace {

const char* const kAxisTitles[3] = {"Height", "Width", "Depth"};
} // namespace

OrientationWidget::OrientationWidget(QWidget* parent) : QWidget(parent)
{
    setupUi();
    BoardWidgets::Private::initButtonGroups(
        {{m_thicknessGroup, {m_radios[eHeight], m_radios[eWidth], m_radios[eDepth]}},
         {m_pictureGroup, {m_pictureButtons[eHeight], m_pictureButtons[eWidth], m_pictureButtons[eDepth]}}});
    const bool imperial = GET_CONTROLLER()->accessModel()->getCurrentUnits() == eUnits::eImperial;
    connect(m_sizeBoxes[eWidth], &FractionSpinBox::textChanged, this, &OrientationWidget::onWidthChanged);
    connect(m_sizeBoxes[eHeight], &FractionSpinBox::textChanged, this, &OrientationWidget::onHeightChanged);
    connect(m_sizeBoxes[eDepth], &FractionSpinBox::textChanged, this, &OrientationWidget::onDepthChanged);
    connect(this, &OrientationWidget::thicknessDirectionChanged, this, &OrientationWidget::onThicknessDirectionChanged);
    connect(this, &OrientationWidget::dimensionChanged, this, &OrientationWidget::onBoardDimensionsChanged);
    onUnitChanges(imperial);
    // The boxes start at 0; they show the stored sizes (1, 1, 1).
    onBoardDimensionsChanged();
    // A picture counts as a click on the radio of its axis.
    connect(m_pictureGroup, qOverload<int>(&QButtonGroup::buttonClicked), m_thicknessGroup,
            qOverload<int>(&QButtonGroup::buttonClicked));
    connect(m_thicknessGroup, qOverload<int>(&QButtonGroup::buttonClicked), this,
            &OrientationWidget::onThicknessClicked);
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/orientation-widget")));
}

void OrientationWidget::setupUi()
{
    setObjectName(QStringLiteral("OrientationWidget"));
    setWindowTitle(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto* header = new QLabel(tr("Thickness"), this);
    header->setObjectName(QStringLiteral("boardNameLabel_5"));
    header->setAccessibleName(QStringLiteral("sectionHeaderLabel"));
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(header, 0, 0, 1, 2);

    m_thicknessGroup = new QButtonGroup(this);
    m_thicknessGroup->setObjectName(QStringLiteral("thicknessOrientationButtonGroup"));
    m_pictureGroup = new QButtonGroup(this);
    m_pictureGroup->setObjectName(QStringLiteral("boardOrientationButtonGroup"));
    const char* names[3] = {"height", "width", "depth"};
    const int columnOfAxis[3] = {1, 0, 2};
    const char* formTitles[3] = {"Height", "Width", "Thickness"};
    for (int axis = 0; axis < 3; ++axis) {
        const QString name = QString::fromLatin1(names[axis]);
        const int column = columnOfAxis[axis];
        m_radios[axis] = new QRadioButton(tr(kAxisTitles[axis]), this);
        m_radios[axis]->setObjectName(name + QStringLiteral("RadioButton"));
        m_pictureButtons[axis] = new QPushButton(this);
        m_pictureButtons[axis]->setObjectName(name + QStringLiteral("OrientationButton"));
        m_pictureButtons[axis]->setCheckable(true);
        m_pictureButtons[axis]->setAccessibleName(QStringLiteral("orientationButton"));
        auto* title = new QLabel(tr(formTitles[axis]), this);
        title->setObjectName(name + QStringLiteral("Label"));
        title->setAccessibleName(QStringLiteral("lineEditTagLabel"));
        m_titles[static_cast<eDimensionNames>(axis)] = title;
        m_sizeBoxes[axis] = new CalculatorSpinBox(this);
        m_sizeBoxes[axis]->setObjectName(name + QStringLiteral("SpinBox"));
        grid->addWidget(m_radios[axis], 1, column);
        grid->addWidget(m_pictureButtons[axis], 2, column);
        grid->addWidget(title, 3, column);
        grid->addWidget(m_sizeBoxes[axis], 4, column);
        m_thicknessGroup->addButton(m_radios[axis]);
        m_pictureGroup->addButton(m_pictureButtons[axis]);
    }
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    QWidget* order[] = {m_sizeBoxes[eWidth],      m_sizeBoxes[eHeight],      m_sizeBoxes[eDepth],
                        m_radios[eWidth],         m_radios[eHeight],         m_radios[eDepth],
                        m_pictureButtons[eWidth], m_pictureButtons[eHeight], m_pictureButtons[eDepth]};
    for (int i = 0; i + 1 < 9; ++i)
        setTabOrder(order[i], order[i + 1]);
}

bool OrientationWidget::setThicknessDirection(eDimensionNames direction)
{
    if (direction == m_thicknessDirection)
        return false;
    m_thicknessDirection = direction;
    onThicknessDirectionChanged();
    return true;
}

bool OrientationWidget::setDimensions(const geometry::Vec3& dimensions)
{
    if (Private::nearlyEqual(dimensions, m_dimensions))
        return false;
    m_dimensions = dimensions;
    onBoardDimensionsChanged();
    return true;
}

void OrientationWidget::setDimensionsSectionVisible(bool visible)
{
    for (int axis = 0; axis < 3; ++axis) {
        m_sizeBoxes[axis]->setVisible(visible);
        m_titles[static_cast<eDimensionNames>(axis)]->setVisible(visible);
    }
}

void OrientationWidget::onUnitChanges(bool imperial)
{
    for (FractionSpinBox* box : m_sizeBoxes)
        box->setImperial(imperial);
}

void OrientationWidget::onWidthChanged()
{
    onDimensionChanged(m_sizeBoxes[eWidth], eWidth);
}
void OrientationWidget::onHeightChanged()
{
    onDimensionChanged(m_sizeBoxes[eHeight], eHeight);
}
void OrientationWidget::onDepthChanged()
{
    onDimensionChanged(m_sizeBoxes[eDepth], eDepth);
}

void OrientationWidget::onDimensionChanged(FractionSpinBox* box, int axis)
{
    if (Private::takeBoxValue(*box, m_dimensions, axis))
        emit dimensionChanged();
}

void OrientationWidget::onBoardDimensionsChanged()
{
    Private::showInBoxes(m_sizeBoxes, m_dimensions);
}

void OrientationWidget::onThicknessClicked(int id)
{
    if (id == m_thicknessDirection)
        return;
    m_thicknessDirection = static_cast<eDimensionNames>(id);
    onThicknessDirectionChanged();
    emit thicknessDirectionChanged();
}

void OrientationWidget::updateBoardDimensionsTitle()
{
    for (auto& [axis, title] : m_titles)
        title->setText(tr(kAxisTitles[axis]));
    if (m_thicknessDirection != eNoDimension && m_titles.count(m_thicknessDirection))
        m_titles[m_thicknessDirection]->setText(tr("Thickness"));
}

void OrientationWidget::onThicknessDirectionChanged()
{
    updateBoardDimensionsTitle();
    const bool chosen = m_thicknessDirection >= eHeight && m_thicknessDirection <= eDepth;
    for (QButtonGroup* group : {m_thicknessGroup, m_pictureGroup}) {
        group->setExclusive(chosen);
        if (!chosen) {
            for (QAbstractButton* button : group->buttons())
                button->setChecked(false);
            continue;
        }
        group->button(m_thicknessDirection)->setChecked(true);
    }
}
} // namespace BoardWidgets
