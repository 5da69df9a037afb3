/*
 * Shows a switch between two labels and keeps the thumb's place in step with the "active" property
 * of each label. Clicks and calls from code take the same path, so both emit the signal of the
 * chosen side, even when that side is already active. Hovering over the widget marks both labels
 * and the switch together.
 */
#include "ui/widgets/SwitchWidget.h"

#include "Utils/ResourceLoader.h"
#include "ui/widgets/Switcher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace
{
// Style sheet rules that test a property are not evaluated again when it changes, so the style is
// removed and applied anew.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
}

SwitchWidget::SwitchWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_leftLabel = new QLabel(this);
    m_rightLabel = new QLabel(this);
    m_switcher = new Switcher(this);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->addStretch();
    layout->addWidget(m_leftLabel);
    layout->addWidget(m_switcher);
    layout->addWidget(m_rightLabel);
    layout->addStretch();
    m_leftLabel->setObjectName(QStringLiteral("leftLabel"));
    m_rightLabel->setObjectName(QStringLiteral("rightLabel"));
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/switch-widget")));
    connect(m_switcher, &QAbstractButton::clicked, m_switcher, [this] {
        // Before the first activation the property is unset and reads as false, so a first click
        // activates the left side.
        if (m_leftLabel->property("active").toBool())
            activateRight(true);
        else
            activateLeft(true);
    });
}

void SwitchWidget::setLeftLabel(const QString& text)
{
    m_leftLabel->setText(text);
}

void SwitchWidget::setRightLabel(const QString& text)
{
    m_rightLabel->setText(text);
}

void SwitchWidget::activateLeft(bool animated)
{
    activate(m_leftLabel, m_rightLabel, Switcher::Left, animated);
    emit activatedLeft();
}

void SwitchWidget::activateRight(bool animated)
{
    activate(m_rightLabel, m_leftLabel, Switcher::Right, animated);
    emit activatedRight();
}

bool SwitchWidget::leftChecked() const
{
    return m_switcher->getThumbLocation() == Switcher::Left;
}

void SwitchWidget::activate(QLabel* active, QLabel* other, int location, bool animated)
{
    // Must come before the thumb is moved, since it decides whether that move is animated.
    m_switcher->enableAnimation(animated);
    active->setProperty("active", true);
    m_switcher->setThumbLocation(location);
    other->setProperty("active", false);
    // Both properties are set by now, so each label is polished with its final value.
    m_leftLabel->style()->unpolish(m_leftLabel);
    m_rightLabel->style()->unpolish(m_rightLabel);
    m_leftLabel->style()->polish(m_leftLabel);
    m_rightLabel->style()->polish(m_rightLabel);
    // Turning animation off lasts for this one move; it is on again afterwards whatever it was
    // before.
    m_switcher->enableAnimation(true);
}

void SwitchWidget::setHover(bool hover)
{
    for (QLabel* label : {m_leftLabel, m_rightLabel}) {
        label->setProperty("hover", hover);
        repolish(label);
    }
    m_switcher->setHovered(hover);
}

void SwitchWidget::enterEvent(QEvent* event)
{
    setHover(true);
    QWidget::enterEvent(event);
}

void SwitchWidget::leaveEvent(QEvent* event)
{
    setHover(false);
    QWidget::leaveEvent(event);
}
