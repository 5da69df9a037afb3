/*
 * Tests saving, listing, loading and deleting named optimizer settings in an XML file, including
 * files that are missing, incomplete or unreadable. The fixture gives each test its own temporary
 * folder by swapping the global configuration and then builds a manager on it. Tests go through
 * the manager, or put raw XML in place with write and inspect the outcome with read, so the file
 * format is checked as well as the round trip. Because the configuration is process-wide, these
 * tests must not run in parallel threads of one process.
 */
#include "Shell/Config.h"
#include "Shell/OptimizerSettingsManager.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The process-wide configuration points into a private folder while the fixture lives.
class SettingsFileTest : public ::testing::Test
{
protected:
    SettingsFileTest()
        : m_previous(Config::m_Instance)
    {
        m_config.m_dataFolder = m_dir.path();
        Config::m_Instance = &m_config;
        // Built only after the configuration is swapped, since a manager keeps the folder it found
        // at construction.
        manager = std::make_unique<OptimizerSettingsManager>();
    }
    ~SettingsFileTest() override
    {
        // The manager goes first, while the configuration it was built with is still in place;
        // only then is the earlier one restored.
        manager.reset();
        Config::m_Instance = m_previous;
    }

    QString path() const { return m_dir.path() + "/optimizer_settings.xml"; }

    void write(const QByteArray& content) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray read() const
    {
        QFile file(path());
        // A file that cannot be opened reads as empty, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList names(int projectId) const
    {
        QStringList found;
        // Expects a readable file; tests of unreadable ones call the manager directly.
        EXPECT_TRUE(manager->listSettingsForProject(projectId, found));
        return found;
    }

    // Declared first and so destroyed last: the folder outlasts the configuration and manager that
    // refer to it.
    QTemporaryDir m_dir;
    Config m_config;
    Config* m_previous;
    std::unique_ptr<OptimizerSettingsManager> manager;
};

OptimizerSettingElement group(int materialId, double thickness)
{
    // Most values differ from what a missing attribute would give (optimize true, expanded false,
    // ids -1), so a field lost on saving shows up. The name holds non-ASCII characters, and 0.1
    // and 1e-7 need care when written as text.
    OptimizerSettingElement record;
    record.materialType = 1;
    record.materialId = materialId;
    record.thickness = thickness;
    record.boardId = -1;
    record.sizeId = 3;
    record.name = QStringLiteral("Birch ply «18»");
    record.offcuts = {qMakePair(QSizeF(600.25, 0.1), 1), qMakePair(QSizeF(1e-7, 2440), 2)};
    record.optimize = false;
    record.expanded = true;
    return record;
}

TEST_F(SettingsFileTest, SavedRecordsReadBackWithEveryFieldAndOffcutsAlongTheLength)
{
    // Neither thickness survives a short number format: six significant digits would give 18 and
    // 0.333333, and the exact comparison below would fail.
    const QVector<OptimizerSettingElement> saved{group(4, 18.000000000000004), group(5, 1.0 / 3.0)};
    EXPECT_TRUE(manager->saveSettings(12, "Night shift", saved));
    QVector<OptimizerSettingElement> loaded;
    ASSERT_TRUE(manager->loadSettings(12, "Night shift", loaded));
    ASSERT_EQ(loaded.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded[i].materialType, 1);
        EXPECT_EQ(loaded[i].materialId, saved[i].materialId);
        EXPECT_EQ(loaded[i].thickness, saved[i].thickness) << "written with every digit";
        EXPECT_EQ(loaded[i].boardId, -1);
        EXPECT_EQ(loaded[i].sizeId, 3);
        EXPECT_EQ(loaded[i].name, saved[i].name);
        EXPECT_FALSE(loaded[i].optimize);
        EXPECT_TRUE(loaded[i].expanded);
        ASSERT_EQ(loaded[i].offcuts.size(), 2);
        // Saved with 1 but read back as 2: only the size of an offcut survives the round trip, not
        // the second value of the pair.
        EXPECT_EQ(loaded[i].offcuts[0], qMakePair(QSizeF(600.25, 0.1), 2));
        EXPECT_EQ(loaded[i].offcuts[1], qMakePair(QSizeF(1e-7, 2440), 2));
    }
    const QByteArray file = read();
    EXPECT_TRUE(file.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n    <OptimizerSetting"));
}

TEST_F(SettingsFileTest, ConfigurationsAreMatchedByProjectAndExactName)
{
    manager->saveSettings(1, "A", {group(1, 18)});
    manager->saveSettings(2, "A", {group(2, 18)});
    manager->saveSettings(1, "a", {group(3, 18)});
    // A configuration without records still exists and is listed.
    manager->saveSettings(1, "B", {});
    EXPECT_EQ(names(1), (QStringList{"A", "a", "B"}));
    EXPECT_EQ(names(2), (QStringList{"A"}));
    EXPECT_EQ(names(3), QStringList());

    // Saving under a name the project has replaces it and moves it last.
    manager->saveSettings(1, "A", {group(7, 18), group(8, 18)});
    EXPECT_EQ(names(1), (QStringList{"a", "B", "A"}));
    QVector<OptimizerSettingElement> loaded;
    ASSERT_TRUE(manager->loadSettings(1, "A", loaded));
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].materialId, 7);
    // Emptied between loads so that the size check counts only the records of the next one.
    loaded.clear();
    ASSERT_TRUE(manager->loadSettings(2, "A", loaded));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].materialId, 2);

    EXPECT_TRUE(manager->deleteSettings(1, "a"));
    // The second delete finds nothing and says so with false, whereas loading an unknown name
    // below succeeds with no records.
    EXPECT_FALSE(manager->deleteSettings(1, "a"));
    EXPECT_EQ(names(1), (QStringList{"B", "A"}));
    EXPECT_EQ(names(2), (QStringList{"A"}));
    loaded.clear();
    EXPECT_TRUE(manager->loadSettings(1, "missing", loaded));
    EXPECT_TRUE(loaded.isEmpty());
}

