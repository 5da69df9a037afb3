/*
 * Supplies the SQL text for tables and a column added on demand; nothing is executed here.
 */
#include "OnDemandSchema.h"

QString OnDemandSchema::purchaseListTable()
{
    // There is no "if not exists", so the statement fails while the table is still there; an old
    // one must be dropped first.
    return QStringLiteral(
        "CREATE TABLE 'purchase_list' ('sheet_id' INT, 'sheet_supplier' VARCHAR(256), 'sheet_name' VARCHAR(256), "
        "'sheet_type' VARCHAR(256), 'sheet_width' REAL, 'sheet_length' REAL, 'sheet_thickness' REAL, "
        "'sheet_cost_per_unit' REAL, 'sheet_cost_per_vol' REAL, 'sheet_material_unit' INT, 'sheet_currency' INT, "
        "'sheet_size_id' INT, 'sheet_stock_units' INT);");
}

QString OnDemandSchema::optimizedLayoutsTable()
{
    return QStringLiteral("CREATE TABLE 'optimized_layouts' ('piece_id' INT NOT NULL, 'sheet_id' INT, 'piece_name' "
                          "VARCHAR(256), 'piece_length' REAL, 'piece_width' REAL, 'piece_x' REAL, 'piece_y' REAL);");
}

QString OnDemandSchema::countryColumn()
{
    // Needs an existing software_user table and fails when the column is already present.
    return QStringLiteral("alter table software_user add column software_user_country varchar(64);");
}

QStringList OnDemandSchema::statements()
{
    return {purchaseListTable(), optimizedLayoutsTable(), countryColumn()};
}
