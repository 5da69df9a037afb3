#pragma once

#include <QStyledItemDelegate>

#include <map>

// Paints the picture that a cell holds in its column's role as a rounded, framed preview
// centred in the cell; cells of other columns, or without a picture, as usual.
class MaterialThumbnailStyledDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Column number to the data role that holds its picture.
    explicit MaterialThumbnailStyledDelegate(std::map<int, int> columnRoles, QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The picture scaled to the height (aspect kept), its corners rounded off and framed.
    static QPixmap materialPreview(const QPixmap& pixmap, int height);

private:
    std::map<int, int> m_columnRoles;
};
