#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// The rows of a database file held to the program's rules, by the one table of limits
// (EditLimits): every number column the program reads finite and within the range of its kind
// (lengths, positions, board sizes from a millionth, joinery, profile and hole sizes, angles
// within a turn), whole numbers in id and flag columns, code columns holding only the codes the
// program knows, material sizes 0 or within the stock sizes dialog's range, costs and texture
// scales within their editors' ranges, names present, ids unique; and how the rows hang
// together: every link names a row that is there, an item lies in one parent that is not
// itself, an edge on one side of its board's outline and alone there, between control points
// that are there. Serves every door a database comes in by: an import, a restore, the backups
// listed, the live file at start, a material backup.
class StoredRowCheck
{
    Q_DECLARE_TR_FUNCTIONS(StoredRowCheck)

public:
    enum Tables
    {
        MaterialsOnly, // a file of materials: its other tables are never read
        Everything,
    };

    // Empty when every row keeps the rules; otherwise the first that does not, naming the table,
    // row id, column and value: table "board", row 3, column "board_width": NaN, not a number ...
    static QString problemIn(const QSqlDatabase& database, Tables tables = Everything);

    // The number columns of the connection's tables that no rule reads and that are not among the
    // columns the program never draws or joins by, as "table.column": a column added to the
    // schema shows here until a rule holds it.
    static QStringList uncheckedColumns(const QSqlDatabase& database);
};