TEST_F(SettingsFileTest, MissingAttributesTakeTheirDefaultsAndOtherContentIsKept)
{
    // Raw XML with a different root name, a foreign element and gaps in the attributes. The first
    // record is mostly bare, the second tests how flags are spelled.
    write("<Doc><Other keep=\"1\"/><OptimizerSetting ProjectID=\"4\" Name=\"N\">"
          "<OptimizerElement MaterialID=\"x\" Expanded=\"yes\"><ScrapSize Width=\"5\"/></OptimizerElement>"
          "<OptimizerElement Optimize=\"TRUE\" Expanded=\"true\"/></OptimizerSetting>"
          "<OptimizerSetting Name=\"N\"/><OptimizerSetting ProjectID=\"z\" Name=\"N\"/></Doc>");
    QVector<OptimizerSettingElement> loaded;
    ASSERT_TRUE(manager->loadSettings(4, "N", loaded));
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].materialType, -1);
    EXPECT_EQ(loaded[0].materialId, 0) << "present but no number";
    EXPECT_EQ(loaded[0].thickness, -1.0);
    EXPECT_EQ(loaded[0].boardId, -1);
    EXPECT_EQ(loaded[0].sizeId, -1);
    EXPECT_TRUE(loaded[0].optimize);
    EXPECT_FALSE(loaded[0].expanded);
    ASSERT_EQ(loaded[0].offcuts.size(), 1);
    // The missing height becomes -1, and the second value is 2 as for other loaded offcuts.
    EXPECT_EQ(loaded[0].offcuts[0], qMakePair(QSizeF(5, -1), 2));
    // An absent Optimize means true, but "TRUE" does not match the lower-case "true" and reads as
    // false.
    EXPECT_FALSE(loaded[1].optimize);
    EXPECT_TRUE(loaded[1].expanded);
    // A missing project id is -1, one that is no number 0.
    EXPECT_EQ(names(-1), QStringList{"N"});
    EXPECT_EQ(names(0), QStringList{"N"});

    // Saving must edit the existing document instead of rebuilding it, or the root name and the
    // foreign element would be lost.
    manager->saveSettings(4, "M", {});
    QDomDocument document;
    ASSERT_TRUE(document.setContent(read()));
    EXPECT_EQ(document.documentElement().tagName(), "Doc");
    EXPECT_EQ(document.documentElement().firstChildElement("Other").attribute("keep"), "1");
}

struct UnreadableCase
{
    const char* name;
    QByteArray content; // empty: no file at all
};

class UnreadableFile : public SettingsFileTest, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(UnreadableFile, FailsReadingAndStartsAfreshOnSave)
{
    if (!GetParam().content.isEmpty())
        write(GetParam().content);
    // Filled beforehand to show that a failed call leaves the caller's list as it was; the records
    // below are checked the same way.
    QStringList found{"kept"};
    EXPECT_FALSE(manager->listSettingsForProject(1, found));
    EXPECT_EQ(found, QStringList{"kept"});
    QVector<OptimizerSettingElement> loaded{group(1, 1)};
    EXPECT_FALSE(manager->loadSettings(1, "A", loaded));
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_FALSE(manager->deleteSettings(1, "A"));

    // Saving is the one operation that succeeds here: it starts a new document under Root holding
    // just this configuration.
    EXPECT_TRUE(manager->saveSettings(1, "A", {group(9, 2)}));
    EXPECT_EQ(names(1), QStringList{"A"});
    QDomDocument document;
    ASSERT_TRUE(document.setContent(read()));
    EXPECT_EQ(document.documentElement().tagName(), "Root");
    // The unreadable content is set aside, not lost; a missing file leaves nothing aside.
    QFile kept(path() + ".bad");
    if (GetParam().content.isEmpty()) {
        EXPECT_FALSE(kept.exists());
    } else {
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), GetParam().content);
    }
}

// Malformed breaks off inside a tag. The nested case is well-formed, but its 30000 levels must
// still be refused as unreadable.
INSTANTIATE_TEST_SUITE_P(OptimizerSettings, UnreadableFile,
    ::testing::Values(UnreadableCase{"Missing", QByteArray()}, UnreadableCase{"Malformed", "<Root><Optimizer"},
        UnreadableCase{"NestedThirtyThousandLevels",
                       "<Root>" + QByteArray("<a>").repeated(30000) + QByteArray("</a>").repeated(30000)
                           + "</Root>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A data folder that is not there: nothing can be written into it.
TEST_F(SettingsFileTest, SaveSaysWhenTheFileCannotBeWritten)
{
    // Only a manager built after this change sees the new folder, which is why a second one is
    // created.
    m_config.m_dataFolder = m_dir.path() + "/gone";
    const OptimizerSettingsManager elsewhere;
    EXPECT_FALSE(elsewhere.saveSettings(1, "A", {group(1, 1)}));
    EXPECT_FALSE(QFile::exists(m_dir.path() + "/gone/optimizer_settings.xml"));
    // The fixture's manager still writes to the original folder, although the configuration now
    // names another.
    EXPECT_TRUE(manager->saveSettings(1, "A", {group(1, 1)}));
}

} // namespace
