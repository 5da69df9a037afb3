#include "Reporting/ui/font_chooser_widget.h"

#include "commands/IUserPrompt.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Answers the colour question with a set colour (invalid: the user cancels).
class ColorPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int, int escapeButton) override { return escapeButton; }
    void warn(const QString&, const QString&) override {}
    void inform(const QString&, const QString&) override {}
    QColor chooseColor(const QColor& initial, const QString&) override
    {
        asked.push_back(initial);
        return answer;
    }
    QColor answer;
    std::vector<QColor> asked;
};

class FontChooser : public ::testing::Test
{
protected:
    template <typename T>
    T* child(const char* name)
    {
        auto* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QFont sample() { return child<QTextEdit>("sample")->font(); }

    ColorPrompt prompt;
    reporting::font_chooser_widget dialog{prompt};
};

TEST_F(FontChooser, StartsAtTenPointBlackWithThirtyThreeSizesAndNothingApplied)
{
    auto* sizes = child<QComboBox>("sizeBox");
    ASSERT_EQ(sizes->count(), 33);
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("2"));
    EXPECT_EQ(sizes->itemText(19), QStringLiteral("21"));
    EXPECT_EQ(sizes->itemText(20), QStringLiteral("22"));
    EXPECT_EQ(sizes->itemText(32), QStringLiteral("58"));
    EXPECT_EQ(sizes->currentText(), QStringLiteral("10"));
    EXPECT_EQ(sample().pointSize(), 10);
    EXPECT_EQ(child<QTextEdit>("sample")->toPlainText(), QStringLiteral("ABC"));
    EXPECT_EQ(dialog.get_color(), QColor(Qt::black));
    EXPECT_EQ(child<QPushButton>("colorButton")->styleSheet(), QStringLiteral("QPushButton { background: #000000; }"));
    EXPECT_FALSE(dialog.is_applied());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Font chooser"));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the size is fixed";
}

TEST_F(FontChooser, SetFontChecksTheStylesFromWeightFiftyEightAndSelectsOnlyAListedSize)
{
    struct Case
    {
        int weight;
        bool italic;
        int pointSize;
        bool bold;
        QString sizeText;
    };
    const Case cases[] = {
        {58, false, 12, true, QStringLiteral("12")},
        {57, true, 25, false, QStringLiteral("25")},
        {75, false, 23, true, QString()},   // 23 is not among the items
    };
    const QString family = QFontDatabase().families().value(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        QFont font(family);
        font.setWeight(c.weight);
        font.setItalic(c.italic);
        font.setUnderline(true);
        font.setPointSize(c.pointSize);
        dialog.set_font(font);
        EXPECT_EQ(child<QPushButton>("boldButton")->isChecked(), c.bold);
        EXPECT_EQ(child<QPushButton>("italicButton")->isChecked(), c.italic);
        EXPECT_TRUE(child<QPushButton>("underlineButton")->isChecked());
        EXPECT_EQ(child<QComboBox>("sizeBox")->currentText(), c.sizeText);
        EXPECT_EQ(sample().family(), family);
        EXPECT_EQ(sample().pointSize(), c.pointSize);
        EXPECT_EQ(sample().weight(), c.weight);
        EXPECT_EQ(sample().italic(), c.italic);
        const QFont chosen = dialog.get_font();
        EXPECT_EQ(chosen.weight(), c.bold ? 75 : 50);
        EXPECT_EQ(chosen.italic(), c.italic);
        EXPECT_TRUE(chosen.underline());
        if (c.sizeText.isEmpty())
            EXPECT_EQ(chosen.pointSize(), child<QFontComboBox>("fontBox")->currentFont().pointSize())
                << "with no size chosen the family keeps its own";
        else
            EXPECT_EQ(chosen.pointSize(), c.pointSize);
    }
}

TEST_F(FontChooser, StyleClicksToggleTheButtonsAndTheSample)
{
    auto* bold = child<QPushButton>("boldButton");
    auto* italic = child<QPushButton>("italicButton");
    auto* underline = child<QPushButton>("underlineButton");
    for (int round = 0; round < 2; ++round) {
        const bool on = round == 0;
        QTest::mouseClick(bold, Qt::LeftButton);
        QTest::mouseClick(italic, Qt::LeftButton);
        QTest::mouseClick(underline, Qt::LeftButton);
        EXPECT_EQ(bold->isChecked(), on);
        EXPECT_EQ(sample().weight(), on ? 75 : 50);
        EXPECT_EQ(sample().italic(), on);
        EXPECT_EQ(sample().underline(), on);
        const QFont chosen = dialog.get_font();
        EXPECT_EQ(chosen.bold(), on);
        EXPECT_EQ(chosen.italic(), on);
        EXPECT_EQ(chosen.underline(), on);
    }
}

TEST_F(FontChooser, AChosenSizeReachesTheSampleUntilAnotherFamilyResetsIt)
{
    auto* sizes = child<QComboBox>("sizeBox");
    dialog.show();
    sizes->setFocus();
    QTest::keyClick(sizes, Qt::Key_Down);   // "11", activated as by the user
    EXPECT_EQ(sample().pointSize(), 11);
    EXPECT_EQ(dialog.get_font().pointSize(), 11);

    auto* families = child<QFontComboBox>("fontBox");
    QTest::mouseClick(child<QPushButton>("boldButton"), Qt::LeftButton);
    const int other = families->currentIndex() == 0 ? 1 : 0;
    ASSERT_GT(families->count(), other);
    families->setCurrentIndex(other);
    EXPECT_EQ(sample().family(), families->currentFont().family());
    EXPECT_EQ(sample().pointSize(), families->currentFont().pointSize()) << "the family's own size";
    EXPECT_TRUE(sample().bold()) << "the style buttons still count";
    EXPECT_EQ(dialog.get_font().pointSize(), 11) << "the size box still reads 11";
}

TEST_F(FontChooser, TheColourButtonAsksFromTheStoredColourAndACancelKeepsIt)
{
    auto* button = child<QPushButton>("colorButton");
    prompt.answer = QColor(255, 0, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialog.get_color(), QColor(255, 0, 0));
    EXPECT_EQ(button->styleSheet(), QStringLiteral("QPushButton { background: #ff0000; }"));
    const QPalette palette = child<QTextEdit>("sample")->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(palette.color(group, QPalette::Text), QColor(255, 0, 0));

    prompt.answer = QColor();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0], QColor(Qt::black));
    EXPECT_EQ(prompt.asked[1], QColor(255, 0, 0));
    EXPECT_EQ(dialog.get_color(), QColor(255, 0, 0));
}

TEST_F(FontChooser, ApplyAndCancelSetTheFlagAndAFrameCloseKeepsIt)
{
    dialog.show();
    QTest::mouseClick(child<QPushButton>("applyButton"), Qt::LeftButton);
    EXPECT_TRUE(dialog.is_applied());
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    dialog.close();   // as the window frame closes it
    EXPECT_TRUE(dialog.is_applied());

    dialog.show();
    QTest::mouseClick(child<QPushButton>("cancelButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog.is_applied());
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
