/*
 * Drives the report wizard's saving, loading, overwriting and deleting of named configurations
 * through its own widgets. A choice made in the dialog goes by a click to the shared store behind
 * xml_configuration::get_instance() and, for the parts list, on to the XML settings file, so the
 * tests compare chooser, store and file. Message boxes and questions are recorded in m_prompt, and
 * an answer must be queued there before the click that asks. The failure tests spoil the settings
 * file or put a folder in its place, then check what the user is told and what the store still
 * holds.
 */
#include "WizardFixture.h"

#include "Reporting/configuration.h"
#include "Reporting/edge_banding_report.h"
#include "Reporting/wizard_reports_configuration.h"
#include "Reporting/xml_configuration.h"
#include "Reporting/ui/report_type.h"
#include "Shell/Config.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace preview_test {
namespace {

using reporting::ReportDialog;

// Values queued in m_prompt->answers: in the overwrite test 0 lets the save go on and 1 stops it.
constexpr int kYes = 0;
constexpr int kNo = 1;

// Adds one fixed configuration to save and a reader for the settings file. Neither helper opens
// the wizard, so a test calls open() before saveChoice().
class WizardConfigurations : public WizardFixture
{
protected:
    // The columns, a descending second slot and a filter, saved under the name.
    void saveChoice(const QString& name)
    {
        select({"#", "Part Name", "Cut Width"});
        choose(ui().sortFieldCbox[0], "Part Name");
        choose(ui().sortFieldCbox[1], "Cut Width");
        // One click turns the second slot from ascending to descending. The first slot is not
        // clicked, which is why the file test reads "Part Name asc" beside "Cut Width desc".
        click(ui().sortOrderButton[1]);
        ui().expressionsEditor->setPlainText(QStringLiteral("\"Cut Width\" > 10"));
        // The marker has to be chosen first: it makes the chooser editable, and type() asserts
        // that the box has a line edit.
        choose(ui().configurationChooser, ReportDialog::NEW_CONFIGURATION_MARKER);
        type(ui().configurationChooser, name);
        click(ui().saveConfiguration);
    }

    // The settings file as read back; the document lives as long as the fixture.
    QDomElement settingsRoot()
    {
        QFile file(Config::instance()->m_reportSettingsFilePath);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // method returns an element.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Parsing replaces the content of the former call, so take a new root after each change to
        // the file instead of keeping an old one.
        EXPECT_TRUE(m_document.setContent(&file));
        return m_document.documentElement();
    }

    QDomDocument m_document;

