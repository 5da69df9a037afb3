#pragma once

#include "Reporting/reports_base.h"

namespace reporting {

// The stock sheets the last optimizer run used, one line per size with totals.
class purchase_list_report : public reports_base
{
public:
    explicit purchase_list_report(CDatabase* database = nullptr);

    QString get_report_name() const override { return "Purchase list"; }
    // "Hidden Size Id" always ends the request.
    QSqlQuery execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                            const QString& filter, QString* error) override;
    QSqlQuery execute_information_query(QString* error) override;
    report_configuration* get_default_configuration() const override { return new report_configuration(); }
    QString get_sum_by_column_name() const override { return "Total cost"; }
    QString get_sum_by_column_prefix() const override { return "Total project material cost: "; }
};

} // namespace reporting
