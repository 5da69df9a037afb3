/*
 * Exercises small controls one at a time: switch, labelled switch, toolbar button, search box,
 * blinker, colour indicator and video button. Input is simulated with QTest, and results are read
 * from geometry, grabbed pixels or signals caught by QSignalSpy. Timed behaviour is checked twice
 * where it matters, once right after the trigger and once after waiting for the event loop.
 */
#include "RowName.h"
#include "UrlCatcher.h"

#include "ui/widgets/CBlinker.h"
#include "ui/widgets/ColorIndicatorWidget.h"
#include "ui/widgets/PlayVideoButton.h"
#include "ui/widgets/SearchBox.h"
#include "ui/widgets/SwitchWidget.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/ToolbarButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// One switch width with the thumb positions expected at the left (unchecked) and right (checked)
// ends.
struct ThumbRow
{
    const char* name;
    int width;
    int unchecked;
    int checked;
};

class SwitcherThumb : public ::testing::TestWithParam<ThumbRow>
{
};

TEST_P(SwitcherThumb, SitsAtTheTrackEnds)
{
    Switcher switcher;
    // With animation on, the position would still be on its way when it is read on the next lines.
    switcher.enableAnimation(false);
    switcher.resize(GetParam().width, 34);
    switcher.setThumbLocation(Switcher::Right);
    EXPECT_EQ(switcher.getPosition(), GetParam().checked);
    EXPECT_EQ(switcher.getThumbLocation(), Switcher::Right);
    switcher.setThumbLocation(Switcher::Left);
    EXPECT_EQ(switcher.getPosition(), GetParam().unchecked);
}

// The thumb stays 17 pixels from either end: 64 - 17 = 47 and 100 - 17 = 83, while the left
// position is 17 at any width.
INSTANTIATE_TEST_SUITE_P(Widths, SwitcherThumb,
                         ::testing::Values(ThumbRow{"Narrowest", 64, 17, 47}, ThumbRow{"Wide", 100, 17, 83}),
                         rowName);

TEST(Switcher, HasTheSizeOfItsThumbAndTrack)
{
    Switcher switcher;
    EXPECT_EQ(switcher.sizeHint(), QSize(64, 34));
    EXPECT_EQ(switcher.minimumWidth(), 64);
    EXPECT_EQ(switcher.minimumHeight(), 34);
    EXPECT_EQ(switcher.maximumHeight(), 34);
}

TEST(Switcher, ClickingMovesTheThumbOverTime)
{
    Switcher switcher;
    switcher.resize(64, 34);
    switcher.show();
    QTest::mouseClick(&switcher, Qt::LeftButton);
    EXPECT_TRUE(switcher.isChecked());
    // The checked state changes with the click, but the thumb is still travelling. The wait below
    // gives it time to reach 47.
    EXPECT_LT(switcher.getPosition(), 47);
    QTest::qWait(250);
    EXPECT_EQ(switcher.getPosition(), 47);
}

// Shows a switch with two labels and counts activations of each side. The spies are declared after
// the widget, so they exist before SetUp runs and are destroyed first. The three pointers refer to
// children that the widget owns.
class SwitchWidgetSides : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.setLeftLabel(QStringLiteral("Metric"));
        widget.setRightLabel(QStringLiteral("Imperial"));
        widget.show();
        switcher = widget.findChild<Switcher*>();
        left = widget.findChild<QLabel*>(QStringLiteral("leftLabel"));
        right = widget.findChild<QLabel*>(QStringLiteral("rightLabel"));
    }

    SwitchWidget widget;
    Switcher* switcher = nullptr;
    QLabel* left = nullptr;
    QLabel* right = nullptr;
    QSignalSpy leftSpy{&widget, &SwitchWidget::activatedLeft};
    QSignalSpy rightSpy{&widget, &SwitchWidget::activatedRight};
};

// A new widget has no active side yet, and the first click goes to the left one.
TEST_F(SwitchWidgetSides, AClickBeforeAnyActivationActivatesTheLeft)
{
    QTest::mouseClick(switcher, Qt::LeftButton);
    EXPECT_EQ(leftSpy.size(), 1);
    EXPECT_TRUE(widget.leftChecked());
    EXPECT_TRUE(left->property("active").toBool());
}

