#include "Widgets/SwitchWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace
{
void setActive(QLabel* label, bool active)
{
    label->setProperty("active", active);
    label->style()->unpolish(label);
    label->style()->polish(label);
}
}

SwitchWidget::SwitchWidget(QWidget* parent)
    : QWidget(parent)
    , m_switcher(new QPushButton(this))
    , m_leftLabel(new QLabel(this))
    , m_rightLabel(new QLabel(this))
{
    m_leftLabel->setObjectName(QStringLiteral("leftLabel"));
    m_rightLabel->setObjectName(QStringLiteral("rightLabel"));
    m_switcher->setCheckable(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_leftLabel);
    layout->addWidget(m_switcher);
    layout->addWidget(m_rightLabel);
    connect(m_switcher, &QPushButton::clicked, this, [this](bool checked) { activate(!checked); });
}

void SwitchWidget::setLeftLabel(const QString& text)
{
    m_leftLabel->setText(text);
}

void SwitchWidget::setRightLabel(const QString& text)
{
    m_rightLabel->setText(text);
}

void SwitchWidget::activateLeft(bool)
{
    activate(true);
}

void SwitchWidget::activateRight(bool)
{
    activate(false);
}

bool SwitchWidget::leftChecked() const
{
    return !m_switcher->isChecked();
}

void SwitchWidget::activate(bool left)
{
    m_switcher->setChecked(!left);
    setActive(m_leftLabel, left);
    setActive(m_rightLabel, !left);
    if (left)
        emit activatedLeft();
    else
        emit activatedRight();
}
