#pragma once

#include "IDatabase.h"
#include "Repositories/RowOperations.h"
#include "Repositories/TableSql.h"

#include <functional>
#include <utility>

class QSqlQuery;

namespace dal
{
// What every table's repository shares: save (insert or update by key) and delete by key.
// The overloads taking a database never disconnect it and so may run inside a caller's
// transaction; the others open and close the repository's own connection around the call.
template <class Row>
class RowRepository
{
public:
    using Binder = std::function<void(QSqlQuery& query, const Row& row, bool withKey)>;

    RowRepository(IDatabase& database, const TableSql& sql, Binder binder)
        : m_database(database)
        , m_sql(sql)
        , m_binder(std::move(binder))
    {
    }

    bool save(Row& row)
    {
        return withOwnConnection(m_database, [&](IDatabase& database) { return save(database, row); });
    }

    bool save(IDatabase& database, Row& row) { return saveRow(database, m_sql, row, m_binder); }

    bool deleteById(int id)
    {
        return withOwnConnection(m_database, [&](IDatabase& database) { return deleteById(database, id); });
    }

    bool deleteById(IDatabase& database, int id) { return deleteRowById(database, m_sql, id); }

protected:
    IDatabase& database() const { return m_database; }
    const TableSql& sql() const { return m_sql; }
    const Binder& binder() const { return m_binder; }

private:
    IDatabase& m_database;
    const TableSql& m_sql;
    Binder m_binder;
};
} // namespace dal
