/*
 * Opens and closes a content area by animating its maximum height between 0 and the height its
 * layout asks for. One animation serves both ways: forward opens, backward closes. The end value
 * is refreshed from the layout before a run and on resizes and layout requests, so the content may
 * change its size after setContentLayout. The title button's open or closed icon is painted from
 * the event filter.
 */
#include "CabinetWizard/ui/Widgets/CWASpoilerSectionWidget.h"

#include <QEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace CabinetBuilder {

CWASpoilerSectionWidget::CWASpoilerSectionWidget(const QString& title, int animationDuration, QWidget* parent)
    : QWidget(parent)
    , m_mainLayout(new QVBoxLayout(this))
    , m_toggleButton(new QPushButton(title, this))
    , m_contentArea(new QWidget(this))
    , m_animationGroup(new QParallelAnimationGroup(this))
    , m_heightAnimation(new QPropertyAnimation(m_contentArea, "maximumHeight"))
    , m_animationDuration(animationDuration)
{
    m_toggleButton->setObjectName(QStringLiteral("btnToggleSection"));
    m_toggleButton->setFixedHeight(50);
    m_toggleButton->setCheckable(true);
    m_toggleButton->setChecked(false);
    m_toggleButton->installEventFilter(this);
    m_contentArea->installEventFilter(this);
    m_contentArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_contentArea->setMinimumHeight(0);
    m_contentArea->setMaximumHeight(0);
    m_animationGroup->addAnimation(m_heightAnimation);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_toggleButton);
    m_mainLayout->addWidget(m_contentArea);
    m_mainLayout->addStretch();
    // The overload without an argument is picked so that m_expanded, not the button's checked
    // flag, decides the direction.
    connect(m_toggleButton, &QPushButton::clicked, this, qOverload<>(&CWASpoilerSectionWidget::toggleSpoiler));
    connect(m_animationGroup, &QParallelAnimationGroup::finished, this,
            &CWASpoilerSectionWidget::sectionTogglingAnimationFinished);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        m_icon.addFile(QStringLiteral(":/icons/accordion-widget/open-icon.svg"), QSize(), mode, QIcon::On);
        m_icon.addFile(QStringLiteral(":/icons/accordion-widget/close-icon.svg"), QSize(), mode, QIcon::Off);
    }
    m_icon.addFile(QStringLiteral(":/icons/accordion-widget/disabled-open-icon.svg"), QSize(), QIcon::Disabled,
                   QIcon::On);
    m_icon.addFile(QStringLiteral(":/icons/accordion-widget/disabled-close-icon.svg"), QSize(), QIcon::Disabled,
                   QIcon::Off);
}

// The content area takes ownership of the layout, so it must be on the heap although it comes by
// reference. Its widgets should already be in it, since its size hint gives the first end value.
void CWASpoilerSectionWidget::setContentLayout(QLayout& layout)
{
    // QWidget::setLayout refuses a second layout, so the old one has to go first.
    delete m_contentArea->layout();
    m_contentArea->setLayout(&layout);
    m_heightAnimation->setDuration(m_animationDuration);
    m_heightAnimation->setStartValue(0);
    m_heightAnimation->setEndValue(layout.sizeHint().height());
}

QLayout* CWASpoilerSectionWidget::contentLayout() const
{
    return m_contentArea->layout();
}

QString CWASpoilerSectionWidget::title() const
{
    return m_toggleButton->text();
}

int CWASpoilerSectionWidget::titleLabelHeight() const
{
    return m_toggleButton->height();
}

void CWASpoilerSectionWidget::toggleSpoiler()
{
    toggleSpoiler(!m_expanded);
}

// m_expanded changes last: on opening it is still false while updateContentHeight runs, so the
// area does not jump to full height before the animation. Receivers of sectionToggled therefore
// still read the old isExpanded(). A call during a running animation only turns its direction, and
// it goes on from the height reached.
void CWASpoilerSectionWidget::toggleSpoiler(bool expand)
{
    emit sectionToggled(expand);
    updateContentHeight();
    m_animationGroup->setDirection(expand ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_animationGroup->start();
    m_expanded = expand;
}

void CWASpoilerSectionWidget::updateContentHeight()
{
    const int height = m_contentArea->layout() ? m_contentArea->layout()->sizeHint().height() : 0;
    m_heightAnimation->setEndValue(height);
    // A running animation sets the maximum height itself, so only its end value changes. At rest,
    // an open area whose layout grows from 240 to 300 gets the new limit at once.
    if (m_expanded && m_animationGroup->state() != QAbstractAnimation::Running)
        m_contentArea->setMaximumHeight(height);
}

void CWASpoilerSectionWidget::resizeEvent(QResizeEvent* event)
{
    updateContentHeight();
    QWidget::resizeEvent(event);
}

bool CWASpoilerSectionWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The page's preferred height changes after the section has opened (a table fits its rows
    // once laid out); an open section follows it, else the page's lower rows stay cut off.
    if (watched == m_contentArea && event->type() == QEvent::LayoutRequest)
        updateContentHeight();
    if (watched == m_toggleButton && event->type() == QEvent::Paint) {
        // The indicator is painted under the button's own (transparent) painting.
        const int w = m_toggleButton->fontMetrics().averageCharWidth();
        // With a button 300 wide and w = 7, the icon area starts at 279 and is 10 wide.
        const QRect area(m_toggleButton->width() - 3 * w, 0, static_cast<int>(1.5 * w), m_toggleButton->height());
        QPainter painter(m_toggleButton);
        m_icon.paint(&painter, area, Qt::AlignCenter, m_toggleButton->isEnabled() ? QIcon::Normal : QIcon::Disabled,
                     m_toggleButton->isChecked() ? QIcon::On : QIcon::Off);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CabinetBuilder
