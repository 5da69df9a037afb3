/*
 * Checks how ApplicationSettings moves values between its getters and setters, the QSettings store
 * and the shared Config. A test sets values through the object and looks into the store with a
 * separate QSettings, or writes the store first and reads through the object. Some values reach
 * the store at once, while the gesture flag and the update interval wait in the object for save()
 * or its destructor. The store is cleared around each test, but the Config instance and its data
 * folder are shared, so a colour or database file changed here has to be put back.
 */
#include "TestSupport.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Shell/OptimizerSettingsManager.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <vector>

namespace
{
class ApplicationSettingsTest : public ::testing::Test
{
protected:
    // Clearing before the test as well covers keys left behind by a run that ended before its
    // TearDown.
    void SetUp() override { QSettings().clear(); }
    // The settings objects are locals of the test bodies, so their destructors have already
    // written their keys when this runs, and those keys go too.
    void TearDown() override { QSettings().clear(); }

    // Reads through a fresh QSettings, so a value seen here has really left the object under test.
    // A missing key gives an invalid QVariant, whose toBool() is false and toString() empty; where
    // absence matters the tests ask contains() instead.
    QVariant stored(const QString& key) const { return QSettings().value(key); }
};
}

TEST_F(ApplicationSettingsTest, EmptyStoreGivesTheDefaults)
{
    ApplicationSettings settings;
    EXPECT_FALSE(settings.enable3DAreaGestures());
    EXPECT_EQ(settings.autoUpdateInterval(), 1);
    EXPECT_EQ(settings.lastMaterialTypeFilter(), -1);
    EXPECT_EQ(settings.getCurrentWorkspace(), "standards");
    EXPECT_TRUE(settings.useSimplifiedLighting());
    EXPECT_EQ(settings.currentRenderID(), ApplicationSettings::DefaultRenderer);
    EXPECT_EQ(settings.preferredRenderId(), ApplicationSettings::DefaultRenderer);
    EXPECT_FALSE(settings.spreadsheetShowMaterialInfoInBoardName());
    EXPECT_EQ(settings.getAlternativeUpdateInfoSource(), "");
    EXPECT_FALSE(settings.getUseRoundingToWholeWoodworkingFraction());
    EXPECT_EQ(settings.getRegistrationAttemptsNumber(), 0);
    EXPECT_EQ(settings.getUserFirstName(), "");
    EXPECT_EQ(settings.getUserLastName(), "");
    EXPECT_EQ(settings.getUserEmail(), "");
    EXPECT_EQ(settings.getUserMobileNumber(), "");
    EXPECT_TRUE(settings.projectRelativeOrientation());
    EXPECT_FALSE(settings.cornerPointConventionalCoordinates());
    EXPECT_EQ(settings.currentDatabaseVersion(), 5008);
    EXPECT_EQ(ApplicationSettings::applicationName(), "Plankvane 3D v5");
    EXPECT_EQ(ApplicationSettings::organizationName(), "Plankvane Inc.");
    EXPECT_EQ(settings.getLogDirectory(), Config::instance()->m_dataFolder + "/logs");
}

