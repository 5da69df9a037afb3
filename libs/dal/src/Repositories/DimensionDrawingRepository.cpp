#include "Repositories/DimensionDrawingRepository.h"

namespace dal
{
namespace
{
using Row = DimensionDrawingRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> DIMENSION_DRAWING_SQL{
        "dimension_drawing",
        {
            SharedColumns::key,
            column::text("dimension_drawing_name", &Row::name),
            column::blob("dimension_drawing_preview_image", &Row::previewImage),
            column::integer("dimension_drawing_view_number", &Row::viewNumber),
            column::integer("dimension_drawing_view_type", &Row::viewType),
            column::numbered("dimension_drawing_common_", &Row::owner, DimensionDrawingRepository::kMaxOwnerNumbers),
            column::integer("dimension_drawing_change_source", &Row::changeSource),
            column::real("dimension_drawing_rect_left", &Row::rectLeft),
            column::real("dimension_drawing_rect_top", &Row::rectTop),
            column::real("dimension_drawing_rect_width", &Row::rectWidth),
            column::real("dimension_drawing_rect_height", &Row::rectHeight),
            column::looseFlag("dimension_drawing_wireframe", &Row::wireframe),
        }};
    return DIMENSION_DRAWING_SQL;
}
} // namespace

DimensionDrawingRepository::DimensionDrawingRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool DimensionDrawingRepository::save(Row& row)
{
    return onOwnConnection([&](IDatabase& database) { return save(database, row); });
}

bool DimensionDrawingRepository::save(IDatabase& database, Row& row)
{
    return row.owner.size() <= kMaxOwnerNumbers && TableRepository<Row>::save(database, row);
}

bool DimensionDrawingRepository::getByIdentifier(IDatabase& database, int changeSource, const std::vector<int>& owner,
                                                 std::vector<Row>& rows)
{
    if (owner.size() > kMaxOwnerNumbers)
        return true;
    QString condition = "\"dimension_drawing_change_source\" = ?";
    QVariantList values{changeSource};
    for (std::size_t i = 0; i < kMaxOwnerNumbers; ++i) {
        const QString column = QString("\"dimension_drawing_common_%1\"").arg(i);
        if (i < owner.size()) {
            condition += " AND " + column + " = ?";
            values << owner[i];
        } else {
            condition += " AND " + column + " IS NULL";
        }
    }
    return readWhere(database, condition, values, rows);
}
} // namespace dal
