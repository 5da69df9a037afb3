#include "Repositories/CustomerInfoRepository.h"

namespace dal
{
namespace
{
using Row = CustomerInfoRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> CUSTOMER_INFO_SQL{
        "customer_info",
        {
            SharedColumns::key,
            column::text("customer_info_name", &Row::name),
            column::text("customer_info_address", &Row::address),
            column::text("customer_info_city", &Row::city),
            column::text("customer_info_state", &Row::state),
            column::text("customer_info_postal_code", &Row::postalCode),
            column::text("customer_info_phone", &Row::phone),
            column::text("customer_info_fax", &Row::fax),
            column::text("customer_info_email", &Row::email),
        }};
    return CUSTOMER_INFO_SQL;
}
} // namespace

CustomerInfoRepository::CustomerInfoRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool CustomerInfoRepository::isNameUnique(int id, const QString& name)
{
    return onOwnConnection([&](IDatabase& database) { return isNameUnique(database, id, name); });
}

bool CustomerInfoRepository::isNameUnique(IDatabase& database, int id, const QString& name)
{
    QSqlQuery query = database.createQuery();
    query.prepare("SELECT CASE WHEN EXISTS (SELECT 1 FROM \"customer_info\" WHERE (\"customer_info_id\" != "
                  ":customer_info_id) AND (\"customer_info_name\" = :customer_info_name)) THEN 1 ELSE 0 END;");
    query.bindValue(":customer_info_id", id);
    query.bindValue(":customer_info_name", name);
    return findsNone(query);
}
} // namespace dal
