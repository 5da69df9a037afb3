#pragma once

#include "ui/widgets/StyledRowDelegate.h"

#include <QSize>

// A material row: the thumbnail fitted into 48 x 48 and centred, the title in bold.
class BandEdgingMaterialDelegate : public StyledRowDelegate
{
    Q_OBJECT
public:
    static constexpr int kPreviewImageSize = 48;

    explicit BandEdgingMaterialDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where the thumbnail of that size goes in the cell's content rectangle.
    static QRect previewRect(const QRect& content, const QSize& thumbnail);
};
