#pragma once

#include <QStyledItemDelegate>

// Paints a texture chooser's entry as its picture alone: the decoration spans the entry.
class IconDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
