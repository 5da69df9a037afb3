/*
 * Runs the purchase list query and turns stored sheet sizes into display text. execute_query
 * appends the size id to the request and refreshes m_stockUnits; value then reads that id from the
 * row and looks up the units the size is bought in. Before execute_query has run the map is empty,
 * and value returns sizes as stored.
 */
#include "Reporting/purchase_list_report.h"

#include "CDatabase.h"
#include "Model/CProject.h"
#include "Model/eUnits.h"
#include "Utilities/FractionEntry.h"

#include <QSqlRecord>

namespace reporting {
namespace {

constexpr int kFirstId = 109;
constexpr int kEndId = 124;
constexpr int kSupplier = 114;
constexpr int kHiddenSizeId = 123;

bool isSheetSize(const QString& name)
{
    return name == QLatin1String("Thickness") || name == QLatin1String("Width") || name == QLatin1String("Length");
}

bool imperialProject()
{
    const CProject* project = CProject::getCurrentProject();
    return project && project->getUnits() == eUnits::eImperial;
}

} // namespace

purchase_list_report::purchase_list_report(CDatabase* database)
    : reports_base(ePurchaseListReport, {}, database), m_database(database)
{
}

void purchase_list_report::readStockUnits()
{
    // Cleared ahead of the early returns, so a failed read leaves no units of an earlier list
    // behind.
    m_stockUnits.clear();
    CDatabase* db = m_database ? m_database : CDatabase::local();
    if (!db || !db->connect())
        return;
    QSqlQuery query = db->createQuery();
    if (!query.exec(QStringLiteral("SELECT sheet_size_id, sheet_stock_units FROM purchase_list")))
        return;
    // NULL becomes -1, because toInt would make it indistinguishable from a stored 0. If an id is
    // listed twice, the later row wins.
    while (query.next())
        m_stockUnits[query.value(0).toInt()] = query.value(1).isNull() ? -1 : query.value(1).toInt();
}

QVariant purchase_list_report::value(const QSqlQuery& query, int columnIndex, const QString& columnName, int)
{
    const QVariant stored = query.value(columnIndex);
    if (!isSheetSize(columnName) || stored.isNull() || !imperialProject())
        return stored;
    // The request ends with the row's stock size id.
    const auto bought = m_stockUnits.find(query.value(query.record().count() - 1).toInt());
    if (bought == m_stockUnits.end() || bought->second != int(eUnits::eMetric))
        return stored;
    return Utilities::FractionEntry::stockLengthText(stored.toDouble(), true, true);
}

QSqlQuery purchase_list_report::execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                                              const QString& filter, QString* error)
{
    QStringList request = fields;
    // Has to stay the last field, since value takes the id from record().count() - 1: with five
    // fields asked for, it goes to index 5.
    request << CReportTableProvider::columnIndex2Name(kHiddenSizeId, true);
    readStockUnits();
    return reports_base::execute_query(request, orderings, filter, kFirstId, kEndId, error);
}

QSqlQuery purchase_list_report::execute_information_query(QString*)
{
    return run_columns(id_range(kFirstId, kHiddenSizeId, kSupplier));
}

} // namespace reporting
