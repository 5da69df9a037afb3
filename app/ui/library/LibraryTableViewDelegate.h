#pragma once

#include "ui/widgets/PictureRowDelegate.h"

#include <QPixmap>

// The library table's row card: the preview (a white placeholder drawing when there is none),
// the bold name, the sizes and notes centred, and the rename and delete icons.
class LibraryTableViewDelegate : public PictureRowDelegate
{
    Q_OBJECT

public:
    static constexpr int kPreviewImageSize = 64;

    explicit LibraryTableViewDelegate(QObject* parent = nullptr);

    const QPixmap& placeholder() const { return m_placeholder; }
    // The picture a preview cell shows for the display data.
    QPixmap previewOf(const QPixmap& picture) const;

protected:
    void drawPicture(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    QPixmap m_placeholder;
};
