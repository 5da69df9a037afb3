// The statements a described table forms from its column list.
#include "Repositories/MachineRow.h"
#include "Repositories/TableMapping.h"

#include <gtest/gtest.h>

namespace
{
// The vector member lets one field stand behind several numbered columns, and the text member
// comes ahead of the id as it does in the mapping that uses this row.
struct NamedFirstRow
{
    std::string name;
    int id = 0;
    std::vector<double> sizes;
};
} // namespace

// The key is read by the select and names the row in the update's WHERE clause, but it is neither
// inserted nor set.
TEST(TableMappingTest, StatementsQuoteEveryNameAndLeaveTheKeyOutOfInserts)
{
    // The shared key column is given no name here. It comes out as the table name plus "_id":
    // "machines" gives "machines_id", and "joint" in the next test gives "joint_id".
    const dal::TableMapping<dal::MachineRow> machines{
        "machines",
        {
            dal::SharedColumns::key,
            dal::column::text("machines_machines_name", &dal::MachineRow::name),
            dal::column::real("machines_hourly_cost", &dal::MachineRow::hourlyCost),
        }};
    // The statements are C strings, so they are compared with EXPECT_STREQ, which looks at the
    // characters and not at the pointers.
    EXPECT_STREQ(machines.sql().table, "machines");
    EXPECT_STREQ(machines.sql().key, "machines_id");
    EXPECT_STREQ(machines.sql().select,
                 "SELECT \"machines_id\", \"machines_machines_name\", \"machines_hourly_cost\" FROM \"machines\"");
    EXPECT_STREQ(machines.sql().insert, "INSERT INTO \"machines\" (\"machines_machines_name\", "
                                        "\"machines_hourly_cost\") VALUES (:machines_machines_name, "
                                        ":machines_hourly_cost);");
    // Names are quoted as columns but bare as placeholders: "machines_hourly_cost" is bound as
    // :machines_hourly_cost.
    EXPECT_STREQ(machines.sql().update, "UPDATE \"machines\" SET \"machines_machines_name\" = "
                                        ":machines_machines_name, \"machines_hourly_cost\" = :machines_hourly_cost "
                                        "WHERE \"machines_id\" = :machines_id;");
}

TEST(TableMappingTest, AKeyAfterOtherColumnsAndNumberedRunsKeepTheirPlaces)
{
    // The count of 2 belongs to the mapping, since no row exists here to supply a vector length.
    // The prefix "joint_size_" with indexes from zero gives joint_size_0 and joint_size_1.
    const dal::TableMapping<NamedFirstRow> table{
        "joint",
        {
            dal::column::text("joint_name", &NamedFirstRow::name),
            dal::SharedColumns::key,
            dal::column::numbered("joint_size_", &NamedFirstRow::sizes, 2u),
        }};
    // The select keeps the order of the column list, so the key stays second and is not moved to
    // the front.
    EXPECT_STREQ(table.sql().select, "SELECT \"joint_name\", \"joint_id\", \"joint_size_0\", \"joint_size_1\" FROM "
                                     "\"joint\"");
    EXPECT_STREQ(table.sql().insert, "INSERT INTO \"joint\" (\"joint_name\", \"joint_size_0\", \"joint_size_1\") "
                                     "VALUES (:joint_name, :joint_size_0, :joint_size_1);");
    EXPECT_STREQ(table.sql().update, "UPDATE \"joint\" SET \"joint_name\" = :joint_name, \"joint_size_0\" = "
                                     ":joint_size_0, \"joint_size_1\" = :joint_size_1 WHERE \"joint_id\" = :joint_id;");
}
