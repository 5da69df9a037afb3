#pragma once

#include "Reporting/reports_base.h"

#include <map>

namespace reporting {

// Band lengths per edging material, band thickness and band height, measured on the model.
class edge_banding_report : public reports_base
{
public:
    explicit edge_banding_report(CDatabase* database = nullptr);

    QString get_report_name() const override { return "Edge banding"; }
    QSqlQuery execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                            const QString& filter, QString* error) override;
    QSqlQuery execute_information_query(QString* error) override;
    report_configuration* get_default_configuration() const override;
    // Columns 1 and 2 are the band thickness and height of the default configuration.
    QVariant value(const QSqlQuery& query, int columnIndex, const QString& columnName, int keyIndex) override;

private:
    void fill_values();

    bool m_filled = false;
    bool m_imperial = false;
    std::map<int, std::map<double, std::map<double, double>>> m_values;
};

} // namespace reporting
