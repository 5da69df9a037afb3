// The load and save preset dialogs over a configuration in a private folder, driven by clicks
// and keys, their boxes answered by a scripted prompt.

#include "ScriptedPrompt.h"
#include "TempConfiguration.h"

#include "Joinery/CApplyPresetDialog.h"
#include "Joinery/CPresetDialog.h"

#include "Shell/Config.h"
#include "commands/CController.h"

#include <QFile>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>

#include <cerrno>
#include <cstring>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The text both dialogs show for an unused slot. As it can't be told from a preset of that name,
// saving under it is refused.
const QString kFree = QStringLiteral("Empty Preset");

// Makes a preset that differs only in its family and one size, enough to recognise it after a
// save; the fixed TabIndex is checked when the file is read back.
Preset preset(bool joinery, double length)
{
    Preset made;
    made.IsJoinery = joinery;
    made.BoxLength = length;
    made.TabIndex = 2;
    return made;
}

// Takes a const reference so that a dialog built inside an expectation can be passed directly; it
// lives until that statement ends.
QStringList entries(const QDialog& dialog)
{
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboBox"));
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Pads the names with free slots up to total. A list that is already that long is returned
// unchanged.
QStringList repeated(QStringList names, int total)
{
    while (names.size() < total)
        names << kFree;
    return names;
}

} // namespace

// Tests put presets into the private configuration with store(), then drive a dialog with save()
// or by hand, and check both the configuration and what the prompt was asked. The prompt gathers
// questions and warnings over a whole test, so a test that saves more than once must clear them or
// count the running total.
class PresetDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prompt = new ScriptedPrompt;
        // The controller takes ownership; the plain pointer is kept so that tests can script
        // answers and read messages, and it stays valid as long as the controller keeps this
        // prompt.
        CController::getController()->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
    }

    void store(const QString& name, bool joinery, double length = 1)
    {
        configuration.config().AddPreset(name, preset(joinery, length));
    }

    // Types the name, picks the slot and clicks OK; true when the dialog closed accepted.
    bool save(const Preset& saved, const QString& name, int slot)
    {
        CPresetDialog dialog(nullptr, saved);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit")), name);
        dialog.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(slot);
        clickOk(dialog);
        // Read before the dialog goes out of scope. A refused save leaves the dialog open, so both
        // the result and the visibility must agree for a true.
        return dialog.result() == QDialog::Accepted && !dialog.isVisible();
    }

    static void clickOk(QDialog& dialog)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    TempConfiguration configuration;
    ScriptedPrompt* prompt = nullptr;
};

// Names are stored out of order on purpose. By character code "C" comes before "b", where an
// alphabetical order ignoring case would give A, b, C. Each family is padded to ten on its own:
// three names and seven free slots, or one name and nine.
TEST_F(PresetDialogsTest, BothDialogsListTheFamilysNamesByCharacterCodeThenFreeSlots)
{
    store("b", false);
    store("A", false);
    store("C", false);
    store("Tenon", true);
    const QStringList expected = repeated({"A", "C", "b"}, 10);
    EXPECT_EQ(entries(CApplyPresetDialog(nullptr, false)), expected);
    EXPECT_EQ(entries(CPresetDialog(nullptr, preset(false, 0))), expected);
    EXPECT_EQ(entries(CApplyPresetDialog(nullptr, true)), repeated({"Tenon"}, 10));
    EXPECT_EQ(CApplyPresetDialog(nullptr, true).windowTitle(), "Load Preset");
    EXPECT_EQ(CPresetDialog(nullptr, preset(true, 0)).windowTitle(), "Save Preset");
}

// Ten is a minimum and not a limit: twelve names give twelve rows and no padding, so whichever
// slot is picked holds a preset.
TEST_F(PresetDialogsTest, TwelveNamesLeaveNoFreeSlotSoEverySaveAsks)
{
    // Two-digit numbers keep the order by character equal to the order by number, so slot 3 is
    // J13.
    for (int i = 10; i < 22; ++i)
        store(QStringLiteral("J%1").arg(i), true);
    EXPECT_EQ(entries(CPresetDialog(nullptr, preset(true, 0))).size(), 12);

    // Answer 1 declines the overwrite and answer 0 agrees to it. After declining, the names must
    // be as they were.
    prompt->answers = {1};
    EXPECT_FALSE(save(preset(true, 7), "New", 3));
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].text, "Overwrite preset?");
    EXPECT_EQ(configuration.config().getJoineryPresetsNames().size(), 12);
    EXPECT_FALSE(configuration.config().getJoineryPresetsNames().contains("New"));

    prompt->answers = {0};
    EXPECT_TRUE(save(preset(true, 7), "New", 3));
    EXPECT_EQ(prompt->questions.size(), 2u);
    const QStringList names = configuration.config().getJoineryPresetsNames();
    // Overwriting under a new name removes the preset that held the slot, so the total stays at
    // twelve.
    EXPECT_EQ(names.size(), 12);
    EXPECT_TRUE(names.contains("New"));
    EXPECT_FALSE(names.contains("J13"));
}

