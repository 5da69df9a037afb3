// The text, unit and colour conversions and the width helpers for item views.

#include "commands/Utility.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QListView>
#include <QTableWidget>

TEST(TextConversion, ModelTextIsUtf8BothWays)
{
    // The cases cover the empty string, characters of two and three UTF-8 bytes, and plain ASCII,
    // so a Latin-1 step in either direction would show.
    for (const std::string& text : {std::string(), std::string("Küche – Eiche ✓"), std::string("plain")}) {
        EXPECT_EQ(qtos(stoq(text)), text);
        EXPECT_EQ(stoq(text).toUtf8().toStdString(), text);
    }
    // Six UTF-8 bytes but five UTF-16 units; a size of 6 would mean each byte became a character.
    EXPECT_EQ(stoq("Küche").size(), 5);
    EXPECT_EQ(unitAsString(eUnits::eImperial), "Imperial");
    EXPECT_EQ(unitAsString(eUnits::eMetric), "Metric");
}

TEST(ColourConversion, RoundTripKeepsEveryChannel)
{
    // QColor keeps 16 bits a channel.
    const QColor colour = QColor::fromRgbF(0.25, 0.5, 0.75, 0.125);
    const Ogre::ColourValue ogre = QColor2OgreColor(colour);
    // A 16-bit step is about 0.000015, well under the tolerance. Rounding to 8 bits would fail:
    // 0.25 becomes 64/255, which is off by about 0.001.
    EXPECT_NEAR(ogre.r, 0.25f, 1e-4);
    EXPECT_NEAR(ogre.g, 0.5f, 1e-4);
    EXPECT_NEAR(ogre.b, 0.75f, 1e-4);
    EXPECT_NEAR(ogre.a, 0.125f, 1e-4);
    EXPECT_EQ(OgreColor2QColor(ogre), colour);
}

TEST(ColumnsWidth, NoColumnNarrowerThanItsHeaderAndModesByColumn)
{
    QTableWidget table(2, 3);
    table.setHorizontalHeaderLabels({"A", "A rather long header text", "B"});
    const int longest = QFontMetrics(table.font()).horizontalAdvance("A rather long header text");

    // Column 2 is named for Stretch; columns 0 and 1 appear in no list and end up with the mode
    // whose list is empty.
    setColumnsWidth(&table, 20, {{QHeaderView::Interactive, {}}, {QHeaderView::Stretch, {2}}});
    EXPECT_EQ(table.horizontalHeader()->minimumSectionSize(), std::max(20, longest));
    EXPECT_EQ(table.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_EQ(table.horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
    EXPECT_EQ(table.horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);

    // A requested minimum above the longest header wins over it.
    setColumnsWidth(&table, longest + 50, {});
    EXPECT_EQ(table.horizontalHeader()->minimumSectionSize(), longest + 50);
    setColumnsWidth(nullptr, 10, {});
}

TEST(DropdownWidth, FitsTheLongestItemAndTheScrollBarWhenItScrolls)
{
    auto widthFor = [](int items) {
        QComboBox box;
        // With five visible entries, 3 items fit and 8 scroll. Both boxes hold the long entry, so
        // their widths differ by the scroll bar alone.
        box.setMaxVisibleItems(5);
        for (int i = 0; i < items; ++i)
            box.addItem(i == 1 ? "A much longer entry than the rest" : "x");
        setMinimumDropdownWidth(&box);
        return box.view()->minimumWidth();
    };
    QComboBox probe;
    const int text = QFontMetrics(probe.view()->font()).horizontalAdvance("A much longer entry than the rest");
    const int shown = widthFor(3);
    EXPECT_GE(shown, text + probe.iconSize().width());
    EXPECT_EQ(widthFor(8) - shown, probe.style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    QComboBox wide;
    wide.addItem("x");
    // The helper may raise a minimum width but not lower a larger one set before.
    wide.view()->setMinimumWidth(900);
    setMinimumDropdownWidth(&wide);
    EXPECT_EQ(wide.view()->minimumWidth(), 900);
    setMinimumDropdownWidth(nullptr);
}
