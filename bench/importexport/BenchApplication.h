/*
 * Registers database paths, texture policies, services and a model store for the whole process
 * while one BenchApplication lives, and withdraws them when it is destroyed. The registrations are
 * static, so a second object at the same time would replace those of the first. A QApplication has
 * to exist beforehand, because the prepared database is found from the executable's folder and
 * hashing makes pixmaps. Callers make picture materials, pass their ids to saveProject and hand
 * the project id it returns to the exporter, with a SilentPrompt answering in place of a user.
 */
#pragma once

// A fresh application database in a folder of its own, with the data-access context, the model
// store and the texture folders the exchange code reads, for benchmarks that export and import.

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "IDatabaseLocations.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "Materials/MaterialUtils.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/CTextureImage.h"
#include "Model/ITextureImagePolicy.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench_exchange {

// Opens no dialog: questions get their default button, and the latest warning or information
// replaces the one before in shown. Set fileToOpen before a call that asks for a file.
class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int defaultButton, int) override { return defaultButton; }
    void warn(const QString&, const QString& text) override { shown = text; }
    void inform(const QString&, const QString& text) override { shown = text; }
    QString openFileName(const QString&, const QString&, const QString&) override { return fileToOpen; }
    QString shown;
    QString fileToOpen;
};

class Folders : public IDatabaseMigrationAssetPolicy, public ITextureImagePolicy
{
public:
    QString migrationArchivePath(const QString& name) const override { return share() + "/migrations/" + name; }
    QString userTextureDirectory() const override { return textures; }
    QString stockTextureDirectory() const override { return textures; }
    QString path(const QString& folder, const QString& fileName) const override { return folder + "/" + fileName; }
    QString colorHashForImageBlob(const QByteArray&) const override { return {}; }
    QString imageHashForFile(const QString&) const override { return {}; }
    bool writeImageBlobAsPng(const QByteArray&, const QString&) const override { return false; }
    bool imageBlobIsEmpty(const QByteArray& blob) const override { return blob.isEmpty(); }
    // The same function fills the hash column in addPictureMaterial, so a hash taken of the
    // picture later can match its row.
    QString hash(const QColor& color) override { return materialUtils::textureQuickHash(color); }
    QString hash(const QImage& image) override { return materialUtils::textureQuickHash(QPixmap::fromImage(image)); }
    // Only the file name counts: sub/Oak.png becomes Oak.png in the texture folder, whichever flag
    // is passed.
    QString realPath(const QString& path, bool) override { return textures + "/" + QFileInfo(path).fileName(); }

    static QString share() { return QCoreApplication::applicationDirPath() + "/../share/plankvane"; }
    QString textures;
};

class BenchApplication : private IDatabaseLocations
{
public:
    // The file and the texture folder are made before anything is registered, and the locations
    // and policies are registered before CDatabase::local() is called. The temporary folder is
    // new, so installIfMissing finds no database there.
    BenchApplication()
    {
        m_path = m_dir.filePath("application.db3");
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(Folders::share()), m_path);
        m_folders.textures = m_dir.filePath("Textures");
        QDir().mkpath(m_folders.textures);
        CDatabase::setLocations(this);
        CDatabase::setMigrationAssetPolicy(&m_folders);
        CTextureImage::setPolicy(&m_folders);
        m_database = CDatabase::local();
        m_context = std::make_unique<DalContext>(*m_database);
        CDatabaseServiceManager::init(m_context.get());
        ModelStore::install(&m_store);
    }
    // The registered pointers lead to this object and its members, so they are cleared before
    // those members go; the locations stay until the database has disconnected.
    ~BenchApplication()
    {
        ModelStore::install(nullptr);
        CDatabaseServiceManager::init(nullptr);
        CTextureImage::setPolicy(nullptr);
        CDatabase::setMigrationAssetPolicy(nullptr);
        m_database->disconnect();
        CDatabase::setLocations(nullptr);
    }

    // A picture material whose file lies in the user texture folder; its id.
    int addPictureMaterial(const QString& name, const QImage& picture)
    {
        picture.save(QDir(m_folders.textures).filePath(name + ".png"), "PNG");
        m_database->connect();
        QSqlQuery query = m_database->createQuery();
        query.prepare("INSERT INTO images (path, hash, is_color, is_stock) VALUES (?, ?, 0, 0)");
        query.addBindValue(name + ".png");
        query.addBindValue(materialUtils::textureQuickHash(QPixmap::fromImage(picture)));
        query.exec();
        // last_insert_rowid() is the images row just added, so no other insert may come between
        // the two statements on this connection.
        query.prepare("INSERT INTO material (material_name, material_texture_scale_x, material_texture_scale_y, "
                      "image_id) VALUES (?, 1, 1, last_insert_rowid())");
        query.addBindValue(name);
        query.exec();
        const int id = query.lastInsertId().toInt();
        m_database->disconnect();
        return id;
    }

    // A project "Kitchen" of one assembly with a board of each material; its id.
    int saveProject(const std::vector<int>& materials)
    {
        CProject project;
        project.setName("Kitchen");
        auto* assembly = new CAssembly();
        assembly->setName("Carcass");
        project.insertAssembly(assembly, -1);
        // An empty list gives an assembly without boards; ids 3 and 5 give Board 0 with texture 3
        // and Board 1 with texture 5.
        for (std::size_t i = 0; i < materials.size(); ++i) {
            auto* board = new CBoard();
            board->setName("Board " + std::to_string(i));
            board->setTextureId(materials[i]);
            assembly->insertBoard(board, -1);
        }
        CCustomerInfo none;
        ModelPersistence persistence(*m_context, nullptr);
        m_database->connect();
        persistence.saveModel(*m_database, none, project);
        m_database->disconnect();
        // Read after saveModel, as the project is new and has no stored row before it.
        return project.getId();
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }
    CDatabase& database() { return *m_database; }

private:
    QString databasePath() const override { return m_path; }
    QString dataDirectory() const override { return m_dir.path(); }
    QString backupDirectory() const override { return m_dir.filePath("DBBackups"); }

    QTemporaryDir m_dir;
    QString m_path;
    Folders m_folders;
    CDatabase* m_database = nullptr;
    std::unique_ptr<DalContext> m_context;
    // Built before the constructor's body runs, so its schema comes from the prepared database in
    // the share folder and not from the copy at m_path.
    DatabaseModelStore m_store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(Folders::share()))};
};

} // namespace bench_exchange
