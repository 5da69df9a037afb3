/*
 * Builds a title bar above a page stack and folds the stack away while remembering the height to
 * return to. The check box holds the open state for the whole widget: clicks on the title and
 * setOpenState both change the box, and its toggled signal shows or hides the stack. The size
 * hints read the box too, and fall back on the size that resizeEvent records.
 */
#include "FoldoutWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

const char* const FoldoutWidget::kTitleWidgetAccessibleName = "FW::titleWidget";
const char* const FoldoutWidget::kTitleLabelAccessibleName = "FW::titleLabel";
const char* const FoldoutWidget::kStateCheckBoxAccessibleName = "FW::stateCheckBox";
const char* const FoldoutWidget::kContentWidgetAccessibleName = "FW::contentWidget";

FoldoutWidget::FoldoutWidget(QWidget* parent)
    : QWidget(parent)
    , m_titleWidget(new QWidget(this))
    , m_titleLabel(new QLabel(QStringLiteral("Title"), m_titleWidget))
    , m_stateCheckBox(new QCheckBox(m_titleWidget))
    , m_pages(new QStackedWidget(this))
{
    m_titleWidget->setFixedHeight(kTitleWidgetHeight);
    m_titleWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titleWidget->setAccessibleName(QString::fromLatin1(kTitleWidgetAccessibleName));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleLabel->setAccessibleName(QString::fromLatin1(kTitleLabelAccessibleName));
    m_stateCheckBox->setChecked(true);
    m_stateCheckBox->setLayoutDirection(Qt::RightToLeft);
    m_stateCheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_stateCheckBox->setAccessibleName(QString::fromLatin1(kStateCheckBoxAccessibleName));

    auto titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addWidget(m_stateCheckBox);

    auto layout = new QVBoxLayout(this);
    // No margins or spacing, since the size hints add just the title height to the page's height.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleWidget);
    layout->addWidget(m_pages);

    m_titleWidget->installEventFilter(this);
    m_titleLabel->installEventFilter(this);
    connect(m_stateCheckBox, &QCheckBox::toggled, this, &FoldoutWidget::onStateChanged);
}

QString FoldoutWidget::getTitle() const
{
    return m_titleLabel->text();
}

void FoldoutWidget::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

bool FoldoutWidget::isOpen() const
{
    return m_stateCheckBox->isChecked();
}

void FoldoutWidget::setOpenState(bool open)
{
    // The box first: adjustSize takes its size from sizeHint, which depends on whether the box is
    // checked.
    m_stateCheckBox->setChecked(open);
    adjustSize();
}

void FoldoutWidget::addPage(QWidget* page)
{
    insertPage(count(), page);
}

// The stack becomes the page's parent. The page must not be null, and an index out of range
// appends it.
void FoldoutWidget::insertPage(int index, QWidget* page)
{
    m_pages->insertWidget(index, page);
    m_currentPage = page;
    page->setAccessibleName(QString::fromLatin1(kContentWidgetAccessibleName));
}

void FoldoutWidget::removePage(int index)
{
    QWidget* page = m_pages->widget(index);
    if (!page)
        return;
    // The page is only taken out and hidden, not deleted; the stack remains its parent.
    m_pages->removeWidget(page);
}

void FoldoutWidget::setCurrentIndex(int index)
{
    if (index != m_pages->currentIndex())
        m_pages->setCurrentIndex(index);
}

int FoldoutWidget::count() const
{
    return m_pages->count();
}

int FoldoutWidget::currentIndex() const
{
    return m_pages->currentIndex();
}

QWidget* FoldoutWidget::widget(int index) const
{
    return m_pages->widget(index);
}

bool FoldoutWidget::pageDrivesSize() const
{
    return m_currentPage && !m_currentPage->children().isEmpty();
}

QSize FoldoutWidget::sizeHint() const
{
    if (!isOpen())
        return QSize(m_openSize.width(), kTitleWidgetHeight);
    // A page with a hint 300 high gives 340 with the title's 40. A page without children, or none
    // at all, falls back on the recorded size, 200 by 150 until the first resize.
    if (pageDrivesSize())
        return QSize(m_openSize.width(), m_currentPage->sizeHint().height() + kTitleWidgetHeight);
    return m_openSize;
}

QSize FoldoutWidget::minimumSizeHint() const
{
    if (!isOpen())
        return QSize(kDefaultWidth, kTitleWidgetHeight);
    if (pageDrivesSize())
        return QSize(kDefaultWidth, m_currentPage->minimumSizeHint().height() + kTitleWidgetHeight);
    return QSize(kDefaultWidth, kDefaultHeight);
}

void FoldoutWidget::resizeEvent(QResizeEvent* event)
{
    // Folded, only the width is taken over: 200 by 150, folded and then widened to 300, is kept as
    // 300 by 150, so the open height is not lost.
    if (isOpen())
        m_openSize = event->size();
    else
        m_openSize.setWidth(event->size().width());
    QWidget::resizeEvent(event);
}

bool FoldoutWidget::eventFilter(QObject* object, QEvent* event)
{
    if ((object == m_titleWidget || object == m_titleLabel) && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_stateCheckBox->toggle();
        // Ends the press here; let through, one on the label would go on to the title widget and
        // toggle the box back.
        return true;
    }
    return QWidget::eventFilter(object, event);
}

void FoldoutWidget::onStateChanged(bool open)
{
    m_pages->setVisible(open);
}
