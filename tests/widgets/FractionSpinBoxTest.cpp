/*
 * Checks FractionSpinBox at two levels: the static functions that turn text into numbers and back
 * without a widget, and a live field that is typed into, committed, stepped and clicked. The
 * static reading is lenient and gives 0 where it finds no number, whereas the field keeps its
 * value when it refuses an entry. Metric and imperial modes read the same text differently, so the
 * reading cases carry the mode beside the text.
 */
#include "SpinBoxTyping.h"
#include "Widgets/FractionSpinBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct ReadingCase
{
    const char* text;
    bool imperial;
    double value;
};

class TextReading : public ::testing::TestWithParam<ReadingCase>
{
};

TEST_P(TextReading, ReadsTheValue)
{
    const ReadingCase& c = GetParam();
    EXPECT_DOUBLE_EQ(FractionSpinBox::s_valueFromText(QString::fromUtf8(c.text), c.imperial), c.value);
}

// The parts of an entry are added: "1 3" is 1 + 3 = 4, and "1 3/" counts the open fraction as 3/1.
// A foot mark multiplies the whole sum by twelve, so 1 1/2' is 1.5 * 12 = 18, and a leading minus
// covers the fraction as well. 3000000000 lies beyond a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Imperial, TextReading,
    ::testing::Values(ReadingCase{"1 1/2", true, 1.5}, ReadingCase{"3/4", true, 0.75}, ReadingCase{"2'", true, 24},
        ReadingCase{"1 1/2'", true, 18}, ReadingCase{"3/4'", true, 9}, ReadingCase{"12", true, 12},
        ReadingCase{"1.5", true, 1.5}, ReadingCase{"3/", true, 3}, ReadingCase{"1 3/", true, 4},
        ReadingCase{"1 3", true, 4}, ReadingCase{"1 1/6", true, 7.0 / 6.0}, ReadingCase{"", true, 0},
        ReadingCase{"-1 1/2", true, -1.5}, ReadingCase{"-3/4", true, -0.75}, ReadingCase{"1/5", true, 0},
        ReadingCase{"3000000000 1/2", true, 3000000000.5}, ReadingCase{"3000000000", true, 3e9}));

// Reading stops at the first character that cannot continue a decimal number, so "1 1/2" is 1 and
// "2'" is 2, not 24. Without digits the result is 0.
INSTANTIATE_TEST_SUITE_P(Metric, TextReading,
    ::testing::Values(ReadingCase{"1.5", false, 1.5}, ReadingCase{"1 1/2", false, 1}, ReadingCase{"2'", false, 2},
        ReadingCase{".", false, 0}, ReadingCase{"", false, 0}, ReadingCase{"abc", false, 0},
        ReadingCase{" 2.25", false, 2.25}, ReadingCase{"-3.5", false, -3.5}, ReadingCase{"3000000000", false, 3e9}));

struct StateCase
{
    const char* text;
    QValidator::State state;
};

class EntryValidation : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(EntryValidation, GatesTheKeystroke)
{
    QString text = QString::fromUtf8(GetParam().text);
    int pos = 0;
    EXPECT_EQ(FractionSpinBox::s_validate(text, pos), GetParam().state);
}

// Acceptable does not mean finished: "1 3/" and "." pass because they already read as 4 and 0. A
// lone minus is Intermediate, as a number may follow. An Invalid text never appears in the field,
// since Qt drops the key that would make it.
INSTANTIATE_TEST_SUITE_P(Texts, EntryValidation,
    ::testing::Values(StateCase{"", QValidator::Acceptable}, StateCase{"-", QValidator::Intermediate},
        StateCase{"1 1/2", QValidator::Acceptable}, StateCase{"1 3/", QValidator::Acceptable},
        StateCase{"1 1/6", QValidator::Acceptable}, StateCase{"12 ", QValidator::Acceptable},
        StateCase{"2'", QValidator::Acceptable}, StateCase{"1.5", QValidator::Acceptable},
        StateCase{".", QValidator::Acceptable}, StateCase{"1/5", QValidator::Invalid},
        StateCase{"1,5", QValidator::Invalid}, StateCase{"1.5.", QValidator::Invalid},
        StateCase{"1 1/128", QValidator::Invalid}));