// The key texts are the stored format and are matched letter for letter: another spelling would
// leave values saved earlier unread.
TEST_F(ApplicationSettingsTest, EverySetterWritesItsKeyAsStored)
{
    ApplicationSettings settings;
    // One setter with its key and getter. Both functions capture the settings object by reference,
    // so the rows must not outlive it.
    struct Case
    {
        const char* key;
        std::function<void()> write;
        // Chosen apart from the default, such as 4 against -1 for the material filter, so a setter
        // that does nothing fails its row.
        QVariant expected;
        std::function<QVariant()> read;
    };
    const std::vector<Case> cases = {
        {"last-used-material-type-filter", [&] { settings.setLastMaterialTypeFilter(4); }, 4,
         [&] { return QVariant(settings.lastMaterialTypeFilter()); }},
        {"current-workspace-name", [&] { settings.setCurrentWorkspace("mine"); }, "mine",
         [&] { return QVariant(settings.getCurrentWorkspace()); }},
        {"use-simplified-lighting", [&] { settings.setUseSimplifiedLighting(false); }, false,
         [&] { return QVariant(settings.useSimplifiedLighting()); }},
        {"current-renderer-id",
         [&] { settings.setCurrentRenderId(ApplicationSettings::LegacyOpenGL2Renderer); }, 1,
         [&] { return QVariant(int(settings.currentRenderID())); }},
        {"preferred-renderer-id",
         [&] { settings.setPreferredRenderId(ApplicationSettings::LegacyOpenGL2Renderer); }, 1,
         [&] { return QVariant(int(settings.preferredRenderId())); }},
        {"spreadsheet-show-material-info-in-board-name",
         [&] { settings.setSpreadsheetSetShowMaterialInfoInBoardName(true); }, true,
         [&] { return QVariant(settings.spreadsheetShowMaterialInfoInBoardName()); }},
        {"use-rounding-to-whole-woodworking-fractin",
         [&] { settings.setUseRoundingToWholeWoodworkingFraction(true); }, true,
         [&] { return QVariant(settings.getUseRoundingToWholeWoodworkingFraction()); }},
        {"registration-attempts-number", [&] { settings.setRegistrationAttemptsNumber(2); }, 2,
         [&] { return QVariant(settings.getRegistrationAttemptsNumber()); }},
        {"user-first-name", [&] { settings.setUserFirstName("Ada"); }, "Ada",
         [&] { return QVariant(settings.getUserFirstName()); }},
        {"user-last-name", [&] { settings.setUserLastName("Byron"); }, "Byron",
         [&] { return QVariant(settings.getUserLastName()); }},
        {"user-email", [&] { settings.setUserEmail("a@b.c"); }, "a@b.c",
         [&] { return QVariant(settings.getUserEmail()); }},
        {"user-mobile-number", [&] { settings.setUserMobileNumber("+1 555"); }, "+1 555",
         [&] { return QVariant(settings.getUserMobileNumber()); }},
        {"project-relative-orintation", [&] { settings.setProjectRelativeOrientation(false); }, false,
         [&] { return QVariant(settings.projectRelativeOrientation()); }},
        {"corner-point-conventional-coordinates",
         [&] { settings.setCornerPointConventionalCoordinates(true); }, true,
         [&] { return QVariant(settings.cornerPointConventionalCoordinates()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write();
        // Compared as text because a QSettings backend may return another type than was written:
        // the number 4 and the string "4" are equal this way. No save() comes first, so these
        // setters must write at once.
        EXPECT_EQ(stored(c.key).toString(), c.expected.toString());
        EXPECT_EQ(c.read().toString(), c.expected.toString());
    }
    // Written straight to the store while the settings object already exists, so the getter has to
    // look there at call time and not keep a value from construction.
    QSettings().setValue("appcast_link", "https://feed.example/appcast");
    EXPECT_EQ(settings.getAlternativeUpdateInfoSource(), "https://feed.example/appcast");
}

TEST_F(ApplicationSettingsTest, UnconvertibleValuesReadAsZero)
{
    // Stored before the object is built, so the outcome holds whether the number is read at
    // construction or by the getter.
    QSettings().setValue("registration-attempts-number", "many");
    ApplicationSettings settings;
    EXPECT_EQ(settings.getRegistrationAttemptsNumber(), 0);
}

TEST_F(ApplicationSettingsTest, DatabasePathDefaultsIntoTheDataFolderWithoutStoringAMissingFile)
{
    ApplicationSettings settings;
    // The capture has to exist before databasePath() runs, as the warning is given during that
    // call.
    MessageCapture capture;
    const QString expected = Config::instance()->m_dataFolder + "/woodworking.local.db3";
    EXPECT_EQ(settings.databasePath(), expected);
    EXPECT_TRUE(capture.contains(QtWarningMsg, "Database path is invalid"));
    // A stored path is returned even when its file is missing, so storing this one would make it
    // permanent. As it stays out, the call below works out the default again.
    EXPECT_FALSE(QSettings().contains("database-path"));
    EXPECT_EQ(settings.databasePath(), expected);
}

TEST_F(ApplicationSettingsTest, DatabasePathOfAnExistingFileIsStored)
{
    QDir().mkpath(Config::instance()->m_dataFolder);
    const QString file = Config::instance()->m_dataFolder + "/woodworking.local.db3";
    // Two bytes that are no database: that the file exists is enough for its path to be stored.
    writeFile(file, "db");
    {
        ApplicationSettings settings;
        MessageCapture capture;
        EXPECT_EQ(settings.databasePath(), file);
        EXPECT_TRUE(capture.contains(QtInfoMsg, "Database path is set to"));
        EXPECT_EQ(stored("database-path").toString(), file);
    }
    // The test of the missing file expects this same path to be absent, so the file may not stay
    // in the shared data folder.
    QFile::remove(file);
}

TEST_F(ApplicationSettingsTest, StoredDatabasePathIsReturnedAsStored)
{
    // The stored path is not replaced by the default, although no such file is expected to exist.
    QSettings().setValue("database-path", "/nowhere/else.db3");
    ApplicationSettings settings;
    EXPECT_EQ(settings.databasePath(), "/nowhere/else.db3");
}

TEST_F(ApplicationSettingsTest, GesturesSignalOnChangeAndReachTheStoreOnSave)
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::enable3DAreaGesturesChanged);
    // A new object on an empty store already has false, so this is no change and must not signal.
    settings.setEnable3DAreaGestures(false);
    EXPECT_EQ(spy.count(), 0);
    settings.setEnable3DAreaGestures(true);
    // An assertion that ends the test, because the next line reads the first recorded signal.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    settings.setAutoUpdateInterval(3);
    // Unlike the setters in the table test, this one leaves the store alone until save().
    EXPECT_FALSE(QSettings().contains("enable-3d-area-gestures"));
    settings.save();
    EXPECT_TRUE(stored("enable-3d-area-gestures").toBool());
    EXPECT_EQ(stored("auto-update-interval").toInt(), 3);

    // Built while the first object still lives, so the values it shows must come from the store
    // and not from that object's destructor.
    ApplicationSettings reloaded;
    EXPECT_TRUE(reloaded.enable3DAreaGestures());
    EXPECT_EQ(reloaded.autoUpdateInterval(), 3);
}

TEST_F(ApplicationSettingsTest, BackgroundColourSignalsOnlyOnChange)
{
    ApplicationSettings settings;
    Config* config = Config::instance();
    // The colour lives in the shared Config, not in the settings object, so it is remembered here
    // for the tests that follow.
    const QColor before = config->m_backgroundColor;
    QSignalSpy spy(&settings, &ApplicationSettings::sceneBackgroundColorChanged);
    settings.setBackgroundColor(before);
    EXPECT_EQ(spy.count(), 0);
    settings.setBackgroundColor(QColor(1, 2, 3));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(config->m_backgroundColor, QColor(1, 2, 3));
    config->m_backgroundColor = before;
}

TEST_F(ApplicationSettingsTest, DestructionWritesBothFilesAndTheCachedKeys)
{
    Config* config = Config::instance();
    // Both files are removed first, so finding them afterwards proves that this object's
    // destructor wrote them.
    QFile::remove(config->m_configFilePath);
    QFile::remove(config->m_currenciesFilePath);
    {
        ApplicationSettings settings;
        EXPECT_EQ(ApplicationSettings::instance(), &settings);
    }
    // The destructor must reset the instance pointer, or later callers would reach a destroyed
    // object.
    EXPECT_EQ(ApplicationSettings::instance(), nullptr);
    EXPECT_TRUE(QFile::exists(config->m_configFilePath));
    EXPECT_TRUE(QFile::exists(config->m_currenciesFilePath));
    // No setter was called, so the destructor writes these two keys even when their values are
    // still the defaults.
    EXPECT_TRUE(QSettings().contains("enable-3d-area-gestures"));
    EXPECT_TRUE(QSettings().contains("auto-update-interval"));
}

TEST_F(ApplicationSettingsTest, OwnsAnOptimizerSettingsManagerOnTheDataFolderFile)
{
    const QString file = Config::instance()->m_dataFolder + "/optimizer_settings.xml";
    QDir().mkpath(Config::instance()->m_dataFolder);
    QFile::remove(file);
    {
        ApplicationSettings settings;
        OptimizerSettingsManager* manager = settings.optimizerSettingsManager();
        ASSERT_NE(manager, nullptr);
        // Repeated calls give the same manager, which belongs to the settings object; callers must
        // not delete it or keep it longer.
        EXPECT_EQ(settings.optimizerSettingsManager(), manager);
        EXPECT_TRUE(manager->saveSettings(3, "Kept", {}));
    }
    QStringList names;
    // A manager built on its own, after the first is gone, finds the entry, so the two share the
    // file and the entry was not just held in memory.
    EXPECT_TRUE(OptimizerSettingsManager().listSettingsForProject(3, names));
    EXPECT_EQ(names, QStringList{"Kept"});
    QFile::remove(file);
}
