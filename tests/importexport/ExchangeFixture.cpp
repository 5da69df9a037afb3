/*
 * Gives each test a newly installed application database and points the program's global hooks
 * (database locations, service context, schema check, model store, texture policies) at objects
 * the fixture owns, then unhooks them afterwards. Test data goes in partly through the persistence
 * layer on the application connection and partly as plain SQL on separate connections, which also
 * read results back. The export and import helpers send each kind of exchange file to its own
 * call, and the dump helpers turn databases, folders and project trees into text or lists that can
 * be compared.
 */
#include "ExchangeFixture.h"
#include "OwnConnection.h"

#include "CDatabaseServiceManager.h"
#include "Materials/MaterialUtils.h"
#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/CTextureImage.h"
#include "Model/ModelStore.h"
#include "ImportExport/ProjectExportImport.h"
#include "Model/CBoard.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Persistence/EntityTreePersistence.h"
#include "ProjectFixture.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace exchange_test {
namespace {

QString shareDirectory() { return QCoreApplication::applicationDirPath() + "/../share/plankvane"; }
QString preparedDatabase() { return PreparedDatabase::pathIn(shareDirectory()); }

// One folder for the whole process, created on first use and removed at exit. It is separate from
// m_dir, which belongs to a single test, so the database and its backups stay out of
// filesOnDisk().
QTemporaryDir& applicationFolder()
{
    static QTemporaryDir folder;
    return folder;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QString TestPolicy::imageHashForFile(const QString& filePath) const
{
    return materialUtils::textureQuickHash(QPixmap(filePath));
}

bool TestPolicy::writeImageBlobAsPng(const QByteArray& blob, const QString& filePath) const
{
    QImage image;
    // The && stops at a blob that does not decode, so no file is written for it.
    return image.loadFromData(blob) && image.save(filePath, "PNG");
}

QString TestTexturePolicy::hash(const QColor& color) { return materialUtils::textureQuickHash(color); }

QString TestTexturePolicy::hash(const QImage& image)
{
    return materialUtils::textureQuickHash(QPixmap::fromImage(image));
}

QString TestTexturePolicy::realPath(const QString& path, bool isStock)
{
    // Only the file name of the given path survives: "a/b/Oak.png" with isStock false becomes
    // Oak.png in the user texture folder. The folders are read through the reference on each call,
    // so values SetUp assigns after construction are seen.
    return (isStock ? m_folders.stockTextures : m_folders.userTextures) + "/" + QFileInfo(path).fileName();
}

QString ExchangeTest::dataDirectory() const { return applicationFolder().path(); }

void ExchangeTest::SetUp()
{
    m_applicationPath = applicationFolder().filePath("application.db3");
    // The previous test used the same path, and an open file cannot be removed on every platform,
    // so its connection is closed first.
    if (CDatabase* previous = CDatabase::local())
        previous->disconnect();
    // Database and backups lie in the folder shared by all tests, so leftovers must go before the
    // install or one test would see another's data.
    QFile::remove(m_applicationPath);
    QDir(backupDirectory()).removeRecursively();
    ASSERT_TRUE(PreparedDatabase::installIfMissing(preparedDatabase(), m_applicationPath));
    // Must come before local() is asked again, since the locations supply m_applicationPath; the
    // assertion below confirms that the database really uses it.
    CDatabase::setLocations(this);
    m_application = CDatabase::local();
    ASSERT_TRUE(m_application && m_application->path() == m_applicationPath);
    m_context = std::make_unique<DalContext>(*m_application);
    CDatabaseServiceManager::init(m_context.get());
    // The check start-up installs for exchange files and backups, and the store's.
    static const SchemaCheck schema = SchemaCheck::ofPreparedDatabase(preparedDatabase());
    // The check is a function static, built by the first test and reused, so the installed pointer
    // stays valid between tests.
    SchemaCheck::install(&schema);
    m_store = std::make_unique<DatabaseModelStore>(schema);
    ModelStore::install(m_store.get());
    m_policy.archives = shareDirectory() + "/migrations";
    m_policy.userTextures = m_dir.filePath("Textures");
    m_policy.stockTextures = m_dir.filePath("Stock");
    QDir().mkpath(m_policy.userTextures);
    QDir().mkpath(m_policy.stockTextures);
    CDatabase::setMigrationAssetPolicy(&m_policy);
    CTextureImage::setPolicy(&m_texturePolicy);
}

void ExchangeTest::TearDown()
{
    CTextureImage::setPolicy(nullptr);
    CDatabase::setMigrationAssetPolicy(nullptr);
    // The hooks hold plain pointers, so each is cleared before the object behind it is destroyed:
    // the store here, the context further down.
    ModelStore::install(nullptr);
    SchemaCheck::install(nullptr);
    m_store.reset();
    CDatabaseServiceManager::init(nullptr);
    m_context.reset();
    m_application->disconnect();
    CDatabase::setLocations(nullptr);
}

QImage ExchangeTest::picture(QRgb colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    // One corner pixel differs from the fill, so the picture is not a single flat colour: the
    // default size with brown gives 63 brown pixels and one of (1, 2, 3).
    image.setPixel(0, 0, qRgb(1, 2, 3));
    return image;
}

int ExchangeTest::addMaterial(const std::string& name, const QString& path, const QString& hash, bool isColor)
{
    runIn(m_applicationPath, "INSERT INTO images (path, hash, is_color, is_stock) VALUES (?, ?, ?, 0)",
          {path, hash, isColor});
    // Each statement runs on its own connection, where SQLite's last insert id would not carry
    // over, so the new row is found as the highest id. This relies on nothing else inserting in
    // between.
    const int image_id = valueIn(m_applicationPath, "SELECT max(id) FROM images").toInt();
    runIn(m_applicationPath,
          "INSERT INTO material (material_name, material_texture_opacity, material_type, material_texture_scale_x, "
          "material_texture_scale_y, width, length, thickness, grain_direction, image_id) "
          "VALUES (?, 0, 1, 1, 1, 1220, 2440, 18, 2, ?)",
          {QString::fromStdString(name), image_id});
    return valueIn(m_applicationPath, "SELECT max(material_id) FROM material").toInt();
}

int ExchangeTest::addPictureMaterial(const std::string& name, const QImage& image)
{
    const QString file = QString::fromStdString(name) + ".png";
    image.save(QDir(m_policy.userTextures).filePath(file), "PNG");
    // The row stores the bare file name, which realPath() later joins to the folder. The hash
    // comes from the picture in memory, not from the saved file.
    return addMaterial(name, file, materialUtils::textureQuickHash(QPixmap::fromImage(image)), false);
}

int ExchangeTest::addColorMaterial(const std::string& name, const QString& colorHash)
{
    // A colour has no file; its hash fills both the path and the hash column.
    return addMaterial(name, colorHash, colorHash, true);
}

int ExchangeTest::addCustomer(const std::string& name)
{
    CCustomerInfo customer;
    customer.setName(name);
    m_application->connect();
    persistence::saveCustomer(*m_application, customer);
    m_application->disconnect();
    return customer.getId();
}

int ExchangeTest::saveProject(CProject& project, int customerId)
{
    project.setCustomerInfoId(customerId);
    CCustomerInfo none;
    ModelPersistence persistence(*m_context, nullptr);
    m_application->connect();
    const bool saved = persistence.saveModel(*m_application, none, project);
    m_application->disconnect();
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A failed save
    // marks the test as failed, yet the id is still returned.
    EXPECT_TRUE(saved);
    return project.getId();
}

std::unique_ptr<CProject> ExchangeTest::loadProject(int projectId)
{
    CModel model;
    // An unknown project yields an invalid value here, which toInt() turns into customer 0.
    const int customer = value("SELECT customer_info_id FROM project WHERE project_id = ?", {projectId}).toInt();
    if (!model.load_from_db(m_application, customer, projectId, true))
        return nullptr;
    // The model is local to this function, so the caller gets a clone that outlives it.
    std::unique_ptr<CProject> project(dynamic_cast<CProject*>(model.getCurrentProject()->clone(true, true)));
    return project;
}

QVariant ExchangeTest::valueIn(const QString& databasePath, const QString& sql, const QVariantList& values)
{
    return onOwnConnection(databasePath, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        // A failed statement and an empty result both give an invalid QVariant; otherwise only the
        // first column of the first row is returned. Values bind by position, in the order of the
        // question marks.
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    });
}

bool ExchangeTest::runIn(const QString& databasePath, const QString& sql, const QVariantList& values)
{
    return onOwnConnection(databasePath, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        const bool done = query.exec();
        EXPECT_TRUE(done) << sql.toStdString();
        return done;
    });
}

