/*
 * Catches double-clicks on the watched object and passes them on, a little later, to the widget's
 * onItemDoubleClicked for the stored item; other events go their usual way.
 */
#include "optimizer/ui/DoubleClickForwarder.h"

#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "optimizer/ui/OptimizationColumns.h"

#include <QEvent>
#include <QTimer>

DoubleClickForwarder::DoubleClickForwarder(QTreeWidgetItem* item, MaterialOptimizationWidget* widget,
                                           QObject* parent)
    : QObject(parent), m_item(item), m_widget(widget)
{
}

bool DoubleClickForwarder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    // The combo box goes away with the click; let its own event handling finish first.
    QTreeWidgetItem* item = m_item;
    MaterialOptimizationWidget* widget = m_widget;
    // The timer dies with the widget, but the item may be deleted before it fires, so holdsItem
    // looks for it first.
    QTimer::singleShot(0, widget, [widget, item] {
        if (widget->holdsItem(item))
            widget->onItemDoubleClicked(item, OptimizationColumns::kMaterialSize);
    });
    return true;
}
