#pragma once

#include "ui/widgets/StyledRowDelegate.h"

#include <QPixmap>

// Paints a drawings row on its card: the check icon, the preview (or a placeholder) in a
// 64 x 64 square, the name in bold and the delete icon.
class DrawingsTableViewDelegate : public StyledRowDelegate
{
    Q_OBJECT

public:
    static constexpr QSize kPreviewImageSize{64, 64};

    explicit DrawingsTableViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static QPixmap loadPreviewPlaceholder();

    QPixmap m_placeholder;
};
