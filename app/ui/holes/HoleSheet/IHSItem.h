#pragma once

#include "Model/AttributeIdentifier.h"

#include <QStandardItem>

// An item of the hole sheet: each leads to the row item of its row and to the row's hole.
class IHSItem : public QStandardItem
{
public:
    IHSItem(IHSItem* root, const AttributeIdentifier& hole, int itemType);

    int type() const override { return m_type; }
    IHSItem* root() { return m_root; }
    const IHSItem* root() const { return m_root; }
    // 1001 for a row item, 1000 for a cell.
    virtual int itemType() const = 0;
    int type() { return m_type; }
    virtual bool disabled() const { return false; }
    const AttributeIdentifier& holeIdentifier() const { return m_hole; }

private:
    IHSItem* m_root;
    AttributeIdentifier m_hole;
    int m_type;
};
