#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QComboBox;

// The Surface column's editor: a choice of the board's two faces, committed as soon as it
// changes.
class OTVComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    void currentIndexChanged(int index);

private:
    mutable QPointer<QComboBox> m_lastEditor;
};
