// The model root's loading and saving; kept with the persistence so the model itself needs
// no database.
#include "Model/CModel.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Engine/OgreEngine.h"
#include "Model/CCustomerInfo.h"
#include "Model/CMaterial.h"
#include "Model/CProject.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/MaterialPersistence.h"
#include "Persistence/ModelPersistence.h"
#include "Persistence/PersistenceJournal.h"

#include <QDateTime>

namespace {

// Connected for the call, disconnected on every way out.
template <class Work>
auto connectedFor(IDatabase& database, Work work)
{
    // Created before connect() is called, so disconnect() also runs when connect() or the work
    // throws.
    struct Disconnect
    {
        IDatabase& database;
        ~Disconnect() { database.disconnect(); }
    } disconnectAtEnd{database};
    database.connect();
    return work();
}

// Reads in one transaction: the file is locked once for the whole tree instead of once per
// statement, which is most of the cost of a load of many small rows.
template <class Work>
bool inReadTransaction(IDatabase& database, Work work)
{
    // A transaction that does not begin is no reason to stop: the work runs anyway, and there is
    // then nothing to commit.
    const bool began = database.beginTransaction();
    const bool done = work();
    if (began)
        database.commitTransaction();
    return done;
}

// Holds the model's initial-load flag up for one scope. The destructor lowers it, so early returns
// and exceptions cannot leave it raised.
struct LoadFlag
{
    CModel& model;
    explicit LoadFlag(CModel& m) : model(m) { model.setInitialLoadStarted(true); }
    ~LoadFlag() { model.setInitialLoadStarted(false); }
};

} // namespace

// Replaces the customer, the project and the filters before looking at the database, so without a
// context the model ends up with fresh objects instead of the previous project.
void CModel::load(int, int projectId)
{
    DalContext* dal = CDatabaseServiceManager::context();
    LoadFlag loading(*this);
    replaceCustomerAndProject();
    resetFilters();
    if (!dal)
        return;
    // The engine may be absent, in which case there is nothing to release.
    if (render::OgreEngine* engine = render::OgreEngine::instance())
        engine->removeMaterialsAndTextures();
    IDatabase& database = dal->database();
    connectedFor(database, [&] { return inReadTransaction(database, [&] {
        ModelPersistence persistence(*dal, nullptr);
        // Materials come before the project, and fillMaterialMap follows them because it works
        // from the list just read.
        m_textures.clear();
        persistence::loadAllMaterials(database, m_textures);
        fillMaterialMap();
        persistence.loadProjectRecord(database, projectId, *m_project);
        persistence.loadProjectWalls(database, projectId, *m_project);
        persistence.loadProjectChildren(database, *m_project, false);
        selectLoadedAssembly();
        // The customer comes last because its id is known only once the project record has been
        // read.
        persistence.loadCustomer(database, m_project->getCustomerInfoId(), *m_customer);
        return true;
    }); });
}

// Differs from load in that it uses the caller's database, opens no transaction here, can leave
// the textures alone and reports a project record that cannot be read.
bool CModel::load_from_db(CDatabase* database, int customerId, int projectId, bool suppressTextures)
{
    DalContext* dal = CDatabaseServiceManager::context();
    LoadFlag loading(*this);
    replaceCustomerAndProject();
    resetFilters();
    if (!dal || !database)
        return false;
    return connectedFor(*database, [&] {
        ModelPersistence persistence(*dal, nullptr);
        if (!suppressTextures) {
            m_textures.clear();
            persistence::loadAllMaterials(*database, m_textures);
            fillMaterialMap();
        }
        if (!persistence.loadProjectRecord(*database, projectId, *m_project))
            return false;
        // The caller's customer id overrides the one in the project record, and the same id
        // selects the customer loaded below.
        m_project->setCustomerInfoId(customerId);
        persistence.loadProjectWalls(*database, projectId, *m_project);
        persistence.loadProjectChildren(*database, *m_project, false);
        selectLoadedAssembly();
        persistence.loadCustomer(*database, customerId, *m_customer);
        return true;
    });
}

bool CModel::save()
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!m_project || !dal)
        return false;
    // saveModel takes the customer by reference, so a model without one gets an empty customer
    // first.
    if (!m_customer)
        m_customer = std::make_unique<CCustomerInfo>();
    // Set before saving, so that the project is written with the new time.
    m_project->setLastActivityTimestamp(QDateTime::currentDateTime());
    IDatabase& database = dal->database();
    return connectedFor(database, [&] {
        ModelPersistence persistence(*dal, nullptr);
        const bool saved = persistence.saveModel(database, *m_customer, *m_project);
        // Taken over whether or not the save succeeded, so the reasons for a failure can be read
        // afterwards.
        m_saveMessages = persistence.messages();
        return saved;
    });
}

void CModel::loadTextures()
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return;
    connectedFor(dal->database(), [&] {
        m_textures.clear();
        persistence::loadAllMaterials(dal->database(), m_textures);
        fillMaterialMap();
        return true;
    });
}

// Neither connects nor disconnects: the caller provides a database that is ready to read. A null
// database leaves the current textures in place.
void CModel::loadTextures(CDatabase* database)
{
    if (!database)
        return;
    m_textures.clear();
    persistence::loadAllMaterials(*database, m_textures);
    fillMaterialMap();
}

// Deletes the entity's removed children in one transaction. The result is true only after the
// database has committed.
bool CModel::removeFromDeletedWithChildren(IEntity* entity)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!entity || !dal)
        return false;
    IDatabase& database = dal->database();
    return connectedFor(database, [&] {
        PersistenceJournal journal;
        if (!database.beginTransaction())
            return false;
        try {
            if (EntityTreePersistence::removeFromDeletedWithChildren(*entity, database, journal)
                && database.commitTransaction()) {
                // The journal runs its deferred changes only after the database commit has
                // succeeded. With a failed removal or commit it is dropped uncommitted and the
                // transaction is rolled back.
                journal.commit();
                return true;
            }
        } catch (...) {
            // Rolled back before the exception goes on, because connectedFor disconnects while the
            // stack unwinds.
            database.rollbackTransaction();
            throw;
        }
        database.rollbackTransaction();
        return false;
    });
}
