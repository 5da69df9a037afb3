/*
 * Drives the report wizard through its own widgets and checks what the user would see. Tests open
 * it for a report kind, move columns between the available and selected lists, fill the four sort
 * slots, and read button states, the requested ordering or the generated preview. The selected
 * list feeds both the report's column order and the choices in the slots. Each slot depends on the
 * one before it, so slots are filled from the first onwards.
 */
#include "WizardFixture.h"

#include "Reporting/configuration.h"
#include "Reporting/edge_banding_report.h"
#include "Reporting/purchase_list_report.h"
#include "Reporting/wizard_reports_configuration.h"
#include "Reporting/xml_configuration.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/ui/ReportHierarchicalViewDialog.h"
#include "Reporting/ui/report_type.h"

#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace preview_test {
namespace {

using reporting::ReportDialog;
using reporting::ReportVisualizerDialog;

// QIcon has no equality operator, so both icons are rendered at 16 pixels and their images
// compared.
bool showsIcon(const QPushButton* button, const char* resource)
{
    return button->icon().pixmap(16).toImage() == QIcon(QLatin1String(resource)).pixmap(16).toImage();
}

bool descending(const QPushButton* button) { return showsIcon(button, ":/icons/report-dialog/order-desc.svg"); }

// Adds to the shared fixture the means to run a preview and to read or fill the sort slots as a
// whole.
class Wizard : public WizardFixture
{
protected:
    // The preview's table texts by row, label row first, after Generate.
    std::vector<QStringList> generate()
    {
        std::vector<QStringList> rows;
        // The handler is set before the click, because a modal dialog holds up the click until it
        // closes. It captures rows by reference, so they are filled by the time the click returns.
        onModal([&](QDialog& dialog) {
            auto* shown = qobject_cast<ReportVisualizerDialog*>(&dialog);
            // A dialog other than the preview is accepted, so that generation can go on.
            if (!shown)
                return int(QDialog::Accepted);
            // Lets a test tell that no preview appeared from one with an empty table.
            ++m_shown;
            const reporting::reporting_table_widget& table = *shown->table();
            for (int row = 0; row < table.rowCount(); ++row) {
                QStringList cells;
                // A cell without an item becomes an empty string, which keeps each row as long as
                // the table is wide.
                for (int column = 0; column < table.columnCount(); ++column)
                    cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
                rows.push_back(cells);
            }
            // The preview is closed only after its texts are copied, as the table belongs to the
            // dialog.
            return int(QDialog::Rejected);
        });
        click(ui().generateButton);
        return rows;
    }

    // Goes upwards from slot 0, since a slot is enabled only after a field is chosen in the one
    // before.
    void setSlots(const QStringList& names)
    {
        for (int slot = 0; slot < names.size(); ++slot)
            choose(ui().sortFieldCbox[slot], names[slot]);
    }

    QStringList slotTexts() const
    {
        QStringList names;
        for (QComboBox* box : ui().sortFieldCbox)
            names << box->currentText();
        return names;
    }

