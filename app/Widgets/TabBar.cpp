#include "Widgets/TabBar.h"

#include "Widgets/TabBarViewport.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace
{
QPushButton* makeArrow(const QString& text, const QString& objectName, QWidget* parent)
{
    auto arrow = new QPushButton(text, parent);
    arrow->setObjectName(objectName);
    arrow->setAccessibleName(QStringLiteral("TabBar::arrowButtons"));
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    arrow->setFixedWidth(18);
    return arrow;
}
}

TabBar::TabBar(QWidget* parent)
    : QWidget(parent)
    , m_leftArrow(makeArrow(QStringLiteral("<"), QStringLiteral("TabBar::leftArrowButton"), this))
    , m_rightArrow(makeArrow(QStringLiteral(">"), QStringLiteral("TabBar::rightArrowButton"), this))
    , m_viewport(new TabBarViewport(this))
{
    m_viewport->setObjectName(QStringLiteral("TabBar::tabViewport"));
    connect(m_leftArrow, &QPushButton::clicked, m_viewport, &TabBarViewport::scrollLeft);
    connect(m_rightArrow, &QPushButton::clicked, m_viewport, &TabBarViewport::scrollRight);
    connect(m_viewport, &TabBarViewport::changed, this, &TabBar::onTabViewportChanged);
    connect(m_viewport, &TabBarViewport::tabSelected, this, &TabBar::tabSelected);

    auto layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_leftArrow, 0);
    layout->addWidget(m_viewport, 0);
    layout->addWidget(m_rightArrow, 0);
    setFixedHeight(30);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TabBar::addTab(const QString& text, int id)
{
    m_viewport->addTab(text, id);
}

void TabBar::selectTab(int id)
{
    m_viewport->selectTab(id);
}

int TabBar::getSelectedTabID() const
{
    return m_viewport->getSelectedTabID();
}

void TabBar::setTabVisible(int id, bool visible)
{
    m_viewport->setTabVisible(id, visible);
}

void TabBar::onTabViewportChanged()
{
    if (!m_leftArrow || !m_rightArrow || !m_viewport)
        return;
    const int barWidth = width();
    const int full = m_viewport->getFullContentWidth();
    const bool showLeft = m_viewport->isScrolled() && full > barWidth;
    m_leftArrow->setVisible(showLeft);
    const int available = showLeft ? barWidth - m_leftArrow->width() : barWidth;
    m_rightArrow->setVisible(full > barWidth && m_viewport->getVisibleContentWidth() >= available);
}

void TabBar::showEvent(QShowEvent* event)
{
    // Makes the viewport measure tabs added before the bar was shown.
    const QSize current = size();
    resize(1, current.height());
    resize(current);
    QWidget::showEvent(event);
}
