/*
 * Drives the fraction spin box as a user would, by typing, committing and clicking, and checks the
 * value, the text shown and the imperial or metric mode that results. Tables of cases cover three
 * separate stages: what a set value shows, what each typed key does to the text and mode, and what
 * a committed text reads as. Mode and text depend on each other, as setting the mode redraws the
 * text and typing can switch the mode. The tests therefore set the mode first, then the value or
 * keys.
 */
#include "SpinBoxTyping.h"
#include "Utilities/FractionEntry.h"
#include "Widgets/FractionLineEdit.h"
#include "Widgets/FractionSpinBoxRW.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
using Widgets::FractionSpinBoxRW;

TEST(FractionSpinBoxRW, StartsImperialAndSetImperialRedrawsWithTheModesDecimals)
{
    FractionSpinBoxRW box;
    EXPECT_TRUE(box.isImperial());
    EXPECT_EQ(box.decimals(), 4);

    // The field is imperial already, yet this call has an effect: it raises the decimals from 4 to
    // 6. Six decimals hold every 64th exactly, as 1/64 is 0.015625.
    box.setImperial(true);
    box.setValue(2.5);
    EXPECT_EQ(shownText(box), "2 1/2");
    EXPECT_EQ(box.decimals(), 6);

    box.setImperial(false);
    EXPECT_EQ(box.decimals(), 3);
    // Changing the mode changes the notation only; the number is not converted between inches and
    // millimetres.
    EXPECT_DOUBLE_EQ(box.value(), 2.5);
    EXPECT_EQ(shownText(box), "2.5");

    box.setImperial(true);
    EXPECT_EQ(shownText(box), "2 1/2");
}

// Whatever an imperial field shows, typed back into it, is the length it showed: a fraction on
// the 1/64 grid, else its decimals, never a fraction of another denominator.
struct ShownCase
{
    double value;
    const char* shown;
};

class ImperialDisplay : public ::testing::TestWithParam<ShownCase>
{
};

TEST_P(ImperialDisplay, ReadsBackAsTheSameLength)
{
    const ShownCase& c = GetParam();
    FractionSpinBoxRW box;
    box.setRange(-1e6, 1e6);
    box.setImperial(true);
    box.setValue(c.value);
    const QString shown = shownText(box);
    EXPECT_EQ(shown.toStdString(), c.shown);
    // The box's own value is the reference, not c.value, because setValue rounds to the decimals
    // of the mode: 600 / 25.4 = 23.62204724... is held as 23.622047.
    const double before = box.value();

    // A second, fresh box reads the text, so the value cannot simply be left over from the first
    // one.
    FractionSpinBoxRW again;
    again.setRange(-1e6, 1e6);
    again.setImperial(true);
    commit(again, shown);
    EXPECT_DOUBLE_EQ(again.value(), before);
    EXPECT_EQ(shownText(again), shown);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ImperialDisplay,
    ::testing::Values(ShownCase{2.99999, "2.99999"}, ShownCase{2.5, "2 1/2"}, ShownCase{48.015625, "48 1/64"},
        ShownCase{600 / 25.4, "23.622047"}, ShownCase{18 / 25.4, "0.708661"}, ShownCase{-1.4173228, "-1.417323"},
        ShownCase{0.703125, "45/64"}, ShownCase{-3.0, "-3"}));

struct TypingCase
{
    bool imperial;
    const char* keys;
    const char* shown;
    bool imperialAfter;
};

class ModeWhileTyping : public ::testing::TestWithParam<TypingCase>
{
};

// A refused key is dropped and typing goes on with the next one, so the expected text can lack
// characters from the middle of the keys.
TEST_P(ModeWhileTyping, FollowsTheKindOfTheText)
{
    const TypingCase& c = GetParam();
    FractionSpinBoxRW box;
    box.setImperial(c.imperial);
    EXPECT_EQ(typeInto(box, QString::fromUtf8(c.keys)).toStdString(), c.shown);
    EXPECT_EQ(box.isImperial(), c.imperialAfter);
}

// A point after a plain whole number turns an imperial field metric, but after a fraction it is
// refused. A blank or slash turns a metric field imperial unless a point was typed before. In "1
// 1/128" the 2 and the 8 are both refused after "1 1/1", and in "1,5" only the comma is lost,
// which leaves 15.
INSTANTIATE_TEST_SUITE_P(Keys, ModeWhileTyping,
    ::testing::Values(TypingCase{true, "1 1/2.", "1 1/2", true}, TypingCase{true, "12.", "12.", false},
        TypingCase{false, "1.5 ", "1.5", false}, TypingCase{false, "1.5/", "1.5", false},
        TypingCase{false, "1 1/2", "1 1/2", true}, TypingCase{false, "3/4", "3/4", true},
        TypingCase{true, "1/5", "1/", true}, TypingCase{true, "1,5", "15", true},
        TypingCase{true, "1 1/128", "1 1/1", true}, TypingCase{false, "1.5.2", "1.52", false}));

struct CommitCase
{
    bool imperial;
    const char* keys;
    double value;
    const char* shown;
};

class CommittedEntry : public ::testing::TestWithParam<CommitCase>
{
};

TEST_P(CommittedEntry, ReadsAndRedrawsTheValue)
{
    const CommitCase& c = GetParam();
    FractionSpinBoxRW box;
    box.setImperial(c.imperial);
    commit(box, QString::fromUtf8(c.keys));
    // The value is checked apart from the text, since a committed value can keep more digits than
    // the field shows: metric "2.123456" stays 2.123456 but is drawn as "2.123".
    EXPECT_NEAR(box.value(), c.value, 1e-9);
    EXPECT_EQ(shownText(box).toStdString(), c.shown);
}