    // Gives a null string when no box was shown, so a title comparison fails plainly instead of
    // calling back() on an empty list.
    QString lastBox() const { return m_prompt->boxes.empty() ? QString() : m_prompt->boxes.back().title; }
};

// While a new name is being entered, Save is the only one of the three buttons that is on. The
// next test checks that a finished save turns New and Delete on again and locks the text.
TEST_F(WizardConfigurations, TheNewMarkerMakesTheChooserEditable)
{
    open();
    choose(ui().configurationChooser, ReportDialog::NEW_CONFIGURATION_MARKER);
    EXPECT_TRUE(ui().configurationChooser->isEditable());
    EXPECT_TRUE(ui().configurationChooser->currentText().isEmpty());
    EXPECT_TRUE(ui().saveConfiguration->isEnabled());
    EXPECT_FALSE(ui().newConfiguration->isEnabled());
    EXPECT_FALSE(ui().deleteConfiguration->isEnabled());
}

TEST_F(WizardConfigurations, ASavedConfigurationIsInTheSettingsFile)
{
    open();
    saveChoice("Cuts");
    EXPECT_EQ(lastBox(), QStringLiteral("Configuration saved"));
    EXPECT_EQ(m_prompt->boxes.back().text, QStringLiteral("Configuration Cuts successfully saved"));
    EXPECT_EQ(ui().configurationChooser->currentText(), QStringLiteral("Cuts"));
    EXPECT_FALSE(ui().configurationChooser->isEditable());
    EXPECT_TRUE(ui().newConfiguration->isEnabled());
    EXPECT_TRUE(ui().deleteConfiguration->isEnabled());

    const QDomElement entry =
        settingsRoot().firstChildElement("parts_list").firstChildElement("configuration");
    // Stops here when nothing was saved; a null element would only yield empty attributes and a
    // row of misleading failures below.
    ASSERT_FALSE(entry.isNull());
    EXPECT_EQ(entry.attribute("name"), QStringLiteral("Cuts"));
    QStringList fields;
    const QDomNodeList columns = entry.firstChildElement("fields").elementsByTagName("field");
    for (int i = 0; i < columns.size(); ++i)
        fields << columns.item(i).toElement().attribute("name");
    EXPECT_EQ(fields, (QStringList{"#", "Part Name", "Cut Width"}));
    QStringList orderings;
    // There is one field element for each enabled slot, filled or not. The empty third one has the
    // name "" and the order "asc", which join to " asc".
    const QDomNodeList keys = entry.firstChildElement("order_by").elementsByTagName("field");
    for (int i = 0; i < keys.size(); ++i)
        orderings << keys.item(i).toElement().attribute("name") + " " + keys.item(i).toElement().attribute("order");
    EXPECT_EQ(orderings, (QStringList{"Part Name asc", "Cut Width desc", " asc"}))
        << "the enabled third slot is kept empty";
    // The parser undoes any XML escaping of the quotes and the > sign, so the value must equal the
    // editor's text character for character.
    EXPECT_EQ(entry.firstChildElement("where_clause").attribute("value"), QStringLiteral("\"Cut Width\" > 10"));
}

TEST_F(WizardConfigurations, ChoosingASavedOneLoadsItAgain)
{
    open();
    saveChoice("Cuts");
    // The second open() destroys the first dialog, so what is checked below cannot be left over in
    // its widgets.
    open();
    choose(ui().configurationChooser, "Cuts");
    EXPECT_EQ(texts(ui().selectedColumnsList), (QStringList{"#", "Part Name", "Cut Width"}));
    // Two and not three: the empty slot that the file keeps is not part of the wizard's ordering.
    // The size is asserted because both entries are indexed next.
    ASSERT_EQ(m_wizard->get_columns_ordering().size(), 2u);
    EXPECT_EQ(m_wizard->get_columns_ordering()[0], (reporting::field_ordering{"Part Name", true}));
    EXPECT_EQ(m_wizard->get_columns_ordering()[1], (reporting::field_ordering{"Cut Width", false}));
    EXPECT_EQ(ui().expressionsEditor->toPlainText(), QStringLiteral("\"Cut Width\" > 10"));
    EXPECT_TRUE(ui().deleteConfiguration->isEnabled());
}

// Saves three columns, drops one in the dialog and saves under the same name twice, answering
// first no and then yes.
TEST_F(WizardConfigurations, OverwritingAsksAndNoKeepsTheStoredOne)
{
    open();
    saveChoice("Cuts");
    pick(ui().selectedColumnsList, {"Cut Width"});
    click(ui().removeSelectedButton);
    m_prompt->answers = {kNo};
    click(ui().saveConfiguration);
    ASSERT_EQ(m_prompt->questions.size(), 1u);
    EXPECT_EQ(m_prompt->questions[0].title, QStringLiteral("Overwrite configuration?"));
    EXPECT_EQ(m_prompt->questions[0].text, QStringLiteral("Do you want to overwrite Cuts configuration?"));
    // This pointer is read again after the second save, so the test relies on an overwrite
    // changing the stored object in place. If saving put a new object there, it would have to be
    // fetched again.
    const reporting::configuration* stored =
        reporting::xml_configuration::get_instance()->parts_list_reports->get_configuration("Cuts");
    ASSERT_TRUE(stored);
    // The dialog now lists two columns; three in the store show that the refused save changed
    // nothing.
    EXPECT_EQ(stored->fields.size(), 3u);

    m_prompt->answers = {kYes};
    click(ui().saveConfiguration);
    EXPECT_EQ(stored->fields, (reporting::fields_configuration{"#", "Part Name"}));
    // Overwriting must not add a second entry of the same name to the chooser.
    EXPECT_EQ(entries(ui().configurationChooser).count("Cuts"), 1);
}

TEST_F(WizardConfigurations, DeletingTakesItOutOfChooserAndFile)
{
    open();
    saveChoice("Cuts");
    click(ui().deleteConfiguration);
    EXPECT_FALSE(entries(ui().configurationChooser).contains("Cuts"));
    EXPECT_EQ(texts(ui().selectedColumnsList), (QStringList{"#", "Part Name", "Cut Width"})) << "the lists stay";
    // A missing parts_list element passes too, since firstChildElement() of a null element is null
    // again.
    EXPECT_TRUE(settingsRoot().firstChildElement("parts_list").firstChildElement("configuration").isNull());
    EXPECT_FALSE(reporting::xml_configuration::get_instance()->parts_list_reports->get_configuration("Cuts"));
}

// The configuration is saved properly first, then the file is replaced with text that is not XML,
// so the deletion finds nothing it can edit.
TEST_F(WizardConfigurations, ADeletionTheFileCannotTakeIsTold)
{
    open();
    saveChoice("Cuts");
    QFile file(Config::instance()->m_reportSettingsFilePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a settings file");
    // Closing flushes the text to disk, so the deletion below meets the spoiled file.
    file.close();
    // Drops the box of the successful save, so that index 0 is the one the deletion shows.
    m_prompt->boxes.clear();
    click(ui().deleteConfiguration);
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_TRUE(m_prompt->boxes[0].text.contains(Config::instance()->m_reportSettingsFilePath));
    // The failure concerns the file only: the entry still leaves the chooser.
    EXPECT_FALSE(entries(ui().configurationChooser).contains("Cuts"));
}

// The configuration goes straight into the store, because the wizard itself could not select a
// column that does not exist. It must be there before open() so that the chooser lists it.
TEST_F(WizardConfigurations, AMissingColumnIsSkippedAndItsSlotStaysEmpty)
{
    auto* stale = new reporting::configuration;
    stale->name = "Old";
    stale->fields = {"Part Name", "Gone column"};
    stale->order_by = {{"Gone column", true}};
    reporting::xml_configuration::get_instance()->parts_list_reports->set_configuration(stale);
    open();
    choose(ui().configurationChooser, "Old");
    EXPECT_EQ(texts(ui().selectedColumnsList), QStringList{"Part Name"});
    // The only sort key names the missing column, so its box has no current entry (-1) and the
    // ordering is empty, while "Part Name" is still loaded.
    EXPECT_EQ(ui().sortFieldCbox[0]->currentIndex(), -1);
    EXPECT_TRUE(m_wizard->get_columns_ordering().empty());
    EXPECT_TRUE(ui().expressionsEditor->toPlainText().isEmpty());
}

TEST_F(WizardConfigurations, BlankNamesAndTheMarkerAreRefused)
{
    open();
    select({"Part Name"});
    // Two refused names: the empty one, for which type() sends no keys, and the marker's own text,
    // which gets the same message as a blank name.
    for (const QString& name : {QString(), ReportDialog::NEW_CONFIGURATION_MARKER}) {
        m_prompt->boxes.clear();
        choose(ui().configurationChooser, ReportDialog::NEW_CONFIGURATION_MARKER);
        type(ui().configurationChooser, name);
        click(ui().saveConfiguration);
        ASSERT_EQ(m_prompt->boxes.size(), 1u);
        EXPECT_EQ(m_prompt->boxes[0].title, QStringLiteral("Configuration name is blank"));
        EXPECT_EQ(m_prompt->boxes[0].text, QStringLiteral("Configuration name can not be blank"));
    }
    EXPECT_TRUE(reporting::xml_configuration::get_instance()->parts_list_reports->get_configuration_names().isEmpty());
    // SetUp() only sets the path, so this also shows that neither opening the wizard nor a refused
    // save creates the file.
    EXPECT_FALSE(QFile::exists(Config::instance()->m_reportSettingsFilePath));
}

TEST_F(WizardConfigurations, EdgeBandingConfigurationsStayOutOfTheFile)
{
    reporting::edge_banding_report edges(m_database.get());
    open(reporting::edge_banding_report_type, &edges);
    // Item 1 is read next, so the list needs at least two entries.
    ASSERT_GT(ui().availableColumnsList->count(), 1);
    pick(ui().availableColumnsList, {ui().availableColumnsList->item(1)->text()});
    click(ui().addSelectedButton);
    choose(ui().configurationChooser, ReportDialog::NEW_CONFIGURATION_MARKER);
    type(ui().configurationChooser, "Edges");
    click(ui().saveConfiguration);
    EXPECT_EQ(lastBox(), QStringLiteral("Configuration saved"));
    // The configuration is found in the store although no file appears, so for this report type
    // the success box speaks of memory alone.
    EXPECT_TRUE(reporting::xml_configuration::get_instance()->edge_banding_reports->get_configuration("Edges"));
    EXPECT_FALSE(QFile::exists(Config::instance()->m_reportSettingsFilePath));
}

TEST_F(WizardConfigurations, AnUnwritableSettingsFileIsToldAndTheConfigurationKept)
{
    // A folder where the file should be cannot be written over, whoever runs the test.
    const QString blocked = path("reporting_settings.xml");
    // The path is the one SetUp() gave the configuration, so the folder stands exactly where the
    // save wants to write.
    ASSERT_TRUE(QDir().mkpath(blocked));
    open();
    saveChoice("Cuts");
    // This loop also passes when no box was shown at all; the assertion after it rules that case
    // out.
    for (const auto& box : m_prompt->boxes)
        EXPECT_NE(box.title, QStringLiteral("Configuration saved"));
    ASSERT_FALSE(m_prompt->boxes.empty());
    EXPECT_TRUE(m_prompt->boxes.back().text.contains(Config::instance()->m_reportSettingsFilePath));
    EXPECT_TRUE(reporting::xml_configuration::get_instance()->parts_list_reports->get_configuration("Cuts"));
}

} // namespace
} // namespace preview_test
