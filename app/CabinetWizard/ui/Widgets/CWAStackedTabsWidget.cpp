/*
 * Stacks collapsible sections in one vertical layout inside a scroll area and can scroll to a
 * point within a section. Sections are addressed by title, and a call that names a title acts on
 * each section bearing it. When the target section is closed, the scroll waits: the section opens,
 * the request is stored, and the end of the animation completes it. Clearing the list also
 * replaces the contents widget and its layout.
 */
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"

#include "CabinetWizard/ui/Widgets/CWASpoilerSectionWidget.h"

#include <QVBoxLayout>

namespace CabinetBuilder {

namespace {
constexpr int kAnimationDuration = 600;
constexpr int kScrollMargin = 50;
} // namespace

CWAStackedTabsWidget::CWAStackedTabsWidget(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    newList();
}

void CWAStackedTabsWidget::newList()
{
    auto* contents = new QWidget;
    m_listLayout = new QVBoxLayout(contents);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    // The scroll area takes ownership of the new contents and deletes the previous ones. The
    // layout must be installed before this call, or the contents would not become visible.
    setWidget(contents);
}

// Deletes the pages together with their sections; a listLayout() pointer taken earlier is invalid
// afterwards.
void CWAStackedTabsWidget::clear()
{
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    newList();
}

CWASpoilerSectionWidget* CWAStackedTabsWidget::createSection(QWidget* page, const QString& title) const
{
    auto* section = new CWASpoilerSectionWidget(title, kAnimationDuration);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    section->setContentLayout(*layout);
    connect(section, &CWASpoilerSectionWidget::sectionTogglingAnimationFinished, this,
            &CWAStackedTabsWidget::onSectionTogglingAnimationFinished);
    return section;
}

void CWAStackedTabsWidget::insertSection(int index, QWidget* page, const QString& title)
{
    if (index < 0 || index > m_listLayout->count())
        index = m_listLayout->count();
    m_listLayout->insertWidget(index, createSection(page, title), 0, Qt::AlignTop);
}

void CWAStackedTabsWidget::addTab(QWidget* page, const QString& title)
{
    // Counts on the stretch being the last item: with two sections and the stretch the count is 3,
    // and the new section goes to index 2, just before the stretch.
    insertSection(m_listLayout->count() == 0 ? 0 : m_listLayout->count() - 1, page, title);
}

void CWAStackedTabsWidget::insertTab(int index, QWidget* page, const QString& title)
{
    insertSection(index, page, title);
}

void CWAStackedTabsWidget::addStretch()
{
    m_listLayout->addStretch(1);
}

QList<CWASpoilerSectionWidget*> CWAStackedTabsWidget::sections() const
{
    QList<CWASpoilerSectionWidget*> found;
    // A stretch item has no widget, so the cast gives null and the item is skipped.
    for (int i = 0; i < m_listLayout->count(); ++i)
        if (auto* section = qobject_cast<CWASpoilerSectionWidget*>(m_listLayout->itemAt(i)->widget()))
            found.append(section);
    return found;
}

void CWAStackedTabsWidget::expandSection(const QString& title)
{
    for (CWASpoilerSectionWidget* section : sections())
        if (section->title() == title && !section->isExpanded())
            section->toggleSpoiler();
}

void CWAStackedTabsWidget::collapseSection(const QString& title)
{
    for (CWASpoilerSectionWidget* section : sections())
        if (section->title() == title && section->isExpanded())
            section->toggleSpoiler();
}

void CWAStackedTabsWidget::ensureSectionItemVisible(const QString& title, const QPoint& position)
{
    for (CWASpoilerSectionWidget* section : sections()) {
        if (section->title() != title)
            continue;
        if (section->isExpanded()) {
            // The position is relative to the page: a section at y 200 with a title height of 50
            // and a position of 30 gives 280.
            ensureVisible(position.x(), section->y() + section->titleLabelHeight() + position.y(), kScrollMargin,
                          kScrollMargin);
        } else {
            // The content is still closed, so scrolling now could not reach the point.
            section->toggleSpoiler(true);
            m_pendingScroll = true;
            m_pendingPosition = position;
        }
    }
}

void CWAStackedTabsWidget::onSectionTogglingAnimationFinished()
{
    auto* section = qobject_cast<CWASpoilerSectionWidget*>(sender());
    if (!section || !m_pendingScroll)
        return;
    // Each request scrolls once; later toggles by the user leave the scroll position alone.
    m_pendingScroll = false;
    ensureVisible(m_pendingPosition.x(), m_pendingPosition.y() + section->y() + section->titleLabelHeight(),
                  kScrollMargin, kScrollMargin);
}

} // namespace CabinetBuilder
