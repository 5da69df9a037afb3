/*
 * Checks how Config reads and writes its two XML files, the main settings and the currencies,
 * including first starts, malformed input and disks without room. A test writes XML into a
 * temporary data home and loads it into a new Config, or fills a Config's public fields, saves,
 * and reads them back with another object. Paths are computed when a Config is constructed, so the
 * data home must be in place before that, and the full-disk tests overwrite the paths right
 * afterwards. With an empty path and false, _load reads the object's own files; with a path and
 * true it takes only the stock sizes from that file.
 */
#include "TestSupport.h"

#include "Shell/Config.h"

#include "SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Builds the expected paths as text instead of asking Config for them, so a renamed folder or file
// fails the tests.
class ConfigFileTest : public ::testing::Test
{
protected:
    QString dataFolder() const { return m_home.path() + "/Plankvane Inc./Plankvane 3D v5"; }
    QString mainFile() const { return dataFolder() + "/PV_V21.config"; }
    QString currenciesFile() const { return dataFolder() + "/PV_V21_add.config"; }

    // Even an empty body gives a valid file, and that is not the same as a first start: with no
    // showTimer element m_trackTimeAtStartup reads false, while with no main file at all it is
    // true.
    void writeMain(const QByteArray& body)
    {
        QDir().mkpath(dataFolder());
        writeFile(mainFile(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>" + body + "</root>");
    }

    void writeCurrencies(const QByteArray& names)
    {
        QDir().mkpath(dataFolder());
        // The count of 9 fits none of the lists written here, so a reader that relied on it would
        // go wrong.
        QByteArray body = "<?xml version=\"1.0\"?><root><Currencies nCurrencies=\"9\">";
        for (const QByteArray& name : names.split(','))
            body += "<Currency name=\"" + name + "\"/>";
        writeFile(currenciesFile(), body + "</Currencies></root>");
    }

    // Gives a new object each time, so what a test sees can only come from the files or the
    // defaults, not from an earlier load.
    std::unique_ptr<Config> load()
    {
        auto config = std::make_unique<Config>();
        config->_load(QString(), false);
        return config;
    }

    // As a fixture member it exists before the test body constructs its first Config, whose paths
    // are then computed below this folder.
    TempDataHome m_home;
};
}

TEST_F(ConfigFileTest, ConstructionComputesTheDataPaths)
{
    Config config;
    EXPECT_EQ(config.m_dataFolder, dataFolder());
    EXPECT_EQ(config.m_configFilePath, mainFile());
    EXPECT_EQ(config.m_currenciesFilePath, currenciesFile());
    EXPECT_EQ(config.m_legacyLogFilePath, dataFolder() + "/app.log");
    EXPECT_EQ(config.m_dbBackupsFolder, dataFolder() + "/DBBackups");
    EXPECT_EQ(config.m_userTexturesFolder, dataFolder() + "/Textures");
    EXPECT_EQ(config.m_reportSettingsFilePath, dataFolder() + "/reporting_settings.xml");
    // The stock textures folder keeps its ".." as text; files are still found through it.
    EXPECT_TRUE(config.m_stockTexturesFolder.endsWith("/../share/plankvane/Textures"));
    // Both sides are cleaned because getPath joins the texts and leaves the ".." in; without that,
    // equal places would compare as different.
    EXPECT_EQ(QDir::cleanPath(Config::getPath(config.m_stockTexturesFolder, "oak.png")),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/plankvane/Textures/oak.png"));
    // An absolute name comes back unchanged and the folder is ignored.
    EXPECT_EQ(Config::getPath(dataFolder(), "/abs/file.txt"), "/abs/file.txt");
}

TEST_F(ConfigFileTest, BuildTexts)
{
    EXPECT_EQ(Config::svnLastRev(), "5846");
    // A second call must give the same text, so the function may not use up or alter anything it
    // keeps.
    EXPECT_EQ(Config::svnLastRev(), Config::svnLastRev());
    EXPECT_EQ(Config::buildVersion(), "5.1.5846");
    EXPECT_EQ(Config::buildCommit(), "5846");
    // Only the shape is checked: four digits, a dot and two digits. The version text below is then
    // built from the same call instead of a fixed value.
    EXPECT_TRUE(QRegularExpression("^\\d{4}\\.\\d{2}$").match(currentBuildVersion()).hasMatch());
    Config config;
    EXPECT_EQ(config.m_version, "5.1 v" + currentBuildVersion() + " 5846");
}

TEST_F(ConfigFileTest, AddonsFolderHasNoTrailingSeparator)
{
    const QString addons = Config::getAddonsFolderPath();
    // Compared with the shared instance and not with dataFolder(), since that instance may have
    // been constructed before this test's data home was set.
    EXPECT_EQ(addons, Config::instance()->m_dataFolder + "/addons");
}

TEST_F(ConfigFileTest, FirstStartWritesTheDefaults)
{
    // Neither file exists yet, and no _save() is called here: the load itself writes both files.
    const auto config = load();
    EXPECT_FALSE(config->m_showConfigurationAtStartup);
    EXPECT_TRUE(config->m_trackTimeAtStartup);
    EXPECT_TRUE(config->m_autoSave);
    EXPECT_EQ(config->m_zoomAmount, 4);

    const QDomElement root = readXmlFile(mainFile()).documentElement();
    EXPECT_EQ(root.tagName(), "root");
    QStringList names;
    // Collects the tags in document order, so the comparison covers their order too. There is no
    // Materials or Presets element, as both maps are empty.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    EXPECT_EQ(names, QStringList({"configurationWizard", "showTimer", "showInfoMsessage",
                                  "containerAutoResize", "autoSave", "showYouTubeVideos",
                                  "lightColor", "backgroundColor", "zoomingAmount", "Flags"}));
    EXPECT_EQ(root.firstChildElement("autoSave").attribute("enabled"), "true");
    EXPECT_EQ(root.firstChildElement("zoomingAmount").attribute("value"), "4");
    EXPECT_EQ(root.firstChildElement("lightColor").attribute("value"), "#c8c8c8");
    EXPECT_EQ(root.firstChildElement("backgroundColor").attribute("value"), "#e6e6fa");
    EXPECT_EQ(root.firstChildElement("Flags").attribute("defaultMaterialsAdded"), "true");
    EXPECT_TRUE(readFile(mainFile()).startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));

    const QDomElement currencies = readXmlFile(currenciesFile()).documentElement();
    EXPECT_EQ(currencies.tagName(), "root");
    // An empty currency set leaves the root without a Currencies element.
    EXPECT_FALSE(currencies.hasChildNodes());
}

