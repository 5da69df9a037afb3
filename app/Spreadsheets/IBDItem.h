#pragma once

#include <QStandardItem>

// An item of the board-details table: the row item of an edge, a surface or the select-all
// row, or one of its cells. Each leads to its row item and carries the row's face id.
class IBDItem : public QStandardItem
{
public:
    IBDItem(IBDItem* root, int id, int itemType);

    QVariant data(int role = Qt::UserRole + 1) const override;
    int type() const override { return m_type; }
    IBDItem* root() { return m_root; }
    const IBDItem* root() const { return m_root; }
    // 1000 for a cell, 1001 for a row item.
    virtual int itemType() const = 0;
    int type() { return m_type; }
    virtual bool disabled() const { return false; }

    int id() const { return m_id; }
    bool highlighted() const { return m_root->m_highlighted; }
    void setHighlighted(bool on) { m_highlighted = on; }

private:
    IBDItem* m_root;
    int m_id;
    bool m_highlighted = false;
    int m_type;
};
