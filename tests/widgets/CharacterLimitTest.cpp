// A line field of N characters takes N letters from outside the basic plane as it takes N plain
// ones; a key or a paste past them is not taken, and what was typed stays applicable.
#include "QuotedText.h"
#include "Widgets/CharacterLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kLimit = 250;
// This letter takes two QChars, a surrogate pair, so 250 of them have a QString size of 500. A
// limit that counted QChars would stop at 125.
const QString kClef = QString::fromUcs4(U"\U0001D11E");

QString times(const QString& text, int count)
{
    QString repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

struct Entry
{
    const char* name;
    QString pasted;
    QString kept;
};

class CharacterLimitField : public ::testing::TestWithParam<Entry>
{
};

TEST_P(CharacterLimitField, KeepsAtMostItsCharacters)
{
    QLineEdit field;
    CharacterLimit::apply(field, kLimit);
    field.show();
    QApplication::clipboard()->setText(GetParam().pasted);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text().toStdString(), GetParam().kept.toStdString());
    EXPECT_LE(QuotedText::characterCount(field.text()), kLimit);
}

// A paste that goes past the limit is refused as a whole and not cut to fit, hence the empty
// results. In the last case 249 letters and two clefs make 251 characters, and a cut after 250
// QChars would split the first pair.
INSTANTIATE_TEST_SUITE_P(
    Pastes, CharacterLimitField,
    ::testing::Values(Entry{"PlainAtTheLimit", QString(kLimit, 'a'), QString(kLimit, 'a')},
                      Entry{"PlainPastTheLimit", QString(kLimit + 9, 'a'), ""},
                      Entry{"PairsAtTheLimit", times(kClef, kLimit), times(kClef, kLimit)},
                      Entry{"PairsPastTheLimit", times(kClef, kLimit + 9), ""},
                      Entry{"PairAcrossTheLimit", QString(kLimit - 1, 'a') + kClef + kClef, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterLimitTyping, AKeyPastTheLimitIsNotTaken)
{
    QLineEdit field;
    CharacterLimit::apply(field, kLimit);
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    field.setText(times(kClef, kLimit));
    // This has to follow setText, which clears the modified flag.
    field.setModified(true);
    int finished = 0;
    QObject::connect(&field, &QLineEdit::editingFinished, [&] { ++finished; });
    // The cursor goes to the end with nothing selected, as a typed key would replace a selection
    // and so fit within the limit.
    field.end(false);
    QTest::keyClicks(&field, "b");
    EXPECT_EQ(field.text(), times(kClef, kLimit));
    EXPECT_TRUE(field.isModified()) << "what was typed is still to be applied";
    QTest::keyClick(&field, Qt::Key_Return);
    // QLineEdit emits editingFinished on Return only if its text is acceptable, so the full field
    // must still count as valid.
    EXPECT_EQ(finished, 1);
}

} // namespace
