#include "ui/docks/AutoHideDockWidget.h"

#include "ui/docks/DockTitleBarWidget.h"
#include "ui/docks/OrientationButton.h"

#include <QFrame>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace
{
constexpr int kHoverTickMs = 500;
}

AutoHideDockWidget::AutoHideDockWidget(OrientationButton* tabButton, QWidget* parent)
    : QDockWidget(parent)
    , m_tabButton(tabButton)
{
    m_tabButton->setFocusProxy(this);
    m_titleBar = new DockTitleBarWidget(m_tabButton->text(), this);
    m_contentFrame = new QFrame(this);
    m_contentFrame->setObjectName(QStringLiteral("contentFrm"));
    setWidget(m_contentFrame);
    setTitleBarWidget(m_titleBar);

    connect(m_tabButton, &QPushButton::clicked, this, &AutoHideDockWidget::onControlClicked);
    connect(m_tabButton, &OrientationButton::hoverStart, this, &AutoHideDockWidget::onControlHoverStart);
    connect(m_tabButton, &OrientationButton::hoverEnd, this, &AutoHideDockWidget::onControlHoverEnd);
    connect(this, &QDockWidget::topLevelChanged, this, &AutoHideDockWidget::onTopLevelChanged);
    connect(m_titleBar, &DockTitleBarWidget::pinToggled, this, &AutoHideDockWidget::onPinToggled);
    connect(m_titleBar, &DockTitleBarWidget::closeClicked, this, &AutoHideDockWidget::onClose);

    setState(AutoHidden);
    setFocusPolicy(Qt::StrongFocus);
}

void AutoHideDockWidget::setDockWidget(QWidget* content)
{
    auto* layout = new QVBoxLayout(m_contentFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    m_popupWidth = content->width();
}

void AutoHideDockWidget::setState(int state)
{
    m_state = state;
    switch (state) {
    case AutoHidden:
        if (!isFloating())
            setFloating(true);
        hide();
        if (m_tabButton->isHidden())
            m_tabButton->show();
        m_titleBar->showPinBtn(true);
        break;
    case Docked:
        if (isFloating())
            setFloating(false);
        if (isHidden())
            show();
        if (!m_tabButton->isHidden())
            m_tabButton->hide();
        m_titleBar->showPinBtn(true);
        break;
    case Floating:
        if (!isFloating())
            setFloating(true);
        if (isHidden())
            show();
        if (!m_tabButton->isHidden())
            m_tabButton->hide();
        m_titleBar->showPinBtn(false);
        break;
    default:
        break;
    }
}

bool AutoHideDockWidget::isPinned() const
{
    return m_state == AutoHidden;
}

void AutoHideDockWidget::setOpen(bool open)
{
    if (open) {
        setState(m_state);
        return;
    }
    m_tabButton->hide();
    hide();
}

void AutoHideDockWidget::onControlClicked()
{
    if (m_state != AutoHidden)
        return;
    if (isHidden())
        show();
    if (!hasFocus()) {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
}

void AutoHideDockWidget::onControlHoverStart()
{
    if (m_state != AutoHidden)
        return;
    m_buttonHovered = true;
    if (!m_timerRunning) {
        m_timerId = startTimer(kHoverTickMs, Qt::CoarseTimer);
        m_timerRunning = true;
    }
}

void AutoHideDockWidget::onControlHoverEnd()
{
    m_buttonHovered = false;
}

void AutoHideDockWidget::onTopLevelChanged(bool floating)
{
    if (floating && m_state == Docked)
        setState(Floating);
    else if (!floating && m_state == Floating)
        setState(AutoHidden);
}

void AutoHideDockWidget::onPinToggled(bool pinned)
{
    if (pinned && m_state != Docked)
        setState(Docked);
    else if (!pinned && m_state != AutoHidden)
        setState(AutoHidden);
}

void AutoHideDockWidget::onClose()
{
    if (m_state != AutoHidden)
        emit openChanged(false);
}

void AutoHideDockWidget::stopHideTimer()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    m_timerRunning = false;
}

void AutoHideDockWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QDockWidget::timerEvent(event);
        return;
    }
    if (m_state != AutoHidden) {
        stopHideTimer();
        return;
    }
    if (m_buttonHovered || m_dockHovered) {
        if (isHidden())
            show();
        return;
    }
    if (hasFocus())
        return;
    hide();
    stopHideTimer();
}

void AutoHideDockWidget::enterEvent(QEvent* event)
{
    m_dockHovered = true;
    QDockWidget::enterEvent(event);
}

void AutoHideDockWidget::leaveEvent(QEvent* event)
{
    m_dockHovered = false;
    QDockWidget::leaveEvent(event);
}

void AutoHideDockWidget::showEvent(QShowEvent* event)
{
    if (m_state == AutoHidden)
        placeBesideTabBar();
    QDockWidget::showEvent(event);
}

void AutoHideDockWidget::placeBesideTabBar()
{
    QWidget* bar = m_tabButton->parentWidget();
    if (!bar || !parentWidget())
        return;
    const QRect barLocal = bar->frameGeometry();
    const QRect barFrame(parentWidget()->mapToGlobal(barLocal.topLeft()), barLocal.size());
    const QRect inner = geometry();
    const QRect outerNow = frameGeometry();
    const QMargins frame(inner.left() - outerNow.left(), inner.top() - outerNow.top(),
                         outerNow.right() - inner.right(), outerNow.bottom() - inner.bottom());
    QRect outer(QPoint(0, barFrame.top()), QPoint(0, barFrame.bottom()));
    outer.setWidth(m_popupWidth + frame.left() + frame.right());
    outer.moveRight(barFrame.left() - 1);
    setGeometry(outer.marginsRemoved(frame));
}
