/*
 * Drives a TabBar as a user and as its owner would, and checks which tab is selected, when
 * tabSelected is emitted and how the row scrolls. The fixture holds one bar and finds its buttons
 * and viewport through Qt's object tree, so the tests depend on object names and tab texts.
 * Scrolling is read from the x position of the viewport's content widget: 0 at rest, negative once
 * scrolled. Tests that measure positions first add tabs and then show the bar at a chosen width.
 */
#include "Widgets/TabBar.h"
#include "Widgets/TabBarViewport.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class TabBarTest : public ::testing::Test
{
protected:
    // Ids start at 10, so "Tab number 1" has id 11; the text finds the button and the id addresses
    // the bar.
    void addTabs(int count)
    {
        for (int i = 0; i < count; ++i)
            bar.addTab(QStringLiteral("Tab number %1").arg(i), 10 + i);
    }

    void showAtWidth(int width)
    {
        bar.resize(width, 30);
        bar.show();
        // Lets pending layout and resize events run, so widths and arrow visibility are settled
        // before a test reads them.
        QApplication::processEvents();
    }

    QPushButton* arrow(const char* name) const { return bar.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QPushButton* left() const { return arrow("TabBar::leftArrowButton"); }
    QPushButton* right() const { return arrow("TabBar::rightArrowButton"); }
    TabBarViewport* viewport() const { return bar.findChild<TabBarViewport*>(); }
    // The search stops at direct children, since the tab buttons deeper down are QWidgets too and
    // could be returned instead.
    QWidget* content() const { return viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly); }

    // The arrows are QPushButtons as well, so the text tells the tabs apart. Gives nullptr when no
    // button has the text.
    QPushButton* tab(const QString& text) const
    {
        for (QPushButton* button : bar.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    TabBar bar;
};

TEST_F(TabBarTest, FirstTabIsCheckedAndAnnounced)
{
    EXPECT_EQ(bar.getSelectedTabID(), -1);
    QSignalSpy selected(&bar, &TabBar::tabSelected);
    bar.addTab("A", 7);
    bar.addTab("B", 8);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 7);
    EXPECT_EQ(bar.getSelectedTabID(), 7);
    EXPECT_FALSE(tab("B")->isChecked());
}

// Selecting from code moves the check mark but emits nothing, and the unknown id 99 changes
// neither the selection nor the signal count.
TEST_F(TabBarTest, SelectTabChecksSilentlyAndIgnoresUnknownIds)
{
    bar.addTab("A", 1);
    bar.addTab("B", 2);
    QSignalSpy selected(&bar, &TabBar::tabSelected);
    bar.selectTab(2);
    EXPECT_EQ(bar.getSelectedTabID(), 2);
    bar.selectTab(99);
    bar.setTabVisible(99, false);
    EXPECT_EQ(bar.getSelectedTabID(), 2);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(TabBarTest, PressingATabAnnouncesItBeforeRelease)
{
    bar.addTab("A", 1);
    bar.addTab("B", 2);
    showAtWidth(600);
    QSignalSpy selected(&bar, &TabBar::tabSelected);
    // Only the press is sent before the count is checked, so a bar that waited for the full click
    // would fail here.
    QTest::mousePress(tab("B"), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
    QTest::mouseRelease(tab("B"), Qt::LeftButton);
    EXPECT_EQ(bar.getSelectedTabID(), 2);
}

TEST_F(TabBarTest, TabsThatFitShowNoArrows)
{
    addTabs(2);
    showAtWidth(1000);
    EXPECT_FALSE(left()->isVisible());
    EXPECT_FALSE(right()->isVisible());
}

TEST_F(TabBarTest, ArrowsScrollOneTabAtATimeWithinTheRow)
{
    addTabs(6);
    showAtWidth(120);
    ASSERT_GT(viewport()->getFullContentWidth(), bar.width());
    EXPECT_FALSE(left()->isVisible());
    EXPECT_TRUE(right()->isVisible());

    QTest::mouseClick(right(), Qt::LeftButton);
    EXPECT_TRUE(viewport()->isScrolled());
    EXPECT_TRUE(left()->isVisible());
    // One step moves the row by the width of the first tab plus the 5 pixels of spacing after it.
    EXPECT_EQ(content()->x(), -tab("Tab number 0")->width() - 5);

    // Ten steps are more than six tabs can need, so the row must stop where its end meets the edge
    // of the viewport: full width minus visible width.
    for (int i = 0; i < 10; ++i)
        viewport()->scrollRight();
    EXPECT_EQ(content()->x(), -(viewport()->getFullContentWidth() - viewport()->getVisibleContentWidth()));
    EXPECT_EQ(-content()->x() + 5, tab("Tab number 5")->x());

    for (int i = 0; i < 10; ++i)
        viewport()->scrollLeft();
    EXPECT_FALSE(viewport()->isScrolled());
    EXPECT_EQ(content()->x(), 0);
}

TEST_F(TabBarTest, WideningAfterScrollingResetsTheRow)
{
    addTabs(4);
    showAtWidth(120);
    viewport()->scrollRight();
    viewport()->scrollRight();
    ASSERT_TRUE(viewport()->isScrolled());
    // At 2000 pixels the four tabs fit again, so a leftover offset would hide the first tabs with
    // no arrow to bring them back.
    bar.resize(2000, 30);
    QApplication::processEvents();
    EXPECT_FALSE(viewport()->isScrolled());
    EXPECT_EQ(content()->x(), 0);
    EXPECT_FALSE(left()->isVisible());
    EXPECT_FALSE(right()->isVisible());
}

// Hiding id 11 must shrink the row by exactly that button's width; the spacing around it stays,
// and showing it again restores the full width.
TEST_F(TabBarTest, HiddenTabTakesNoWidthButKeepsItsSpacing)
{
    addTabs(3);
    showAtWidth(1000);
    const int full = viewport()->getFullContentWidth();
    const int hiddenWidth = tab("Tab number 1")->width();
    bar.setTabVisible(11, false);
    QApplication::processEvents();
    EXPECT_EQ(viewport()->getFullContentWidth(), full - hiddenWidth);
    bar.setTabVisible(11, true);
    QApplication::processEvents();
    EXPECT_EQ(viewport()->getFullContentWidth(), full);
}
}
