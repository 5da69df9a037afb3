#pragma once

#include "Library/LibraryItem.h"

#include <QAbstractTableModel>

#include <map>
#include <memory>
#include <vector>

class IEntity;
class IStandardDataProvider;

// The library objects of one category at a time, read through one provider (owned, replaced
// at each switch), with the rows of every category shown so far kept for the model's life.
class LibraryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ItemType
    {
        Assembly = 1,
        Door = 2,
        Drawer = 3,
        Hardware = 4,
        Board = 5,
        Appliance = 6,
        // Shows assemblies first.
        FullLibrary = 7,
    };

    enum Column
    {
        PreviewColumn,
        NameColumn,
        HeightColumn,
        WidthColumn,
        DepthColumn,
        NotesColumn,
        RenameColumn,
        DeleteColumn,
        ColumnCount
    };

    explicit LibraryTableModel(ItemType type, QObject* parent = nullptr);
    ~LibraryTableModel() override;

    ItemType getActiveItemType() const { return m_active; }
    // A new provider of the category, loaded, and its rows (the cached ones when there are).
    void setActiveItemType(ItemType type);

    const LibraryItem& getLibraryItem(unsigned row) const;
    // The provider's entity of the row, children loaded; null for a row not listed.
    IEntity* getLibraryItemEntity(int row) const;
    int findItemByName(const QString& name, bool exact, bool caseSensitive) const;

    // Saves the new name; the category is then read afresh, so the row shows it.
    bool renameItem(int row, const QString& name);
    // The row goes only when the database deletion succeeded.
    bool deleteItem(int row);

    void clear();
    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The text of a length in the table.
    static QString lengthText(double value);

private:
    void fetchLibraryItems(bool force);
    void loadAllChildren() const;
    bool addLibraryItem(const LibraryItem& item);
    std::vector<LibraryItem>& activeItems();
    const std::vector<LibraryItem>& activeItems() const;

    std::map<ItemType, std::vector<LibraryItem>> m_cache;
    std::unique_ptr<IStandardDataProvider> m_provider;
    ItemType m_active = static_cast<ItemType>(0);
};
