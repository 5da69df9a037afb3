/*
 * Shows the path to the current item as a row of crumbs and keeps it in step with a selection
 * model. When the current index changes, the old and new paths are compared: crumbs that left are
 * hidden, new ones appended; a change of selection only moves the mark. The map from item to crumb
 * ties these steps together, and a crumb taken out of the row stays in it for reuse until its item
 * is removed or the bar is hidden. Changes arriving while the bar is invisible are ignored, so a
 * hide drops the crumbs and the next show builds the path again.
 */
#include "ui/breadcrumbs/BreadcrumbsWidget.h"

#include "ui/breadcrumbs/Breadcrumb.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QStandardItemModel>

namespace
{
// Equal to Qt's QWIDGETSIZE_MAX, the maximum width of a widget that was never limited.
constexpr int kNoWidthLimit = 16777215;
constexpr double kFadedOpacity = 0.2;
// The crumbs appear and go at once; the animation group is kept so that a duration can be
// given later without changing the flow.
constexpr int kAnimationMs = 0;
}

BreadcrumbsWidget::BreadcrumbsWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(40);
    setMinimumWidth(200);
    resetLayout();
    // Without auto-fill the Window brush set in onSceneBackgroundColorChanged would not be
    // painted.
    setAutoFillBackground(true);
}

void BreadcrumbsWidget::setModels(QStandardItemModel* model, QItemSelectionModel* selection)
{
    m_model = model;
    m_selection = selection;
}

QList<Breadcrumb*> BreadcrumbsWidget::shownCrumbs() const
{
    QList<Breadcrumb*> crumbs;
    for (int i = 0; i < m_crumbRow->count(); ++i)
        if (auto* crumb = qobject_cast<Breadcrumb*>(m_crumbRow->itemAt(i)->widget()))
            crumbs << crumb;
    return crumbs;
}

// Deletes the crumbs standing in the row but leaves m_crumbs alone, so a caller that resets a
// filled bar has to empty the map with clearCrumbs as well, or crumbOf would return deleted
// crumbs.
void BreadcrumbsWidget::resetLayout()
{
    if (m_crumbRow) {
        while (QLayoutItem* entry = m_crumbRow->takeAt(0)) {
            delete entry->widget();
            delete entry;
        }
        delete m_crumbRow;
    }
    // A widget takes a new layout only after its old one is gone. On the constructor's call there
    // is none yet, and deleting null does nothing.
    delete layout();
    m_crumbRow = new QHBoxLayout;
    m_crumbRow->setSpacing(0);
    m_crumbRow->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch();
    outer->addLayout(m_crumbRow);
    outer->addStretch();
}

void BreadcrumbsWidget::onSceneBackgroundColorChanged(const QColor& color)
{
    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    setPalette(colours);
}

// Forgets the crumbs without deleting them; the widgets still belong to the bar.
void BreadcrumbsWidget::clearCrumbs()
{
    m_crumbs.clear();
}

// Walks up from the item and prepends, so the top-level item comes first. A null item gives an
// empty path, which is how an invalid index ends up meaning no crumbs.
QList<QStandardItem*> BreadcrumbsWidget::buildBreadCrumbsList(QStandardItem* item) const
{
    QList<QStandardItem*> path;
    for (; item; item = item->parent())
        path.prepend(item);
    return path;
}

Breadcrumb* BreadcrumbsWidget::crumbOf(QStandardItem* item) const
{
    const auto found = m_crumbs.find(item);
    return found == m_crumbs.end() ? nullptr : found->second;
}

// Changes the row by the difference of two paths. From A/B/C to A/D: A matches and moves the
// cursor to 1, B and C differ from D and are hidden, then D is appended and, being last, loses its
// separator.
void BreadcrumbsWidget::onCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!isVisible() || current == previous || !m_model)
        return;
    const QList<QStandardItem*> newPath = buildBreadCrumbsList(m_model->itemFromIndex(current));
    const QList<QStandardItem*> oldPath = buildBreadCrumbsList(m_model->itemFromIndex(previous));
    int cursor = 0;
    for (QStandardItem* old : oldPath) {
        if (cursor >= newPath.size() || newPath[cursor] != old) {
            showBreadcrumbItem(old, false);
            continue;
        }
        // This crumb may have been the last one, without separator, and may now have a follower;
        // if it is still the last, the end of the method switches the separator off again.
        if (Breadcrumb* crumb = crumbOf(old))
            crumb->setSeparatorVisible(true);
        ++cursor;
    }
    for (; cursor < newPath.size(); ++cursor)
        appendCrumbButton(newPath[cursor]);
    if (!newPath.isEmpty())
        if (Breadcrumb* last = crumbOf(newPath.last()))
            last->setSeparatorVisible(false);
}

