#pragma once

#include <QStyledItemDelegate>

// Paints each row as one white rounded card with a soft shadow, separated from the next row by
// a gap; the cell's content is drawn inside its part of the card.
class StyledRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The shadow's reach beyond the card, which column widths leave room for.
    static constexpr int kBlurIndent = 3;

    StyledRowDelegate(int firstColumn, int lastColumn, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The part of the cell the card covers.
    QRect styledItemRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    virtual void drawItemBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const;

private:
    int m_firstColumn;
    int m_lastColumn;
};
