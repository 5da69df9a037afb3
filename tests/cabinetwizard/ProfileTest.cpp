/*
 * Saves, loads, removes, exports and imports sets of parameter values, and checks which values
 * reach the producer and how many runs that costs. The Profiles fixture opens a test model and
 * counts started runs in m_runs, which build() sets back to 0. Tests mostly change values
 * silently, so that the count belongs to the load or import under test. Saved profiles live in the
 * settings under a key made from the model's path, so reopening the same path finds them again.
 * The list model behind the profile chooser is tested without a producer.
 */
#include "CabinetModel.h"
#include "WizardFixture.h"

#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/CWAProfileModel.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"

#include "Model/CAssembly.h"

#include <QFile>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

class Profiles : public WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        m_archive = writeModel("cabinet.pcab", cabinetTemplate(), cabinetTransform());
        ASSERT_TRUE(m_producer.setConfigurationPath(m_archive));
        // Counts runs when they start, so a run shows here before settle() delivers its model.
        QObject::connect(&m_producer, &CWAProducer::sig_configurationProcessingStarted, [this] { ++m_runs; });
    }
    Param* parameter(const QString& name) { return m_producer.parameters().parametersWithName(name); }
    // Dereferences the lookup unchecked, so it may be asked only for names the model has.
    QString value(const QString& name) { return parameter(name)->value().toString(); }
    void build()
    {
        m_producer.reAssemblyCabinet();
        settle();
        m_runs = 0;
    }

    // Kept because the settings key of the model's profiles is computed from this path.
    QString m_archive;
    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
    int m_runs = 0;
};

TEST_F(Profiles, RootKeyIsTheBaseNameAndTheFolderDigest)
{
    // Both files have the same name, so only the folder's digest can tell their keys apart. The
    // base name ends at the first dot: "corner.base.v2.pcab" gives "corner".
    const QString a = writeModel("one/corner.base.v2.pcab", cabinetTemplate(), cabinetTransform());
    const QString b = writeModel("two/corner.base.v2.pcab", cabinetTemplate(), cabinetTransform());
    const QString key = CWAProducer::createProfileRootKeyName(a);
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(a).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    EXPECT_EQ(key, "corner_" + QString::fromLatin1(digest));
    // A SHA-1 digest has 20 bytes, written as 40 hexadecimal digits.
    EXPECT_EQ(digest.size(), 40);
    EXPECT_NE(key, CWAProducer::createProfileRootKeyName(b));

    parameter("width")->setValue(QString("700"), true);
    m_producer.setConfigurationPath(a);
    parameter("width")->setValue(QString("800"), true);
    m_producer.saveConfigurationProfile("Wide");
    // The second model must not list "Wide", which was saved for its namesake in the other folder.
    m_producer.setConfigurationPath(b);
    EXPECT_EQ(m_producer.availableProfiles(), QStringList{"Default"});
}

TEST_F(Profiles, SaveAndLoadRoundTripStartsOneRun)
{
    build();
    parameter("width")->setValue(QString("720"), true);
    parameter("finish")->setValue(QString("wax"), true);
    // Choices about shown boards are part of a profile too, next to the model's own parameters.
    m_producer.structure()["Cabinet"]["shelf"]->setValue(false, true);
    m_producer.saveConfigurationProfile("Mine");
    EXPECT_EQ(m_producer.availableProfiles(), QStringList({"Default", "Mine"}));

    // "Default" can be loaded although nobody saved it; it brings back the model's own values.
    m_producer.loadConfigurationProfile("Default");
    EXPECT_EQ(value("width"), "600");
    EXPECT_EQ(value("finish"), "oil");
    EXPECT_TRUE(m_producer.structure()["Cabinet"]["shelf"]->value().toBool());
    // Lets the run caused by loading "Default" finish before the counter is reset, so that only
    // the run of "Mine" is counted.
    settle();
    m_runs = 0;

    m_producer.loadConfigurationProfile("Mine");
    EXPECT_EQ(value("width"), "720");
    EXPECT_EQ(value("finish"), "wax");
    EXPECT_FALSE(m_producer.structure()["Cabinet"]["shelf"]->value().toBool());
    // A profile sets many values at once, so none of them is reported as the last change, and all
    // of them together cost one run.
    EXPECT_EQ(m_producer.lastChangedParameter(), nullptr);
    EXPECT_EQ(m_runs, 1);
    settle();
    EXPECT_EQ(m_producer.pendingChanges(), 0);
}

TEST_F(Profiles, LoadingEqualValuesAfterABuildStartsNoRun)
{
    build();
    m_producer.loadConfigurationProfile("Default");
    settle();
    EXPECT_EQ(m_runs, 0);
}

