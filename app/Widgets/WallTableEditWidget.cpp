#include "Widgets/WallTableEditWidget.h"

#include "ui_WallTableEditWidget.h"

WallTableEditWidget::WallTableEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_WallTableEditWidgetClass>())
{
    m_ui->setupUi(this);
}

WallTableEditWidget::~WallTableEditWidget() = default;

void WallTableEditWidget::setMaxWidth(int maximum)
{
    m_ui->widthSpinBox->setMaximum(maximum);
}

void WallTableEditWidget::setMaxDepth(int maximum)
{
    m_ui->depthSpinBox->setMaximum(maximum);
}

int WallTableEditWidget::getWidthValue() const
{
    return m_ui->widthSpinBox->value();
}

int WallTableEditWidget::getDepthValue() const
{
    return m_ui->depthSpinBox->value();
}

void WallTableEditWidget::setWidthValue(int value)
{
    m_ui->widthSpinBox->setValue(value);
}

void WallTableEditWidget::setDepthValue(int value)
{
    m_ui->depthSpinBox->setValue(value);
}
