#pragma once

#include <QItemDelegate>

// Edits and paints a wall's point cell, "width / depth": two spin boxes capped at the room, and
// two boxes with the numbers when painted.
class CInsertWallsDialogDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    CInsertWallsDialogDelegate(int maxWidth, int maxDepth, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    int m_maxWidth;
    int m_maxDepth;
};
