#include "Widgets/TabBarViewport.h"

#include "Widgets/QueueLayout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QResizeEvent>

TabBarViewport::TabBarViewport(QWidget* parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
    , m_buttons(new QButtonGroup(this))
{
    m_buttons->setExclusive(true);
    m_layout = new QueueLayout(m_content, 5, 5);
    connect(m_layout, &QueueLayout::changed, this, &TabBarViewport::changed);
    // Announced on press, before the button is released.
    connect(m_buttons, &QButtonGroup::idPressed, this, &TabBarViewport::tabSelected);
}

void TabBarViewport::addTab(const QString& text, int id)
{
    auto button = new QPushButton(text);
    button->setCheckable(true);
    button->setAccessibleName(QStringLiteral("TabBar::tabButton"));
    m_layout->addWidget(button);
    m_buttons->addButton(button, id);
    if (m_buttons->buttons().size() == 1) {
        button->setChecked(true);
        emit tabSelected(id);
    }
    if (m_firstVisibleIndex == -1)
        m_firstVisibleIndex = 0;
}

void TabBarViewport::selectTab(int id)
{
    if (QAbstractButton* button = m_buttons->button(id))
        button->setChecked(true);
}

int TabBarViewport::getSelectedTabID() const
{
    return m_buttons->checkedId();
}

void TabBarViewport::setTabVisible(int id, bool visible)
{
    if (QAbstractButton* button = m_buttons->button(id))
        button->setVisible(visible);
}

int TabBarViewport::getFullContentWidth() const
{
    return m_layout->getContentWidth();
}

int TabBarViewport::getVisibleContentWidth() const
{
    const int full = getFullContentWidth();
    return m_firstVisibleIndex > 0 ? full - m_layout->getItemPosition(m_firstVisibleIndex) : full;
}

bool TabBarViewport::isScrolled() const
{
    return m_firstVisibleIndex > 0;
}

void TabBarViewport::scrollLeft()
{
    if (m_firstVisibleIndex > 0) {
        --m_firstVisibleIndex;
        scrollContent();
    }
}

void TabBarViewport::scrollRight()
{
    if (m_firstVisibleIndex != -1 && m_firstVisibleIndex < m_layout->count() - 1) {
        ++m_firstVisibleIndex;
        scrollContent();
    }
}

void TabBarViewport::scrollContent()
{
    m_content->move(-m_layout->getItemPosition(m_firstVisibleIndex), 0);
    emit changed();
}

void TabBarViewport::resizeContent()
{
    m_content->resize(m_layout->getContentWidth(), m_content->height());
    if (width() >= m_content->width())
        resetState();
    emit changed();
}

void TabBarViewport::resetState()
{
    m_firstVisibleIndex = m_layout->count() == 0 ? -1 : 0;
    m_content->move(0, 0);
}

QSize TabBarViewport::sizeHint() const
{
    return m_layout->sizeHint();
}

QSize TabBarViewport::minimumSizeHint() const
{
    return m_layout->minimumSize();
}

void TabBarViewport::resizeEvent(QResizeEvent* event)
{
    resizeContent();
    QWidget::resizeEvent(event);
}
