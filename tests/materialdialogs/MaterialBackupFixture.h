#pragma once

// The material dialogs' fixture with the per-user data folder, the configuration file and both
// texture folders in a temporary folder holding a few picture files (one in a sub-folder of the
// stock folder); backups are read back with od and sqlite3.

#include "DialogDriving.h"
#include "MaterialDialogsFixture.h"

#include "IDatabaseLocations.h"
#include "Materials/MaterialBackups.h"
#include "ui/materials/MaterialBackupDialog.h"
#include "ui/materials/MaterialCatalogueFiles.h"

#include <QAction>
#include <QDataStream>
#include <QDirIterator>
#include <QFile>

#include <map>

class MaterialBackupFixture : public MaterialDialogsFixture, private IDatabaseLocations
{
protected:
    void SetUp() override
    {
        MaterialDialogsFixture::SetUp();
        useApplicationDatabase();
        Config* config = Config::m_Instance;
        saved = QStringList{config->m_dataFolder, config->m_configFilePath, config->m_currenciesFilePath};
        config->m_dataFolder = folders.filePath("data");
        config->m_configFilePath = folders.filePath("data/PV_V21.config");
        config->m_currenciesFilePath = folders.filePath("data/PV_V21_add.config");
        QDir().mkpath(config->m_dataFolder);
        writeFile(userFolder() + "/oak.png", "oak picture");
        writeFile(userFolder() + "/walnut.png", "walnut picture");
        writeFile(stockFolder() + "/birch.png", "birch picture");
        writeFile(stockFolder() + "/veneers/ash.png", "ash picture");
        MaterialBackupDialog::setProjectActions(&closeMaterialsDialog, &closeProject);
        QObject::connect(&closeProject, &QAction::triggered, [this] {
            fired << "kCloseProject";
            controller->saveModel();
            controller->newModel();
        });
        QObject::connect(&closeMaterialsDialog, &QAction::triggered, [this] { fired << "kCloseMaterialsDialog"; });
    }

    void TearDown() override
    {
        MaterialBackupDialog::setProjectActions(nullptr, nullptr);
        Config::m_Instance->m_dataFolder = saved[0];
        Config::m_Instance->m_configFilePath = saved[1];
        Config::m_Instance->m_currenciesFilePath = saved[2];
        MaterialDialogsFixture::TearDown();
        CDatabaseServiceManager::init(nullptr);
        applicationContext.reset();
        CDatabase::local()->disconnect();
        CDatabase::setLocations(nullptr);
    }

    // The exchange files work on the application database (CDatabase::local()): the saved
    // project's file is copied to its path and becomes the database of every read and write.
    void useApplicationDatabase()
    {
        const QString project = MaterialDialogsFixture::databasePath();
        QFile::remove(applicationPath());
        ASSERT_TRUE(QFile::copy(project, applicationPath()));
        CDatabase::setLocations(this);
        CDatabase* application = CDatabase::local();
        ASSERT_EQ(application->path(), applicationPath());
        applicationContext = std::make_unique<DalContext>(*application);
        CDatabaseServiceManager::init(applicationContext.get());
    }

    static QString applicationPath()
    {
        static QTemporaryDir folder;
        return folder.filePath(QStringLiteral("application.db3"));
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
    }

    // Every file below the folder by its relative path, with its content.
    static std::map<QString, QByteArray> tree(const QString& folder)
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files[QDir(folder).relativeFilePath(path)] = file.readAll();
        }
        return files;
    }

    static QString backupsFolder() { return Config::getPath(Config::m_Instance->m_dataFolder, "Materials Backups"); }

    static QStringList backupNames()
    {
        return QDir(backupsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // The file's bytes as od prints them in hexadecimal, one blank between bytes.
    static QString od(const QString& path)
    {
        QProcess process;
        process.start(QStringLiteral("od"), {QStringLiteral("-An"), QStringLiteral("-tx1"), QStringLiteral("-v"), path});
        EXPECT_TRUE(process.waitForFinished(10000));
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }

    // What sqlite3 prints for the query on another database file.
    static QString queryFile(const QString& path, const QString& sql)
    {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {path, sql});
        EXPECT_TRUE(process.waitForFinished(10000));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    static QString materialRows() { return query(QStringLiteral("SELECT * FROM material ORDER BY material_id")); }

    static MaterialBackups dialogBackups() { return MaterialBackups(dialogBackupFormat(), materialCatalogueFiles()); }
    static MaterialBackups windowBackups() { return MaterialBackups(windowBackupFormat(), materialCatalogueFiles()); }

    // An info record of the dialog's kind written by hand.
    static void writeInfo(const QString& folder, qint32 version, const QDateTime& time)
    {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath("Info"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_4_6);
        out << version << time << qint32(0);
    }

    QString databasePath() const override { return applicationPath(); }
    QString dataDirectory() const override { return Config::m_Instance->m_dataFolder; }
    QString backupDirectory() const override { return dataDirectory() + "/DBBackups"; }

    QStringList saved;
    std::unique_ptr<DalContext> applicationContext;
    QAction closeMaterialsDialog;
    QAction closeProject;
    QStringList fired;
};
