#pragma once

#include <QItemDelegate>

// The delegate of the icon tables: text and picture centred both ways, the picture drawn at
// iconSize x iconSize.
class IconTableItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Set by the creator after construction; 80 in the material tables.
    int iconSize = 0;
};
