#include "ui/docks/OrientationButton.h"

#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>

OrientationButton::OrientationButton(QWidget* parent)
    : QPushButton(parent)
{
    init();
}

OrientationButton::OrientationButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    init();
}

OrientationButton::OrientationButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
    init();
}

void OrientationButton::init()
{
    setMouseTracking(true);
}

void OrientationButton::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSize OrientationButton::sizeHint() const
{
    const QSize hint = QPushButton::sizeHint();
    return m_orientation == Qt::Vertical ? hint.transposed() : hint;
}

void OrientationButton::enterEvent(QEvent* event)
{
    emit hoverStart();
    QPushButton::enterEvent(event);
}

void OrientationButton::leaveEvent(QEvent* event)
{
    emit hoverEnd();
    QPushButton::leaveEvent(event);
}

void OrientationButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const bool vertical = m_orientation == Qt::Vertical;
    if (vertical) {
        painter.rotate(90);
        painter.translate(0, -width());
    }
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    if (isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (autoDefault() || isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (isDown() || (menu() && menu()->isVisible()))
        option.state |= QStyle::State_Sunken;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (!isFlat() && !isDown())
        option.state |= QStyle::State_Raised;
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    if (vertical)
        option.rect = option.rect.transposed();
    painter.drawControl(QStyle::CE_PushButton, option);
}
