#pragma once

#include "ui/widgets/StyledRowDelegate.h"

#include <QString>

// A row card of the shape the library and materials tables share: a picture first, the name in
// bold, the values centred, then an action icon and the delete icon last.
class PictureRowDelegate : public StyledRowDelegate
{
    Q_OBJECT
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    struct Columns
    {
        int picture;
        int name;
        // The icon's column and resource; every column between the name and it is a value.
        int action;
        QString actionIcon;
        int remove;
    };

    PictureRowDelegate(const Columns& columns, QObject* parent);

    // The picture column's content inside the card's part of the cell.
    virtual void drawPicture(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;

private:
    Columns m_columns;
};
