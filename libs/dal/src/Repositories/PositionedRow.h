#pragma once

#include "Repositories/SqlValue.h"

#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <string>

namespace dal
{
// The block shared by the rows of objects placed in space (assembly, door, drawer, hardware,
// board); each of those rows derives from it and adds its own fields.
struct PositionedRow
{
    int id = 0;
    int parentId = 0;
    std::string name;
    double bottom = 0.0;
    double left = 0.0;
    double back = 0.0;
    double height = 0.0;
    double width = 0.0;
    double depth = 0.0;
    std::string notes;
    double pivotLeft = 0.0;
    double pivotFront = 0.0;
    double pivotBottom = 0.0;
    double handleLeft = 0.0;
    double handleFront = 0.0;
    double handleBottom = 0.0;
    int direction = 0;
    int rotationX = 0;
    int rotationY = 0;
    int rotationZ = 0;
    int standard = 0;
    QByteArray previewImage;
};

// The three angles in one int; each is first brought into [0, 360) so that signs cannot mix.
int packRotation(int x, int y, int z);
void unpackRotation(int packed, int& x, int& y, int& z);

// Whether the blocks bind the same values (every field equal).
bool samePositionedFields(const PositionedRow& a, const PositionedRow& b);
// Binds the block to the placeholders named after the table (":door_bottom", ...).
void bindPositionedFields(QSqlQuery& query, const QString& table, const PositionedRow& row, bool withId);
// The block's columns from the name to the standard flag, in their stored order.
QStringList positionedBodyColumns(const QString& table);
// Reads the block: id at 0, parent at 1, the name and what follows it from nameColumn on.
void readPositionedFields(const QSqlQuery& query, int nameColumn, int previewColumn, PositionedRow& row);

// Door and drawer rows: the block and the id of the assembly that holds them.
template <class Row>
void bindAssemblyOwnedRow(QSqlQuery& query, const QString& table, const Row& row, bool withId)
{
    bindPositionedFields(query, table, row, withId);
    query.bindValue(":assembly_id", idValue(row.assemblyId));
}

template <class Row>
Row readAssemblyOwnedRow(const QSqlQuery& query)
{
    Row row;
    readPositionedFields(query, 3, 20, row);
    row.assemblyId = readInt(query, 2);
    return row;
}
} // namespace dal
