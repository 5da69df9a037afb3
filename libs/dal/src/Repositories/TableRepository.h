#pragma once

#include "Repositories/RowRepository.h"
#include "Repositories/TableMapping.h"

#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

namespace dal
{
// A row repository over a described table: the reads its subclasses are made of. A subclass
// offers getAll and getById by naming them public with a using-declaration.
template <class Row>
class TableRepository : public RowRepository<Row>
{
public:
    // The condition is built from fixed texts and the table's own column names; every value
    // is bound.
    bool readWhere(IDatabase& database, const QString& condition, const QVariantList& values,
                   std::vector<Row>& rows) const
    {
        return selectWhere(database, m_table.sql(), condition, values, rows, reader());
    }

    // Whether saving the row would store exactly what the stored one holds.
    bool unchanged(const Row& stored, const Row& row) const { return m_table.same(stored, row); }

protected:
    TableRepository(IDatabase& database, const TableMapping<Row>& table)
        : RowRepository<Row>(database, table.sql(),
                             [&table](QSqlQuery& query, const Row& row, bool withKey) { table.bind(query, row, withKey); })
        , m_table(table)
    {
    }

    bool getAll(std::vector<Row>& rows)
    {
        return onOwnConnection([&](IDatabase& database) { return getAll(database, rows); });
    }

    bool getAll(IDatabase& database, std::vector<Row>& rows) const
    {
        return selectAll(database, m_table.sql(), rows, reader());
    }

    // True and the row filled only when a row has the key; otherwise the row is left alone.
    bool getById(int id, Row& row)
    {
        return onOwnConnection([&](IDatabase& database) { return getById(database, id, row); });
    }

    bool getById(IDatabase& database, int id, Row& row) const
    {
        return selectById(database, m_table.sql(), id, row, reader());
    }

    // The column is always one of the table's own names, never a caller's text.
    bool readByColumn(IDatabase& database, const QString& column, int value, std::vector<Row>& rows) const
    {
        return selectByColumn(database, m_table.sql(), column, value, rows, reader());
    }

    bool rewrite(IDatabase& database, const Row& row) const
    {
        return updateRow(database, m_table.sql(), row, this->binder());
    }

    // Runs a read on the repository's own connection, closed again afterwards.
    template <class Work>
    bool onOwnConnection(Work&& work)
    {
        return withOwnConnection(this->database(), std::forward<Work>(work));
    }

private:
    auto reader() const
    {
        return [this](const QSqlQuery& query) { return m_table.read(query); };
    }

    const TableMapping<Row>& m_table;
};
} // namespace dal
