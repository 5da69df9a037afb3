/*
 * Maps the project table onto ProjectRow and adds lookups by customer, a check for duplicate names
 * and a list of names. The mapping is built once and given to the generic table repository, while
 * the name queries are written out here and run directly on the connection.
 */
#include "Repositories/ProjectRepository.h"

namespace dal
{
namespace
{
using Row = ProjectRow;

const TableMapping<Row>& table()
{
    static const TableMapping<Row> PROJECT_SQL{
        "project",
        {
            SharedColumns::key,
            column::link("customer_info_id", &Row::customerInfoId),
            column::text("project_project_name", &Row::name),
            column::dateTime("project_time_spent", &Row::timeSpent),
            column::date("project_start_date", &Row::startDate),
            column::date("project_delivery_date", &Row::deliveryDate),
            column::date("project_due_date", &Row::dueDate),
            column::real("project_height", &Row::height),
            column::real("project_width", &Row::width),
            column::real("project_length", &Row::length),
            column::integer("project_acceptance_status", &Row::acceptanceStatus),
            column::integer("project_completeness", &Row::completeness),
            column::integer("project_units", &Row::units),
            column::text("project_project_notes", &Row::notes),
            column::blob("project_preview_image", &Row::previewImage),
            column::dateTime("project_last_activity_timestamp", &Row::lastActivityTimestamp),
            column::blob("project_auxiliary_data", &Row::auxiliaryData),
        }};
    return PROJECT_SQL;
}
} // namespace

ProjectRepository::ProjectRepository(IDatabase& database)
    : TableRepository<Row>(database, table())
{
}

bool ProjectRepository::getByCustomerInfoId(IDatabase& database, int customerInfoId, std::vector<Row>& rows)
{
    return readByColumn(database, "customer_info_id", customerInfoId, rows);
}

// Runs the check on a connection of its own; code that already holds one calls the other overload.
bool ProjectRepository::isNameUnique(int customerInfoId, int projectId, const QString& name)
{
    return onOwnConnection(
        [&](IDatabase& database) { return isNameUnique(database, customerInfoId, projectId, name); });
}

bool ProjectRepository::isNameUnique(IDatabase& database, int customerInfoId, int projectId, const QString& name)
{
    QSqlQuery query = database.createQuery();
    // Leaving out projectId lets a project keep its own name when it is saved again. The same name
    // under another customer does not count.
    query.prepare("SELECT CASE WHEN EXISTS (SELECT 1 FROM \"project\" WHERE (\"customer_info_id\" = "
                  ":customer_info_id) AND (\"project_id\" != :project_id) AND (\"project_project_name\" = "
                  ":project_project_name)) THEN 1 ELSE 0 END;");
    query.bindValue(":customer_info_id", customerInfoId);
    query.bindValue(":project_id", projectId);
    query.bindValue(":project_project_name", name);
    // A false result means either that the name is taken or that the check could not run; the
    // caller cannot tell which.
    return findsNone(query);
}

bool ProjectRepository::getNames(IDatabase& database, std::map<int, std::string>& names)
{
    QSqlQuery query = database.createQuery();
    // A failed select returns before the map is touched.
    if (!query.exec("SELECT project_id, project_project_name FROM project"))
        return false;
    while (query.next()) {
        const int id = readInt(query, 0);
        // Id 0 marks a row without a key elsewhere in this layer, so it never becomes an entry
        // here.
        if (id != 0)
            names[id] = readText(query, 1);
    }
    return true;
}
} // namespace dal