TEST_F(Profiles, LoadingDuringARunRunsOnceMoreAfterTheDelivery)
{
    build();
    m_producer.saveConfigurationProfile("Start");
    parameter("width")->setValue(QString("720"), true);
    m_producer.saveConfigurationProfile("Wide");
    // Back to 600 silently, so that the run started next and the profile loaded during it have
    // different widths.
    parameter("width")->setValue(QString("600"), true);
    m_producer.reAssemblyCabinet();
    m_producer.loadConfigurationProfile("Wide");
    // The values change at once, but the second run waits for the first to be delivered; the count
    // stays at 1 until settle() and the final model is 720 wide.
    EXPECT_EQ(value("width"), "720");
    EXPECT_EQ(m_runs, 1);
    settle();
    EXPECT_EQ(m_runs, 2);
    EXPECT_DOUBLE_EQ(m_producer.currentModel()->getDimensions().y, 720);
}

TEST_F(Profiles, StrayKeysAndSelectionValuesThatNameNoItemAreSkipped)
{
    build();
    // Writes the profile straight into the settings, since the producer itself would not save such
    // entries.
    QSettings settings("Plankvane", "CabinetWizard");
    const QString root = "kSettingsProfileStorage/" + CWAProducer::createProfileRootKeyName(m_archive) + "/Odd/";
    // Three kinds of entry: a selection value that is no item of "finish", a parameter the model
    // does not have, and a valid width. The first two are skipped without stopping the third, so
    // the finish stays "oil" and the width becomes 640.
    settings.setValue(root + "All/finish", "varnish");
    settings.setValue(root + "Cabinet/removed", "1");
    settings.setValue(root + "Cabinet/width", "640");
    settings.sync();
    dal_test::LogCapture log;
    m_producer.loadConfigurationProfile("Odd");
    EXPECT_EQ(value("finish"), "oil");
    EXPECT_EQ(value("width"), "640");
    EXPECT_TRUE(log.contains("names no item of")) << log.lines.join('\n').toStdString();
}

TEST_F(Profiles, RemovedProfilesAreGone)
{
    m_producer.saveConfigurationProfile("Spare");
    m_producer.removeProfile("Spare");
    EXPECT_EQ(m_producer.availableProfiles(), QStringList{"Default"});
}

