#pragma once

#include "Model/ItemIdentifier.h"

#include <QStandardItemModel>

#include <map>

class CProject;
class IEntity;

// The project tree of the navigator and the breadcrumbs: one row per project, assembly, board,
// door, drawer or hardware, keyed by its identifier. Rows are rebuilt from the model and
// patched from change records; an identifier index is kept in step with the rows.
class NavigationModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int kIdentifierRole = Qt::UserRole + 100;

    explicit NavigationModel(QObject* parent = nullptr);

    // Invalid when no row carries the identifier.
    QModelIndex indexForIdentifier(const ItemIdentifier& identifier) const;
    // Type -1 and no ids for an index without an identifier.
    ItemIdentifier identifierFromIndex(const QModelIndex& index) const;

    void resetWithProject(CProject* project);
    // Appends the entity's row and its shown descendants under the parent (the root when
    // null); invalid when the entity's type is not shown.
    QModelIndex updateModelWithEntity(IEntity* entity, QStandardItem* parent);
    QModelIndex appendItem(IEntity* entity, QStandardItem* parent);
    static QString getToolTipTextForItem(const ItemIdentifier* identifier, const IEntity* entity);

    // Adds the row of an inserted item under its parent's row; invalid (and a warning) when the
    // parent has no row.
    QModelIndex insertItem(const ItemIdentifier& identifier);
    // Takes the row's text from the entity's current name; the tool tip keeps the old one.
    void updateItem(const ItemIdentifier& identifier);
    // Removes the row with its subtree; nothing for an identifier without a row.
    void deleteItem(const ItemIdentifier& identifier);
    // Empties the tree.
    void clearRows();

    void setToolTipsEnabled(bool enabled) { m_toolTips = enabled; }
    bool toolTipsEnabled() const { return m_toolTips; }

    static bool isShownType(int type);

private:
    QStandardItem* itemFor(const ItemIdentifier& identifier) const;
    void forgetSubtree(QStandardItem* item);

    bool m_toolTips = false;
    std::map<ItemIdentifier, QStandardItem*> m_rows;
};
