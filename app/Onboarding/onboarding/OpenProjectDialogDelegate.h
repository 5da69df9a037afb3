#pragma once

#include "ui/widgets/StyledRowDelegate.h"

#include <QPixmap>
#include <QSize>

// The projects table's rows: the preview picture (a placeholder drawing without one), the
// bold name, the edit and delete icons, and the other cells centred, all on the styled card.
class OpenProjectDialogDelegate : public StyledRowDelegate
{
    Q_OBJECT
public:
    static constexpr QSize kPreviewImageSize{64, 64};

    explicit OpenProjectDialogDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void loadPreviewPlaceholder();
    void paintIcon(QPainter* painter, const QRect& inner, const QString& resource) const;
    void paintName(QPainter* painter, const QStyleOptionViewItem& option, const QRect& inner,
                   const QModelIndex& index) const;
    void paintPreview(QPainter* painter, const QRect& inner, const QModelIndex& index) const;

    QPixmap m_previewPlaceholder;
};
