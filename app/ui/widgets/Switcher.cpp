#include "ui/widgets/Switcher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace
{
constexpr int kThumbRadius = 15;
constexpr int kTrackInset = 2;
constexpr int kMoveMs = 180;
}

Switcher::Switcher(QWidget* parent)
    : QAbstractButton(parent)
    , m_position(kThumbRadius + kTrackInset)
    , m_thumbCentreY(kThumbRadius + kTrackInset)
    , m_animation(new QPropertyAnimation(this, "position", this))
    , m_thumbNormal(Qt::white)
    , m_thumbHovered(Qt::white)
    , m_thumbDisabled(Qt::white)
    , m_trackNormal(QColor(23, 74, 170))
    , m_trackHovered(QColor(45, 103, 212))
    , m_trackDisabled(QColor(171, 171, 171))
    , m_radius(kThumbRadius)
{
    setupDimensions();
    setCheckable(true);
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) { checked ? onCheck() : onUncheck(); });
}

void Switcher::setPosition(int position)
{
    m_position = position;
    update();
}

int Switcher::getThumbLocation() const
{
    return isChecked() ? Right : Left;
}

void Switcher::setThumbLocation(int location)
{
    setChecked(location == Right);
    isChecked() ? onCheck() : onUncheck();
}

void Switcher::toggle()
{
    isChecked() ? onUncheck() : onCheck();
}

void Switcher::setHovered(bool hovered)
{
    m_hovered = hovered;
    update();
}

QSize Switcher::sizeHint() const
{
    return calculateWidgetSize();
}

QSize Switcher::calculateWidgetSize() const
{
    return QSize(4 * m_radius + 4, 2 * m_radius + 4);
}

void Switcher::setupDimensions()
{
    setMinimumWidth(4 * m_radius + 4);
    setFixedHeight(2 * m_radius + 4);
}

int Switcher::nearEnd() const
{
    return m_radius + kTrackInset;
}

int Switcher::farEnd() const
{
    return width() - m_radius - kTrackInset;
}

void Switcher::onCheck()
{
    if (!m_animationEnabled) {
        setPosition(width() - 1 - 16);
        return;
    }
    startAnimation(ToRight);
}

void Switcher::onUncheck()
{
    if (!m_animationEnabled) {
        setPosition(nearEnd());
        return;
    }
    startAnimation(ToLeft);
}

void Switcher::startAnimation(MotionDirection direction)
{
    m_animation->stop();
    m_animation->setDuration(kMoveMs);
    m_animation->setStartValue(direction == ToLeft ? farEnd() : nearEnd());
    m_animation->setEndValue(direction == ToLeft ? nearEnd() : farEnd());
    m_animation->start();
}

void Switcher::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        isChecked() ? onUncheck() : onCheck();
    QAbstractButton::mouseReleaseEvent(event);
}

void Switcher::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        toggle();
    QAbstractButton::keyPressEvent(event);
}

void Switcher::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void Switcher::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        m_thumbCurrent = m_thumbDisabled;
        m_trackCurrent = m_trackDisabled;
    } else if (m_hovered) {
        m_thumbCurrent = m_thumbHovered;
        m_trackCurrent = m_trackHovered;
    } else {
        m_thumbCurrent = m_thumbNormal;
        m_trackCurrent = m_trackNormal;
    }
    painter.setPen(QPen(Qt::gray, 0.5));
    painter.setBrush(m_trackCurrent);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), m_radius + kTrackInset, m_radius + kTrackInset,
                            Qt::AbsoluteSize);
    painter.setBrush(m_thumbCurrent);
    painter.drawEllipse(QRect(QPoint(m_position - m_radius, m_thumbCentreY - m_radius),
                              QPoint(m_position + m_radius - 1, m_thumbCentreY + m_radius - 1)));
}

void Switcher::resizeEvent(QResizeEvent* event)
{
    setupDimensions();
    if (isChecked())
        m_animation->setEndValue(farEnd());
    QAbstractButton::resizeEvent(event);
}
