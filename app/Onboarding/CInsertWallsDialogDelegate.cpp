#include "Onboarding/CInsertWallsDialogDelegate.h"

#include "Widgets/WallTableEditWidget.h"

#include <QPainter>

namespace
{
constexpr int kStartPointColumn = 1;
constexpr int kEndPointColumn = 2;

bool isPointColumn(const QModelIndex& index)
{
    return index.column() == kStartPointColumn || index.column() == kEndPointColumn;
}

// The two numbers of "w / d"; 0 for a part that is missing or no number.
std::pair<int, int> pointOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    const int width = parts.size() > 0 ? parts.at(0).trimmed().toInt() : 0;
    const int depth = parts.size() > 1 ? parts.at(1).trimmed().toInt() : 0;
    return {width, depth};
}
}

CInsertWallsDialogDelegate::CInsertWallsDialogDelegate(int maxWidth, int maxDepth, QObject* parent)
    : QItemDelegate(parent)
    , m_maxWidth(maxWidth)
    , m_maxDepth(maxDepth)
{
}

void CInsertWallsDialogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    if (!isPointColumn(index)) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    const auto [width, depth] = pointOf(index.data(Qt::DisplayRole).toString());
    const QRect cell = option.rect;
    const int boxWidth = (cell.width() - 12) / 2;
    const QRect widthBox(cell.left() + 3, cell.top() + 2, boxWidth, cell.height() - 4);
    const QRect depthBox(cell.right() - 4 - boxWidth, cell.top() + 2, boxWidth, cell.height() - 4);
    painter->save();
    painter->drawRect(widthBox);
    painter->drawRect(depthBox);
    painter->drawText(widthBox, Qt::AlignCenter, QString::number(width));
    painter->drawText(depthBox, Qt::AlignCenter, QString::number(depth));
    painter->restore();
}

QWidget* CInsertWallsDialogDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    auto* editor = new WallTableEditWidget(parent);
    editor->setMaxWidth(m_maxWidth);
    editor->setMaxDepth(m_maxDepth);
    return editor;
}

void CInsertWallsDialogDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* pointEditor = static_cast<WallTableEditWidget*>(editor);
    const QStringList parts = index.data(Qt::EditRole).toString().split(QLatin1Char('/'));
    if (parts.size() != 2)
        return;
    pointEditor->setWidthValue(parts.at(0).trimmed().toInt());
    pointEditor->setDepthValue(parts.at(1).trimmed().toInt());
}

void CInsertWallsDialogDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    const auto* pointEditor = static_cast<WallTableEditWidget*>(editor);
    model->setData(index,
                   QStringLiteral("%1 / %2").arg(pointEditor->getWidthValue()).arg(pointEditor->getDepthValue()),
                   Qt::EditRole);
}

void CInsertWallsDialogDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                      const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