    QList<bool> slotsEnabled() const
    {
        QList<bool> enabled;
        for (QComboBox* box : ui().sortFieldCbox)
            enabled << box->isEnabled();
        return enabled;
    }
};

TEST_F(Wizard, EachReportKindHasItsTitle)
{
    EXPECT_EQ(open(reporting::parts_list_report_type).windowTitle(), QStringLiteral("Parts List Report"));
    reporting::purchase_list_report purchase(m_database.get());
    EXPECT_EQ(open(reporting::purchase_list_report_type, &purchase).windowTitle(), QStringLiteral("Purchase List Report"));
    reporting::edge_banding_report edges(m_database.get());
    EXPECT_EQ(open(reporting::edge_banding_report_type, &edges).windowTitle(), QStringLiteral("Edge Banding Report"));
}

// "#" can be chosen as a column, first in the list, but not as a field in fieldBox; Part Count is
// offered in neither.
TEST_F(Wizard, NumberingComesFirstAndPartCountNowhere)
{
    open();
    const QStringList available = texts(ui().availableColumnsList);
    ASSERT_FALSE(available.isEmpty());
    EXPECT_EQ(available.first(), QStringLiteral("#"));
    EXPECT_TRUE(available.contains("Part Name"));
    EXPECT_FALSE(available.contains("Part Count"));
    const QStringList fields = entries(ui().fieldBox);
    EXPECT_FALSE(fields.contains("Part Count"));
    EXPECT_FALSE(fields.contains("#"));
    QStringList sorted = fields;
    // QString's operator< compares code units, so this order puts capitals before small letters.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(fields, sorted) << "the fields are offered in name order";
    // No field is preselected.
    EXPECT_EQ(ui().fieldBox->currentIndex(), -1);
}

TEST_F(Wizard, ABoundReportEnablesChooserAndNewOnly)
{
    open();
    EXPECT_TRUE(ui().configurationChooser->isEnabled());
    EXPECT_FALSE(ui().configurationChooser->isEditable());
    // The marker entry is present but not current, so the chooser starts blank instead of on its
    // first entry.
    EXPECT_EQ(ui().configurationChooser->currentIndex(), -1);
    EXPECT_EQ(entries(ui().configurationChooser), QStringList{ReportDialog::NEW_CONFIGURATION_MARKER});
    EXPECT_FALSE(ui().saveConfiguration->isEnabled());
    EXPECT_TRUE(ui().newConfiguration->isEnabled());
    EXPECT_FALSE(ui().deleteConfiguration->isEnabled());
}

TEST_F(Wizard, AnInformationQueryErrorIsToldAndLeavesTheListsEmpty)
{
    // Without its table the report's information query fails, which is the error this test needs.
    ASSERT_TRUE(runSql("DROP TABLE IF EXISTS purchase_list"));
    reporting::purchase_list_report purchase(m_database.get());
    open(reporting::purchase_list_report_type, &purchase);
    // The failure is told once, not once for each list that stays empty.
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_EQ(m_prompt->boxes[0].title, QStringLiteral("Execution error"));
    // The message holds the report's name, a line break and a space, and then the detail of the
    // error.
    EXPECT_TRUE(m_prompt->boxes[0].text.startsWith("Couldn't initialize report: " + purchase.get_report_name() + "\n "))
        << m_prompt->boxes[0].text.toStdString();
    EXPECT_GT(m_prompt->boxes[0].text.size(), QString("Couldn't initialize report: \n ").size() + 14);
    EXPECT_EQ(ui().availableColumnsList->count(), 0);
    EXPECT_EQ(ui().selectedColumnsList->count(), 0);
    EXPECT_FALSE(ui().generateButton->isEnabled());
}

// Buttons follow their lists: the add and remove buttons need a selection, select all needs
// entries, and Generate needs at least one selected column.
TEST_F(Wizard, ArrowsMoveTheSelectionAndAColumnMovedBackGoesToTheEnd)
{
    open();
    EXPECT_FALSE(ui().addSelectedButton->isEnabled());
    EXPECT_FALSE(ui().generateButton->isEnabled());
    EXPECT_FALSE(ui().selectAllSelectedButton->isEnabled());
    EXPECT_TRUE(ui().selectAllAvailableButton->isEnabled());
    pick(ui().availableColumnsList, {"Assembly", "Part Name"});
    EXPECT_TRUE(ui().addSelectedButton->isEnabled());
    click(ui().addSelectedButton);
    EXPECT_EQ(texts(ui().selectedColumnsList), (QStringList{"Assembly", "Part Name"}));
    EXPECT_FALSE(texts(ui().availableColumnsList).contains("Assembly"));
    EXPECT_TRUE(ui().generateButton->isEnabled());
    EXPECT_TRUE(ui().selectAllSelectedButton->isEnabled());
    // The moved columns arrive unselected, so there is nothing to remove yet.
    EXPECT_FALSE(ui().removeSelectedButton->isEnabled());
    // Each move rebuilds the slot's choices: a blank entry, then the selected columns in list
    // order.
    EXPECT_EQ(entries(ui().sortFieldCbox[0]), (QStringList{"", "Assembly", "Part Name"}));

    pick(ui().selectedColumnsList, {"Assembly"});
    EXPECT_TRUE(ui().removeSelectedButton->isEnabled());
    click(ui().removeSelectedButton);
    EXPECT_EQ(texts(ui().selectedColumnsList), QStringList{"Part Name"});
    // Assembly does not return to its former place but goes after the columns that were never
    // moved.
    EXPECT_EQ(texts(ui().availableColumnsList).last(), QStringLiteral("Assembly"));
    EXPECT_EQ(entries(ui().sortFieldCbox[0]), (QStringList{"", "Part Name"}));
}

TEST_F(Wizard, SelectAllAndUnselectAllWorkOnTheirList)
{
    open();
    click(ui().selectAllAvailableButton);
    EXPECT_EQ(ui().availableColumnsList->selectedItems().size(), ui().availableColumnsList->count());
    click(ui().unselectAllAvailableButton);
    EXPECT_TRUE(ui().availableColumnsList->selectedItems().isEmpty());
    EXPECT_FALSE(ui().addSelectedButton->isEnabled());
}

// A row number exists only once the rows are in order, so "#" cannot be sorted by. The flag of
// get_selected_column_names decides whether it is listed among the names.
TEST_F(Wizard, NumberingJoinsNoSlotAndOnlyTheNumberedNames)
{
    open();
    select({"#", "Part Name", "Cut Width"});
    EXPECT_EQ(entries(ui().sortFieldCbox[0]), (QStringList{"", "Part Name", "Cut Width"}));
    EXPECT_EQ(m_wizard->get_selected_column_names(false), (QStringList{"Part Name", "Cut Width"}));
    EXPECT_EQ(m_wizard->get_selected_column_names(true), (QStringList{"#", "Part Name", "Cut Width"}));
}

// Starts each test with four columns selected and the four slots filled in the same order, so a
// reset shows up as a blank.
class WizardSlots : public Wizard
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before a wizard can be opened.
        Wizard::SetUp();
        open();
        select({"Assembly", "Part Name", "Cut Width", "Cut Length"});
        setSlots({"Assembly", "Part Name", "Cut Width", "Cut Length"});
        // A fatal failure in SetUp skips the test body, so no test runs on half-filled slots.
        ASSERT_EQ(slotTexts(), (QStringList{"Assembly", "Part Name", "Cut Width", "Cut Length"}));
    }
};

