/*
 * Tests the wizard's filter builder, which turns a field, an operator and a value into a condition
 * in the expression editor. Choosing a field fills the operator and value boxes from that column's
 * type and stored values, so the tests store their data before opening the wizard and choose the
 * field first. The first group builds a small project whose notes set those values, the
 * table-driven group leaves out one part at a time, and the last group runs conditions on a second
 * material, as far as the generated report.
 */
#include "WizardFixture.h"

#include "Reporting/reporting_table_widget.h"
#include "Reporting/ui/ReportVisualizerDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace preview_test {
namespace {

using reporting::ReportVisualizerDialog;

// A project whose parts' notes hold the values the filter builder offers.
class WizardFilter : public WizardFixture
{
protected:
    // Makes one cabinet with a board for each note, named "Part 1", "Part 2" and so on. The
    // project is saved once all boards are in and the wizard opens last, so it starts with the
    // notes already stored.
    void buildWithNotes(const std::vector<std::string>& notes)
    {
        auto* project = new CProject();
        project->setName("Notes");
        auto* cabinet = new CAssembly();
        cabinet->setName("Cabinet");
        cabinet->setDimensions({720.0, 600.0, 560.0});
        project->insertAssembly(cabinet, -1);
        for (std::size_t i = 0; i < notes.size(); ++i)
            addBoard(*cabinet, "Part " + std::to_string(i + 1), notes[i], 100.0 + double(i));
        saveProject(project, 0);
        open();
    }