TEST_F(SwitchWidgetSides, ClicksAlternateTheSides)
{
    // Activating from code emits the signal too, which is why rightSpy ends at 2: one from here
    // and one from the second click.
    widget.activateRight(false);
    QTest::mouseClick(switcher, Qt::LeftButton);
    EXPECT_EQ(leftSpy.size(), 1);
    EXPECT_TRUE(widget.leftChecked());
    EXPECT_FALSE(right->property("active").toBool());
    QTest::mouseClick(switcher, Qt::LeftButton);
    EXPECT_EQ(rightSpy.size(), 2);
    EXPECT_FALSE(widget.leftChecked());
    EXPECT_TRUE(right->property("active").toBool());
}

TEST_F(SwitchWidgetSides, ActivationWithoutAnimationMovesAtOnceAndLeavesAnimationOn)
{
    widget.activateRight(false);
    // Passing false puts the thumb at its right end at once, 17 pixels from the edge. The switch's
    // own animation setting must survive this, so that later clicks still slide.
    EXPECT_EQ(switcher->getPosition(), switcher->width() - 17);
    EXPECT_TRUE(switcher->animationEnabled());
    widget.activateLeft(true);
    // Passing true starts a slide, so the thumb cannot be at the left end yet.
    EXPECT_NE(switcher->getPosition(), 17);
    QTest::qWait(250);
    EXPECT_EQ(switcher->getPosition(), 17);
}

TEST_F(SwitchWidgetSides, TheActiveLabelTakesTheActiveColour)
{
    widget.activateLeft(false);
    // WindowText is the palette role in which a QLabel draws its text.
    EXPECT_EQ(left->palette().color(QPalette::WindowText), QColor("#174aaa"));
    EXPECT_EQ(right->palette().color(QPalette::WindowText), QColor("#6f6f6f"));
}

struct ToolbarButtonRow
{
    const char* name;
    const char* text;
    bool withIcon;
};

class ToolbarButtonHint : public ::testing::TestWithParam<ToolbarButtonRow>
{
};

TEST_P(ToolbarButtonHint, IsTheIconAreaAndTheText)
{
    ToolbarButton button;
    button.setText(QString::fromUtf8(GetParam().text));
    if (GetParam().withIcon) {
        QPixmap picture(24, 24);
        picture.fill(Qt::red);
        button.setIcon(QIcon(picture));
    }
    const QString text = button.text();
    // The 10 extra pixels are added only when there is text. An empty caption gives exactly 48 x
    // 32, with or without an icon, because the icon area is reserved either way.
    const int textWidth = text.isEmpty() ? 0 : button.fontMetrics().horizontalAdvance(text) + 10;
    EXPECT_EQ(button.sizeHint(), QSize(48 + textWidth, 32));
    EXPECT_EQ(button.minimumSizeHint(), button.sizeHint());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ToolbarButtonHint,
                         ::testing::Values(ToolbarButtonRow{"TextAndIcon", "Save", true},
                                           ToolbarButtonRow{"IconOnly", "", true},
                                           ToolbarButtonRow{"Nothing", "", false},
                                           ToolbarButtonRow{"LongText", "Cutting Layouts", false}),
                         rowName);

