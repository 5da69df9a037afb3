#pragma once

// A real database file made from the prepared schema, with the process-wide data-access
// context and the model root's store on it for as long as the object lives.

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "PreparedDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

class ProjectDatabase
{
public:
    ProjectDatabase()
    {
        const QString path = m_dir.filePath("commands.db3");
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        m_ready = PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), path);
        m_database.reset(CDatabase::local(path));
        m_context = std::make_unique<DalContext>(*m_database);
        CDatabaseServiceManager::init(m_context.get());
        ModelStore::install(&m_store);
        SchemaCheck::install(&m_schema);
    }

    ~ProjectDatabase()
    {
        SchemaCheck::install(nullptr);
        ModelStore::install(nullptr);
        CDatabaseServiceManager::init(nullptr);
        m_context.reset();
        m_database->disconnect();
    }

    bool ready() const { return m_ready; }
    QString path() const { return m_dir.filePath("commands.db3"); }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    // The check start-up installs for backups and exchange files, and the store's.
    SchemaCheck m_schema{SchemaCheck::ofPreparedDatabase(
        PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane"))};
    DatabaseModelStore m_store{m_schema};
};