    // Choosing the field is what fills the operator and value boxes, so a test may call this for
    // that effect alone and ignore the result.
    QStringList operatorsOf(const QString& field)
    {
        choose(ui().fieldBox, field);
        return entries(ui().operatorBox);
    }
};

// The order matters here and in kPatterns: the tests compare whole lists, comparisons before
// patterns.
const QStringList kComparisons = {"=", ">", ">=", "<", "<=", "<>"};
const QStringList kPatterns = {"Starts With", "Contains", "Does Not Contain"};

TEST_F(WizardFilter, ATextColumnOfNumbersOffersEveryComparisonAndThePatternsInNumericOrder)
{
    buildWithNotes({"10", "9", "100"});
    EXPECT_EQ(operatorsOf("Notes"), kComparisons + kPatterns);
    EXPECT_EQ(ui().operatorBox->currentIndex(), 0);
    // Sorted as text these would be 10, 100, 9; the expected 9, 10, 100 needs a comparison by
    // number.
    EXPECT_EQ(entries(ui().valueBox), (QStringList{"9", "10", "100"}));
    EXPECT_TRUE(ui().valueBox->currentText().isEmpty());
}

// Both notes are the number 1, so their values cannot order them. The text decides: "01" comes
// before "1" because 0 sorts before 1, and neither is dropped as a duplicate.
TEST_F(WizardFilter, TwoTextsOfOneIntegerStayInTextOrder)
{
    buildWithNotes({"1", "01"});
    operatorsOf("Notes");
    EXPECT_EQ(entries(ui().valueBox), (QStringList{"01", "1"}));
}

// One value that is no number makes the whole column text: the four order comparisons go, and even
// 10 is written in quotes.
TEST_F(WizardFilter, OneWordAmongNumbersLeavesEqualityAndThePatterns)
{
    buildWithNotes({"10", "oak", "9"});
    EXPECT_EQ(operatorsOf("Notes"), QStringList({"=", "<>"}) + kPatterns);
    choose(ui().operatorBox, "=");
    choose(ui().valueBox, "10");
    click(ui().addExpressionButton);
    EXPECT_EQ(ui().expressionsEditor->toPlainText(), QStringLiteral("\"Notes\" = \"10\""));
}

TEST_F(WizardFilter, ANumericColumnWritesItsValueBare)
{
    // The notes play no part here; one board is enough to give the project a row.
    buildWithNotes({""});
    const QStringList offered = operatorsOf("Cut Thickness");
    // Checks only the first six entries and leaves open what the box offers after them.
    EXPECT_EQ(offered.mid(0, 6), kComparisons);
    choose(ui().operatorBox, ">=");
    type(ui().valueBox, "18");
    click(ui().addExpressionButton);
    EXPECT_EQ(ui().expressionsEditor->toPlainText(), QStringLiteral("\"Cut Thickness\" >= 18"));
}

TEST_F(WizardFilter, TheAddButtonNeedsFieldOperatorAndValue)
{
    buildWithNotes({"9"});
    EXPECT_FALSE(ui().addExpressionButton->isEnabled());
    choose(ui().fieldBox, "Notes");
    // The field's choice already set the operator to its first entry, so the value is the one part
    // still lacking.
    EXPECT_FALSE(ui().addExpressionButton->isEnabled()) << "no value yet";
    type(ui().valueBox, "9");
    EXPECT_TRUE(ui().addExpressionButton->isEnabled());
    ui().valueBox->lineEdit()->clear();
    EXPECT_FALSE(ui().addExpressionButton->isEnabled());
}

// One row for each part that can be lacking: exactly one of the three flags is false, and text is
// the message expected for it.
struct MissingCase
{
    // Becomes the end of the test's name, where gtest takes letters, digits and underscores only.
    const char* name;
    bool field;
    bool operatorChosen;
    bool value;
    const char* text;
};

class WizardMissingField : public WizardFilter, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(WizardMissingField, IsToldAndInsertsNothing)
{
    const MissingCase& row = GetParam();
    buildWithNotes({"9"});
    if (row.field)
        choose(ui().fieldBox, "Notes");
    // Choosing a field sets an operator by itself, so it has to be taken out again, and only after
    // the field was chosen.
    if (!row.operatorChosen)
        ui().operatorBox->clear();
    if (row.value)
        type(ui().valueBox, "9");
    // Called directly because the button is disabled while a part is lacking, and a click on it
    // would do nothing.
    m_wizard->on_expression_add_click();
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_EQ(m_prompt->boxes[0].title, QStringLiteral("Missing field"));
    EXPECT_EQ(m_prompt->boxes[0].text, QString::fromLatin1(row.text));
    EXPECT_TRUE(ui().expressionsEditor->toPlainText().isEmpty());
}

// The lambda names each case after its row, as in
// Boxes/WizardMissingField.IsToldAndInsertsNothing/NoField.
INSTANTIATE_TEST_SUITE_P(Boxes, WizardMissingField,
                         ::testing::Values(MissingCase{"NoField", false, true, true, "Field name should be specified"},
                                           MissingCase{"NoOperator", true, false, true, "Operator should be specified"},
                                           MissingCase{"NoValue", true, true, false,
                                                       "Value should be chosen/specified"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Works on the fixture's own project, with a second material given to the boards whose names start
// with "Shelf".
class WizardOakFilter : public WizardFilter
{
protected:
    void SetUp() override
    {
        WizardFilter::SetUp();
        ASSERT_TRUE(runSql("INSERT INTO material (material_id, material_name, material_type) VALUES (2, 'Red oak', 1)"));
        ASSERT_TRUE(runSql("UPDATE board SET material_id = 2 WHERE board_board_name LIKE 'Shelf%'"));
        // Opened after both statements, so the wizard starts with the new material in the
        // database.
        open();
    }

    void addContainsOak()
    {
        choose(ui().fieldBox, "Material Name");
        choose(ui().operatorBox, "Contains");
        type(ui().valueBox, "oak");
        click(ui().addExpressionButton);
    }
};

TEST_F(WizardOakFilter, ContainsGoesInAtTheCursor)
{
    ui().expressionsEditor->setPlainText(QStringLiteral("()"));
    QTextCursor cursor = ui().expressionsEditor->textCursor();
    // Position 1 lies between the two brackets, so an insertion at either end of the text would
    // fail the comparison.
    cursor.setPosition(1);
    // textCursor() returns a copy; moving it has no effect on the editor until it is set back.
    ui().expressionsEditor->setTextCursor(cursor);
    addContainsOak();
    EXPECT_EQ(ui().expressionsEditor->toPlainText(), QStringLiteral("(\"Material Name\" like \"%oak%\")"));
    click(ui().logicalAndButton);
    click(ui().logicalOrButton);
    // Each button inserts its word with a space on both sides, so " and " followed by " or "
    // leaves two spaces between them, still ahead of the closing bracket.
    EXPECT_EQ(ui().expressionsEditor->toPlainText(), QStringLiteral("(\"Material Name\" like \"%oak%\" and  or )"));
    click(ui().clearExpression);
    EXPECT_TRUE(ui().expressionsEditor->toPlainText().isEmpty());
}

TEST_F(WizardOakFilter, AValueWithAQuoteIsWrittenDoubled)
{
    choose(ui().fieldBox, "Part Name");
    choose(ui().operatorBox, "=");
    type(ui().valueBox, "Shelf 12\"");
    click(ui().addExpressionButton);
    // The value's own quote is doubled and the closing one follows, so Shelf 12" ends in three
    // quotes.
    EXPECT_EQ(ui().expressionsEditor->toPlainText(), QStringLiteral("\"Part Name\" = \"Shelf 12\"\"\""));
}

TEST_F(WizardOakFilter, GenerateShowsOnlyTheOakParts)
{
    select({"Part Name", "Material Name"});
    addContainsOak();
    std::vector<QString> names;
    // The handler must be in place before the click on Generate, because the report dialog runs
    // modally inside that click and needs someone to close it.
    onModal([&](QDialog& dialog) {
        if (auto* shown = qobject_cast<ReportVisualizerDialog*>(&dialog)) {
            ++m_shown;
            // Counting starts at 1, so the table's row 0 never enters the names.
            for (int row = 1; row < shown->table()->rowCount(); ++row)
                names.push_back(shown->table()->item(row, 0)->text());
        }
        return int(QDialog::Rejected);
    });
    choose(ui().sortFieldCbox[0], "Part Name");
    click(ui().generateButton);
    ASSERT_EQ(m_shown, 1);
    EXPECT_EQ(names, std::vector<QString>{QStringLiteral("Shelf 12\"")});
}

TEST_F(WizardOakFilter, ATypedAndAloneIsRefusedBeforeAnyQuery)
{
    select({"Part Name"});
    // The editor then holds nothing but the word "and" with its spaces, which is not a complete
    // condition.
    click(ui().logicalAndButton);
    // Should a dialog appear after all, it is counted and closed, so the test fails on m_shown
    // instead of waiting for a user.
    onModal([&](QDialog&) {
        ++m_shown;
        return int(QDialog::Rejected);
    });
    click(ui().generateButton);
    EXPECT_EQ(m_shown, 0);
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_EQ(m_prompt->boxes[0].title, QStringLiteral("Unable to generate report"));
    EXPECT_FALSE(m_prompt->boxes[0].text.isEmpty());
}

} // namespace
} // namespace preview_test
