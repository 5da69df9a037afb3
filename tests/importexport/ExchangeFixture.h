#pragma once

#include "ScriptedPrompt.h"

#include "CDatabase.h"
#include "DalContext.h"
#include "IDatabaseLocations.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "Model/ITextureImagePolicy.h"
#include "Persistence/DatabaseModelStore.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CProject;

namespace exchange_test {

// Scripted file dialogs on top of the scripted boxes.
class ExchangePrompt : public ScriptedPrompt
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        dialogs << caption + "|" + folder + "|" + filter;
        return fileToOpen;
    }
    QString saveFileName(const QString& caption, const QString& proposed, const QString& filter) override
    {
        dialogs << caption + "|" + proposed + "|" + filter;
        return fileToSave;
    }

    QString fileToOpen;
    QString fileToSave;
    QStringList dialogs;
};

// Folders of the test and pictures that really decode.
class TestPolicy : public IDatabaseMigrationAssetPolicy
{
public:
    QString migrationArchivePath(const QString& archiveName) const override { return archives + "/" + archiveName; }
    QString userTextureDirectory() const override { return userTextures; }
    QString stockTextureDirectory() const override { return stockTextures; }
    QString path(const QString& folder, const QString& fileName) const override { return folder + "/" + fileName; }
    QString colorHashForImageBlob(const QByteArray& blob) const override { return "#" + blob.toHex(); }
    QString imageHashForFile(const QString& filePath) const override;
    bool writeImageBlobAsPng(const QByteArray& blob, const QString& filePath) const override;
    bool imageBlobIsEmpty(const QByteArray& blob) const override { return blob.isEmpty(); }

    QString archives;
    QString userTextures;
    QString stockTextures;
};

// The texture folders of the test for the texture images.
class TestTexturePolicy : public ITextureImagePolicy
{
public:
    explicit TestTexturePolicy(const TestPolicy& folders) : m_folders(folders) {}
    QString hash(const QColor& color) override;
    QString hash(const QImage& image) override;
    QString realPath(const QString& path, bool isStock) override;

private:
    const TestPolicy& m_folders;
};

// The three kinds of exchange file the program writes and reads.
enum class ExchangeKind
{
    Project,
    Library,
    Materials,
};

// The application database (CDatabase::local()) as a fresh file of the current schema for each
// test, with the data-access context, the model store and the texture folders on it.
class ExchangeTest : public ::testing::Test, private IDatabaseLocations
{
public:
    // Read and written on a connection of their own.
    static QVariant valueIn(const QString& databasePath, const QString& sql, const QVariantList& values = {});
    static bool runIn(const QString& databasePath, const QString& sql, const QVariantList& values = {});

protected:
    void SetUp() override;
    void TearDown() override;

    CDatabase& application() { return *m_application; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // A picture material of the application database; its file lies in the user texture folder.
    int addPictureMaterial(const std::string& name, const QImage& picture);
    int addColorMaterial(const std::string& name, const QString& colorHash);
    int addCustomer(const std::string& name);
    // Saves the project with its tree under the customer; returns the project's id.
    int saveProject(CProject& project, int customerId);
    std::unique_ptr<CProject> loadProject(int projectId);

    QVariant value(const QString& sql, const QVariantList& values = {}) const
    {
        return valueIn(m_applicationPath, sql, values);
    }
    // Exports a file of the kind as the program does: a project with a board of the picture
    // material "Oak", the library board "Shelf" of it, or the materials.
    bool exportExchangeFile(ExchangeKind kind, const QString& file);
    // Imports the file as the program does; false when refused, problem receiving what the
    // user is told.
    bool importExchangeFile(ExchangeKind kind, const QString& file, QString& problem);

    // Every row of every table, for "nothing changed".
    static std::string everyRow(const QString& databasePath);
    std::string everyApplicationRow() const { return everyRow(m_applicationPath); }
    // Every file below the test's folder except the application database and its backups.
    QStringList filesOnDisk() const;

    static QImage picture(QRgb colour, int size = 8);

    QTemporaryDir m_dir;
    QString m_applicationPath;
    CDatabase* m_application = nullptr;
    std::unique_ptr<DalContext> m_context;
    std::unique_ptr<DatabaseModelStore> m_store;
    TestPolicy m_policy;
    TestTexturePolicy m_texturePolicy{m_policy};
    ExchangePrompt m_prompt;

private:
    int addMaterial(const std::string& name, const QString& path, const QString& hash, bool isColor);
    QString databasePath() const override { return m_applicationPath; }
    QString dataDirectory() const override;
    QString backupDirectory() const override { return dataDirectory() + "/DBBackups"; }
};

// The dump of a project's tree with every database id, customer and material id blanked.
std::string withoutIds(const std::string& dump);

} // namespace exchange_test
