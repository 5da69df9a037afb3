#pragma once

#include <QItemDelegate>

// The editors of a cost sheet: the name in a frameless line edit; the cost is shown in a
// disabled box and cannot be changed here.
class CostSheetRowDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