// An unfinished fraction counts its numerator as whole units, so "1 3/" and "1 3" are both 1 + 3 =
// 4. The foot mark multiplies by 12 in imperial mode, making "1 1/2'" 18, and has no effect on a
// metric "2'". Empty text and a lone point read as 0.
INSTANTIATE_TEST_SUITE_P(Texts, CommittedEntry,
    ::testing::Values(CommitCase{true, "1 1/2", 1.5, "1 1/2"}, CommitCase{true, "3/4", 0.75, "3/4"},
        CommitCase{true, "2'", 24, "24"}, CommitCase{true, "1 1/2'", 18, "18"}, CommitCase{true, "1 3/", 4, "4"},
        CommitCase{true, "1 3", 4, "4"}, CommitCase{true, "3/", 3, "3"}, CommitCase{true, "", 0, "0"},
        CommitCase{true, "1 1/6", 7.0 / 6.0, "1.166667"},
        // A point switches the field to metric on the way.
        CommitCase{true, "12.5", 12.5, "12.5"},
        CommitCase{false, "1.5", 1.5, "1.5"}, CommitCase{false, "2.123456", 2.123456, "2.123"},
        CommitCase{false, "2'", 2, "2"}, CommitCase{false, ".", 0, "0"},
        // A blank switches a metric field to imperial.
        CommitCase{false, "1 1/2", 1.5, "1 1/2"}));

TEST(FractionSpinBoxRW, ImperialReadingHasNoDecimalFallback)
{
    FractionSpinBoxRW box;
    box.setImperial(true);
    // Called directly, the reading does not switch the mode as typing a point does, so a decimal
    // text yields 0 in an imperial box.
    EXPECT_DOUBLE_EQ(box.FractionToDecimal(QStringLiteral("1.5")), 0.0);
    EXPECT_DOUBLE_EQ(box.FractionToDecimal(QStringLiteral("1 1/2'")), 18.0);
    box.setImperial(false);
    // A metric box still understands the fraction but does not apply the foot mark, hence 1.5 and
    // not 18.
    EXPECT_DOUBLE_EQ(box.FractionToDecimal(QStringLiteral("1 1/2'")), 1.5);
}

TEST(FractionSpinBoxRW, RangeOfTheFormAllowsNegativeAndLargeLengths)
{
    FractionSpinBoxRW box;
    box.setRange(-100, 1e10);
    box.setImperial(true);
    // The sign covers the whole length, so "-1 1/2" is -1.5 and not -1 + 1/2. Three thousand
    // million exceeds a 32-bit int, so the whole part must not pass through one.
    const struct {
        const char* keys;
        double value;
        const char* shown;
    } cases[] = {{"-1 1/2", -1.5, "-1 1/2"}, {"-3/4", -0.75, "-3/4"},
        {"3000000000 1/2", 3000000000.5, "3000000000 1/2"}, {"3000000000", 3e9, "3000000000"}};
    for (const auto& c : cases) {
        commit(box, QString::fromUtf8(c.keys));
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
        EXPECT_EQ(shownText(box).toStdString(), c.shown);
    }
}

TEST(FractionSpinBoxRW, LoneMinusRestoresThePreviousValue)
{
    FractionSpinBoxRW box;
    box.setRange(-100, 100);
    box.setImperial(true);
    box.setValue(1.5);
    // Unlike empty text, which commits as 0, a minus without digits leaves the value alone.
    commit(box, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(box.value(), 1.5);
    EXPECT_EQ(shownText(box), "1 1/2");
}

TEST(FractionSpinBoxRW, TextChangedFollowsValueChanges)
{
    FractionSpinBoxRW box;
    // The cast picks the overload of textChanged that takes no arguments; the bare name would be
    // ambiguous.
    QSignalSpy spy(&box, static_cast<void (FractionSpinBoxRW::*)()>(&FractionSpinBoxRW::textChanged));
    box.setValue(2.5);
    box.setValue(2.5);
    commit(box, QStringLiteral("3/4"));
    // One signal for the first setValue and one for the commit. Setting 2.5 again changes nothing
    // and must stay silent.
    EXPECT_EQ(spy.count(), 2);
}

// The text every field and list writes: a fraction on the 1/64 grid, the decimals off it.
TEST(FractionSpinBoxRW, StaticTextIsTheProgramsLengthText)
{
    EXPECT_EQ(FractionSpinBoxRW::textFromValue(2.99999, true), "2.99999");
    EXPECT_EQ(FractionSpinBoxRW::textFromValue(0.1, true), "0.1");
    EXPECT_EQ(FractionSpinBoxRW::textFromValue(0.703125, true), "45/64");
    EXPECT_EQ(FractionSpinBoxRW::textFromValue(2.5, false), "2.5");
    // Values below the metric decimals come out as a plain 0, not in exponent form.
    EXPECT_EQ(FractionSpinBoxRW::textFromValue(1e-7, false), "0");
    EXPECT_EQ(FractionSpinBoxRW::DecimalToImperialFraction(-1.5), "-1 1/2");
}

TEST(FractionLineEdit, FirstClickAfterFocusLossSelectsEverything)
{
    FractionSpinBoxRW box;
    auto* edit = qobject_cast<Widgets::FractionLineEdit*>(box.findChild<QLineEdit*>());
    // The cast gives null if the spin box uses another kind of line edit, which would make the
    // clicks below meaningless.
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("12 3/4"));
    edit->setCursorPosition(0);

    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), "12 3/4");

    // The second click is an ordinary one: it places the cursor and so clears the selection.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, edit->height() / 2));
    EXPECT_FALSE(edit->hasSelectedText());

    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is sent straight to the edit, so the test needs no window with real focus. It
    // makes the next click count as a first one again.
    QApplication::sendEvent(edit, &focusOut);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), "12 3/4");
}
}