// Returns the known crumb if there is one, so a crumb that comes back to the row is not connected
// a second time.
Breadcrumb* BreadcrumbsWidget::createCrumbButton(QStandardItem* item)
{
    if (Breadcrumb* existing = crumbOf(item))
        return existing;
    auto* crumb = new Breadcrumb(item->data(Qt::DisplayRole).toString(), this);
    // A crumb made again after the bar was hidden shows the container's mark as well.
    if (m_selection)
        crumb->setSelected(m_selection->isSelected(item->index()));
    m_crumbs[item] = crumb;
    // The lambda keeps the raw item pointer, so a crumb must not outlive its item; onItemRemoved
    // sees to that. Clicking the marked crumb emits nothing, as its container is already the
    // current one.
    connect(crumb, &Breadcrumb::clicked, this, [this, crumb, item] {
        if (!crumb->isSelected())
            emit breadcrumbClicked(item->index());
    }, Qt::DirectConnection);
    return crumb;
}

void BreadcrumbsWidget::appendCrumbButton(QStandardItem* item)
{
    Breadcrumb* crumb = createCrumbButton(item);
    // A new crumb has not been laid out, so its size hint, not its width, is the target of the
    // animation.
    const int width = crumb->sizeHint().width();
    m_crumbRow->addWidget(crumb);
    crumb->show();
    createShowHideBreadcrumbAnimation(crumb, width, true);
}

void BreadcrumbsWidget::showBreadcrumbItem(QStandardItem* item, bool show)
{
    if (show) {
        appendCrumbButton(item);
        return;
    }
    if (Breadcrumb* crumb = crumbOf(item)) {
        createShowHideBreadcrumbAnimation(crumb, crumb->width(), false);
        crumb->setSeparatorVisible(false);
    }
}

// Fades and resizes the crumb together. The given width is the target when showing; hiding starts
// from the crumb's present width and ends at 0. The group is a child of the crumb and deletes
// itself when it stops.
void BreadcrumbsWidget::createShowHideBreadcrumbAnimation(QWidget* crumb, int width, bool show)
{
    auto* effect = new QGraphicsOpacityEffect(crumb);
    crumb->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity");
    fade->setStartValue(show ? kFadedOpacity : 1.0);
    fade->setEndValue(show ? 1.0 : kFadedOpacity);
    fade->setDuration(kAnimationMs);
    auto* resize = new QPropertyAnimation(crumb, "maximumWidth");
    resize->setStartValue(show ? 0 : crumb->width());
    resize->setEndValue(show ? width : 0);
    resize->setDuration(kAnimationMs);
    auto* group = new QParallelAnimationGroup(crumb);
    group->addAnimation(fade);
    group->addAnimation(resize);
    // The crumb can be deleted before the animation ends, so the handler checks for it.
    QPointer<QWidget> guarded(crumb);
    connect(resize, &QPropertyAnimation::finished, this, [this, guarded, show] {
        if (!guarded)
            return;
        // The limit was only needed for the animation; left at 0 it would keep a reused crumb
        // invisible.
        guarded->setMaximumWidth(kNoWidthLimit);
        if (!show)
            takeOutOfRow(guarded);
    });
    // Set before the start so that the crumb does not appear at full width first.
    if (show)
        crumb->setMaximumWidth(0);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Deletes only the layout entry; the crumb stays a child of the bar and can be appended again.
void BreadcrumbsWidget::takeOutOfRow(QWidget* crumb)
{
    for (int i = m_crumbRow->count() - 1; i >= 0; --i) {
        if (m_crumbRow->itemAt(i)->widget() == crumb) {
            delete m_crumbRow->takeAt(i);
            // Out of the row it would stay painted where it stood.
            crumb->hide();
            return;
        }
    }
}

void BreadcrumbsWidget::setSelected(QStandardItem* item, bool selected)
{
    if (Breadcrumb* crumb = crumbOf(item))
        crumb->setSelected(selected);
}

// Items without a crumb are skipped in setSelected, while crumbs out of the row are updated too,
// so their mark is right when they return.
void BreadcrumbsWidget::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!isVisible() || !m_model)
        return;
    for (const QModelIndex& index : selected.indexes())
        setSelected(m_model->itemFromIndex(index), true);
    for (const QModelIndex& index : deselected.indexes())
        setSelected(m_model->itemFromIndex(index), false);
}

