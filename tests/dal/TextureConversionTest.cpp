/*
 * Fills an old-generation database with material rows, upgrades it to version 5000 and checks
 * which picture each material ends up with. The fixture creates the texture folders in a temporary
 * directory and hands their paths to CDatabase through an asset policy, which has to be set before
 * the upgrade runs. The test then writes the picture files, replaces the material rows, upgrades,
 * and reads the results back with queries on the database file.
 */
#include "CDatabase.h"
#include "DalTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace dal_test;

namespace
{
struct Expected
{
    int materialId;
    // The loop tests isNull(), so QString() and "" differ here. Material 10 has "" and still
    // expects an images row with an empty path, while material 14 has QString() and expects none.
    QString picturePath; // empty: the material keeps image_id -1
    // A picture is expected to hash to "file:" plus its content, a colour to "#" plus the hex
    // digits of its thumbnail blob.
    QString hash;
    int isColor;
    int isStock;
};

class TextureConversionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // "outside" is left out of the policy below, so it stands for a place the conversion must
        // not read from.
        for (const char* folder : {"user", "stock", "outside"})
            QDir(m_dir.path()).mkpath(folder);
        m_policy.userTextures = m_dir.filePath("user");
        m_policy.stockTextures = m_dir.filePath("stock");
        CDatabase::setMigrationAssetPolicy(&m_policy);
    }

    // The setter is static and was given the address of a fixture member. Without this reset the
    // pointer would outlive the policy and reach into the next test.
    void TearDown() override { CDatabase::setMigrationAssetPolicy(nullptr); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    TestAssetPolicy m_policy;
};

// The path is placed inside quotes but the thumbnail goes in as raw SQL, so callers pass NULL or a
// blob literal such as X'4f4c44'. The first arg() fills both %1 marks, giving id 10 the name m10.
// The second fills %2 and %3 in one pass, so a percent sign in the path is not taken for a mark.
QString material(int id, const QString& path, const QString& thumbnail)
{
    return QString("INSERT INTO material (material_id, material_name, material_texture_path, material_texture_thumbnail) "
                   "VALUES (%1, 'm%1', '%2', %3)")
        .arg(id)
        .arg(path, thumbnail);
}
} // namespace

TEST_F(TextureConversionTest, PicturesMoveIntoTheImagesTableWithoutLeavingTheTextureFolders)
{
    writeFile(path("stock/oak.jpg"), "OAK");
    writeFile(path("user/walnut.jpg"), "WALNUT");
    writeFile(path("user/pine.png"), "KEEP");
    writeFile(path("outside/secret.jpg"), "SECRET");

    const QString file = path("old.db3");
    ASSERT_TRUE(runSqlFile(file, QString(PV_TEST_DATA_DIR) + "/fixtures/old-generation-2600.sql"));
    // The fixture's own materials are deleted first, so the ids below are the whole table. SQLite
    // does not treat backslashes as escapes, so material 18 keeps its Windows path as written and
    // must be matched by its last part, walnut.jpg.
    runSql(file, {"DELETE FROM material",
                  material(10, "", "X'475245454e'"),
                  material(11, "oak.jpg", "NULL"),
                  material(13, "oak.jpg", "X'4f4c44'"),
                  material(14, "missing.jpg", "NULL"),
                  material(15, path("outside/secret.jpg"), "X'5448554d42'"),
                  material(16, "pine.jpg", "X'50494e45'"),
                  material(17, "..", "NULL"),
                  material(18, "C:\\\\old\\\\walnut.jpg", "NULL"),
                  material(19, "sub/..", "X'444f54'")});

    std::unique_ptr<CDatabase> database(CDatabase::local(file));
    // The capture starts before the upgrade because the message checked further down is logged
    // while it runs.
    LogCapture log;
    ASSERT_TRUE(database->upgradeSchema(1, 5000));
    EXPECT_EQ(database->version(), 5000);

    // Materials 13 and 16 show the order of choice: 13 has a thumbnail but its file exists, so the
    // file wins; 16 names a pine.jpg that does not exist, so its thumbnail becomes a PNG.
    const std::vector<Expected> expected{
        {10, "", "#475245454e", 1, 0},
        {11, "oak.jpg", "file:OAK", 0, 1},
        {13, "oak.jpg", "file:OAK", 0, 1},        // same picture: shares the first material's row
        {14, QString(), QString(), 0, 0},         // nothing to convert
        {15, "secret.png", "file:THUMB", 0, 0},   // the outside file is not followed; its thumbnail is used
        {16, "pine_1.png", "file:PINE", 0, 0},    // pine.png was already there and is kept
        {17, QString(), QString(), 0, 0},
        {18, "walnut.jpg", "file:WALNUT", 0, 0},
        {19, QString(), QString(), 0, 0},
    };
    for (const Expected& e : expected) {
        // The left join keeps the material's row when no image matches, so image_id can still be
        // read as -1.
        const QString where = QString(" FROM material m LEFT JOIN images i ON i.id = m.image_id WHERE m.material_id = %1")
                                  .arg(e.materialId);
        SCOPED_TRACE(e.materialId);
        if (e.picturePath.isNull()) {
            EXPECT_EQ(queryValue(file, "SELECT m.image_id" + where).toInt(), -1);
            continue;
        }
        EXPECT_EQ(queryValue(file, "SELECT i.path" + where).toString(), e.picturePath);
        EXPECT_EQ(queryValue(file, "SELECT i.hash" + where).toString(), e.hash);
        EXPECT_EQ(queryValue(file, "SELECT i.is_color" + where).toInt(), e.isColor);
        EXPECT_EQ(queryValue(file, "SELECT i.is_stock" + where).toInt(), e.isStock);
    }
    EXPECT_EQ(queryValue(file, "SELECT count(*) FROM images WHERE hash = 'file:OAK'").toInt(), 1);
    EXPECT_TRUE(log.contains("Unable to convert material"));
    EXPECT_EQ(readFile(path("user/pine.png")), QByteArray("KEEP"));
    EXPECT_FALSE(QFile::exists(path("user/secret.jpg")));
    // Material 19 has a thumbnail and a path ending in "..", so a file named after it could land
    // beside the texture folders instead of inside one.
    EXPECT_FALSE(QFile::exists(path("DOT.png")));
    const QString columns = schemaOf(file).value("table material").join(",");
    EXPECT_FALSE(columns.contains("material_texture_path"));
    EXPECT_FALSE(columns.contains("material_texture_thumbnail"));
}
