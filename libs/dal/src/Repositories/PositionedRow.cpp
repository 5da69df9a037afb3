/*
 * Binds, reads and compares the fields that objects placed in space have in common, with column
 * names derived from the table name. Writing goes by placeholder name and reading by position, so
 * the order in positionedBodyColumns and the offsets in readPositionedFields must stay in step.
 * The three rotation angles share one integer column, packed on writing and split on reading.
 */
#include "Repositories/PositionedRow.h"

#include "Repositories/SqlValue.h"

#include <QSqlQuery>

#include <tuple>

namespace dal
{
namespace
{
int normalisedAngle(int degrees)
{
    // The remainder keeps the sign of the input, hence the added turn: -90 stays -90, becomes 270
    // and remains 270, while 400 gives 40 and 400 after the second remainder.
    return (degrees % 360 + 360) % 360;
}
} // namespace

int packRotation(int x, int y, int z)
{
    // Three decimal digits per angle: 90, -90 and 45 give 90270045. The largest result, 359359359,
    // fits a 32-bit int.
    return normalisedAngle(x) * 1000000 + normalisedAngle(y) * 1000 + normalisedAngle(z);
}

// Truncating division keeps older stored values, negative ones included, readable as before.
void unpackRotation(int packed, int& x, int& y, int& z)
{
    // 90270045 splits into z 45, y 270 and x 90.
    z = packed % 1000;
    y = packed / 1000 % 1000;
    x = packed / 1000000 % 1000;
}

QStringList positionedBodyColumns(const QString& table)
{
    QStringList columns;
    // The @ stands for the table name, so for door "_@_name" becomes door_door_name. The position
    // in this list, 0 to 16, is the offset from nameColumn used when reading.
    for (const char* suffix : {"_@_name", "_bottom", "_left", "_back", "_height", "_width", "_depth", "_@_notes",
                               "_pivot_left", "_pivot_front", "_pivot_bottom", "_handle_left", "_handle_front",
                               "_handle_bottom", "_direction", "_rot_angle", "_standard"})
        columns << table + QString::fromLatin1(suffix).replace('@', table);
    return columns;
}

bool samePositionedFields(const PositionedRow& a, const PositionedRow& b)
{
    // std::tie compares references, so the picture bytes are not copied, and they come last, so an
    // earlier difference settles it first. Doubles must match exactly.
    const auto fields = [](const PositionedRow& r) {
        return std::tie(r.id, r.parentId, r.name, r.bottom, r.left, r.back, r.height, r.width, r.depth, r.notes,
                        r.pivotLeft, r.pivotFront, r.pivotBottom, r.handleLeft, r.handleFront, r.handleBottom,
                        r.direction, r.rotationX, r.rotationY, r.rotationZ, r.standard, r.previewImage);
    };
    return fields(a) == fields(b);
}

void bindPositionedFields(QSqlQuery& query, const QString& table, const PositionedRow& row, bool withId)
{
    const QString prefix = ":" + table;
    query.bindValue(prefix + "_parent_id", idValue(row.parentId));
    query.bindValue(prefix + "_" + table + "_name", textValue(row.name));
    query.bindValue(prefix + "_bottom", row.bottom);
    query.bindValue(prefix + "_left", row.left);
    query.bindValue(prefix + "_back", row.back);
    query.bindValue(prefix + "_height", row.height);
    query.bindValue(prefix + "_width", row.width);
    query.bindValue(prefix + "_depth", row.depth);
    query.bindValue(prefix + "_" + table + "_notes", textValue(row.notes));
    query.bindValue(prefix + "_pivot_left", row.pivotLeft);
    query.bindValue(prefix + "_pivot_front", row.pivotFront);
    query.bindValue(prefix + "_pivot_bottom", row.pivotBottom);
    query.bindValue(prefix + "_handle_left", row.handleLeft);
    query.bindValue(prefix + "_handle_front", row.handleFront);
    query.bindValue(prefix + "_handle_bottom", row.handleBottom);
    query.bindValue(prefix + "_direction", row.direction);
    query.bindValue(prefix + "_rot_angle", packRotation(row.rotationX, row.rotationY, row.rotationZ));
    query.bindValue(prefix + "_standard", row.standard);
    query.bindValue(prefix + "_preview_image", blobValue(row.previewImage));
    // Bound only for statements that name the id placeholder.
    if (withId)
        query.bindValue(prefix + "_id", row.id);
}

void readPositionedFields(const QSqlQuery& query, int nameColumn, int previewColumn, PositionedRow& row)
{
    // Door and drawer rows pass 3 and 20: the name is at 3, the standard flag at 3 + 16 = 19 and
    // the preview image at 20.
    const int n = nameColumn;
    row.id = readInt(query, 0);
    row.parentId = readInt(query, 1);
    row.name = readText(query, n);
    row.bottom = readDouble(query, n + 1);
    row.left = readDouble(query, n + 2);
    row.back = readDouble(query, n + 3);
    row.height = readDouble(query, n + 4);
    row.width = readDouble(query, n + 5);
    row.depth = readDouble(query, n + 6);
    row.notes = readText(query, n + 7);
    row.pivotLeft = readDouble(query, n + 8);
    row.pivotFront = readDouble(query, n + 9);
    row.pivotBottom = readDouble(query, n + 10);
    row.handleLeft = readDouble(query, n + 11);
    row.handleFront = readDouble(query, n + 12);
    row.handleBottom = readDouble(query, n + 13);
    row.direction = readInt(query, n + 14);
    unpackRotation(readInt(query, n + 15), row.rotationX, row.rotationY, row.rotationZ);
    row.standard = readInt(query, n + 16);
    row.previewImage = readBlob(query, previewColumn);
}
} // namespace dal
