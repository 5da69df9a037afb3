/*
 * Loads and saves single customer and project records, or lists of them, without their trees. The
 * public functions choose a repository call and hand it to one of three templates, which fetch the
 * shared DalContext, run the call and convert between row and entity. Without a context these
 * templates return false and change nothing.
 */
#include "Persistence/Mappers/ProjectMapper.h"
#include "Persistence/Mappers/RecordMappers.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Persistence/CustomerProjectRecords.h"

namespace persistence {
namespace {

// Adds to the collection without clearing it. Entity has to be named by the caller, since the
// interface alone does not tell which class to create.
template <class Entity, class Interface, class Read>
bool readAll(EntityCollection<Interface>& items, Read read)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    // The row type is taken from what toRow returns; inside decltype that call is never run.
    std::vector<decltype(toRow(std::declval<const Interface&>()))> rows;
    const bool done = read(*dal, rows);
    // Rows delivered before a failed read are still inserted, so a false result can come with a
    // partly filled list.
    for (const auto& row : rows) {
        auto entity = std::make_unique<Entity>();
        applyRow(row, *entity);
        items.insert(std::move(entity), -1);
    }
    return done;
}

// The entity changes only after a successful read, so on failure it keeps its former values.
template <class Interface, class Read>
bool readOne(Interface& entity, Read read)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    decltype(toRow(entity)) row;
    if (!read(*dal, row))
        return false;
    applyRow(row, entity);
    return true;
}

// The repository is given as a pointer to a DalContext member function, so it can be named before
// the context has been fetched.
template <class Interface, class Repository>
bool saveOne(IDatabase& database, Interface& entity, Repository& (DalContext::*repository)())
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    auto row = toRow(entity);
    if (!((*dal).*repository)().save(database, row))
        return false;
    // Copies the row back after the save, so that values the repository put into it reach the
    // entity.
    applyRow(row, entity);
    return true;
}

} // namespace

bool loadAllCustomers(EntityCollection<ICustomerInfo>& customers)
{
    return readAll<CCustomerInfo>(customers, [](DalContext& dal, auto& rows) { return dal.customerInfo().getAll(rows); });
}

bool loadAllCustomers(IDatabase& database, EntityCollection<ICustomerInfo>& customers)
{
    return readAll<CCustomerInfo>(customers,
                                  [&](DalContext& dal, auto& rows) { return dal.customerInfo().getAll(database, rows); });
}

bool loadCustomerById(int id, ICustomerInfo& customer)
{
    return readOne(customer, [id](DalContext& dal, auto& row) { return dal.customerInfo().getById(id, row); });
}

bool loadCustomerById(IDatabase& database, int id, ICustomerInfo& customer)
{
    return readOne(customer, [&](DalContext& dal, auto& row) { return dal.customerInfo().getById(database, id, row); });
}

std::unique_ptr<CCustomerInfo> loadCustomerById(IDatabase& database, int id, bool& ok)
{
    auto customer = std::make_unique<CCustomerInfo>();
    // The CCustomerInfo argument matches the ICustomerInfo& overload, not this one with bool&, so
    // this does not call itself.
    ok = loadCustomerById(database, id, *customer);
    return ok ? std::move(customer) : nullptr;
}

bool saveCustomer(IDatabase& database, ICustomerInfo& customer)
{
    return saveOne(database, customer, &DalContext::customerInfo);
}

bool loadAllProjects(EntityCollection<IProject>& projects)
{
    return readAll<CProject>(projects, [](DalContext& dal, auto& rows) { return dal.projects().getAll(rows); });
}

bool loadAllProjects(IDatabase& database, EntityCollection<IProject>& projects)
{
    return readAll<CProject>(projects, [&](DalContext& dal, auto& rows) { return dal.projects().getAll(database, rows); });
}

bool loadProjectsByCustomer(IDatabase& database, int customerId, EntityCollection<IProject>& projects)
{
    return readAll<CProject>(projects, [&](DalContext& dal, auto& rows) {
        return dal.projects().getByCustomerInfoId(database, customerId, rows);
    });
}

bool loadProjectById(int id, IProject& project)
{
    return readOne(project, [id](DalContext& dal, auto& row) { return dal.projects().getById(id, row); });
}

bool loadProjectById(IDatabase& database, int id, IProject& project)
{
    return readOne(project, [&](DalContext& dal, auto& row) { return dal.projects().getById(database, id, row); });
}

// Returns null exactly when ok is false; the project created for the attempt is then freed. On
// success the caller owns the result.
std::unique_ptr<CProject> loadProjectById(IDatabase& database, int id, bool& ok)
{
    auto project = std::make_unique<CProject>();
    ok = loadProjectById(database, id, *project);
    return ok ? std::move(project) : nullptr;
}

bool saveProject(IDatabase& database, IProject& project) { return saveOne(database, project, &DalContext::projects); }

} // namespace persistence
