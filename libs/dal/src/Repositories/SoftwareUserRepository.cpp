/*
 * Maps the software_user table to its row, storing every field except the key as text. The
 * statements and the reader are derived from this list by the generic repository.
 */
#include "Repositories/SoftwareUserRepository.h"

namespace dal
{
namespace
{
using Row = SoftwareUserRow;

const TableMapping<Row>& table()
{
    // The pairing of name and member is checked only by type, and these members are all strings,
    // so two swapped entries would compile and store values in the wrong columns.
    static const TableMapping<Row> SOFTWARE_USER_SQL{
        "software_user",
        {
            SharedColumns::key,
            column::text("software_user_name", &Row::name),
            column::text("software_user_address", &Row::address),
            column::text("software_user_city", &Row::city),
            column::text("software_user_state", &Row::state),
            column::text("software_user_postal_code", &Row::postalCode),
            column::text("software_user_phone", &Row::phone),
            column::text("software_user_fax", &Row::fax),
            column::text("software_user_email", &Row::email),
            column::text("software_user_taxpayer", &Row::taxpayer),
            column::text("software_user_company", &Row::company),
        }};
    return SOFTWARE_USER_SQL;
}
} // namespace

SoftwareUserRepository::SoftwareUserRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}
} // namespace dal
