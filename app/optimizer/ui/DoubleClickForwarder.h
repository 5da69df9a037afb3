#pragma once

#include <QObject>

class MaterialOptimizationWidget;
class QTreeWidgetItem;

// Watches a board's own size combo box: a double-click on it acts as a double-click on the
// board's size cell (which takes the combo box away) and goes no further.
class DoubleClickForwarder : public QObject
{
    Q_OBJECT

public:
    DoubleClickForwarder(QTreeWidgetItem* item, MaterialOptimizationWidget* widget, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* m_item;
    MaterialOptimizationWidget* m_widget;
};
