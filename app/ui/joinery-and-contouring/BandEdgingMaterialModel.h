#pragma once

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"

#include <QAbstractTableModel>

#include <vector>

// Every material of the database as a row: its thumbnail and its title. The type of the
// material answers Qt::UserRole on every column.
class BandEdgingMaterialModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { PreviewColumn = 0, NameColumn = 1, ColumnCount };
    static constexpr int kTextureTypeRole = Qt::UserRole;

    explicit BandEdgingMaterialModel(QObject* parent = nullptr);

    // Reads the materials afresh.
    void reload();
    void clear();
    // Null for a row beyond the list.
    IMaterial* getMaterial(const QModelIndex& index) const;
    // Column 0 of the first row with that database id; invalid when none has it.
    QModelIndex findMaterial(int materialId) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void load();

    EntityCollection<IMaterial> m_materials;
    // The live materials in id order, the order the loader gave them.
    std::vector<IMaterial*> m_rows;
};
