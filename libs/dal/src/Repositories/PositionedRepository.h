#pragma once

#include "Repositories/StandardFilter.h"
#include "Repositories/TableRepository.h"

#include <QString>

#include <vector>

namespace dal
{
// The repositories of objects placed in space, which are project or library objects by their
// standard column.
template <class Row>
class PositionedRepository : public TableRepository<Row>
{
public:
    bool getByStandard(IDatabase& database, const StandardFilter& filter, std::vector<Row>& rows) const
    {
        return this->readWhere(database, standardFilterSql(standardColumn(), filter), {}, rows);
    }

protected:
    PositionedRepository(IDatabase& database, const TableMapping<Row>& table)
        : TableRepository<Row>(database, table)
    {
    }

    // The rows under one owner that pass the filter; the owner column is one of the table's names.
    bool getByParent(IDatabase& database, const QString& ownerColumn, int ownerId, const StandardFilter& filter,
                     std::vector<Row>& rows) const
    {
        const QString condition = "\"" + ownerColumn + "\" = ? AND " + standardFilterSql(standardColumn(), filter);
        return this->readWhere(database, condition, {ownerId}, rows);
    }

private:
    QString standardColumn() const { return QString::fromLatin1(this->sql().table) + "_standard"; }
};
} // namespace dal
