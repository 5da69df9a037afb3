/*
 * Rebuilds the purchase_list table from the results of an optimizer run.
 * exportOptimizedLayoutsToDB drives the work in one transaction: the table is dropped and created,
 * then insertOptimizationResults walks the sheets and bindSheet fills one prepared insert for
 * each. Every step reports failure as false, which travels up to the export and ends in a
 * rollback, so a failed run does not commit a half-filled list.
 */
#include "Reporting/purchase_list_tables.h"

#include "Reporting/CReportTableProvider.h"
#include "Materials/QComboBoxUtility.h"

#include "CDatabase.h"
#include "Model/IMaterial.h"
#include "OnDemandSchema.h"
#include "optimizer/OptimizationResults.h"

#include <QSqlQuery>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace reporting {
namespace {

constexpr int kSheets = 2;
// A stock cost is kept as a float; the list shows and multiplies the decimal the user gave
// (54.99), which is the float's shortest text, not its value widened to a double
// (54.9900016784668).
double decimalOf(float cost)
{
    char text[32];
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // float. It adds no terminating null, so written.ptr marks the end for from_chars.
    const auto written = std::to_chars(text, text + sizeof text, cost);
    // from_chars leaves value untouched when it fails, so the widened cost is the fallback.
    double value = cost;
    std::from_chars(text, written.ptr, value);
    return value;
}

// Sets every placeholder of the insert. The query is reused from sheet to sheet, and a value left
// out here would carry over from the sheet before.
bool bindSheet(QSqlQuery& query, const OptimizationGroup& group, const IMaterial& material)
{
    const HeightWidth& stock = group.stockSize;
    query.bindValue(":sheet_id", stock.materialId);
    query.bindValue(":sheet_supplier", stock.supplier);
    query.bindValue(":sheet_name", QString::fromStdString(material.getName()));
    try {
        query.bindValue(":sheet_type", QComboBoxUtility::getMaterialTypeName(material.getTextureType()));
    } catch (const std::out_of_range&) {
        // A texture type without a name fails the whole insert, not just this sheet.
        return false;
    }
    query.bindValue(":sheet_width", stock.width);
    // The stock's height is what the list calls length.
    query.bindValue(":sheet_length", stock.height);
    query.bindValue(":sheet_thickness", stock.thickness);
    query.bindValue(":sheet_cost_per_unit", decimalOf(stock.costPerUnit));
    query.bindValue(":sheet_cost_per_vol", decimalOf(stock.costPerVolume));
    query.bindValue(":sheet_material_unit", kSheets);
    query.bindValue(":sheet_currency", stock.currency);
    query.bindValue(":sheet_size_id", group.sizeId);
    // The units the sheet is bought in, so that the list names it as the shop does.
    query.bindValue(":sheet_stock_units", stock.isConverted() ? stock.boughtUnits : stock.units);
    return true;
}

// Stops at the first statement that fails. Earlier ones are not undone here; that takes a
// transaction around the call.
bool runAll(CDatabase& database, const QStringList& statements)
{
    QSqlQuery query = database.createQuery();
    for (const QString& statement : statements)
        if (!query.exec(statement))
            return false;
    return true;
}

} // namespace

bool constructPurchaseListsTable(CDatabase& database)
{
    return runAll(database, {QStringLiteral("DROP TABLE IF EXISTS 'purchase_list';"), OnDemandSchema::purchaseListTable()});
}

bool constructOptimizedLayoutsTable(CDatabase& database)
{
    return runAll(database,
                  {QStringLiteral("DROP TABLE IF EXISTS 'optimized_layouts';"), OnDemandSchema::optimizedLayoutsTable()});
}

bool insertOptimizationResults(const OptimizationResults& results, CDatabase& database)
{
    QSqlQuery query = database.createQuery();
    // The insert names no columns, so the thirteen placeholders must follow the column order of
    // OnDemandSchema::purchaseListTable().
    if (!query.prepare("INSERT INTO purchase_list VALUES(:sheet_id,:sheet_supplier,:sheet_name,:sheet_type,"
                       ":sheet_width,:sheet_length,:sheet_thickness,:sheet_cost_per_unit,:sheet_cost_per_vol,"
                       ":sheet_material_unit,:sheet_currency,:sheet_size_id,:sheet_stock_units)"))
        return false;
    // The shortest of the three lists bounds the index: with sizes 4, 3 and 3 the loop handles
    // sheets 0 to 2.
    const size_t sheets = std::min({results.sheetPieces.size(), results.sheetGroups.size(), results.sheetSizes.size()});
    for (size_t sheet = 0; sheet < sheets; ++sheet) {
        const OptimizationGroup& group = results.sheetGroups[sheet];
        // A negative id means no stock size. Skipped sheets are no failure; the loop goes on with
        // the next one.
        if (group.sizeId < 0)
            continue;
        if (results.isOffcut(int(sheet)))
            continue;
        const IMaterial* material = results.sheetTexture(int(sheet));
        if (!material)
            continue;
        if (!bindSheet(query, group, *material) || !query.exec())
            return false;
    }
    return true;
}

bool CReportTableProvider::exportOptimizedLayoutsToDB(const OptimizationResults& results, CDatabase* database)
{
    CDatabase* db = database ? database : CDatabase::local();
    if (!db || !db->connect())
        return false;
    bool done = db->beginTransaction();
    // The && chain runs nothing after a failed step, and the insert needs the table created just
    // before it.
    done = done && constructPurchaseListsTable(*db) && insertOptimizationResults(results, *db);
    // The comma expression drops the rollback's own result and yields false. The disconnect below
    // runs on both outcomes.
    done = done ? db->commitTransaction() : (db->rollbackTransaction(), false);
    db->disconnect();
    return done;
}

} // namespace reporting
