#pragma once

#include "Model/ItemIdentifier.h"
#include "Vec3.h"

#include <QColor>
#include <QList>
#include <QString>

// One row of the optimizer's parts tree; owns its children.
class OTVTreeItem
{
public:
    explicit OTVTreeItem(OTVTreeItem* parent = nullptr);
    OTVTreeItem(const QString& name, Qt::CheckState optimizeState, Qt::CheckState optimizedState,
                const geometry::Vec3& dimensions, const ItemIdentifier& identifier, OTVTreeItem* parent,
                bool imperial = false);
    ~OTVTreeItem();
    OTVTreeItem(const OTVTreeItem&) = delete;
    OTVTreeItem& operator=(const OTVTreeItem&) = delete;

    void appendChild(OTVTreeItem* child);
    // Null outside the range.
    OTVTreeItem* child(int row) const;
    int childCount() const;
    // Position in the parent's list; 0 for the root.
    int row() const;
    int columnCount() const;
    OTVTreeItem* parent() const;
    void destroyChildren();

    // The display name when there is one, else the name.
    QString getName() const;
    void setName(const QString& name);
    Qt::CheckState getOptimizeState() const;
    void setOptimizeState(Qt::CheckState state);
    Qt::CheckState getOptimizedState() const;
    void setOptimizedState(Qt::CheckState state);
    ItemIdentifier getLinkedItemIdentifier() const;
    void linkItemIdentifier(const ItemIdentifier& identifier);
    bool isBoard() const;
    // The names of the board's faces 0 and 1 by its thickness axis; empty for other rows.
    const QString* surfaceNames() const;
    void setSurfaceNames(const QString& first, const QString& second);
    int getSurfaceIndex() const;
    void setSurfaceIndex(int index);
    unsigned getPartNumber() const;
    void setPartNumber(unsigned number);
    QColor getBackgroundColor() const;
    void setBackgroundColor(const QColor& colour);
    QString getToolTip() const;
    void setToolTip(const QString& text);

private:
    QList<OTVTreeItem*> m_children;
    OTVTreeItem* m_parent = nullptr;
    QString m_name;
    QString m_displayName;
    Qt::CheckState m_optimizeState = Qt::Unchecked;
    Qt::CheckState m_optimizedState = Qt::Unchecked;
    ItemIdentifier m_identifier;
    QString m_surfaceNames[2];
    int m_surfaceIndex = 0;
    unsigned m_partNumber = 0;
    QColor m_background = Qt::transparent;
    QString m_toolTip;
};
