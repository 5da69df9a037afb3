/*
 * Reads and inserts picture rows with hand-written statements instead of a table mapping. The
 * shared row operations receive the statements together with bindRow for writing or readRow for
 * reading. Overloads without a database open the repository's own connection and forward to the
 * ones that take it.
 */
#include "Repositories/TextureImageRepository.h"

#include "Repositories/RowOperations.h"
#include "Repositories/SqlValue.h"
#include "Repositories/TextureImageColumns.h"

#include <QSqlRecord>

namespace dal
{
namespace
{
// The placeholders must match the names bound in bindRow, and the id is not inserted, so the
// database has to supply it.
const TableSql IMAGES_SQL{
    "images",
    "id",
    "SELECT * FROM images",
    "insert into images (path, hash, is_color, is_stock, image) values (:path, :hash, :is_color, :is_stock, :image)",
    nullptr,
};

// The unnamed flag asks for the key to be bound; it is ignored because no statement here has a key
// placeholder.
void bindRow(QSqlQuery& query, const TextureImageRow& row, bool)
{
    query.bindValue(":path", row.path);
    query.bindValue(":hash", row.hash);
    query.bindValue(":is_color", boolValue(row.isColor));
    query.bindValue(":is_stock", boolValue(row.isStock));
    query.bindValue(":image", blobValue(row.image));
}

TextureImageRow readRow(const QSqlQuery& query)
{
    TextureImageRow row;
    // SELECT * fixes no column order in the code, so the id is found by name too.
    row.id = readInt(query, query.record().indexOf("id"));
    readTextureImageColumns(query, row);
    return row;
}
} // namespace

// Only a reference is kept, so the database must outlive the repository.
TextureImageRepository::TextureImageRepository(IDatabase& database)
    : m_database(database)
{
}

bool TextureImageRepository::getAll(std::vector<TextureImageRow>& rows)
{
    return withOwnConnection(m_database, [&](IDatabase& database) { return getAll(database, rows); });
}

bool TextureImageRepository::getAll(IDatabase& database, std::vector<TextureImageRow>& rows)
{
    return selectAll(database, IMAGES_SQL, rows, readRow);
}

bool TextureImageRepository::getById(IDatabase& database, int id, TextureImageRow& row)
{
    return selectById(database, IMAGES_SQL, id, row, readRow);
}

bool TextureImageRepository::insert(TextureImageRow& row)
{
    return withOwnConnection(m_database, [&](IDatabase& database) { return insert(database, row); });
}

bool TextureImageRepository::insert(IDatabase& database, TextureImageRow& row)
{
    return insertRow(database, IMAGES_SQL, row, bindRow);
}
} // namespace dal