bool ExchangeTest::exportExchangeFile(ExchangeKind kind, const QString& file)
{
    // Added for every kind, before the branches: project and library boards refer to it by id, and
    // the materials export has at least this one to write.
    const int oak = addPictureMaterial("Oak", picture(qRgb(90, 60, 30)));
    if (kind == ExchangeKind::Project) {
        persistence_test::ProjectFixture fixture;
        fixture.board->setTextureId(oak);
        const int stored = saveProject(*fixture.project, addCustomer("Anna"));
        return ProjectExportImport::exportProject(file, stored, &application(), m_prompt);
    }
    if (kind == ExchangeKind::Library) {
        CBoard shelf;
        shelf.setName("Shelf");
        shelf.setDimensions({18, 600, 400});
        shelf.setTextureId(oak);
        shelf.setStandard(2);
        application().connect();
        // The board is stored with parent 0 and no parent table; if that fails, the export is not
        // attempted.
        const bool saved = EntityTreePersistence::saveWithChildren(shelf, application(), 0, eNoTable);
        application().disconnect();
        return saved && ProjectExportImport::exportStandard(file, &shelf, m_prompt);
    }
    return ProjectExportImport::exportMaterials(file, m_prompt);
}

bool ExchangeTest::importExchangeFile(ExchangeKind kind, const QString& file, QString& problem)
{
    if (kind == ExchangeKind::Project) {
        std::string name;
        return ProjectExportImport::importProject(file, 0, name, &application(), nullptr, &problem);
    }
    if (kind == ExchangeKind::Library) {
        // This import reports through the prompt instead of an out parameter. Old notes are
        // cleared first, so that the last note can only come from this call; without one, problem
        // ends up empty, and a successful import may fill it too.
        m_prompt.notes.clear();
        const bool imported = ProjectExportImport::importStandard(file, m_prompt);
        problem = m_prompt.notes.empty() ? QString() : m_prompt.notes.back().text;
        return imported;
    }
    return ProjectExportImport::importMaterials(file, &problem);
}

