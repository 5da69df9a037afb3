#pragma once

#include "Reporting/CReportTableProvider.h"
#include "Reporting/report_configuration.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class CDatabase;

namespace reporting {

// A tabular report: owns the SQL builder of its kind and the ids it adds to every request.
class reports_base
{
public:
    reports_base(int reportType, std::vector<int> alwaysAdded, CDatabase* database);
    virtual ~reports_base() = default;

    virtual QString get_report_name() const = 0;
    virtual QSqlQuery execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                                    const QString& filter, QString* error) = 0;
    virtual QSqlQuery execute_information_query(QString* error) = 0;
    // Owned by the caller.
    virtual report_configuration* get_default_configuration() const = 0;
    virtual QString get_sum_by_column_name() const { return QString(); }
    virtual QString get_sum_by_column_prefix() const { return QString(); }
    // The shown value of a cell of the query's current row; keyIndex is the position of the
    // first always-added column.
    virtual QVariant value(const QSqlQuery& query, int columnIndex, const QString& columnName, int keyIndex);

    const std::vector<int>& always_added() const { return m_alwaysAdded; }

    // The ids and orderings of a request by display name over the ids [first, end): names
    // that match nothing keep id 0 (an ordering then reads descending), a name chosen twice
    // gets its id once; the always-added ids follow.
    std::vector<int> resolve_fields(const QStringList& fields, int first, int end) const;
    static std::vector<column_ordering> resolve_orderings(const std::vector<field_ordering>& orderings, int first,
                                                          int end);

    // The first requested column or ordering name that is no column of [first, end).
    static std::optional<QString> unknown_column(const QStringList& fields,
                                                 const std::vector<field_ordering>& orderings, int first, int end);

protected:
    // Refuses, with the error text, a request naming a column the report does not have.
    QSqlQuery execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                            const QString& filter, int first, int end, QString* error);

    // The ids [first, end) without skipped.
    static std::vector<int> id_range(int first, int end, int skipped = -1);
    // The columns unfiltered and unordered.
    QSqlQuery run_columns(const std::vector<int>& ids) const;

    CReportTableProvider m_provider;

private:
    std::vector<int> m_alwaysAdded;
};

} // namespace reporting
