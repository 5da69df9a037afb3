#include "Workspace/NavigationWidget.h"

#include <QMouseEvent>

#include "ui/navigation-widget/NavigationModel.h"

NavigationWidget::NavigationWidget(NavigationModel* model, QWidget* parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setHeaderHidden(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows name entities; an edit in place would change only the tree's text.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setProperty("accessibleName", QStringLiteral("styledTree"));
    setMinimumWidth(200);
    setModel(model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &NavigationWidget::onSelectionChanged);
}

NavigationModel* NavigationWidget::castedModel() const
{
    return dynamic_cast<NavigationModel*>(model());
}

ItemIdentifier NavigationWidget::getItemIdentifier(const QModelIndex& index) const
{
    const QVariant value = index.data(NavigationModel::kIdentifierRole);
    return value.canConvert<ItemIdentifier>() ? value.value<ItemIdentifier>() : ItemIdentifier();
}

void NavigationWidget::onSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    QItemSelection current = selectionModel()->selection();
    current.merge(selected, QItemSelectionModel::Select);
    if (current.isEmpty())
        return;
    std::vector<ItemIdentifier> items;
    for (const QModelIndex& index : current.indexes())
        items.push_back(getItemIdentifier(index));
    emit itemsSelected(items);
}

void NavigationWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The row under the pointer: the first click's selection command may have given the
    // tree's selection back changed (a folded row after a load) before the second click.
    const QModelIndex clicked = indexAt(event->pos());
    if (clicked.isValid()) {
        emit itemDoubleClicked(getItemIdentifier(clicked));
        return;
    }
    const QModelIndexList selected = selectedIndexes();
    if (!selected.isEmpty())
        emit itemDoubleClicked(getItemIdentifier(selected.first()));
}
