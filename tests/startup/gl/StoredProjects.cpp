/*
 * Opens the program's database from the test process and reads it in two ways: whole projects
 * through the model classes, single values through SQL. The constructor installs a context and a
 * store for the whole process, and the destructor takes them out again, so keep one object alive
 * at a time. Single values and saves connect and disconnect around their own work.
 */
#include "StoredProjects.h"

#include "ProjectFixture.h"

#include "CDatabaseServiceManager.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/ModelStore.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"
#include "SchemaCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>

#include <regex>

namespace program_test
{
namespace
{
// Relative to the test executable: one in build/bin reads build/share/plankvane.
QString resources()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/plankvane");
}
} // namespace

// The context refers to the database, so m_database has to stay declared before m_context: members
// are initialised in the order of their declaration.
StoredProjects::StoredProjects(const QString& databasePath)
    : m_database(CDatabase::local(databasePath))
    , m_context(std::make_unique<DalContext>(*m_database))
    , m_store(std::make_unique<DatabaseModelStore>(
          SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(resources()))))
{
    // Both calls get raw pointers; the objects stay owned by this class.
    CDatabaseServiceManager::init(m_context.get());
    ModelStore::install(m_store.get());
}

// The installed pointers are cleared before the objects behind them go, and the context goes
// before the database it was built on.
StoredProjects::~StoredProjects()
{
    ModelStore::install(nullptr);
    CDatabaseServiceManager::init(nullptr);
    m_context.reset();
    m_database->disconnect();
}

// Static, so a test can put the file in place before it constructs an object on that path.
bool StoredProjects::installPrepared(const QString& databasePath)
{
    return PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(resources()), databasePath,
                                              PreparedDatabase::stockMaterialsIn(resources()));
}

// Gives the first column of the first row as text. A failed query and an empty result both come
// back as a null string.
QString StoredProjects::value(const QString& sql, const QString& argument)
{
    m_database->connect();
    QSqlQuery query = m_database->preparedQuery(sql);
    // Null means the statement has no placeholder; an empty but non-null string is still bound.
    if (!argument.isNull())
        query.addBindValue(argument);
    const QString found = query.exec() && query.next() ? query.value(0).toString() : QString();
    // The value is already copied out; finishing the query releases its cursor before the
    // connection closes.
    query.finish();
    m_database->disconnect();
    return found;
}

int StoredProjects::projectId(const QString& name)
{
    // toInt() turns the null string of an unknown name into 0.
    return value(QStringLiteral("SELECT project_id FROM project WHERE project_project_name = ?"), name).toInt();
}

QString StoredProjects::customerOf(const QString& projectName)
{
    return value(QStringLiteral("SELECT customer_info_name FROM customer_info JOIN project USING (customer_info_id) "
                                "WHERE project_project_name = ?"),
                 projectName);
}

int StoredProjects::secondsSpent(const QString& projectName)
{
    const QString stored =
        value(QStringLiteral("SELECT project_time_spent FROM project WHERE project_project_name = ?"), projectName);
    // A stored 2000-01-01T00:01:30.000 gives 90. Without a project the text is null, the date
    // invalid and the result -1.
    const QDateTime spent = QDateTime::fromString(stored, Qt::ISODateWithMs);
    // Stored as a moment after the start of 2000.
    return spent.isValid() ? static_cast<int>(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).secsTo(spent)) : -1;
}

std::string StoredProjects::dump(int projectId)
{
    CModel model;
    model.load(0, projectId);
    if (!model.getCurrentProject())
        return std::string();
    const std::string full = persistence_test::canonicalDump(*model.getCurrentProject());
    // Cuts from " dates=" to the next space or line end, so "a=1 dates=x b=2" becomes "a=1 b=2"
    // and dumps taken before and after a save can be compared.
    return std::regex_replace(full, std::regex(" dates=[^ \n]*"), "");
}

// The rows hold copies, since the loaded model and its boards are gone on return. An unknown
// project gives an empty list.
std::vector<StoredProjects::Board> StoredProjects::boards(int projectId)
{
    std::vector<Board> found;
    CModel model;
    model.load(0, projectId);
    CProject* project = model.getCurrentProject();
    if (!project)
        return found;
    for (const auto& a : project->assemblies().liveElements())
        for (const auto& b : static_cast<CAssembly*>(a.second.get())->boards().liveElements()) {
            const auto* board = static_cast<const CBoard*>(b.second.get());
            const geometry::Vec3 size = board->getDimensions();
            const geometry::Vec3 place = board->getCoordinates();
            // x is the height and y the width: a board 18 wide, 720 high and 560 deep arrives as
            // (720, 18, 560). The place follows suit, with x from the bottom and y from the left.
            found.push_back({board->getName(), size.x, size.y, size.z,
                             value(QStringLiteral("SELECT material_name FROM material WHERE material_id = ?"),
                                   QString::number(board->getTextureId())),
                             place.x, place.y});
        }
    return found;
}

QString StoredProjects::integrity()
{
    return value(QStringLiteral("PRAGMA integrity_check"), QString());
}

int StoredProjects::save(const QString& customerName, CProject& project)
{
    CCustomerInfo customer;
    customer.setName(customerName.toStdString());
    m_database->connect();
    ModelPersistence persistence(*m_context, nullptr);
    // The first save gives the customer its id, the second stores the project under it.
    bool saved = persistence.saveModel(*m_database, customer, project);
    // The id exists only after the first save. If that failed, the && below skips the second and
    // the result is 0.
    project.setCustomerInfoId(customer.getId());
    saved = saved && persistence.saveModel(*m_database, customer, project);
    m_database->disconnect();
    return saved ? project.getId() : 0;
}

// Board names repeat from "Board 0" to "Board 99" in each assembly, so a name alone does not
// identify a board in this project.
int StoredProjects::saveThousandBoards(const QString& customerName, const std::string& projectName)
{
    CProject project;
    project.setName(projectName);
    project.setProjectDimension({3000.0, 6000.0, 1000.0});
    for (int a = 0; a < 10; ++a) {
        CAssembly* assembly = persistence_test::addAssembly(project, "Cabinet " + std::to_string(a));
        for (int b = 0; b < 100; ++b) {
            CBoard* board = persistence_test::addBoard(*assembly, "Board " + std::to_string(b));
            board->setDimensions({700.0, 500.0, 18.0});
            board->setTextureId(1);
        }
    }
    return save(customerName, project);
}
} // namespace program_test
