/*
 * Table-driven checks of the filter text a report accepts and of the composer that writes such
 * text. Accepted text turns into an SQL fragment with a ? for each literal, plus the literals as
 * bound values in the same order; refused text gives an error and neither fragment nor values.
 * Composed clauses go straight back into parse_filter, which holds composer and parser to the same
 * quoting. The last test shows how a column decides whether its values are numeric.
 */
#include "Reporting/CReportTableProvider.h"
#include "Reporting/column.h"
#include "Reporting/compose_filter_clause.h"
#include "Reporting/parse_filter.h"

#include <gtest/gtest.h>

using namespace reporting;

namespace {

// Filled during static initialisation, before main, so the vocabulary has to be available without
// an open database.
const QHash<QString, QString> kPartsList = CReportTableProvider::vocabulary(ePartsListReport);

struct ParseCase
{
    const char* filter;
    const char* fragment;
    // One value for each ? of the fragment, in the order the literals stand in the text.
    QVariantList values;
};

class FilterParses : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(FilterParses, IntoFragmentAndBoundValues)
{
    const parsed_filter parsed = parse_filter(QString::fromUtf8(GetParam().filter), kPartsList);
    // A null and an empty QString compare equal, and comparing the text instead of testing for
    // emptiness prints the parser's message when a case fails.
    EXPECT_EQ(parsed.error, QString());
    EXPECT_EQ(parsed.fragment, QString(GetParam().fragment));
    EXPECT_EQ(parsed.values, GetParam().values);
}

// Whitespace alone counts as no filter. Keywords are matched in any case and come out in lower
// case. Without brackets nothing is regrouped, so SQL's own precedence of "and" over "or" decides;
// typed brackets are kept. Wildcards of like travel inside the bound value, and a doubled quote
// stands for one: "12"" drawer" binds 12" drawer.
INSTANTIATE_TEST_SUITE_P(
    Grammar, FilterParses,
    ::testing::Values(
        ParseCase{"", "", {}},
        ParseCase{" \t\n ", "", {}},
        ParseCase{"\"Cut Width\" >= 300", "parts_list.cut_width >= ?", {qlonglong(300)}},
        ParseCase{"\"Cut Width\"<-2.5", "parts_list.cut_width < ?", {-2.5}},
        ParseCase{"\"Part Name\" = \"Side\" or \"Cut Width\" > 1 and \"Cut Length\" < 2",
                  "parts_list.board_board_name = ? or parts_list.cut_width > ? and parts_list.cut_length < ?",
                  {QString("Side"), qlonglong(1), qlonglong(2)}},
        ParseCase{"(\"Part Name\" = \"Side\" OR \"Cut Width\" > 1) AND \"Notes\" <> \"\"",
                  "(parts_list.board_board_name = ? or parts_list.cut_width > ?) and parts_list.notes <> ?",
                  {QString("Side"), qlonglong(1), QString("")}},
        ParseCase{"\"Material Name\" like \"%oak_%\"", "parts_list.material_name like ?", {QString("%oak_%")}},
        ParseCase{"\"Material Name\" NOT Like \"Bir%\"", "parts_list.material_name not like ?", {QString("Bir%")}},
        ParseCase{"\"Notes\" = \"12\"\" drawer\"", "parts_list.notes = ?", {QString("12\" drawer")}}));

struct RefusedCase
{
    const char* filter;
};

class FilterRefused : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(FilterRefused, WithAnErrorAndNoFragment)
{
    const parsed_filter parsed = parse_filter(QString::fromUtf8(GetParam().filter), kPartsList);
    EXPECT_FALSE(parsed.error.isEmpty());
    EXPECT_TRUE(parsed.fragment.isEmpty());
    EXPECT_TRUE(parsed.values.isEmpty());
}

// Titles are case-sensitive, like takes quoted text only, and "not" goes with like, not with =.
// Text left over after a complete condition refuses the whole filter, so a valid beginning never
// yields a partial fragment.
INSTANTIATE_TEST_SUITE_P(
    Grammar, FilterRefused,
    ::testing::Values(RefusedCase{" and "}, RefusedCase{"\"Band Height\" = 3"}, RefusedCase{"\"part name\" = \"x\""},
                      RefusedCase{"\"Part Name\" = \"x\" extra"}, RefusedCase{"\"Part Name\" = \"x\" )"},
                      RefusedCase{"(\"Part Name\" = \"x\""}, RefusedCase{"\"Part Name\" = \"x"},
                      RefusedCase{"\"Part Name\" = oak"}, RefusedCase{"\"Part Name\" like 3"},
                      RefusedCase{"\"Part Name\" not = 3"}, RefusedCase{"Width > 3"},
                      RefusedCase{"\"Part Name\" = \"x\" or 1=1 --"},
                      RefusedCase{"\"); DROP TABLE board; --"},
                      RefusedCase{"\"Part Name\" = \"x\"; DROP TABLE board"},
                      RefusedCase{"\"Part Name\" = \"x\" andnot \"Notes\" = 1"}));

TEST(FilterParser, ErrorNamesThePositionWhereTheTextStopsFitting)
{
    // The title takes 11 characters and " = " and "x" bring the text to 17; after one more space
    // "extra" starts at the 19th, counted from one.
    const parsed_filter parsed = parse_filter("\"Part Name\" = \"x\" extra", kPartsList);
    EXPECT_TRUE(parsed.error.contains("19")) << parsed.error.toStdString();
}

struct ComposeCase
{
    OperatorType type;
    const char* value;
    // True writes the value bare, as in 12; false puts it in quotes and doubles the quotes inside
    // it.
    bool numeric;
    const char* clause;
    // What the parser has to bind: wildcards added by the operator stay, the doubling of quotes is
    // undone.
    QVariant bound;
};

class ComposedClause : public ::testing::TestWithParam<ComposeCase>
{
};

TEST_P(ComposedClause, IsWrittenAndParsesBackToItsValue)
{
    const ComposeCase& c = GetParam();
    const QString clause = compose_filter_clause("Material Name", c.type, QString::fromUtf8(c.value), c.numeric);
    EXPECT_EQ(clause, QString::fromUtf8(c.clause));
    const parsed_filter parsed = parse_filter(clause, kPartsList);
    ASSERT_EQ(parsed.error, QString());
    // Has to stop the test, because values[0] below needs an element.
    ASSERT_EQ(parsed.values.size(), 1);
    EXPECT_EQ(parsed.values[0], c.bound);
}

// The text operators all end up as like and differ in their wildcards: "Bi" becomes "Bi%" for
// StartsWith and "oak" becomes "%oak%" for Contains.
INSTANTIATE_TEST_SUITE_P(
    Operators, ComposedClause,
    ::testing::Values(
        ComposeCase{OperatorType::Equal, "12", true, "\"Material Name\" = 12", qlonglong(12)},
        ComposeCase{OperatorType::GreaterOrEqual, "1.5", true, "\"Material Name\" >= 1.5", 1.5},
        ComposeCase{OperatorType::NotEqual, "Oak", false, "\"Material Name\" <> \"Oak\"", QString("Oak")},
        ComposeCase{OperatorType::Equal, "12\" x", false, "\"Material Name\" = \"12\"\" x\"", QString("12\" x")},
        ComposeCase{OperatorType::StartsWith, "Bi", false, "\"Material Name\" like \"Bi%\"", QString("Bi%")},
        ComposeCase{OperatorType::Contains, "oak", false, "\"Material Name\" like \"%oak%\"", QString("%oak%")},
        ComposeCase{OperatorType::DoesNotContain, "a\"b", false, "\"Material Name\" not like \"%a\"\"b%\"",
                    QString("%a\"b%")}));

TEST(FilterParser, EmptyTextIsBoundAsTextNotNull)
{
    const parsed_filter parsed = parse_filter("\"Notes\" = \"\"", kPartsList);
    ASSERT_EQ(parsed.values.size(), 1);
    // In SQL a comparison with NULL is never true, so a null bound here would match no row, not
    // even one with empty notes.
    EXPECT_FALSE(parsed.values[0].isNull());
}

TEST(FilterParser, BareWordOfANumericColumnIsRefused)
{
    // The numeric flag leaves oak unquoted, and the parser takes a bare word neither as number nor
    // as text.
    const QString clause = compose_filter_clause("Cut Width", OperatorType::Equal, "oak", true);
    EXPECT_FALSE(parse_filter(clause, kPartsList).error.isEmpty());
}

TEST(ReportColumn, TurnsNonNumericForGoodAndCollapsesDuplicates)
{
    // An empty value neither counts against the numeric type nor enters the set. "oak" ends the
    // numeric type and the later "3" does not bring it back. The set is ordered as text, which
    // puts "10" before "2.5".
    column c("Notes", QVariant(QString()));
    c.add_available_value("10");
    c.add_available_value("");
    c.add_available_value("2.5");
    EXPECT_TRUE(c.is_determined_type_numeric());
    c.add_available_value("oak");
    c.add_available_value("3");
    c.add_available_value("10");
    EXPECT_FALSE(c.is_determined_type_numeric());
    EXPECT_EQ(c.get_available_values(), (std::set<QString>{"10", "2.5", "3", "oak"}));
}

} // namespace
