#pragma once

#include "Reporting/reports_base.h"

#include <map>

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
    // A sheet's width, length and thickness as its stock is named: in an inch project a sheet
    // bought by the millimetre as text in millimetres ("18 mm"); every other value as stored.
    QVariant value(const QSqlQuery& query, int columnIndex, const QString& columnName, int keyIndex) override;

private:
    // The units each listed stock size (by its id) is bought in, as the last list holds them.
    void readStockUnits();

    CDatabase* m_database;
    std::map<int, int> m_stockUnits;
    report_configuration* get_default_configuration() const override { return new report_configuration(); }
    QString get_sum_by_column_name() const override { return "Total cost"; }
    QString get_sum_by_column_prefix() const override { return "Total project material cost: "; }
};

} // namespace reporting
