#pragma once

#include "ui/widgets/PictureRowDelegate.h"

// The rows of the materials dialog as cards: the thumbnail in a 45 x 45 square, the name bold,
// the clone and delete controls as icons, the rest centred.
class MaterialsStyledDelegate : public PictureRowDelegate
{
    Q_OBJECT
public:
    explicit MaterialsStyledDelegate(QObject* parent = nullptr);

protected:
    void drawPicture(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};
