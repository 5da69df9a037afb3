#pragma once

#include "Reporting/eReportType.h"

#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

class CDatabase;
class CProject;
class OptimizationResults;

namespace reporting {

// Column id and ascending flag.
using column_ordering = std::pair<int, bool>;

// A statement ready to prepare: its text, the values of its placeholders in order, and the
// reason when the filter was refused (then there is no text).
struct report_statement
{
    QString sql;
    QVariantList values;
    QString error;
};

// Turns a report request (column ids, orderings, a filter) into one SELECT over the
// application database and runs it. Also owns the column vocabulary of every report kind.
class CReportTableProvider : public QObject
{
public:
    // The database defaults to the process-wide local one.
    explicit CReportTableProvider(int reportType, CDatabase* database = nullptr);

    // Executed and fully fetched, or unexecuted when nothing could run; a refused filter
    // writes its reason to error (may be null).
    QSqlQuery executeQuery(const std::vector<int>& ids, const std::vector<column_ordering>& orderings,
                           const QString& filter, QString* error) const;
    // The statement executeQuery runs for that project (null: none is current).
    report_statement buildStatement(const std::vector<int>& ids, const std::vector<column_ordering>& orderings,
                                    const QString& filter, const CProject* project) const;

    // Display name when display is true, SQL expression otherwise; empty for unnamed ids.
    static QString columnIndex2Name(int id, bool display);
    static bool isSizeColumn(const QString& displayName);
    // The decimals a figure that is no length is written with (volumes, costs, shares of a
    // sheet); -1 for a column whose values are written as they are.
    static int figureDecimals(const QString& displayName);
    // The ids whose display names a report of the kind uses: [first, end).
    static std::pair<int, int> nameRange(int reportType);
    // Display name to SQL expression over the kind's name range.
    static QHash<QString, QString> vocabulary(int reportType);
    // What the purchase list's volumes are divided by: cubic inches to board feet (a board
    // foot is 144 in³) in an imperial project; metric volumes stay cubic millimetres.
    static int volumeDivisor(int units);
    // A volume column's title naming its unit ("Total volume (board feet)"), for headers and
    // CSV; the bare display name stays the column's key.
    static QString volumeTitle(const QString& displayName, int units);

    QString constructSelectClause(const std::vector<int>& ids) const;
    QString constructFromClause() const;
    static QString constructWhereClause(const QString& filter, const QString& projectCondition);
    QString constructGroupByClause(const std::vector<int>& ids) const;
    static QString constructOrderByClause(const std::vector<column_ordering>& orderings);
    static QString constructPartsListReportFromClause();
    static QString constructEdgeBandingReportFromClause();

    // Rebuilds purchase_list from the sheets of a run; false (and the table as it was) when a
    // statement fails.
    static bool exportOptimizedLayoutsToDB(const OptimizationResults& results, CDatabase* database = nullptr);

    int reportType() const { return m_reportType; }

private:
    CDatabase* database() const;

    int m_reportType;
    CDatabase* m_database;
};

// One size branch of the parts list's CASE over the board's thickness direction.
QString constructLWDetermineStr(int thicknessDirection, const QString& boardSize);

} // namespace reporting
