#pragma once

// The application database the dialogs open by themselves (CDatabase::local()), as a fresh
// real file for each test, with the data-access context on it.

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "IDatabaseLocations.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Persistence/CustomerProjectRecords.h"
#include "PreparedDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

class ApplicationDatabase : private IDatabaseLocations
{
public:
    ApplicationDatabase() : ApplicationDatabase(sharedFolder()) {}

    // The file in the given folder (a small disk, a folder made read-only later).
    explicit ApplicationDatabase(const QString& folder)
    {
        m_path = folder + QStringLiteral("/application.db3");
        QFile::remove(m_path);
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        m_ready = PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), m_path);
        CDatabase::setLocations(this);
        m_database = CDatabase::local();
        m_context = std::make_unique<DalContext>(*m_database);
        CDatabaseServiceManager::init(m_context.get());
    }

    ~ApplicationDatabase() override
    {
        CDatabaseServiceManager::init(nullptr);
        m_context.reset();
        m_database->disconnect();
        CDatabase::setLocations(nullptr);
    }

    bool ready() const { return m_ready && m_database && m_database->path() == m_path; }
    CDatabase& database() { return *m_database; }

    int addCustomer(const std::string& name)
    {
        CCustomerInfo customer;
        customer.setName(name);
        m_database->connect();
        persistence::saveCustomer(*m_database, customer);
        m_database->disconnect();
        return customer.getId();
    }

    // A project row of its values only.
    int addProject(CProject& project)
    {
        m_database->connect();
        persistence::saveProject(*m_database, project);
        m_database->disconnect();
        return project.getId();
    }

    int addProject(const std::string& name, int customerId, geometry::Vec3 size = {720, 600, 560},
                   eUnits units = eUnits::eMetric)
    {
        CProject project;
        project.setName(name);
        project.setCustomerInfoId(customerId);
        project.setProjectDimension(size);
        project.setUnits(units);
        return addProject(project);
    }

    std::unique_ptr<CProject> storedProject(int id)
    {
        auto project = std::make_unique<CProject>();
        return persistence::loadProjectById(id, *project) ? std::move(project) : nullptr;
    }

    std::unique_ptr<CCustomerInfo> storedCustomer(int id)
    {
        auto customer = std::make_unique<CCustomerInfo>();
        return persistence::loadCustomerById(id, *customer) ? std::move(customer) : nullptr;
    }

    bool run(const QString& sql)
    {
        m_database->connect();
        bool done = false;
        {
            QSqlQuery query = m_database->createQuery();
            done = query.exec(sql);
        }
        m_database->disconnect();
        return done;
    }

    // The file, for the sqlite3 tool.
    QString path() const { return m_path; }

    int count(const QString& table)
    {
        m_database->connect();
        int rows = -1;
        {
            QSqlQuery query = m_database->createQuery();
            if (query.exec("SELECT count(*) FROM " + table) && query.next())
                rows = query.value(0).toInt();
        }
        m_database->disconnect();
        return rows;
    }

private:
    static QString sharedFolder()
    {
        static QTemporaryDir folder;
        return folder.path();
    }

    QString databasePath() const override { return m_path; }
    QString dataDirectory() const override { return QFileInfo(m_path).path(); }
    QString backupDirectory() const override { return dataDirectory() + "/DBBackups"; }

    QString m_path;
    bool m_ready = false;
    CDatabase* m_database = nullptr;
    std::unique_ptr<DalContext> m_context;
};