std::string ExchangeTest::everyRow(const QString& databasePath)
{
    return onOwnConnection(databasePath, [&](QSqlDatabase& db) {
        std::string rows;
        QSqlQuery tables(db);
        tables.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (tables.next()) {
            const QString table = tables.value(0).toString();
            QSqlQuery query(db);
            // Fixed table and row order make two dumps of unchanged data equal as strings. Each
            // row becomes one line: the table name, then its values separated by spaces.
            query.exec("SELECT * FROM \"" + table + "\" ORDER BY rowid");
            while (query.next()) {
                rows += table.toStdString();
                for (int c = 0; c < query.record().count(); ++c)
                    rows += " " + query.value(c).toString().toStdString();
                rows += '\n';
            }
        }
        return rows;
    });
}

QStringList ExchangeTest::filesOnDisk() const
{
    QStringList files;
    QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(m_dir.path()).relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted to make two snapshots comparable.
    files.sort();
    return files;
}

std::string withoutIds(const std::string& dump)
{
    QString text = QString::fromStdString(dump);
    // Blanks whole id lists: "board=12,7" becomes "board=#". The word boundary leaves longer names
    // ending in one of these words alone, and "point=(" does not match because a bracket is no
    // digit, which leaves it to the last pattern.
    text.replace(QRegularExpression("\\b(id|customer|material|drawing|owners|assembly|door|drawer|hardware|board|"
                                    "edge|surface|contouring|joinery|edging|point|points|project)=[-0-9,]+"),
                 "\\1=#");
    text.replace(QRegularExpression(":\\d+"), ":#");
    // Keeps the first two values of a point and blanks the third: "point=(10,20,7)" becomes
    // "point=(10,20,#)", so a moved point still shows up as a difference.
    text.replace(QRegularExpression("point=\\(([^,]+),([^,]+),\\d+\\)"), "point=(\\1,\\2,#)");
    return text.toStdString();
}

} // namespace exchange_test
