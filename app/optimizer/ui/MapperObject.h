#pragma once

#include <QObject>

class QTreeWidgetItem;

// Child of a size combo box: remembers the tree item the combo box belongs to, so that the
// size mapper can hand both to the widget.
class MapperObject : public QObject
{
    Q_OBJECT

public:
    MapperObject(QTreeWidgetItem* item, QObject* parent) : QObject(parent), m_item(item) {}

    QTreeWidgetItem* item() const { return m_item; }

private:
    QTreeWidgetItem* m_item;
};