TEST_F(ConfigFileTest, FirstStartKeepsCurrenciesAlreadyOnDisk)
{
    // Only the main file is missing, so the load counts as a first start and writes defaults. The
    // currencies have to be read before that, or the write would replace them with an empty list.
    writeCurrencies("CHF,EUR");
    const auto config = load();
    EXPECT_EQ(config->m_currencies, (std::set<QString>{"CHF", "EUR"}));
    EXPECT_TRUE(readFile(currenciesFile()).contains("CHF"));
}

TEST_F(ConfigFileTest, RoundTripOfEveryField)
{
    {
        Config config;
        config.m_lastShownMessage = 17;
        config.m_showConfigurationAtStartup = true;
        config.m_trackTimeAtStartup = false;
        config.m_checkForNewMessages = false;
        config.m_containerAutoResize = true;
        config.m_autoSave = false;
        config.m_openTutorialVideosWithoutConfirmation = true;
        config.m_lastOpenedProjectId = 42;
        config.m_lightColor = QColor(1, 2, 3);
        config.m_backgroundColor = QColor(250, 128, 0);
        config.m_zoomAmount = 12;
        // Filled by position: material id, width, height, thickness, grain direction, supplier,
        // units, cost per unit, cost per volume, currency, show, notes. The supplier has
        // characters that must be escaped in an XML attribute, and the notes have a letter outside
        // ASCII.
        config.m_sizes[3] = HeightWidth{7,    1220.5,  2440.25, 18.0,  2, "Bois & <Co> \"N\"", 0,
                                        12.75f, 0.1f, "EUR",  false, "n\u00e4te"};
        config.m_sizes[9] = HeightWidth{1, 48, 96, 0.75, 0, "", 1, 0.0f, 3.5f, "USD", true, ""};
        // Also by position, as the reads below show: 1.5 is BoxStop1, 2.25 BoxLength, then
        // BoxStop2, BoxShoulder1, BoxRadius, BoxShoulder2, BoxHorizontal, IsJoinery and TabIndex.
        // A field inserted in the middle would shift the rest.
        config.m_preset["Dado 1/4"] = Preset{1.5, 2.25, 3, 4, 5, 6, 7.125, true, 3};
        config.m_preset["Edge"] = Preset{0, 0, 0, 0, 0.1, 0, 0, false, 1};
        config.m_currencies = {"USD", "EUR", "\u20ac-test"};
        config._save();
    }
    const auto loaded = load();
    EXPECT_EQ(loaded->m_lastShownMessage, 17);
    EXPECT_TRUE(loaded->m_showConfigurationAtStartup);
    EXPECT_FALSE(loaded->m_trackTimeAtStartup);
    EXPECT_FALSE(loaded->m_checkForNewMessages);
    EXPECT_TRUE(loaded->m_containerAutoResize);
    EXPECT_FALSE(loaded->m_autoSave);
    EXPECT_TRUE(loaded->m_openTutorialVideosWithoutConfirmation);
    EXPECT_EQ(loaded->m_lastOpenedProjectId, 42);
    EXPECT_EQ(loaded->m_lightColor, QColor(1, 2, 3));
    EXPECT_EQ(loaded->m_backgroundColor, QColor(250, 128, 0));
    EXPECT_EQ(loaded->m_zoomAmount, 12);

    // The ids 3 and 9 leave a gap, and both must return as they were, not renumbered.
    ASSERT_EQ(loaded->m_sizes.size(), 2u);
    const HeightWidth& a = loaded->m_sizes.at(3);
    EXPECT_EQ(a.materialId, 7);
    EXPECT_EQ(a.width, 1220.5);
    EXPECT_EQ(a.height, 2440.25);
    EXPECT_EQ(a.thickness, 18.0);
    EXPECT_EQ(a.grainDirection, 2);
    EXPECT_EQ(a.supplier, "Bois & <Co> \"N\"");
    EXPECT_EQ(a.units, 0);
    EXPECT_EQ(a.costPerUnit, 12.75f);
    // An exact comparison: 0.1 has no finite binary form, so the file must carry enough digits to
    // give back the very same float.
    EXPECT_EQ(a.costPerVolume, 0.1f);
    EXPECT_EQ(a.currency, "EUR");
    EXPECT_FALSE(a.show);
    EXPECT_EQ(a.notes, "n\u00e4te");
    EXPECT_TRUE(loaded->m_sizes.at(9).show);
    EXPECT_EQ(loaded->m_sizes.at(9).thickness, 0.75);

    ASSERT_EQ(loaded->m_preset.size(), 2u);
    const Preset& p = loaded->m_preset.at("Dado 1/4");
    EXPECT_EQ(p.BoxStop1, 1.5);
    EXPECT_EQ(p.BoxLength, 2.25);
    EXPECT_EQ(p.BoxStop2, 3);
    EXPECT_EQ(p.BoxShoulder1, 4);
    EXPECT_EQ(p.BoxRadius, 5);
    EXPECT_EQ(p.BoxShoulder2, 6);
    EXPECT_EQ(p.BoxHorizontal, 7.125);
    EXPECT_TRUE(p.IsJoinery);
    EXPECT_EQ(p.TabIndex, 3);
    EXPECT_EQ(loaded->m_preset.at("Edge").BoxRadius, 0.1);
    EXPECT_FALSE(loaded->m_preset.at("Edge").IsJoinery);
    EXPECT_EQ(loaded->m_currencies, (std::set<QString>{"USD", "EUR", "\u20ac-test"}));
}

