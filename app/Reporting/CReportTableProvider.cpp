/*
 * Assembles the SQL text of a report clause by clause and runs it on the application database.
 * buildStatement joins select list, source, condition, grouping and order, and collects the
 * placeholder values beside the text; executeQuery adds the current project, binds those values
 * and fetches the rows. Column ids become SQL through columnIndex2Name, and an id without an
 * expression drops out of the clause. Text and value list must keep the same order, because values
 * are bound by position.
 */
#include "Reporting/CReportTableProvider.h"

#include "Reporting/parse_filter.h"

#include "CDatabase.h"
#include "Model/CProject.h"

namespace reporting {
namespace {

constexpr int kPartCount = 35;
constexpr int kPartName = 4;
constexpr int kPartId = 0;

bool groupsBy(int id)
{
    return (id >= 1 && id <= 5) || id == 125 || id == 127 || id == 129;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

CReportTableProvider::CReportTableProvider(int reportType, CDatabase* database)
    : m_reportType(reportType), m_database(database)
{
}

CDatabase* CReportTableProvider::database() const
{
    // Resolved on each call, not in the constructor; executeQuery still checks the result for
    // null.
    return m_database ? m_database : CDatabase::local();
}

QString CReportTableProvider::constructSelectClause(const std::vector<int>& ids) const
{
    QString list;
    for (int id : ids) {
        const QString sql = columnIndex2Name(id, false);
        if (sql.isEmpty())
            continue;
        if (!list.isEmpty())
            list += ", ";
        list += id == kPartCount ? QString("SUM(%1)").arg(sql) : sql;
        list += " as '" + columnIndex2Name(id, true) + "'";
    }
    return list;
}

QString CReportTableProvider::constructFromClause() const
{
    switch (m_reportType) {
    case ePartsListReport:
        return constructPartsListReportFromClause();
    case ePurchaseListReport:
        // One row is kept per sheet and size, and the inner join drops sheets without a material.
        return "(SELECT * FROM purchase_list GROUP BY sheet_id, sheet_thickness, sheet_width, sheet_length) AS pl "
               "INNER JOIN material AS mat ON mat.material_id=pl.sheet_id";
    case eEdgeBandingReport:
        return constructEdgeBandingReportFromClause();
    default:
        return QString();
    }
}

QString CReportTableProvider::constructWhereClause(const QString& filter, const QString& projectCondition)
{
    if (filter.isEmpty())
        return projectCondition;
    if (projectCondition.isEmpty())
        return filter;
    // The parentheses keep an "or" in the filter from bypassing the project condition: a = ? or b
    // = ? becomes (a = ? or b = ?) and (project_id = ?).
    return QString("(%1) and (%2)").arg(filter, projectCondition);
}

QString CReportTableProvider::constructGroupByClause(const std::vector<int>& ids) const
{
    if (m_reportType != ePartsListReport && m_reportType != eEdgeBandingReport)
        return QString();
    QStringList columns;
    for (int id : ids) {
        if (!groupsBy(id))
            continue;
        // The name column is grouped by column 0 instead, so rows of the same name that differ
        // there stay apart: ids 4, 2 and 35 group by the expressions of 0 and 2.
        const QString sql = columnIndex2Name(id == kPartName ? kPartId : id, false);
        if (!sql.isEmpty())
            columns << sql;
    }
    if (columns.isEmpty())
        return " group by material_type, material_name, cut_thickness, cut_width, cut_length";
    return " group by " + columns.join(", ");
}

QString CReportTableProvider::constructOrderByClause(const std::vector<column_ordering>& orderings)
{
    QString list;
    // The first ordering ranks highest: x ascending, then y descending gives " order by x ASC,y
    // DESC".
    for (const column_ordering& ordering : orderings) {
        const QString sql = columnIndex2Name(ordering.first, false);
        if (sql.isEmpty())
            continue;
        if (!list.isEmpty())
            list += ",";
        list += sql + (ordering.second ? " ASC" : " DESC");
    }
    return list.isEmpty() ? QString() : " order by " + list;
}

report_statement CReportTableProvider::buildStatement(const std::vector<int>& ids,
                                                      const std::vector<column_ordering>& orderings,
                                                      const QString& filter, const CProject* project) const
{
    report_statement statement;
    QString select = constructSelectClause(ids);
    // Without a known column there is nothing to select; the statement stays empty and carries no
    // error.
    if (select.isEmpty())
        return statement;
    QString condition;
    if (!isBlank(filter)) {
        parsed_filter parsed = parse_filter(filter, vocabulary(m_reportType));
        if (!parsed.error.isEmpty()) {
            statement.error = parsed.error;
            return statement;
        }
        condition = parsed.fragment;
        statement.values = parsed.values;
    }
    QString projectCondition;
    if (project) {
        // The purchase list gets no project condition. For edge banding, bands without a material
        // are left out as well.
        if (m_reportType == ePartsListReport)
            projectCondition = "parts_list.project_id = ?";
        else if (m_reportType == eEdgeBandingReport)
            projectCondition = "project_id = ? AND material_id NOT NULL";
        // The filter's values are already in the list, and constructWhereClause puts the filter
        // first, so the project id has to come last.
        if (!projectCondition.isEmpty())
            statement.values << project->getId();
        if (m_reportType == ePurchaseListReport)
            select.replace("volume_multiplier", QString::number(volumeDivisor(project->getUnits())));
    }
    statement.sql = QString("SELECT %1 FROM %2").arg(select, constructFromClause());
    const QString where = constructWhereClause(condition, projectCondition);
    if (!where.isEmpty())
        statement.sql += " WHERE " + where;
    statement.sql += constructGroupByClause(ids);
    statement.sql += constructOrderByClause(orderings);
    return statement;
}

QSqlQuery CReportTableProvider::executeQuery(const std::vector<int>& ids,
                                             const std::vector<column_ordering>& orderings,
                                             const QString& filter, QString* error) const
{
    CDatabase* db = database();
    if (!db)
        return QSqlQuery();
    const report_statement statement = buildStatement(ids, orderings, filter, CProject::getCurrentProject());
    if (!statement.error.isEmpty() && error)
        *error = statement.error;
    if (statement.sql.isEmpty() || !db->connect())
        return QSqlQuery();
    QSqlQuery query = db->createQuery();
    if (query.prepare(statement.sql)) {
        for (const QVariant& value : statement.values)
            query.addBindValue(value);
        // Moving to the last row makes Qt fetch the whole result before the connection is closed;
        // a query with rows is returned standing on that row.
        if (query.exec())
            query.last();
    }
    db->disconnect();
    return query;
}

} // namespace reporting