// The name alone identifies a preset, across both families. Saving a joinery preset as "Mine"
// therefore replaces the contour preset of that name, and the contour list ends up empty although
// the slot picked, 4, was free.
TEST_F(PresetDialogsTest, AFreeSlotWithAStoredNameReplacesItWithoutAsking)
{
    store("Mine", false, 5);
    EXPECT_TRUE(save(preset(true, 9), "Mine", 4));
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(Config::getPreset("Mine").BoxLength, 9);
    EXPECT_TRUE(Config::getPreset("Mine").IsJoinery);
    EXPECT_TRUE(configuration.config().getContourEdgingPresetsNames().isEmpty());
}

TEST_F(PresetDialogsTest, EmptyNameAndTheFreeSlotTextAreRefused)
{
    struct Case
    {
        QString name;
        QString warning;
    };
    for (const Case& test : {Case{"", "Please specify preset name."},
                             Case{kFree, "\"Empty Preset\" marks a free slot. Please specify another preset name."}}) {
        SCOPED_TRACE(test.name.toStdString());
        // The prompt lives through both cases, so without this the second would count two
        // warnings.
        prompt->warnings.clear();
        // Nothing is stored, so slot 0 is free and the name alone can cause the refusal.
        EXPECT_FALSE(save(preset(true, 1), test.name, 0));
        ASSERT_EQ(prompt->warnings.size(), 1u);
        EXPECT_EQ(prompt->warnings[0].text, test.warning);
        EXPECT_TRUE(configuration.config().getJoineryPresetsNames().isEmpty());
    }
}

TEST_F(PresetDialogsTest, LoadReportsAStoredPresetAndWarnsOnAFreeSlot)
{
    store("Groove", false);
    CApplyPresetDialog dialog(nullptr, false);
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboBox"));
    // With one preset stored, row 1 is the first free slot. The warning leaves the dialog open,
    // and the same dialog then accepts row 0.
    combo->setCurrentIndex(1);
    clickOk(dialog);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "Please specify preset name.");
    EXPECT_FALSE(dialog.presetChosen());
    EXPECT_TRUE(dialog.isVisible());

    combo->setCurrentIndex(0);
    clickOk(dialog);
    EXPECT_TRUE(dialog.presetChosen());
    EXPECT_EQ(dialog.chosenName(), "Groove");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PresetDialogsTest, SavedPresetsAreReadBackFromTheConfigurationFile)
{
    ASSERT_TRUE(save(preset(true, 25), "Quarter", 0));
    // Slot 0 is free again here, because the dialog lists the contour family only and "Quarter"
    // belongs to joinery.
    ASSERT_TRUE(save(preset(false, 3), "Edge", 0));
    Config reread;
    reread._load(configuration.configFile(), true);
    ASSERT_EQ(reread.m_preset.size(), 2u);
    EXPECT_EQ(reread.m_preset.at("Quarter").BoxLength, 25);
    EXPECT_TRUE(reread.m_preset.at("Quarter").IsJoinery);
    EXPECT_EQ(reread.m_preset.at("Quarter").TabIndex, 2);
    EXPECT_FALSE(reread.m_preset.at("Edge").IsJoinery);
}

namespace {
TEST_F(PresetDialogsTest, APresetThatCannotBeWrittenIsToldAndTheEarlierFileKept)
{
    // Writes a file first, so there is an earlier version to lose.
    ASSERT_TRUE(configuration.config()._save());
    const QString file = configuration.configFile();
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    // Without the write permission the save has to fail with EACCES. This needs a user whom
    // permission bits bind; an administrator account on Unix would write regardless.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The dialog still closes as accepted; the failed write is reported by the warning alone.
    EXPECT_TRUE(save(preset(true, 7), "Kept", 0));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "The preset could not be saved.\nPV_V21.config: "
                                            + QString::fromLocal8Bit(std::strerror(EACCES))
                                            + "\nThe earlier file was left as it was.");
    // Opened anew, since the bytes read earlier say nothing about the file after the failed save.
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
}
} // namespace
