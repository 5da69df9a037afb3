#include "Reporting/purchase_list_report.h"

namespace reporting {
namespace {

constexpr int kFirstId = 109;
constexpr int kEndId = 124;
constexpr int kSupplier = 114;
constexpr int kHiddenSizeId = 123;

} // namespace

purchase_list_report::purchase_list_report(CDatabase* database) : reports_base(ePurchaseListReport, {}, database) {}

QSqlQuery purchase_list_report::execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                                              const QString& filter, QString* error)
{
    QStringList request = fields;
    request << CReportTableProvider::columnIndex2Name(kHiddenSizeId, true);
    return reports_base::execute_query(request, orderings, filter, kFirstId, kEndId, error);
}

QSqlQuery purchase_list_report::execute_information_query(QString*)
{
    return run_columns(id_range(kFirstId, kHiddenSizeId, kSupplier));
}

} // namespace reporting