TEST(ToolbarButton, DrawsTheIconCentredInTheIconArea)
{
    ToolbarButton button;
    button.setFlat(true);
    QPixmap picture(24, 24);
    picture.fill(Qt::red);
    button.setIcon(QIcon(picture));
    button.setIconSize(QSize(24, 24));
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    // A 24 x 24 icon centred in the 48 x 32 area covers x 12 to 35 and y 4 to 27. (23, 15) lies
    // inside, (12, 4) is its top left corner, and (2, 15) is outside.
    EXPECT_EQ(image.pixelColor(23, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(12, 4), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(2, 15), QColor(Qt::red));
}

TEST(SearchBox, EmitsTheTextAfterEachEditAndClearsOnEscape)
{
    SearchBox box;
    box.show();
    auto* field = box.findChild<QLineEdit*>(QStringLiteral("SearchBox::inputField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(box.getPlaceholderText(), "Search...");
    QSignalSpy spy(&box, &SearchBox::search);

    QTest::keyClicks(field, QStringLiteral("oak"));
    // One signal per key, each carrying the whole text so far: "o", "oa", "oak".
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy[0][0].toString(), "o");
    EXPECT_EQ(spy[2][0].toString(), "oak");

    // Escape clears the field and reports it once, with an empty text, so a listener can drop its
    // filter.
    QTest::keyClick(field, Qt::Key_Escape);
    ASSERT_EQ(spy.size(), 4);
    EXPECT_EQ(spy[3][0].toString(), "");
    EXPECT_EQ(box.getText(), "");
}

// Text set from code stays silent; only edits by the user start a search.
TEST(SearchBox, SettingTheTextDoesNotSearch)
{
    SearchBox box;
    QSignalSpy spy(&box, &SearchBox::search);
    box.setText(QStringLiteral("maple"));
    EXPECT_EQ(box.getText(), "maple");
    EXPECT_EQ(spy.size(), 0);
}

TEST(CBlinker, TicksOffOnOffAndStopsOff)
{
    CBlinker blinker;
    std::vector<QString> reported;
    // stateChanged is overloaded, so qOverload picks the version to connect. Both write into one
    // list, which also records their order.
    QObject::connect(&blinker, qOverload<bool>(&CBlinker::stateChanged), &blinker,
                     [&](bool on) { reported.push_back(on ? "on" : "off"); });
    QObject::connect(&blinker, qOverload<QColor*>(&CBlinker::stateChanged), &blinker,
                     [&](QColor* colour) { reported.push_back(colour->name()); });
    blinker.setBlinkingInterval(20);
    EXPECT_EQ(blinker.getBlinkingInterval(), 20);
    blinker.startBlinking();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.size() >= 6; }, 2000));
    blinker.stopBlinking();
    // Each tick adds two entries, the flag and then the colour. Six entries are three ticks, and
    // stopping adds one more pair, so there are at least eight.
    ASSERT_GE(reported.size(), 8u);
    // Further ticks may have arrived before the stop, so only the first six entries are compared
    // in full.
    const std::vector<QString> first(reported.begin(), reported.begin() + 6);
    EXPECT_EQ(first, (std::vector<QString>{"off", "#000000", "on", "#ff0000", "off", "#000000"}));
    EXPECT_EQ(reported[reported.size() - 2], "off");
    EXPECT_EQ(reported.back(), "#000000");
}

TEST(CBlinker, SetStateReportsWithoutChangingThePhase)
{
    CBlinker blinker;
    std::vector<bool> flags;
    QObject::connect(&blinker, qOverload<bool>(&CBlinker::stateChanged), &blinker,
                     [&](bool on) { flags.push_back(on); });
    // Reports on at once, giving flags[0], but does not advance the blinking: the first tick gives
    // off, as it would without this call.
    blinker.setState(true);
    blinker.setBlinkingInterval(10);
    blinker.startBlinking();
    ASSERT_TRUE(QTest::qWaitFor([&] { return flags.size() >= 2; }, 2000));
    blinker.stopBlinking();
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]) << "the first tick still reports off";
}

TEST(ColorIndicatorWidget, PaintsNothingUntilItHasAColour)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* indicator = new ColorIndicatorWidget(&window);
    indicator->resize(20, 20);
    window.resize(20, 20);
    // grab() paints the window with its children, so a white centre shows that the indicator drew
    // nothing.
    EXPECT_EQ(window.grab().toImage().pixelColor(10, 10), QColor(Qt::white));
    indicator->setColor(Qt::blue);
    EXPECT_EQ(indicator->getColor(), QColor(Qt::blue));
    EXPECT_EQ(window.grab().toImage().pixelColor(10, 10), QColor(Qt::blue));
    // The indicator covers the whole window, yet the corner stays white, so its shape must leave
    // the corners free.
    EXPECT_EQ(window.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
}

TEST(PlayVideoButton, OpensItsPageWhenClicked)
{
    // Created before the click so that the page the button opens is recorded in its opened list.
    UrlCatcher browser;
    PlayVideoButton button;
    EXPECT_EQ(button.parent(), nullptr);
    button.SetURL(QStringLiteral("https://video.example/board"));
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://video.example/board")));
}
}
