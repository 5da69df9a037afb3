#include "ui/docks/DockTitleBarWidget.h"

#include "ui_DockTitleBarWidget.h"

#include "ui/docks/AutoHideDockWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

DockTitleBarWidget::DockTitleBarWidget(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DockTitleBarWidgetClass)
{
    m_ui->setupUi(this);
    m_ui->titleLbl->setText(title);
    connect(m_ui->closeBtn, &QToolButton::clicked, this, &DockTitleBarWidget::onClose);
    connect(m_ui->pinBtn, &QToolButton::clicked, this, &DockTitleBarWidget::pinToggled);
}

DockTitleBarWidget::~DockTitleBarWidget()
{
    delete m_ui;
}

void DockTitleBarWidget::showPinBtn(bool show)
{
    if (m_ui->pinBtn->isHidden() && show)
        m_ui->pinBtn->setChecked(false);
    m_ui->pinBtn->setVisible(show);
}

void DockTitleBarWidget::onClose()
{
    if (parentWidget())
        parentWidget()->hide();
    emit closeClicked();
}

bool DockTitleBarWidget::parentAutoHidden() const
{
    auto* dock = qobject_cast<AutoHideDockWidget*>(parentWidget());
    return dock && dock->state() == AutoHideDockWidget::AutoHidden;
}

void DockTitleBarWidget::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void DockTitleBarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void DockTitleBarWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->setAccepted(parentAutoHidden());
}

void DockTitleBarWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(parentAutoHidden());
}

void DockTitleBarWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
