#include "ui/dialogs/CurrencyDelegate.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace
{
constexpr int kInset = 4;
constexpr int kSelectionRadius = 4;
const QColor kSelectionColor(QStringLiteral("#d6e0eb"));
}

CurrencyDelegate::CurrencyDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_deleteIcon(QStringLiteral(":/icons/common/delete-icon.svg"))
{
}

QRect CurrencyDelegate::deleteIconRect(const QStyleOptionViewItem& option)
{
    const QRect& row = option.rect;
    const int charWidth = option.fontMetrics.averageCharWidth();
    return QRect(QPoint(row.right() - 3 * charWidth - kInset, row.top() + kInset),
                 QPoint(row.right() - kInset, row.bottom() - kInset));
}

void CurrencyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_Selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(kSelectionColor);
        painter->drawRoundedRect(option.rect.adjusted(kInset, kInset, -kInset, -kInset), kSelectionRadius,
                                 kSelectionRadius);
    }
    QRect textRect = option.rect.adjusted(kInset, kInset, -kInset, -kInset);
    textRect.setLeft(textRect.left() + option.fontMetrics.averageCharWidth());
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    m_deleteIcon.paint(painter, deleteIconRect(option), Qt::AlignCenter);
    painter->restore();
}

QSize CurrencyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics& metrics = option.fontMetrics;
    const QRect bounds = metrics.boundingRect(index.data(Qt::DisplayRole).toString());
    return QSize(bounds.width() + 2 * metrics.averageCharWidth() + kInset,
                 bounds.height() + metrics.lineSpacing() + kInset);
}

bool CurrencyDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && deleteIconRect(option).contains(mouse->pos())) {
            model->removeRow(index.row(), index.parent());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
