#pragma once

#include <QItemDelegate>

// Paints a material entry of the colour-picking combo box as the material's icon at the shared
// icon size; "None" and the other entries the standard way.
class TextureItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
