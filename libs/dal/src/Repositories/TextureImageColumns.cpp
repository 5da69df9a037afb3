/*
 * Fills the picture fields by column name, so the same code works whatever order or extra columns
 * the query has.
 */
#include "Repositories/TextureImageColumns.h"

#include "Repositories/SqlValue.h"

#include <QSqlRecord>

namespace dal
{
void readTextureImageColumns(const QSqlQuery& query, TextureImageRow& row)
{
    // A name absent from the result gives index -1, for which Qt returns an invalid value, leaving
    // the field empty, false or null.
    const QSqlRecord record = query.record();
    row.path = query.value(record.indexOf("path")).toString();
    row.hash = query.value(record.indexOf("hash")).toString();
    row.isColor = readNonZero(query, record.indexOf("is_color"));
    row.isStock = readNonZero(query, record.indexOf("is_stock"));
    row.image = readBlob(query, record.indexOf("image"));
}
} // namespace dal