TEST(FractionSpinBoxText, DecimalsLoseTrailingZeros)
{
    const struct {
        double value;
        // The sign outlives the rounding: -1e-7 to six decimals is -0.000000, and without its
        // zeros and point that leaves "-0".
        const char* text;
    } cases[] = {{2.5, "2.5"}, {2, "2"}, {0.1, "0.1"}, {1e-7, "0"}, {-1e-7, "-0"}, {1234.125, "1234.125"}};
    for (const auto& c : cases)
        EXPECT_EQ(FractionSpinBox::s_textFromDecValue(c.value, 6).toStdString(), c.text) << c.value;
}

// A number too large for a double reads as infinity; the field keeps the whole text while it
// is typed, refuses it when committed, tells why, and keeps its value.
TEST(FractionSpinBoxText, NumberTooLargeForADoubleIsRefusedWithAMessage)
{
    const QString tooLarge(309, QLatin1Char('9'));
    EXPECT_TRUE(std::isinf(FractionSpinBox::s_valueFromText(tooLarge, false)));
    for (bool imperial : {false, true}) {
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        FractionSpinBox box;
        box.setImperial(imperial);
        box.setValue(3);
        EXPECT_EQ(typeInto(box, tooLarge), tooLarge);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.refusal(), FractionSpinBox::nonFiniteMessage());
        EXPECT_DOUBLE_EQ(box.value(), 3);
        EXPECT_EQ(shownText(box), tooLarge) << "the refused text stays with its reason";
    }
}

TEST(FractionSpinBoxText, TextIsCappedFarBelowWhatWouldBeSlowToRead)
{
    FractionSpinBox box;
    const QString typed = typeInto(box, "0." + QString(1000, QLatin1Char('1')));
    // Of the 1002 characters typed 320 are kept. That leaves room for a minus and the 309 digits
    // of the largest double.
    EXPECT_EQ(typed.size(), 320);
    // The longest text of a value still fits.
    box.setMinimum(-std::numeric_limits<double>::max());
    box.setImperial(false);
    box.setValue(-std::numeric_limits<double>::max());
    EXPECT_EQ(shownText(box).size(), 310);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.value(), -std::numeric_limits<double>::max());
}

struct NonFiniteCase
{
    const char* name;
    double value;
};

class NonFiniteValue : public ::testing::TestWithParam<NonFiniteCase>
{
};

TEST_P(NonFiniteValue, KeepsTheLastValueAndText)
{
    for (bool imperial : {false, true}) {
        FractionSpinBox box;
        box.setImperial(imperial);
        box.setValue(2.5);
        const QString before = shownText(box);
        box.setValue(GetParam().value);
        EXPECT_EQ(box.value(), 2.5);
        EXPECT_EQ(shownText(box), before);
    }
}