TEST_F(WizardSlots, ChoosingAFieldEnablesTheNextSlot)
{
    EXPECT_EQ(slotsEnabled(), (QList<bool>{true, true, true, true}));
    EXPECT_EQ(m_wizard->get_columns_ordering().size(), 4u);
}

// Clearing a slot clears those after it too. Slot 2 itself is disabled as well, although slot 1
// still has its field.
TEST_F(WizardSlots, TheEmptyEntryInSlotTwoResetsSlotsTwoAndThree)
{
    choose(ui().sortFieldCbox[2], QString());
    EXPECT_EQ(slotTexts(), (QStringList{"Assembly", "Part Name", "", ""}));
    EXPECT_EQ(slotsEnabled(), (QList<bool>{true, true, false, false}));
    // The blank entry is not kept as the choice: the index is -1, not 0.
    EXPECT_EQ(ui().sortFieldCbox[2]->currentIndex(), -1);
}

// Slot 0 has no slot before it, so it must stay enabled or no ordering could be chosen again.
TEST_F(WizardSlots, TheEmptyEntryInSlotZeroResetsAllButKeepsSlotZeroEnabled)
{
    choose(ui().sortFieldCbox[0], QString());
    EXPECT_EQ(slotTexts(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(slotsEnabled(), (QList<bool>{true, false, false, false}));
    EXPECT_TRUE(m_wizard->get_columns_ordering().empty());
}

// Part Name sat in slot 1, so slots 1 to 3 are cleared while Assembly stays. Unlike a slot emptied
// by hand, slot 1 stays enabled and can take another column at once.
TEST_F(WizardSlots, RemovingSlotOnesColumnResetsFromSlotOne)
{
    pick(ui().selectedColumnsList, {"Part Name"});
    click(ui().removeSelectedButton);
    EXPECT_EQ(slotTexts(), (QStringList{"Assembly", "", "", ""}));
    EXPECT_EQ(slotsEnabled(), (QList<bool>{true, true, false, false}));
    // The removed column must also leave the choices of all slots, or it could be sorted by
    // without being in the report.
    for (QComboBox* box : ui().sortFieldCbox)
        EXPECT_FALSE(entries(box).contains("Part Name"));
}

TEST_F(WizardSlots, ADescendingSlotResetReadsAscendingAgain)
{
    click(ui().sortOrderButton[2]);
    EXPECT_TRUE(descending(ui().sortOrderButton[2]));
    // The second member of an ordering entry is true for ascending.
    EXPECT_FALSE(m_wizard->get_columns_ordering()[2].second);
    // The tooltip names the opposite of the order the icon shows.
    EXPECT_EQ(ui().sortOrderButton[2]->toolTip(), QStringLiteral("Ascending order"));
    choose(ui().sortFieldCbox[2], QString());
    // Choosing slot 1's field again enables slot 2, which the reset had disabled.
    choose(ui().sortFieldCbox[1], "Part Name");
    choose(ui().sortFieldCbox[2], "Cut Width");
    EXPECT_FALSE(descending(ui().sortOrderButton[2]));
    EXPECT_TRUE(showsIcon(ui().sortOrderButton[2], ":/icons/report-dialog/order-asc.svg"));
    // Slot 3 was cleared with slot 2 and not refilled, so three entries remain. The assertion also
    // guards the index below.
    ASSERT_EQ(m_wizard->get_columns_ordering().size(), 3u);
    EXPECT_TRUE(m_wizard->get_columns_ordering()[2].second);
}

TEST_F(Wizard, TheSelectedListsOrderIsTheReportsColumnOrder)
{
    open();
    select({"Part Name", "Cut Width", "Assembly"});
    // Reordering as a drag inside the list does.
    QListWidget* list = ui().selectedColumnsList;
    // takeItem hands over the item and insertItem takes it back: Part Name, Cut Width, Assembly
    // becomes Assembly, Part Name, Cut Width.
    list->insertItem(0, list->takeItem(2));
    // The sort field is the second column now, which shows that sorting does not change the column
    // order.
    choose(ui().sortFieldCbox[0], "Part Name");
    const std::vector<QStringList> rows = generate();
    ASSERT_EQ(m_shown, 1);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (QStringList{"Assembly", "Part Name", "Cut Width"}));
}

// The numbers follow the sorted rows: "Shelf" comes before "Side" because h precedes i, so it gets
// 1.
TEST_F(Wizard, GenerateWithNumberingNumbersTheRows)
{
    open();
    select({"#", "Part Name"});
    choose(ui().sortFieldCbox[0], "Part Name");
    const std::vector<QStringList> rows = generate();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"#", "Part Name"}));
    EXPECT_EQ(rows[1], (QStringList{"1", "Shelf 12\""}));
    // The preview shows the plain text; the comma brings no quotes here.
    EXPECT_EQ(rows[2], (QStringList{"2", "Side, left"}));
}

} // namespace
} // namespace preview_test
