/*
 * Turns a request made in display names into column ids and hands it to the table provider. The
 * execute_query overload with an id range first has unknown_column check the names, then
 * resolve_fields and resolve_orderings translate them over the same ids. That order matters,
 * because the resolvers leave id 0 for an unmatched name and report nothing.
 */
#include "Reporting/reports_base.h"

namespace reporting {

reports_base::reports_base(int reportType, std::vector<int> alwaysAdded, CDatabase* database)
    : m_provider(reportType, database), m_alwaysAdded(std::move(alwaysAdded))
{
}

QVariant reports_base::value(const QSqlQuery& query, int columnIndex, const QString&, int)
{
    return query.value(columnIndex);
}

std::vector<int> reports_base::resolve_fields(const QStringList& fields, int first, int end) const
{
    // One place per requested field, so positions match the request: {"A", "B", "A"} with the ids
    // 4 and 7 gives {4, 7, 0}.
    std::vector<int> ids(fields.size(), 0);
    for (int id = first; id < end; ++id) {
        const int at = fields.indexOf(CReportTableProvider::columnIndex2Name(id, true));
        // The test for an empty name keeps an id without a display name from matching an empty
        // field.
        if (at >= 0 && !CReportTableProvider::columnIndex2Name(id, true).isEmpty())
            ids[at] = id;
    }
    // Appended last, so the first always-added column sits at index fields.size().
    ids.insert(ids.end(), m_alwaysAdded.begin(), m_alwaysAdded.end());
    return ids;
}

std::vector<column_ordering> reports_base::resolve_orderings(const std::vector<field_ordering>& orderings, int first,
                                                             int end)
{
    std::vector<column_ordering> resolved(orderings.size(), {0, false});
    for (int id = first; id < end; ++id) {
        const QString name = CReportTableProvider::columnIndex2Name(id, true);
        if (name.isEmpty())
            continue;
        for (size_t i = 0; i < orderings.size(); ++i) {
            if (orderings[i].first == name) {
                resolved[i] = {id, orderings[i].second};
                // The id goes to the first ordering of that name; a repeated one keeps {0, false}.
                break;
            }
        }
    }
    return resolved;
}

std::optional<QString> reports_base::unknown_column(const QStringList& fields,
                                                   const std::vector<field_ordering>& orderings, int first, int end)
{
    QStringList known;
    for (int id = first; id < end; ++id) {
        const QString name = CReportTableProvider::columnIndex2Name(id, true);
        if (!name.isEmpty())
            known << name;
    }
    // Fields come before orderings, so with a wrong name in both lists the field is the one
    // reported.
    for (const QString& field : fields)
        if (!known.contains(field))
            return field;
    for (const field_ordering& ordering : orderings)
        if (!known.contains(ordering.first))
            return ordering.first;
    return std::nullopt;
}

QSqlQuery reports_base::execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                                      const QString& filter, int first, int end, QString* error)
{
    // A misspelt name in a saved configuration would otherwise show another column in its place.
    if (const std::optional<QString> unknown = unknown_column(fields, orderings, first, end)) {
        if (error)
            *error = QStringLiteral("The report has no column named \"%1\".").arg(*unknown);
        // A default-constructed query is not active; the provider is not asked at all.
        return QSqlQuery();
    }
    return m_provider.executeQuery(resolve_fields(fields, first, end), resolve_orderings(orderings, first, end), filter,
                                   error);
}

std::vector<int> reports_base::id_range(int first, int end, int skipped)
{
    // For example, (1, 5, 3) gives 1, 2, 4.
    std::vector<int> ids;
    for (int id = first; id < end; ++id)
        if (id != skipped)
            ids.push_back(id);
    return ids;
}

QSqlQuery reports_base::run_columns(const std::vector<int>& ids) const
{
    return m_provider.executeQuery(ids, {}, QString(), nullptr);
}

} // namespace reporting