// Gathers the whole subtree, children before their parent, since removing an item takes its
// descendants along.
void BreadcrumbsWidget::collectWithDescendants(QStandardItem* item)
{
    if (!item)
        return;
    for (int row = 0; row < item->rowCount(); ++row)
        for (int column = 0; column < item->columnCount(); ++column)
            collectWithDescendants(item->child(row, column));
    m_pendingRemovals << item;
}

// First half of a removal: the items can only be walked while the model still holds them. An
// invalid parent means top-level rows, which hang under the invisible root.
void BreadcrumbsWidget::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!isVisible() || !m_model)
        return;
    m_pendingRemovals.clear();
    QStandardItem* parentItem = parent.isValid() ? m_model->itemFromIndex(parent) : m_model->invisibleRootItem();
    for (int row = first; row <= last; ++row)
        collectWithDescendants(parentItem->child(row));
}

void BreadcrumbsWidget::onRowsRemoved(const QModelIndex&, int, int)
{
    if (isVisible())
        onItemRemoved();
}

void BreadcrumbsWidget::onItemAboutToBeRemoved(const QModelIndex& index)
{
    if (!isVisible() || !m_model)
        return;
    m_pendingRemovals.clear();
    collectWithDescendants(m_model->itemFromIndex(index));
}

// Second half of a removal. The items may already be deleted here, so the pointers serve only as
// map keys and must not be dereferenced.
void BreadcrumbsWidget::onItemRemoved()
{
    for (QStandardItem* item : m_pendingRemovals) {
        Breadcrumb* crumb = crumbOf(item);
        if (!crumb)
            continue;
        showBreadcrumbItem(item, false);
        // Deferred, because the removal may have been set off by a click on this very crumb, whose
        // signal is then still being delivered.
        crumb->deleteLater();
        m_crumbs.erase(item);
    }
    m_pendingRemovals.clear();
}

void BreadcrumbsWidget::onItemDataChanged(const QModelIndex& topLeft, const QModelIndex&, const QVector<int>& roles)
{
    if (!isVisible() || !m_model || !roles.contains(Qt::DisplayRole))
        return;
    // A renamed item keeps its place in the path.
    QStandardItem* item = m_model->itemFromIndex(topLeft);
    if (Breadcrumb* crumb = crumbOf(item))
        crumb->setText(item->data(Qt::DisplayRole).toString());
}

void BreadcrumbsWidget::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, such as minimising, and keeps the crumbs. A
    // hide by code drops them, as changes made meanwhile would go unseen.
    if (!event->spontaneous()) {
        for (const auto& entry : m_crumbs)
            if (entry.second)
                entry.second->deleteLater();
        m_crumbs.clear();
    }
    QWidget::hideEvent(event);
}

void BreadcrumbsWidget::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && m_selection && m_model) {
        // Stays invalid when no crumb is marked, as after a hide by code; the old path is then
        // empty and the full new path is appended.
        QModelIndex previous;
        for (const auto& entry : m_crumbs)
            if (entry.second && entry.second->isSelected()) {
                previous = m_model->indexFromItem(entry.first);
                break;
            }
        // The base handling marks the bar visible first, so the path can be built.
        QWidget::showEvent(event);
        onCurrentItemChanged(m_selection->currentIndex(), previous);
        return;
    }
    QWidget::showEvent(event);
}
