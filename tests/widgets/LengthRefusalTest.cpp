// What a length field does with each text committed into it: a length it can hold becomes its
// value; any other text is kept whole while typed and then refused where it was typed: the
// field keeps its value and goes on showing the refused text, red, with the reason.

#include "SpinBoxTyping.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

namespace
{
// Picks the class that makeField builds. CalculatorSpinBox is handed back as a FractionSpinBox
// too, so one test body serves both kinds.
enum class Field
{
    Fraction,
    Calculator
};

// One row of the suites below. Whether value is set decides which half of the test runs, and
// reason is compared only for a refused text, so accepted rows leave it as {}.
struct EntryCase
{
    const char* name;
    Field field;
    bool imperial;
    const char* text;
    std::optional<double> value; // empty when the text is refused
    QString reason;
    // The bounds go straight to setRange. By default they admit 0 up to the largest double, so a
    // row that names no bounds cannot be refused for being too long, only for how it is written or
    // for being negative.
    double minimum = 0;
    double maximum = std::numeric_limits<double>::max();
};

// Builds the field in the state each row starts from: units first, then range, then the starting
// value. The caller owns the widget, which has no parent.
std::unique_ptr<FractionSpinBox> makeField(const EntryCase& c)
{
    std::unique_ptr<FractionSpinBox> box =
        c.field == Field::Calculator ? std::make_unique<CalculatorSpinBox>() : std::make_unique<FractionSpinBox>();
    box->setImperial(c.imperial);
    box->setRange(c.minimum, c.maximum);
    // 7 lies inside each range the rows use and no accepted row expects it. A value that is still
    // 7 after the commit therefore means the text was refused, and any other value means it was
    // taken.
    box->setValue(7);
    return box;
}

// Reads the mark from the palette of the inner line edit, since that is the widget that draws the
// text.
bool looksRefused(FractionSpinBox& box)
{
    QLineEdit* edit = box.findChild<QLineEdit*>();
    // Qt may put off applying style to a widget until it is polished. Forcing it here makes the
    // palette below the one the user would see.
    edit->ensurePolished();
    return edit->palette().color(QPalette::Text) == QColor(Qt::red);
}

// Tool tips can carry HTML, while refusal() is compared as plain text. Stripping the markup lets
// both be held against the same reason.
QString plain(const QString& tip)
{
    return QTextDocumentFragment::fromHtml(tip).toPlainText();
}

class CommittedText : public ::testing::TestWithParam<EntryCase>
{
};

// Types the text, checks that it arrived whole, commits it with Return and then follows one of two
// paths. An accepted text must leave no trace of a refusal; a refused one must show the same
// reason in refusal(), in the tip on screen and in the line edit's own tip.
TEST_P(CommittedText, BecomesTheValueOrIsRefusedWithItsReason)
{
    const EntryCase& c = GetParam();
    std::unique_ptr<FractionSpinBox> box = makeField(c);
    box->show();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(typeInto(*box, text), text) << "a keystroke was dropped";
    // QToolTip is shared by the whole application, so a tip raised by an earlier row could
    // otherwise be taken for this row's reason.
    QToolTip::hideText();
    QTest::keyClick(box.get(), Qt::Key_Return);
    if (c.value) {
        EXPECT_DOUBLE_EQ(box->value(), *c.value);
        EXPECT_TRUE(box->refusal().isEmpty()) << box->refusal().toStdString();
        EXPECT_FALSE(looksRefused(*box));
        return;
    }
    EXPECT_DOUBLE_EQ(box->value(), 7);
    EXPECT_EQ(shownText(*box), text) << "the text the reason quotes stays in sight";
    EXPECT_EQ(box->refusal(), c.reason);
    EXPECT_TRUE(looksRefused(*box));
    EXPECT_EQ(plain(QToolTip::text()), c.reason);
    EXPECT_EQ(plain(box->findChild<QLineEdit*>()->toolTip()), c.reason);

    // Typing again takes the mark away.
    QTest::keyClicks(box.get(), "1");
    // No Return follows the "1", so it is the edit itself and not a new commit that must clear the
    // reason, the colour and the tip.
    EXPECT_TRUE(box->refusal().isEmpty());
    EXPECT_FALSE(looksRefused(*box));
    EXPECT_TRUE(box->findChild<QLineEdit*>()->toolTip().isEmpty());
}

// The expected reasons come from the field's own message functions, so the rows check which reason
// is chosen and not how it is worded.
const QString kNegative = FractionSpinBox::negativeMessage();
const QString kEmpty = FractionSpinBox::emptyMessage();
QString notALength(const char* text)
{
    return FractionSpinBox::notALengthMessage(QString::fromUtf8(text));
}

// In inches a slash makes a fraction: "3/4" is 0.75, "1/0" is no length, and "1/5" is refused with
// a reason of its own for being off the inch grid. "1e308" is below the default maximum yet is
// refused for its notation; with a maximum of 1000 the same text gets the bound as its reason, so
// the bound is named ahead of the notation.
INSTANTIATE_TEST_SUITE_P(InchesCalculator, CommittedText,
    ::testing::Values(EntryCase{"Whole", Field::Calculator, true, "19", 19, {}},
        EntryCase{"Fraction", Field::Calculator, true, "3/4", 0.75, {}},
        EntryCase{"MixedNumber", Field::Calculator, true, "1 1/2", 1.5, {}},
        EntryCase{"Sum", Field::Calculator, true, "12 + 3/4", 12.75, {}},
        EntryCase{"Exponent", Field::Calculator, true, "1e308", {}, notALength("1e308")},
        EntryCase{"EightNines", Field::Calculator, true, "99999999", 99999999, {}},
        EntryCase{"Letters", Field::Calculator, true, "abc", {}, notALength("abc")},
        EntryCase{"Negative", Field::Calculator, true, "-5", {}, kNegative},
        EntryCase{"Empty", Field::Calculator, true, "", {}, kEmpty},
        EntryCase{"ZeroDenominator", Field::Calculator, true, "1/0", {}, notALength("1/0")},
        EntryCase{"FifthIsNoInchFraction", Field::Calculator, true, "1/5", {}, FractionSpinBox::offInchGridMessage("1/5")},
        EntryCase{"UnfinishedSum", Field::Calculator, true, "5+", {}, notALength("5+")},
        EntryCase{"AboveTheFieldsBound", Field::Calculator, true, "1001", {},
            FractionSpinBox::tr("The length must be at most %1.").arg("1000"), 0, 1000},
        EntryCase{"ExponentAboveTheFieldsBound", Field::Calculator, true, "1e308", {},
            FractionSpinBox::tr("The length must be at most %1.").arg("1000"), 0, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// In millimetres the slash divides: "24/3" gives 8, and "1/0" is refused as a division by zero,
// not as a malformed length as in inches. The comma in "1,5" is not accepted as a decimal sign.
INSTANTIATE_TEST_SUITE_P(MillimetresCalculator, CommittedText,
    ::testing::Values(EntryCase{"Whole", Field::Calculator, false, "19", 19, {}},
        EntryCase{"Decimal", Field::Calculator, false, "12.5", 12.5, {}},
        EntryCase{"Quotient", Field::Calculator, false, "24/3", 8, {}},
        EntryCase{"DivisionByZero", Field::Calculator, false, "1/0", {},
            FractionSpinBox::divisionByZeroMessage("1/0")},
        EntryCase{"Exponent", Field::Calculator, false, "1e308", {}, notALength("1e308")},
        EntryCase{"Letters", Field::Calculator, false, "abc", {}, notALength("abc")},
        EntryCase{"Negative", Field::Calculator, false, "-5", {}, kNegative},
        EntryCase{"Empty", Field::Calculator, false, "", {}, kEmpty},
        EntryCase{"Comma", Field::Calculator, false, "1,5", {}, notALength("1,5")}),
    [](const auto& info) { return std::string(info.param.name); });

// The plain field takes feet as well: "2'" is 2 * 12 = 24 inches. The last two rows lower the
// minimum to -10, which makes "-5" a good value, while "-20" is refused with the lower bound and
// not with the negative message.
INSTANTIATE_TEST_SUITE_P(FractionField, CommittedText,
    ::testing::Values(EntryCase{"InchFraction", Field::Fraction, true, "3/4", 0.75, {}},
        EntryCase{"InchMixedNumber", Field::Fraction, true, "1 1/2", 1.5, {}},
        EntryCase{"Feet", Field::Fraction, true, "2'", 24, {}},
        EntryCase{"InchExponent", Field::Fraction, true, "1e308", {}, notALength("1e308")},
        EntryCase{"InchLetters", Field::Fraction, true, "abc", {}, notALength("abc")},
        EntryCase{"InchNegative", Field::Fraction, true, "-5", {}, kNegative},
        EntryCase{"InchEmpty", Field::Fraction, true, "", {}, kEmpty},
        EntryCase{"InchZeroDenominator", Field::Fraction, true, "1/0", {}, notALength("1/0")},
        EntryCase{"MillimetreDecimal", Field::Fraction, false, "12.5", 12.5, {}},
        EntryCase{"MillimetreNegative", Field::Fraction, false, "-5", {}, kNegative},
        EntryCase{"MillimetreExponent", Field::Fraction, false, "1e3", {}, notALength("1e3")},
        EntryCase{"NegativeWithinTheFieldsMinimum", Field::Fraction, false, "-5", -5, {}, -10},
        EntryCase{"BelowTheFieldsMinimum", Field::Fraction, false, "-20", {},
            FractionSpinBox::tr("The length must be at least %1.").arg("-10"), -10}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving the field commits it as Return does.
TEST(LengthRefusal, LeavingTheFieldRefusesItsTextToo)
{
    QWidget window;
    auto* box = new CalculatorSpinBox(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    window.show();
    // Keyboard focus is only given inside the active window. Without this the setFocus calls might
    // send no focus change, and the text would never be committed.
    QApplication::setActiveWindow(&window);
    box->setValue(7);
    box->setFocus();
    typeInto(*box, "abc");
    // Moving the focus is the only commit in this test; no Return is sent.
    next->setFocus();
    EXPECT_DOUBLE_EQ(box->value(), 7);
    EXPECT_EQ(shownText(*box), "abc");
    EXPECT_EQ(box->refusal(), notALength("abc"));
}

// Setting 7 again changes nothing, so the reason and the text "abc" stay together. Setting 8 is a
// real change and must replace both at once.
TEST(LengthRefusal, AnotherValueTakesTheMarkAway)
{
    CalculatorSpinBox box;
    box.setValue(7);
    commit(box, "abc");
    ASSERT_FALSE(box.refusal().isEmpty());
    box.setValue(7);
    EXPECT_FALSE(box.refusal().isEmpty()) << "the same value is no news";
    EXPECT_EQ(shownText(box), "abc") << "a reason never stands beside a text it does not speak of";
    box.setValue(8);
    EXPECT_TRUE(box.refusal().isEmpty());
    EXPECT_EQ(shownText(box), "8");
}
}
