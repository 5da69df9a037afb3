#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"
#include "Vec3.h"

#include <QAbstractItemModel>

#include <map>
#include <memory>
#include <set>
#include <vector>

class OTVTreeItem;

// The optimizer's parts tree: containers and the boards of the materials being cut, with
// each board's Optimize and Optimized marks, part number and up face.
class OTVTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    static constexpr int kPartNumberColumnIndex = 0;
    static constexpr int kObjectColumnIndex = 1;
    static constexpr int kOptimizeColumnIndex = 2;
    static constexpr int kOptimizedColumnIndex = 3;
    static constexpr int kSurfaceColumnIndex = 4;
    static constexpr int kColumnCount = 5;
    // The Surface column's up face (0 or 1).
    static constexpr int kSurfaceIndexRole = Qt::UserRole + 1;

    struct NodeData
    {
        QString name;
        ItemIdentifier identifier;
        // A board's; zero for containers.
        geometry::Vec3 dimensions;
        // A board's thickness axis, which names its faces.
        eDimensionNames thickness = eNoDimension;
        bool optimized = false;
        std::vector<NodeData> children;
    };

    explicit OTVTreeModel(QObject* parent = nullptr);
    ~OTVTreeModel() override;

    // Replaces every row; part numbers start at 1. Sizes are written in inches when imperial.
    void setData(const std::vector<NodeData>& nodes, bool imperial = false);
    // The same fill below the item, without a reset; without append its children go first.
    void setupModelData(const std::vector<NodeData>& nodes, OTVTreeItem* parent, bool append);
    void clear();
    void findItemsToBeOptimized(std::vector<ItemIdentifier>& items) const;
    void findOptimizedItems(std::vector<ItemIdentifier>& items) const;
    // After a run: the boards it placed take the Optimized mark and lose the Optimize mark; a
    // checked board on no sheet stays checked and unmarked; containers follow their rows.
    void transitState(const std::set<ItemIdentifier>& placed);
    // Checks again the boards whose Optimized mark is set; their containers follow.
    void checkOptimizedItems();
    // Every row by the identifier it shows; the first row wins.
    std::map<ItemIdentifier, const OTVTreeItem*> itemsByIdentifier() const;
    // Column 0 of the row showing the identifier (top-level rows included), else invalid.
    QModelIndex matchIdentifier(const ItemIdentifier& identifier) const;
    OTVTreeItem* itemOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant data(const QModelIndex& index, int column, int role) const;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static Qt::CheckState findCheckState(const OTVTreeItem* item);

private:
    void fill(const std::vector<NodeData>& nodes, OTVTreeItem* parent);
    QModelIndex indexOf(OTVTreeItem* item, int column) const;
    void announceRowsOf(OTVTreeItem* parent);
    void announceSubtree(OTVTreeItem* item);
    void setCheckStateBelow(OTVTreeItem* item, Qt::CheckState state);
    QVariant displayValue(const OTVTreeItem* item, int column) const;

    std::unique_ptr<OTVTreeItem> m_root;
    unsigned m_nextPartNumber = 1;
    bool m_imperial = false;
};
