#include "Persistence/DatabaseModelStore.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Persistence/DrawableSizes.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/MaterialPersistence.h"
#include "Persistence/ModelPersistence.h"
#include "Persistence/PersistenceJournal.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("DatabaseModelStore", text); }

// Connected for the call; a connection that was open before stays open.
class ConnectionForCall
{
public:
    explicit ConnectionForCall(IDatabase& database)
        : m_database(database)
        , m_wasConnected(database.isConnected())
        , m_connected(m_wasConnected || database.connect())
    {
    }
    ~ConnectionForCall()
    {
        if (!m_wasConnected)
            m_database.disconnect();
    }
    ConnectionForCall(const ConnectionForCall&) = delete;
    ConnectionForCall& operator=(const ConnectionForCall&) = delete;

    bool connected() const { return m_connected; }

private:
    IDatabase& m_database;
    bool m_wasConnected;
    bool m_connected;
};

// Reads in one transaction: the file is locked once for the whole tree instead of once per
// statement.
template <class Work>
auto inReadTransaction(IDatabase& database, Work work)
{
    const bool began = database.beginTransaction();
    auto done = work();
    if (began)
        database.commitTransaction();
    return done;
}

ModelLoadResult outcome(ModelLoadResult::eOutcome kind, const QString& message)
{
    ModelLoadResult result;
    result.outcome = kind;
    result.message = message.toStdString();
    return result;
}

ModelLoadResult noDatabase() { return outcome(ModelLoadResult::eUnreadable, tr("No database is open.")); }

} // namespace

// Which project to read, and the customer it is to take when it comes from another file.
struct DatabaseModelStore::Target
{
    int projectId;
    std::optional<int> customerId;
    bool withMaterials;
};

DatabaseModelStore::DatabaseModelStore(SchemaCheck schema)
    : m_schema(std::move(schema))
{
}

ModelLoadResult DatabaseModelStore::loadProject(int projectId, CCustomerInfo& customer, CProject& project,
                                                EntityCollection<IMaterial>& materials)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return noDatabase();
    return read(dal->database(), Target{projectId, std::nullopt, true}, customer, project, materials);
}

ModelLoadResult DatabaseModelStore::loadProjectFrom(CDatabase& database, int customerId, int projectId,
                                                    bool withMaterials, CCustomerInfo& customer, CProject& project,
                                                    EntityCollection<IMaterial>& materials)
{
    return read(database, Target{projectId, customerId, withMaterials}, customer, project, materials);
}

ModelLoadResult DatabaseModelStore::read(IDatabase& database, const Target& target, CCustomerInfo& customer,
                                         CProject& project, EntityCollection<IMaterial>& materials)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return noDatabase();
    const ConnectionForCall connection(database);
    if (!connection.connected())
        return outcome(ModelLoadResult::eUnreadable, tr("The database cannot be opened."));
    const QString problem = m_schema.missingIn(database);
    if (!problem.isEmpty())
        return outcome(ModelLoadResult::eUnreadable, problem);
    return inReadTransaction(database, [&] {
        ModelPersistence persistence(*dal, nullptr);
        if (target.withMaterials)
            persistence::loadAllMaterials(database, materials);
        if (!persistence.loadProjectRecord(database, target.projectId, project))
            return outcome(ModelLoadResult::eNotFound,
                           tr("The project %1 is not in the database.").arg(target.projectId));
        if (target.customerId)
            project.setCustomerInfoId(*target.customerId);
        persistence.loadProjectWalls(database, target.projectId, project);
        persistence.loadProjectChildren(database, project, false);
        const QString undrawable = DrawableSizes::problemIn(project);
        if (!undrawable.isEmpty())
            return outcome(ModelLoadResult::eUnreadable, undrawable + '.');
        ModelLoadResult result = outcome(ModelLoadResult::eLoaded, QString());
        result.notes = persistence.messages();
        persistence.loadCustomer(database, project.getCustomerInfoId(), customer);
        return result;
    });
}

// A file the load would refuse is refused for a save too, with the same message.
bool DatabaseModelStore::saveProject(CCustomerInfo& customer, CProject& project, std::vector<std::string>& messages)
{
    messages.clear();
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal) {
        messages.push_back(noDatabase().message);
        return false;
    }
    IDatabase& database = dal->database();
    const ConnectionForCall connection(database);
    if (!connection.connected()) {
        messages.push_back(tr("The database cannot be opened.").toStdString());
        return false;
    }
    const QString problem = m_schema.missingIn(database);
    if (!problem.isEmpty()) {
        messages.push_back(problem.toStdString());
        return false;
    }
    ModelPersistence persistence(*dal, nullptr);
    const bool saved = persistence.saveModel(database, customer, project);
    messages = persistence.messages();
    return saved;
}

std::string DatabaseModelStore::problemIn(CDatabase& database) const
{
    return m_schema.missingIn(database).toStdString();
}

bool DatabaseModelStore::saveTransferredProject(CDatabase& database, CCustomerInfo& customer, CProject& project,
                                                ProjectTransferHelper& helper, bool flag)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    const ConnectionForCall connection(database);
    if (!connection.connected())
        return false;
    ModelPersistence persistence(*dal, nullptr);
    return persistence.saveTransferredProject(database, customer, project, helper, flag);
}

bool DatabaseModelStore::loadMaterials(EntityCollection<IMaterial>& materials)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    IDatabase& database = dal->database();
    const ConnectionForCall connection(database);
    return connection.connected() && persistence::loadAllMaterials(database, materials);
}

bool DatabaseModelStore::loadMaterials(CDatabase& database, EntityCollection<IMaterial>& materials)
{
    return persistence::loadAllMaterials(database, materials);
}

bool DatabaseModelStore::removeFromDeletedWithChildren(IEntity& entity)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    IDatabase& database = dal->database();
    const ConnectionForCall connection(database);
    if (!connection.connected() || !database.beginTransaction())
        return false;
    PersistenceJournal journal;
    try {
        if (EntityTreePersistence::removeFromDeletedWithChildren(entity, database, journal)
            && database.commitTransaction()) {
            journal.commit();
            return true;
        }
    } catch (...) {
        database.rollbackTransaction();
        throw;
    }
    database.rollbackTransaction();
    return false;
}
