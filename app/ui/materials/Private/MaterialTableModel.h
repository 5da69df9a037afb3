#pragma once

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"
#include "Model/eUnits.h"

#include <QAbstractTableModel>

// Every material of the database, read once; the table of the materials dialog.
class MaterialTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The material's database id, in every column.
    static constexpr int MaterialIdRole = Qt::UserRole + 1000;
    // Whether the material's stock is kept in the open project's unit, in every column.
    static constexpr int InProjectUnitsRole = Qt::UserRole + 1001;

    explicit MaterialTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    IMaterial* textureByIndex(const QModelIndex& index) const;
    IMaterial* textureByElementId(int key) const;
    // Reads the materials again, inside a model reset.
    void refresh();

    // The names the table shows; empty for a value without one.
    static QString typeName(int type);
    static QString grainDirectionName(int direction);

private:
    QVariant displayText(const IMaterial& material, int column) const;
    // A stock length of the material in the table's unit.
    double shown(const IMaterial& material, double length) const;
    QString lengthText(const IMaterial& material, double length) const;

    EntityCollection<IMaterial> m_materials;
    // The open project's unit when the table was made: the materials dialog makes a new table
    // each time it is shown.
    eUnits m_units;
};
