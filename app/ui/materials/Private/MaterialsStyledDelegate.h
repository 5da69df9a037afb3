#pragma once

#include "ui/widgets/StyledRowDelegate.h"

// The rows of the materials dialog as cards: the thumbnail in a 45 x 45 square, the name bold,
// the clone and delete controls as icons, the rest centred.
class MaterialsStyledDelegate : public StyledRowDelegate
{
    Q_OBJECT
public:
    explicit MaterialsStyledDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