INSTANTIATE_TEST_SUITE_P(FractionSpinBoxSetValue, NonFiniteValue,
    ::testing::Values(NonFiniteCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
        NonFiniteCase{"PlusInfinity", std::numeric_limits<double>::infinity()},
        NonFiniteCase{"MinusInfinity", -std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FractionSpinBoxText, CompletesAnOpenFraction)
{
    // The missing denominator becomes 1, which agrees with the reading of "1 3/" as 1 + 3 = 4.
    EXPECT_EQ(FractionSpinBox::s_AutocompleteFraction("1 3/"), "1 3/1");
    EXPECT_EQ(FractionSpinBox::s_AutocompleteFraction("3/"), "3/1");
    EXPECT_EQ(FractionSpinBox::s_AutocompleteFraction("3/4"), "3/4");
}

class FractionSpinBoxWidget : public ::testing::Test
{
protected:
    FractionSpinBox box;
};

TEST_F(FractionSpinBoxWidget, ImperialEntryCommitsItsValueAndShowsTheFraction)
{
    box.setImperial(true);
    // Without a minimum below zero the negative entries would be refused.
    box.setMinimum(-1000);
    // In "23-1/2" the hyphen joins the whole number to its fraction, giving 23.5 and not 22.5.
    // Feet are committed as inches, so "2'" comes back as 24. 1 1/6 is not a whole number of
    // sixty-fourths, so it is rounded to six decimals and shown that way.
    const struct {
        const char* keys;
        double value;
        const char* shown;
    } cases[] = {{"1 1/2", 1.5, "1 1/2"}, {"3/4", 0.75, "3/4"}, {"2'", 24, "24"}, {"1 3/", 4, "4"},
        {"1.5", 1.5, "1 1/2"}, {"-1 1/2", -1.5, "-1 1/2"}, {"-3/4", -0.75, "-3/4"}, {"23-1/2", 23.5, "23 1/2"},
        {"1 1/6", 1.166667, "1.166667"}};
    for (const auto& c : cases) {
        commit(box, c.keys);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
        EXPECT_EQ(shownText(box).toStdString(), c.shown) << c.keys;
    }
}

TEST_F(FractionSpinBoxWidget, MetricEntryReadsTheLeadingNumber)
{
    const struct {
        const char* keys;
        double value;
    } cases[] = {{"1.5", 1.5}, {"1 1/2", 1}, {"2'", 2}, {".", 0}};
    for (const auto& c : cases) {
        // A fresh 9 each time shows that the result, 0 for "." included, comes from the commit and
        // not from the case before. Unlike the calculator field, this one takes "1 1/2" in metric
        // mode and commits its leading 1.
        box.setValue(9);
        commit(box, c.keys);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
    }
}

TEST_F(FractionSpinBoxWidget, LoneMinusKeepsThePreviousValue)
{
    // With negative values allowed, the minus could begin a valid number, so it is refused for its
    // missing digits and not for its sign.
    box.setMinimum(-10);
    box.setValue(7);
    commit(box, "-");
    EXPECT_DOUBLE_EQ(box.value(), 7);
    EXPECT_EQ(shownText(box), "-");
    EXPECT_EQ(box.refusal(), FractionSpinBox::notALengthMessage("-"));
}

TEST_F(FractionSpinBoxWidget, DisplayFollowsTheModeOnTheNextRedraw)
{
    box.setValue(2.5);
    EXPECT_EQ(shownText(box), "2.5");
    box.setImperial(true);
    // Switching the mode does not rewrite the text; the next setValue does.
    EXPECT_EQ(shownText(box), "2.5");
    // A fraction only where the length is a whole number of 1/64; decimals, which read back
    // as the same length, elsewhere.
    box.setValue(45.0 / 64);
    EXPECT_EQ(shownText(box), "45/64");
    // 0.3 is 19.2 sixty-fourths, so no fraction is written for it.
    box.setValue(0.3);
    EXPECT_EQ(shownText(box), "0.3");
    box.setValue(3.99996);
    EXPECT_EQ(shownText(box), "3.99996");
    // Beyond the default maximum, as a form may allow.
    box.setMaximum(1e10);
    box.setValue(3e9);
    EXPECT_EQ(shownText(box), "3000000000");
}

TEST_F(FractionSpinBoxWidget, TextChangedFollowsEveryValueChange)
{
    QSignalSpy spy(&box, SIGNAL(textChanged()));
    box.setValue(3);
    commit(box, "4");
    box.setValue(4);
    // The count is one for the 3 and one for the committed 4. Setting 4 again changes nothing and
    // sends no signal.
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(FractionSpinBoxWidget, ArrowKeysStepWithinTheRange)
{
    box.setImperial(true);
    box.setValue(1.5);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(box.value(), 2.5);
    EXPECT_EQ(shownText(box), "2 1/2");
    box.setValue(0.25);
    // A full step down from 0.25 would reach -0.75, so the field stops at its minimum of 0.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(box.value(), 0);
    EXPECT_EQ(shownText(box), "0");
}

// An ignored wheel event is one that Qt hands on to the panel holding the field.
TEST_F(FractionSpinBoxWidget, WheelIsLeftToThePanel)
{
    box.setValue(5);
    // An angle delta of 120 is one notch of a common wheel, which would make the value 6 if the
    // field took it.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_DOUBLE_EQ(box.value(), 5);
}

TEST_F(FractionSpinBoxWidget, FirstClickAfterFocusLossSelectsEverything)
{
    box.setValue(12.5);
    QLineEdit* edit = box.findChild<QLineEdit*>();
    // Any selection made earlier is dropped, so that what is selected next comes from the click.
    edit->deselect();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(edit->selectedText(), "12.5");
    // A second click only places the cursor, so the user can still edit inside the number.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(edit->selectedText().isEmpty());
    // Losing the focus makes the next click select everything again. The event goes straight to
    // the inner line edit, where the clicks arrive too.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(edit, &focusOut);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(edit->selectedText(), "12.5");
}
}
