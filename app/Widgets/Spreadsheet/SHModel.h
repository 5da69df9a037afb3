#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eSpreadsheetType.h"

#include <QStandardItemModel>
#include <QStringList>

#include <vector>

class ISHItem;
class SHFilter;
class SHItem;

// The item model of one parts spreadsheet (kinds 0 to 2): sixteen columns of SHItem rows,
// per-kind editable cells, names shown with their extension, filtered columns marked in the
// header, and rows found and created by the model items' identifiers.
class SHModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit SHModel(QObject* parent = nullptr);

    // The column titles, translated once.
    static const QStringList& kTableHeaderData();

    eSpreadsheetType spreadsheetType() const { return m_type; }
    void setSpreadsheetType(eSpreadsheetType type) { m_type = type; }

    ISHItem* itemFromIndex(const QModelIndex& index) const;
    ISHItem* getItem(const QModelIndex& index) const;
    static ISHItem* getItem(QStandardItem* item);
    SHItem* getProject() const;
    // Null when this spreadsheet shows no row for the item.
    SHItem* getItem(const ItemIdentifier& identifier) const;
    SHItem* getItemFromRoot(const ItemIdentifier& identifier) const;

    SHItem* getProjectLevelItem(int modelId, int itemType) const;
    SHItem* getAssemblyLevelItem(int assemblyId, int modelId, int itemType) const;
    SHItem* getDoorLevelItem(int assemblyId, int containerId, int modelId, int itemType) const;
    SHItem* getDrawerLevelItem(int assemblyId, int containerId, int modelId, int itemType) const;
    SHItem* getHardwareLevelItem(int assemblyId, int containerId, int modelId, int itemType) const;
    SHItem* getBoardInHardwareInDoor(const ItemIdentifier& identifier) const;
    SHItem* getBoardInHardwareInDrawer(const ItemIdentifier& identifier) const;

    // Appends the row under its container's row in the tree, at the top in a table or when the
    // container has no row; null for item types outside 4 to 16.
    SHItem* insertItem(const ItemIdentifier& identifier);
    static ItemIdentifier getItemIdentifier(ISHItem* item);

    // The model root's filter of this kind, or null.
    SHFilter* filter() const;
    std::vector<int> getColumnIndexesToHide() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static SHItem* childRow(const QStandardItem* container, int modelId, int itemType);
    SHItem* getTreeItem(const ItemIdentifier& identifier) const;

    eSpreadsheetType m_type = eGeneralSpreadsheet;
};
