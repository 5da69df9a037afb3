#include "SideSwitch.h"

#include "Model/eJoineryType.h"
#include "ui/widgets/SwitchWidget.h"

#include <QBoxLayout>

namespace {
constexpr int kTopBottom = 0;
} // namespace

SideSwitch::SideSwitch(QWidget& page, QBoxLayout& layout, const QString& objectName)
    : QObject(&page)
    , m_switch(new SwitchWidget(&page))
{
    m_switch->setObjectName(objectName);
    m_switch->setLeftLabel(QStringLiteral("A"));
    m_switch->setRightLabel(QStringLiteral("B"));
    m_switch->activateLeft(false);
    layout.addWidget(m_switch);
    connect(m_switch, &SwitchWidget::activatedLeft, this, &SideSwitch::sideChanged);
    connect(m_switch, &SwitchWidget::activatedRight, this, &SideSwitch::sideChanged);
}

void SideSwitch::setOrientation(int orientation)
{
    m_orientation = orientation;
    switch (orientation) {
    case 0:
        m_switch->setLeftLabel(tr("Top"));
        m_switch->setRightLabel(tr("Bottom"));
        break;
    case 1:
        m_switch->setLeftLabel(tr("Left"));
        m_switch->setRightLabel(tr("Right"));
        break;
    case 2:
        m_switch->setLeftLabel(tr("Front"));
        m_switch->setRightLabel(tr("Back"));
        break;
    default:
        m_switch->setLeftLabel(QString());
        m_switch->setRightLabel(QString());
        break;
    }
}

bool SideSwitch::isAlternativeSideSelected() const
{
    return !m_switch->leftChecked();
}

void SideSwitch::selectAlternativeSide(bool alternative)
{
    if (alternative == isAlternativeSideSelected())
        return;
    const QSignalBlocker blocker(m_switch);
    if (alternative)
        m_switch->activateRight(false);
    else
        m_switch->activateLeft(false);
}

int SideSwitch::miterType(bool alternative, int orientation)
{
    return alternative != (orientation == kTopBottom) ? eJoineryMiter : eJoineryMiterFlipped;
}

int SideSwitch::rabbetType(bool alternative, int orientation)
{
    return alternative != (orientation == kTopBottom) ? eJoineryRabbetFlipped : eJoineryRabbet;
}

bool SideSwitch::sideOfType(int type, int orientation)
{
    const bool topBottom = orientation == kTopBottom;
    switch (type) {
    case eJoineryMiter:
    case eJoineryRabbetFlipped: return !topBottom;
    default: return topBottom;
    }
}