TEST_F(Profiles, ExportAndImportRoundTrip)
{
    build();
    parameter("width")->setValue(QString("750"), true);
    parameter("finish")->setValue(QString("wax"), true);
    const QString file = path("mine.cwap");
    m_producer.exportConfigurationProfile(file, "Mine");
    EXPECT_TRUE(dal_test::readFile(file).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CWAProfile"));
    EXPECT_EQ(m_producer.readConfigurationProfileName(file), "Mine");

    // Returns to width 600 and finish "oil", so the import has something to change; the run this
    // causes is settled before counting.
    m_producer.loadConfigurationProfile("Default");
    settle();
    m_runs = 0;
    m_producer.importConfigurationProfile(file);
    EXPECT_EQ(value("width"), "750");
    EXPECT_EQ(value("finish"), "wax");
    EXPECT_EQ(m_runs, 1);
}

TEST_F(Profiles, ImportSkipsUnknownNamesAndItemlessSelections)
{
    build();
    // The root element's name does not matter. The unknown group "Extra" is created but stays
    // empty, "varnish" is no item of "finish", and a width without a value attribute leaves 600 in
    // place. No value changes, so no run starts.
    dal_test::writeFile(path("other.cwap"), "<Anything name=\"x\"><Extra><depth value=\"5\"/></Extra>"
                                            "<All><finish value=\"varnish\"/></All><Cabinet><width/></Cabinet>"
                                            "</Anything>");
    m_producer.importConfigurationProfile(path("other.cwap"));
    ASSERT_NE(m_producer.parameters().group("Extra"), nullptr);
    EXPECT_TRUE(m_producer.parameters().group("Extra")->parameters().isEmpty());
    EXPECT_EQ(value("finish"), "oil");
    EXPECT_EQ(value("width"), "600");
    EXPECT_EQ(m_runs, 0);
    EXPECT_EQ(m_producer.readConfigurationProfileName(path("missing.cwap")), "");
    // The root element is never closed, so the file is not well-formed XML and yields an empty
    // name, just as a missing file does.
    dal_test::writeFile(path("broken.cwap"), "<CWAProfile name=\"x\">");
    EXPECT_EQ(m_producer.readConfigurationProfileName(path("broken.cwap")), "");
}

TEST_F(Profiles, NamesThatAreNoXmlNamesAreRefusedByNameAndWriteNoFile)
{
    const struct
    {
        const char* group;
        const char* parameter;
        // The name the warning must quote: the parameter's or the group's, whichever cannot serve
        // as an XML element name.
        const char* named;
    } cases[] = {{"Cabinet", "a b", "a b"}, {"Bad group", "fine", "Bad group"}, {"Cabinet", "2nd", "2nd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        m_prompt.warnings.clear();
        // A fresh producer without a model, so the one parameter added here is all there is to
        // export and names from earlier rows cannot cause the warning.
        CWAProducer producer(m_prompt);
        producer.parameters()[c.group].addParameter(c.parameter, QString("1"));
        producer.exportConfigurationProfile(path("bad.cwap"), "Bad");
        EXPECT_FALSE(QFileInfo::exists(path("bad.cwap")));
        ASSERT_EQ(m_prompt.warnings.size(), 1u);
        EXPECT_EQ(m_prompt.warnings[0].text,
                  QString("The profile cannot be exported: \"%1\" is no name a profile file can hold.").arg(c.named));
    }
    // Letters beyond ASCII are allowed, and digits, dots and hyphens are too as long as they do
    // not come first; "2nd" above fails for its leading digit.
    m_producer.parameters()["Cabinet"].addParameter("Größe_2.b-c", QString("1"));
    m_producer.exportConfigurationProfile(path("fine.cwap"), "Fine");
    EXPECT_EQ(m_producer.readConfigurationProfileName(path("fine.cwap")), "Fine") << "letters of any script";
}

TEST_F(Profiles, AnExportOverAReadOnlyFileIsRefusedAndTold)
{
    build();
    const QString file = path("locked.cwap");
    {
        // The inner block closes the file, which writes out its text, before the permissions are
        // taken away.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier profile");
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    m_producer.exportConfigurationProfile(file, "Mine");
    ASSERT_EQ(m_prompt.warnings.size(), 1u);
    // The reason is the system's own text for EACCES, so it is fetched in the same way here
    // instead of being spelled out.
    EXPECT_EQ(m_prompt.warnings[0].text, "The profile could not be saved to " + file + ".\n"
                                             + QString::fromLocal8Bit(std::strerror(EACCES))
                                             + "\nThe earlier file was left as it was.");
    EXPECT_EQ(dal_test::readFile(file), QByteArray("earlier profile"));
}

TEST(ProfileModel, ListsProfilesSortedThenTheFourActions)
{
    CWAProfileModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // "Default" is a fixed row, so adding it is refused like any duplicate, and no row insertion
    // is announced.
    EXPECT_FALSE(model.addProfile("Default"));
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_TRUE(model.addProfile("tall"));
    EXPECT_TRUE(model.addProfile("Wide"));
    EXPECT_TRUE(model.addProfile("base"));
    EXPECT_FALSE(model.addProfile("tall"));
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.data(model.index(row)).toString();
    // Sorting goes by character code, so the capital in "Wide" puts it ahead of "base".
    EXPECT_EQ(rows, QStringList({"Wide", "base", "tall", "Default", "Save As...", "Export...", "Import..."}));
    // Row 0 is a profile and not an action. With three profiles the actions take rows 3 to 6, and
    // row 7 is past the end.
    EXPECT_EQ(model.getAction(0), CWAProfileModel::Invalid);
    EXPECT_EQ(model.getAction(3), CWAProfileModel::Default);
    EXPECT_EQ(model.getAction(6), CWAProfileModel::Import);
    EXPECT_EQ(model.getAction(7), CWAProfileModel::Invalid);

    EXPECT_TRUE(model.removeProfile("base"));
    EXPECT_FALSE(model.removeProfile("base"));
    model.clear();
    // Clearing removes the profiles only; the four action rows stay and move up to row 0.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(0)).toString(), "Default");
}

} // namespace

namespace {

// The test model with "panelLeft" moved from Doors to Cabinet, as a newer version of it may.
QByteArray movedTemplate()
{
    QByteArray moved = cabinetTemplate();
    // A replacement that finds no match changes nothing and reports nothing, so the test using
    // this asserts that the parameter has left Doors.
    moved.replace("\"panelLeft\" group=\"Doors\"", "\"panelLeft\" group=\"Cabinet\"");
    return moved;
}

} // namespace

// A profile kept before the model moved a parameter to another group still gives it its value;
// once saved again under the new group, that value wins over the one left under the old group.
TEST_F(Profiles, AParameterMovedToAnotherGroupKeepsItsSavedValue)
{
    build();
    parameter("panelLeft")->setValue(QString("4"));
    m_producer.saveConfigurationProfile("Mine");

    // Written to the same path, so the settings key stays the same and "Mine" is still found.
    ASSERT_EQ(writeModel("cabinet.pcab", movedTemplate(), cabinetTransform()), m_archive);
    ASSERT_TRUE(m_producer.setConfigurationPath(m_archive));
    build();
    ASSERT_EQ(m_producer.parameters().group("Doors")->findByName("panelLeft"), nullptr) << "the model moved it";
    // The reopened model starts at 0, so the 4 read after loading can only come from the profile.
    ASSERT_EQ(value("panelLeft"), "0");
    m_producer.loadConfigurationProfile("Mine");
    settle();
    EXPECT_EQ(value("panelLeft"), "4");

    parameter("panelLeft")->setValue(QString("7"));
    m_producer.saveConfigurationProfile("Mine");
    // Moves away from 7 first; otherwise the value would be right even if the load did nothing.
    parameter("panelLeft")->setValue(QString("0"));
    m_producer.loadConfigurationProfile("Mine");
    settle();
    EXPECT_EQ(value("panelLeft"), "7") << "the value saved under its own group";
}
