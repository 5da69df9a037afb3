#include "Persistence/Mappers/ProjectMapper.h"
#include "Persistence/Mappers/RecordMappers.h"

#include "DalContext.h"
#include "Model/ProjectTransferHelper.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/CWall.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Persistence/EntityGraphPersistence.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/IStandardChildrenWarningPresenter.h"
#include "Persistence/ModelPersistence.h"
#include "Persistence/PersistenceJournal.h"
#include "Persistence/StandardChildren.h"

#include <algorithm>
#include <memory>

namespace {

// Runs the writes in one transaction; the journal follows the transaction's outcome.
template <class Work>
bool inTransaction(IDatabase& database, PersistenceJournal& journal, Work work)
{
    if (!database.beginTransaction())
        return false;
    try {
        if (work() && database.commitTransaction()) {
            journal.commit();
            return true;
        }
    } catch (...) {
        database.rollbackTransaction();
        journal.rollback();
        throw;
    }
    database.rollbackTransaction();
    journal.rollback();
    return false;
}

// A save that failed says why: what the database said and what the system says of a write
// beside the file, once each.
void appendWriteFailure(IDatabase& database, std::vector<std::string>& messages)
{
    for (const QString& reason : database.writeFailure()) {
        const std::string text = reason.toStdString();
        if (std::find(messages.begin(), messages.end(), text) == messages.end())
            messages.push_back(text);
    }
}

// A customer never saved and without any data is no customer: storing it would add an empty
// row at every save of a project that has none.
bool isNoCustomer(const CCustomerInfo& customer)
{
    const dal::CustomerInfoRow row = persistence::toRow(customer);
    return row.id == 0 && row.name.empty() && row.address.empty() && row.city.empty() && row.state.empty()
        && row.postalCode.empty() && row.phone.empty() && row.fax.empty() && row.email.empty();
}

// Stores the customer and links the project to it; a project without a customer keeps its link.
bool saveCustomerOf(IDatabase& database, CCustomerInfo& customer, CProject& project, PersistenceJournal& journal)
{
    if (isNoCustomer(customer))
        return true;
    if (!EntityGraphPersistence::saveCustomer(database, customer, journal))
        return false;
    journal.onRollback([&project, before = project.getCustomerInfoId()] { project.setCustomerInfoId(before); });
    project.setCustomerInfoId(customer.getId());
    return true;
}

} // namespace

ModelPersistence::ModelPersistence(DalContext& context, IStandardChildrenWarningPresenter* presenter)
    : m_context(context)
    , m_presenter(presenter)
{
}

bool ModelPersistence::loadProjectRecord(IDatabase& database, int projectId, CProject& project)
{
    return persistence::loadProjectById(database, projectId, project);
}

bool ModelPersistence::loadProjectWalls(IDatabase& database, int projectId, CProject& project)
{
    std::vector<dal::WallRow> rows;
    const bool done = m_context.walls().getByProjectId(database, projectId, rows);
    EntityCollection<IWall> walls;
    for (const dal::WallRow& row : rows) {
        auto wall = std::make_unique<CWall>();
        persistence::applyRow(row, *wall);
        walls.insert(std::move(wall), -1);
    }
    project.setWalls(std::move(walls));
    return done;
}

bool ModelPersistence::loadProjectChildren(IDatabase& database, CProject& project, bool announce)
{
    PersistenceJournal journal;
    const bool loaded = EntityGraphPersistence::loadProjectChildren(database, project, announce, journal);
    m_messages = journal.messages();
    return loaded;
}

bool ModelPersistence::loadCustomer(IDatabase& database, int customerId, CCustomerInfo& customer)
{
    return persistence::loadCustomerById(database, customerId, customer);
}

bool ModelPersistence::saveModel(IDatabase& database, CCustomerInfo& customer, CProject& project)
{
    PersistenceJournal journal;
    const bool saved = inTransaction(database, journal, [&] {
        return saveCustomerOf(database, customer, project, journal)
            && EntityGraphPersistence::saveProject(database, project, customer.getId(), journal);
    });
    m_messages = journal.messages();
    if (!saved)
        appendWriteFailure(database, m_messages);
    return saved;
}

bool ModelPersistence::saveTransferredProject(IDatabase& database, CCustomerInfo&, CProject& project,
                                              ProjectTransferHelper& helper, bool flag)
{
    PersistenceJournal journal;
    bool saved = false;
    try {
        saved = inTransaction(database, journal, [&] {
            EntityGraphPersistence::prepareProjectTransfer(project, helper, flag);
            if (helper.failed()) {
                journal.addMessage(helper.failure().toStdString());
                return false;
            }
            return EntityGraphPersistence::saveProject(database, project, project.getCustomerInfoId(), journal);
        });
    } catch (...) {
        helper.removeWrittenFiles();
        throw;
    }
    if (!saved)
        helper.removeWrittenFiles();
    m_messages = journal.messages();
    return saved;
}

std::unique_ptr<CProject> ModelPersistence::projectToDelete(IDatabase& database, int projectId, bool warn)
{
    bool found = false;
    std::unique_ptr<CProject> project = persistence::loadProjectById(database, projectId, found);
    if (!project)
        return nullptr;
    EntityGraphPersistence::loadProjectChildren(database, *project, false);
    StandardChildren library;
    EntityTreePersistence::appendStandardChildren(*project, database, library);
    if (warn && m_presenter)
        m_presenter->showWarning(library, "project", project->getName());
    return project;
}

bool ModelPersistence::deleteProject(IDatabase& database, int projectId, bool warn)
{
    std::unique_ptr<CProject> project = projectToDelete(database, projectId, warn);
    if (!project)
        return false;
    PersistenceJournal journal;
    return inTransaction(database, journal,
                         [&] { return EntityGraphPersistence::deleteProject(database, *project, journal); });
}

bool ModelPersistence::replaceWithCopy(IDatabase& database, CProject& copy, int customerId,
                                       int overwrittenProjectId, bool warn)
{
    std::unique_ptr<CProject> overwritten;
    if (overwrittenProjectId > 0 && !(overwritten = projectToDelete(database, overwrittenProjectId, warn)))
        return false;
    PersistenceJournal journal;
    const bool written = inTransaction(database, journal, [&] {
        if (overwritten && !EntityGraphPersistence::deleteProject(database, *overwritten, journal))
            return false;
        return EntityTreePersistence::saveWithChildren(copy, database, customerId, eCustomerInfoTable, journal);
    });
    m_messages = journal.messages();
    if (!written)
        appendWriteFailure(database, m_messages);
    return written;
}

bool ModelPersistence::deleteCustomer(IDatabase& database, int customerId)
{
    bool found = false;
    std::unique_ptr<CCustomerInfo> customer = persistence::loadCustomerById(database, customerId, found);
    if (!customer)
        return false;
    EntityCollection<IProject> projects;
    persistence::loadProjectsByCustomer(database, customerId, projects);
    StandardChildren library;
    for (const auto& entry : projects.liveElements()) {
        EntityGraphPersistence::loadProjectChildren(database, *entry.second, false);
        EntityTreePersistence::appendStandardChildren(*entry.second, database, library);
    }
    if (m_presenter)
        m_presenter->showWarning(library, "customer", customer->getName());
    PersistenceJournal journal;
    return inTransaction(database, journal, [&] {
        for (const auto& entry : projects.liveElements()) {
            if (!EntityGraphPersistence::deleteProject(database, *entry.second, journal))
                return false;
        }
        return m_context.customerInfo().deleteById(database, customerId);
    });
}