TEST_F(ConfigFileTest, OptionReadRules)
{
    // One body for the main file and what a load makes of it; check gets the loaded object.
    struct Case
    {
        const char* name;
        QByteArray body;
        std::function<void(const Config&)> check;
    };
    // The rows cover absent, empty and unusable values. A flag is read without regard to case, so
    // TRUE and False both count. A zoom that is 0 or no number falls back to 4, and a project id
    // that is no number becomes 0.
    const std::vector<Case> cases = {
        {"no showTimer", "", [](const Config& c) { EXPECT_FALSE(c.m_trackTimeAtStartup); }},
        {"empty showAtStartup", "<showTimer showAtStartup=\"\"/>",
         [](const Config& c) { EXPECT_FALSE(c.m_trackTimeAtStartup); }},
        {"upper-case TRUE", "<configurationWizard showAtStartup=\"TRUE\"/>",
         [](const Config& c) { EXPECT_TRUE(c.m_showConfigurationAtStartup); }},
        {"no autoSave or videos", "",
         [](const Config& c) {
             // Absent elements mean on for these two, the opposite of showTimer above, so the
             // options cannot share one fallback.
             EXPECT_TRUE(c.m_autoSave);
             EXPECT_TRUE(c.m_openTutorialVideosWithoutConfirmation);
         }},
        {"autoSave False", "<autoSave enabled=\"False\"/>",
         [](const Config& c) { EXPECT_FALSE(c.m_autoSave); }},
        {"zoom 12", "<zoomingAmount value=\"12\"/>", [](const Config& c) { EXPECT_EQ(c.m_zoomAmount, 12); }},
        {"zoom 0", "<zoomingAmount value=\"0\"/>", [](const Config& c) { EXPECT_EQ(c.m_zoomAmount, 4); }},
        {"zoom text", "<zoomingAmount value=\"lots\"/>", [](const Config& c) { EXPECT_EQ(c.m_zoomAmount, 4); }},
        {"project id not a number", "<configurationWizard lastOpenedProjectID=\"x7\"/>",
         [](const Config& c) { EXPECT_EQ(c.m_lastOpenedProjectId, 0); }},
        {"short colour and name",
         "<lightColor value=\"#fff\"/><backgroundColor value=\"red\"/>",
         [](const Config& c) {
             // The short form doubles each digit, so #fff is 255 three times; colour names known
             // to QColor are accepted as well.
             EXPECT_EQ(c.m_lightColor, QColor(255, 255, 255));
             EXPECT_EQ(c.m_backgroundColor, QColor(255, 0, 0));
         }},
        {"invalid colours", "<lightColor value=\"#12\"/><backgroundColor value=\"\"/>",
         [](const Config& c) {
             // The fallbacks match what a first start writes: 200 is c8, so #c8c8c8, and 230, 230,
             // 250 is #e6e6fa.
             EXPECT_EQ(c.m_lightColor, QColor(200, 200, 200));
             EXPECT_EQ(c.m_backgroundColor, QColor(230, 230, 250));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the main file of the row before. The Config that load() returns is a
        // temporary that lives until the check has returned.
        writeMain(c.body);
        c.check(*load());
    }
}

TEST_F(ConfigFileTest, LegacySizeTakesMaterialOneAndItsOldPrice)
{
    // A size without a MaterialId is a legacy one: it goes to material 1 and its price is taken
    // from MaterialPrice, so 12.5 wins over the 3 in CostPerUnit. The count of 99 beside a single
    // size changes nothing.
    writeMain("<Materials nMaterials=\"99\"><Material Id=\"4\" Width=\"10\" MaterialPrice=\"12.5\" "
              "CostPerUnit=\"3\" MaterialManufacturer=\"Acme\"/></Materials>");
    {
        const auto config = load();
        const HeightWidth& size = config->m_sizes.at(4);
        EXPECT_EQ(size.materialId, 1);
        EXPECT_EQ(size.costPerUnit, 12.5f);
        // Defaults of absent attributes.
        EXPECT_EQ(size.units, 1);
        EXPECT_EQ(size.currency, "USD");
        EXPECT_TRUE(size.show);
        EXPECT_EQ(size.grainDirection, 0);
        config->_save();
    }
    // Saving turns the size into the current form. With MaterialId written and MaterialPrice gone,
    // the next load no longer takes the legacy path and the price stays 12.5.
    const QDomElement material =
        readXmlFile(mainFile()).documentElement().firstChildElement("Materials").firstChildElement("Material");
    EXPECT_EQ(material.attribute("MaterialId"), "1");
    EXPECT_EQ(material.attribute("CostPerUnit"), "12.5");
    EXPECT_FALSE(material.hasAttribute("MaterialPrice"));
    EXPECT_FALSE(material.hasAttribute("MaterialManufacturer"));
}

TEST_F(ConfigFileTest, FirstSizeOfAnIdWinsAndLastPresetOfANameWins)
{
    // Sizes are found at any depth, also inside the group element. For the id 1 the first one is
    // kept, giving material 5 and not 6, while the second preset named A replaces the first,
    // giving TabIndex 2.
    writeMain("<Materials><Material Id=\"1\" MaterialId=\"5\"/><group><Material Id=\"1\" MaterialId=\"6\"/>"
              "<Material Id=\"2\" MaterialId=\"nope\"/></group></Materials>"
              "<Presets><Preset Name=\"A\" TabIndex=\"1\"/><Preset Name=\"A\" TabIndex=\"2\"/></Presets>");
    const auto config = load();
    EXPECT_EQ(config->m_sizes.at(1).materialId, 5);
    // A material id that does not parse is 0, not the legacy case.
    EXPECT_EQ(config->m_sizes.at(2).materialId, 0);
    EXPECT_EQ(config->m_preset.at("A").TabIndex, 2);
}

TEST_F(ConfigFileTest, MalformedMainFileIsKeptAsBackupBeforeDefaultsAreUsed)
{
    const QByteArray broken = "<?xml version=\"1.0\"?><root><Materials><Material Id=\"1\"";
    // Called for the folder it makes; the file itself is overwritten by the broken text on the
    // next line.
    writeMain("");
    writeFile(mainFile(), broken);
    // A broken main file must not stop the currencies from being read: with an empty set in
    // memory, the save further down would wipe them from the disk.
    writeCurrencies("EUR");
    MessageCapture capture;
    const auto config = load();
    EXPECT_EQ(readFile(mainFile() + ".bak"), broken);
    EXPECT_TRUE(capture.contains(QtWarningMsg, mainFile() + ".bak"));
    EXPECT_TRUE(config->m_sizes.empty());
    EXPECT_EQ(config->m_zoomAmount, 4);
    // Nothing is written by the load itself; the currencies survive the next save.
    EXPECT_EQ(readFile(mainFile()), broken);
    EXPECT_EQ(config->m_currencies, (std::set<QString>{"EUR"}));
    // This save replaces the broken file, so from here on the backup is the only copy of the old
    // content and must not be touched.
    config->_save();
    EXPECT_TRUE(readFile(currenciesFile()).contains("EUR"));
    EXPECT_EQ(readFile(mainFile() + ".bak"), broken);
}

TEST_F(ConfigFileTest, MalformedCurrenciesFileIsKeptAsBackup)
{
    // A valid main file makes this an ordinary load, so just the currencies file is at fault.
    writeMain("");
    writeFile(currenciesFile(), "<root><Currencies>");
    MessageCapture capture;
    const auto config = load();
    EXPECT_EQ(readFile(currenciesFile() + ".bak"), "<root><Currencies>");
    EXPECT_TRUE(capture.contains(QtWarningMsg, "PV_V21_add.config"));
    EXPECT_TRUE(config->m_currencies.empty());
}

TEST_F(ConfigFileTest, OtherFileRestoresSizesOnly)
{
    writeMain("<zoomingAmount value=\"7\"/><Materials><Material Id=\"1\" MaterialId=\"2\"/></Materials>");
    const auto config = load();
    const QString other = m_home.path() + "/other.config";
    writeFile(other, "<root><zoomingAmount value=\"9\"/><Materials><Material Id=\"5\" MaterialId=\"3\"/>"
                     "</Materials></root>");
    // A path without a file, read as another file, leaves the loaded sizes alone instead of
    // clearing them.
    config->_load(m_home.path() + "/absent.config", true);
    EXPECT_EQ(config->m_sizes.count(1), 1u);
    // The sizes are replaced, not merged: id 1 goes and id 5 comes. The zoom of 9 in that file is
    // ignored, so 7 from the main file stays.
    config->_load(other, true);
    EXPECT_EQ(config->m_zoomAmount, 7);
    EXPECT_EQ(config->m_sizes.count(1), 0u);
    EXPECT_EQ(config->m_sizes.at(5).materialId, 3);
}

TEST_F(ConfigFileTest, CurrencyWithoutNameReadsAsUsd)
{
    writeMain("");
    QDir().mkpath(dataFolder());
    // The first currency has no name and reads as USD; the second is found although it sits one
    // element deeper.
    writeFile(currenciesFile(), "<root><Currencies><Currency/><x><Currency name=\"GBP\"/></x></Currencies></root>");
    EXPECT_EQ(load()->m_currencies, (std::set<QString>{"GBP", "USD"}));
}

namespace
{
struct StoredSizeCase
{
    const char* name;
    QByteArray attributes; // of the one stored size beside a good size with the id 5
    bool kept;
    int id;                // when kept
};

// Takes the file helpers from the fixture and one stored size per run from the parameter.
class StoredSize : public ConfigFileTest, public ::testing::WithParamInterface<StoredSizeCase>
{
};
}

TEST_P(StoredSize, IsKeptUnderACheckedIdOrLeftOutWithAWarning)
{
    const StoredSizeCase& c = GetParam();
    writeMain("<Materials><Material Id=\"5\" Width=\"1\"/><Material MaterialId=\"2\" Width=\"7\" "
              + c.attributes + "/></Materials>");
    MessageCapture capture;
    const auto config = load();
    // The good size with the id 5 stays in either case, so the map holds two entries when the
    // other one is kept and one when it is left out.
    EXPECT_EQ(config->m_sizes.size(), c.kept ? 2u : 1u);
    EXPECT_EQ(config->m_sizes.at(5).width, 1.0);
    if (c.kept) {
        ASSERT_EQ(config->m_sizes.count(c.id), 1u);
        EXPECT_EQ(config->m_sizes.at(c.id).width, 7.0);
    }
    const bool warned = capture.contains(QtWarningMsg, "Stock size");
    // A warning is due when the size is left out or renumbered. An id of 6 marks the renumbered
    // rows, as it is the first one above the 5 already taken; the largest possible id is kept
    // silently.
    EXPECT_EQ(warned, !c.kept || c.id == 6);
    // The next size gets an id of its own, also beside the largest possible one.
    const int next = config->AddSize(1, 2, 3, 4, 0, "", 0, 0, 0, "USD", true, "", false);
    // With 2147483647 in use, one more than the largest id would overflow an int, so the new id
    // must be found in another way. The count growing by one proves that no entry was overwritten.
    EXPECT_GE(next, 0);
    EXPECT_EQ(config->m_sizes.size(), c.kept ? 3u : 2u);
}

// An id that is no number, negative or beyond an int costs the size only its id, but a measure or
// cost that is not finite costs the whole entry. Costs are floats, which end near 3.4e38, so 1e300
// is refused although a double could hold it.
INSTANTIATE_TEST_SUITE_P(ConfigFile, StoredSize,
    ::testing::Values(StoredSizeCase{"LargestPossibleId", "Id=\"2147483647\"", true, 2147483647},
        StoredSizeCase{"IdThatIsNoNumberGetsANewOne", "Id=\"abc\"", true, 6},
        StoredSizeCase{"NegativeIdGetsANewOne", "Id=\"-3\"", true, 6},
        StoredSizeCase{"IdBeyondAnIntGetsANewOne", "Id=\"99999999999\"", true, 6},
        StoredSizeCase{"NaNWidth", "Id=\"1\" Width=\"nan\"", false, 0},
        StoredSizeCase{"InfiniteHeight", "Id=\"1\" Height=\"inf\"", false, 0},
        StoredSizeCase{"MinusInfiniteThickness", "Id=\"1\" Thickness=\"-inf\"", false, 0},
        StoredSizeCase{"CostBeyondAFloat", "Id=\"1\" CostPerUnit=\"1e300\"", false, 0},
        StoredSizeCase{"NaNCostPerVolume", "Id=\"1\" CostPerVol=\"NaN\"", false, 0},
        StoredSizeCase{"LegacyPriceBeyondAFloat", "Id=\"1\" MaterialId=\"-1\" MaterialPrice=\"-1e39\"", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
// Wraps the inner text in that many a elements, one inside the other; nested(0) gives the inner
// text alone.
QByteArray nested(int depth, const QByteArray& inner = QByteArray())
{
    return QByteArray("<a>").repeated(depth) + inner + QByteArray("</a>").repeated(depth);
}
}

// Qt's DOM parser recurses per level: a file this deep would end the program.
TEST_F(ConfigFileTest, DeeplyNestedFilesAreRefusedAndKeptWhileTheDefaultsAreUsed)
{
    // The zoom stands before the deep part, so reading 4 and not 9 shows that the file was refused
    // as a whole and not read up to the limit. The EUR in the other file serves the same end.
    const QByteArray deepMain = "<root><zoomingAmount value=\"9\"/>" + nested(30000) + "</root>";
    const QByteArray deepCurrencies = "<root><Currencies><Currency name=\"EUR\"/></Currencies>"
                                      + nested(30000) + "</root>";
    // Makes the data folder, which the two plain writes below need.
    writeMain("");
    writeFile(mainFile(), deepMain);
    writeFile(currenciesFile(), deepCurrencies);
    MessageCapture capture;
    const auto config = load();
    EXPECT_EQ(config->m_zoomAmount, 4);
    EXPECT_TRUE(config->m_currencies.empty());
    EXPECT_EQ(readFile(mainFile() + ".bak"), deepMain);
    EXPECT_EQ(readFile(currenciesFile() + ".bak"), deepCurrencies);
    EXPECT_TRUE(capture.contains(QtWarningMsg, "nested more than 256 levels"));

    // As deep as the limit is still read.
    writeMain("<zoomingAmount value=\"9\"/>" + nested(255));
    // The root and the 255 elements inside it make 256 levels, exactly the number still allowed.
    EXPECT_EQ(load()->m_zoomAmount, 9);
}

namespace
{
// A configuration with many stock sizes, so its file takes several pages.
void fillSizes(Config& config, double thickness)
{
    // Earlier and changed configurations differ in thickness for all 150 sizes, so the thickness
    // of the last one tells which version the file holds and that it is there to its end.
    for (int id = 1; id <= 150; ++id)
        config.m_sizes[id] = HeightWidth{id, 1220.5, 2440.25, thickness, 2, QStringLiteral("Supplier %1").arg(id), 0,
                                         12.75f, 0.1f, "EUR", false, "notes"};
}

struct ConfigDiskRow
{
    const char* name;
    // Room left after the earlier configuration has been saved, not the size of the disk.
    qint64 freeBytes;
};

class ConfigOnFullDisk : public ConfigFileTest, public ::testing::WithParamInterface<ConfigDiskRow>
{
protected:
    // A configuration whose two files are on the small disk.
    static std::unique_ptr<Config> onDisk(const SmallDisk& disk)
    {
        // The constructor has set paths in the data home, which is not on the small disk, so both
        // are replaced before any load or save.
        auto config = std::make_unique<Config>();
        config->m_configFilePath = disk.path("PV_V21.config");
        config->m_currenciesFilePath = disk.path("PV_V21_add.config");
        return config;
    }
};
} // namespace

TEST_P(ConfigOnFullDisk, SavesEveryValueOrKeepsTheEarlierFilesAndSaysWhy)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    {
        const std::unique_ptr<Config> earlier = onDisk(disk);
        earlier->m_zoomAmount = 7;
        fillSizes(*earlier, 18.0);
        // Has to succeed while the disk still has room; the space is taken away only afterwards,
        // so there are earlier files to keep.
        ASSERT_TRUE(earlier->_save()) << earlier->saveError().toStdString();
    }
    ASSERT_FALSE(readFile(disk.path("PV_V21.config")).isEmpty());
    ASSERT_TRUE(disk.leaveFree(GetParam().freeBytes));

    const std::unique_ptr<Config> changed = onDisk(disk);
    changed->m_zoomAmount = 9;
    fillSizes(*changed, 19.0);
    const bool saved = changed->_save();

    // A third object reads the files, so the values checked are those on the disk and not what the
    // saving object holds.
    const std::unique_ptr<Config> reread = onDisk(disk);
    reread->_load(QString(), false);
    // For 4 KB and 16 KB the outcome is left open: the test only demands that the result of
    // _save() and the files agree. The two ends are fixed further down, where no room must fail
    // and 1 MB must be enough.
    if (saved) {
        EXPECT_EQ(reread->m_zoomAmount, 9);
        EXPECT_DOUBLE_EQ(reread->m_sizes[150].thickness, 19.0);
    } else {
        // The error has to contain the system's own text for a full disk, so the user learns the
        // cause and not just that the save failed.
        EXPECT_TRUE(changed->saveError().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << changed->saveError().toStdString();
        EXPECT_EQ(reread->m_zoomAmount, 7) << "the earlier settings are read";
        EXPECT_DOUBLE_EQ(reread->m_sizes[150].thickness, 18.0);
    }
    if (GetParam().freeBytes == 0) {
        EXPECT_FALSE(saved);
    }
    if (GetParam().freeBytes >= 1024 * 1024) {
        EXPECT_TRUE(saved) << changed->saveError().toStdString();
    }
    // Holds after success and failure alike: a leftover partial file would take up room on a disk
    // that has none to spare.
    EXPECT_EQ(disk.files(), (QStringList{"PV_V21.config", "PV_V21_add.config"})) << "no partial file is left";
}

INSTANTIATE_TEST_SUITE_P(Room, ConfigOnFullDisk,
                         ::testing::Values(ConfigDiskRow{"None", 0}, ConfigDiskRow{"FourKB", 4 * 1024},
                                           ConfigDiskRow{"SixteenKB", 16 * 1024}, ConfigDiskRow{"OneMB", 1024 * 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFileTest, AReadOnlyFileIsRefusedAndTheSaveSaysSo)
{
    Config config;
    ASSERT_TRUE(config._save());
    // The write bit is gone for the owner too, so the process that has just created the file is
    // refused as well.
    ASSERT_TRUE(QFile::setPermissions(mainFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    config.m_zoomAmount = 11;
    EXPECT_FALSE(config._save());
    // The message is the file's name without its folder, a colon and the system's text.
    EXPECT_EQ(config.saveError(), "PV_V21.config: " + QString::fromLocal8Bit(std::strerror(EACCES)));
    // The read bits are still set, so the file loads and shows that the 11 never reached it.
    const std::unique_ptr<Config> reread = load();
    EXPECT_NE(reread->m_zoomAmount, 11);
}
