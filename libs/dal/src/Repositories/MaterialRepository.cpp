/*
 * Stores and reads materials through the generic row functions, with the SQL texts and the field
 * binding written out by hand. Reads of whole materials join the images table, and readRow turns
 * the joined record into a MaterialRow. Inserts and updates go through bindRow, whose placeholder
 * names must agree with the SQL texts. An overload without a database argument connects for that
 * one call and forwards to the overload that takes one, which leaves connecting and disconnecting
 * to its caller.
 */
#include "Repositories/MaterialRepository.h"

#include "Repositories/SqlValue.h"
#include "Repositories/TextureImageColumns.h"

#include <QSqlRecord>

namespace dal
{
namespace
{
// The select text must stay open at its end, because the row functions append to it: selectAll
// adds a semicolon, selectById adds WHERE "material_id" = ? and a semicolon. A semicolon or a
// WHERE written here would break the filtered reads. The left join keeps materials whose image_id
// matches no picture. The insert leaves out material_id, so the database assigns the key.
const TableSql MATERIAL_SQL{
    "material",
    "material_id",
    "SELECT * FROM material left join images on images.id = material.image_id",
    "INSERT INTO material (material_name, material_texture_recommended_scale, material_texture_opacity, "
    "material_type, material_texture_scale_x, material_texture_scale_y, width, length, thickness, grain_direction, "
    "image_id, cost_per_unit, imperial_units) VALUES (:material_name, :material_texture_recommended_scale, "
    ":material_texture_opacity, :material_type, :material_texture_scale_x, :material_texture_scale_y, :width, "
    ":length, :thickness, :grain_direction, :image_id, :cost_per_unit, :imperial_units)",
    "update material set material_name = :material_name, material_texture_recommended_scale = "
    ":material_texture_recommended_scale, material_texture_opacity = :material_texture_opacity, material_type = "
    ":material_type, material_texture_scale_x = :material_texture_scale_x, material_texture_scale_y = "
    ":material_texture_scale_y, width = :width, length = :length, thickness = :thickness, grain_direction = "
    ":grain_direction, image_id = :image_id, cost_per_unit = :cost_per_unit, imperial_units = :imperial_units WHERE "
    "material_id = :material_id;",
};

// Unlike the plain insert, this one names material_id, so a copied row keeps its key. A new column
// has to go into both inserts, the update, bindRow and readRow.
const char* const INSERT_WITH_ID_SQL =
    "INSERT INTO material (material_id, material_name, material_texture_recommended_scale, "
    "material_texture_opacity, material_type, material_texture_scale_x, material_texture_scale_y, width, length, "
    "thickness, grain_direction, image_id, cost_per_unit, imperial_units) VALUES (:material_id, :material_name, "
    ":material_texture_recommended_scale, :material_texture_opacity, :material_type, :material_texture_scale_x, "
    ":material_texture_scale_y, :width, :length, :thickness, :grain_direction, :image_id, :cost_per_unit, "
    ":imperial_units)";

// A board counts when it has the material or when one of its edges, or a hole in one of its
// edges or surfaces, carries band edging of it; every "?" is the material id.
const char* const PROJECTS_USING_SQL =
    "WITH used_edging AS (SELECT edging_id FROM edging WHERE material_id = ?), "
    "used_board AS (SELECT assembly_id, door_id, drawer_id, hardware_id FROM board WHERE material_id = ? "
    "OR board_id IN (SELECT board_id FROM edge WHERE edging_id IN (SELECT edging_id FROM used_edging) "
    "OR edge_id IN (SELECT edge_id FROM hole WHERE edging_id IN (SELECT edging_id FROM used_edging))) "
    "OR board_id IN (SELECT board_id FROM surface WHERE surface_id IN "
    "(SELECT surface_id FROM hole WHERE edging_id IN (SELECT edging_id FROM used_edging)))) "
    "SELECT project_project_name as name FROM project WHERE project_id IN ( SELECT project_id FROM assembly WHERE "
    "assembly_id IN ( SELECT assembly_id FROM used_board WHERE assembly_id IS NOT NULL "
    "UNION SELECT assembly_id FROM door WHERE door_id IN ( SELECT door_id FROM used_board WHERE door_id IS NOT NULL "
    "UNION SELECT door_id FROM hardware WHERE hardware_id IN ( SELECT hardware_id FROM used_board WHERE hardware_id "
    "IS NOT NULL ) AND door_id IS NOT NULL ) AND assembly_id IS NOT NULL "
    "UNION SELECT assembly_id FROM drawer WHERE drawer_id IN ( SELECT drawer_id FROM used_board WHERE drawer_id IS "
    "NOT NULL UNION SELECT drawer_id FROM hardware WHERE hardware_id IN ( SELECT hardware_id FROM used_board WHERE "
    "hardware_id IS NOT NULL ) AND drawer_id IS NOT NULL ) AND assembly_id IS NOT NULL "
    "UNION SELECT assembly_id FROM hardware WHERE hardware_id IN ( SELECT hardware_id FROM used_board WHERE "
    "hardware_id IS NOT NULL ) AND assembly_id IS NOT NULL ) ) ORDER BY name ";

// One binder serves three statements: withKey is true for the update and the copying insert, which
// name :material_id, and false for the plain insert, which has no such placeholder.
void bindRow(QSqlQuery& query, const MaterialRow& row, bool withKey)
{
    query.bindValue(":material_name", textValue(row.name));
    query.bindValue(":material_texture_recommended_scale", row.recommendedScale);
    query.bindValue(":material_texture_opacity", row.opacity);
    query.bindValue(":material_type", row.type);
    query.bindValue(":material_texture_scale_x", row.scaleX);
    query.bindValue(":material_texture_scale_y", row.scaleY);
    query.bindValue(":width", row.width);
    query.bindValue(":length", row.length);
    query.bindValue(":thickness", row.thickness);
    query.bindValue(":grain_direction", row.grainDirection);
    query.bindValue(":image_id", row.imageId);
    query.bindValue(":cost_per_unit", row.costPerUnit);
    query.bindValue(":imperial_units", boolValue(row.imperialUnits));
    if (withKey)
        query.bindValue(":material_id", row.id);
}

MaterialRow readRow(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    // indexOf gives the first column of that name. SELECT * lists the material columns before the
    // images columns, so a name present in both tables resolves to the material's.
    const auto at = [&record](const char* name) { return record.indexOf(name); };
    MaterialRow row;
    row.id = readInt(query, at("material_id"));
    row.name = readText(query, at("material_name"));
    row.recommendedScale = readDouble(query, at("material_texture_recommended_scale"));
    row.opacity = readDouble(query, at("material_texture_opacity"));
    row.type = readInt(query, at("material_type"));
    row.scaleX = readDouble(query, at("material_texture_scale_x"));
    row.scaleY = readDouble(query, at("material_texture_scale_y"));
    row.width = readDouble(query, at("width"));
    row.length = readDouble(query, at("length"));
    row.thickness = readDouble(query, at("thickness"));
    row.grainDirection = readInt(query, at("grain_direction"));
    row.imageId = readInt(query, at("image_id"));
    row.costPerUnit = readDouble(query, at("cost_per_unit"));
    row.imperialUnits = readNonZero(query, at("imperial_units"));
    // Taken from the material's own image_id, so this assignment does not depend on the join
    // having found a picture.
    row.textureImage.id = row.imageId;
    readTextureImageColumns(query, row.textureImage);
    return row;
}
} // namespace

MaterialRepository::MaterialRepository(IDatabase& database)
    : RowRepository<MaterialRow>(database, MATERIAL_SQL, bindRow)
{
}

bool MaterialRepository::getAll(std::vector<MaterialRow>& rows)
{
    return withOwnConnection(database(), [&](IDatabase& db) { return getAll(db, rows); });
}

// Appends to rows without clearing them. A failed select leaves them as they were, and an empty
// table counts as success.
bool MaterialRepository::getAll(IDatabase& database, std::vector<MaterialRow>& rows)
{
    return selectAll(database, MATERIAL_SQL, rows, readRow);
}

bool MaterialRepository::getById(int id, MaterialRow& row)
{
    return withOwnConnection(database(), [&](IDatabase& db) { return getById(db, id, row); });
}

// False covers both a failed statement and an id with no row; the output row is assigned only when
// one was found.
bool MaterialRepository::getById(IDatabase& database, int id, MaterialRow& row)
{
    return selectById(database, MATERIAL_SQL, id, row, readRow);
}

bool MaterialRepository::getIdentical(IDatabase& database, const MaterialRow& row, std::vector<MaterialRow>& rows)
{
    // The values are bound by position, so the list must follow the order of the question marks:
    // length comes before width in both. Recommended scale, picture, cost and unit flag are not
    // compared, so materials that differ only there still match.
    return selectWhere(database, MATERIAL_SQL,
                       "material_name = ? AND material_texture_opacity = ? AND material_type = ? AND "
                       "material_texture_scale_x = ? AND material_texture_scale_y = ? AND length = ? and width = ? "
                       "and thickness = ? and grain_direction = ?",
                       {textValue(row.name), row.opacity, row.type, row.scaleX, row.scaleY, row.length, row.width,
                        row.thickness, row.grainDirection},
                       rows, readRow);
}

bool MaterialRepository::insert(MaterialRow& row)
{
    return withOwnConnection(database(), [&](IDatabase& db) { return insert(db, row); });
}

// On success row.id receives the key the database assigned; on failure it keeps its value.
bool MaterialRepository::insert(IDatabase& database, MaterialRow& row)
{
    return insertRow(database, MATERIAL_SQL, row, bindRow);
}

bool MaterialRepository::update(const MaterialRow& row)
{
    return withOwnConnection(database(), [&](IDatabase& db) { return update(db, row); });
}

// Gives false when no stored material has row.id, since updateRow wants at least one affected row.
bool MaterialRepository::update(IDatabase& database, const MaterialRow& row)
{
    return updateRow(database, MATERIAL_SQL, row, bindRow);
}

// An already empty table still gives true, as a DELETE that matches nothing is no error.
bool MaterialRepository::deleteAll(IDatabase& database)
{
    QSqlQuery query = database.createQuery();
    return query.exec("DELETE FROM \"material\";");
}

bool MaterialRepository::copyAll(IDatabase& source, IDatabase& target)
{
    // The source is read completely before the first insert, and an empty source returns true
    // without writing. Picture rows are not copied along with the materials.
    std::vector<MaterialRow> rows;
    if (!selectAll(source, MATERIAL_SQL, rows, readRow))
        return false;
    QSqlQuery query = target.createQuery();
    // Prepared once and bound again for each row, key included.
    query.prepare(INSERT_WITH_ID_SQL);
    for (const MaterialRow& row : rows) {
        bindRow(query, row, true);
        if (!query.exec())
            return false;
    }
    return true;
}

bool MaterialRepository::getNames(std::vector<std::pair<int, std::string>>& names)
{
    return withOwnConnection(database(), [&](IDatabase& db) { return getNames(db, names); });
}

// Pairs are appended, not replaced, and come in whatever order the database yields, as the select
// has no ORDER BY.
bool MaterialRepository::getNames(IDatabase& database, std::vector<std::pair<int, std::string>>& names)
{
    QSqlQuery query = database.createQuery();
    if (!query.exec("SELECT material_id, material_name FROM material"))
        return false;
    while (query.next())
        names.emplace_back(readInt(query, 0), readText(query, 1));
    return true;
}

bool MaterialRepository::getProjectsUsingMaterial(int materialId, std::vector<std::string>& projects)
{
    return withOwnConnection(database(),
                             [&](IDatabase& db) { return getProjectsUsingMaterial(db, materialId, projects); });
}

bool MaterialRepository::getProjectsUsingMaterial(IDatabase& database, int materialId,
                                                  std::vector<std::string>& projects)
{
    // The SQL climbs from boards to projects: a board may hang on an assembly, door, drawer or
    // piece of hardware, and hardware in turn on a door, drawer or assembly. Projects are picked
    // with IN, so one with several matching boards is listed once, while two projects sharing a
    // name give two entries.
    QSqlQuery query = database.createQuery();
    query.prepare(PROJECTS_USING_SQL);
    // Positional values must match the question marks in number. The text has two, one for the
    // edging and one for the board, so the id is added twice. Another "?" in the SQL is picked up
    // here by itself, provided it also stands for the material id.
    for (int i = QString::fromLatin1(PROJECTS_USING_SQL).count('?'); i > 0; --i)
        query.addBindValue(materialId);
    return appendRows(database, query, projects, [](const QSqlQuery& result) { return readText(result, 0); });
}
} // namespace dal
