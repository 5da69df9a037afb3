// The stack of collapsible sections that holds the parameter pages.

#include "CabinetWizard/ui/Widgets/CWASpoilerSectionWidget.h"
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace CabinetBuilder;

namespace {

QStringList titles(const CWAStackedTabsWidget& tabs)
{
    QStringList found;
    for (CWASpoilerSectionWidget* section : tabs.sections())
        found << section->title();
    return found;
}

QWidget* tallPage(int height)
{
    auto* page = new QLabel(QStringLiteral("page"));
    page->setFixedHeight(height);
    return page;
}

} // namespace

TEST(StackedTabs, AddTabGoesBeforeTheLastItemAndAnIndexPastTheEndAppends)
{
    CWAStackedTabsWidget tabs;
    tabs.addTab(tallPage(10), "one");
    tabs.addTab(tallPage(10), "two");
    EXPECT_EQ(titles(tabs), QStringList({"two", "one"})) << "before the only section";
    tabs.insertTab(0, tallPage(10), "three");
    tabs.insertTab(999, tallPage(10), "four");
    EXPECT_EQ(titles(tabs), QStringList({"three", "two", "one", "four"}));
    tabs.addStretch();
    tabs.addTab(tallPage(10), "five");
    EXPECT_EQ(titles(tabs).last(), "five") << "before the stretch";
    EXPECT_EQ(tabs.listLayout()->count(), 6);
    tabs.clear();
    EXPECT_TRUE(tabs.sections().isEmpty());
}

TEST(StackedTabs, ACollapsedSectionIsExpandedFirstAndScrolledAfterItsAnimation)
{
    CWAStackedTabsWidget tabs;
    tabs.resize(300, 200);
    for (const char* title : {"a", "b", "c"})
        tabs.insertTab(-1, tallPage(400), title);
    tabs.addStretch();
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    CWASpoilerSectionWidget* last = tabs.sections().last();
    ASSERT_EQ(last->title(), "c");

    tabs.ensureSectionItemVisible("nothing", QPoint(0, 0));
    EXPECT_FALSE(last->isExpanded());
    tabs.ensureSectionItemVisible(last->title(), QPoint(0, 300));
    EXPECT_TRUE(last->isExpanded());
    EXPECT_FALSE(last->toggleButton()->isChecked()) << "the button keeps its state";
    const int before = tabs.verticalScrollBar()->value();
    QTest::qWait(700);
    EXPECT_GT(tabs.verticalScrollBar()->value(), before);
    EXPECT_EQ(last->contentArea()->maximumHeight(), 400);
}

// A parameters page grows after its section has opened (its table fits its rows to their
// text once it is laid out); the open section follows at once, so no row is cut off.
TEST(StackedTabs, AnOpenSectionFollowsItsPageWhenThePageGrows)
{
    CWAStackedTabsWidget tabs;
    tabs.resize(300, 600);
    QWidget* page = tallPage(100);
    tabs.insertTab(-1, page, "general");
    tabs.addStretch();
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    CWASpoilerSectionWidget* section = tabs.sections().first();
    QTest::mouseClick(section->toggleButton(), Qt::LeftButton);
    QTest::qWait(700);
    ASSERT_EQ(section->contentArea()->maximumHeight(), 100);

    const QSize before = section->size();
    page->setFixedHeight(250);
    QTest::qWait(50);
    EXPECT_EQ(section->contentArea()->maximumHeight(), 250);
    EXPECT_EQ(page->visibleRegion().boundingRect().height(), 250) << "the page's lower part is cut off";
    EXPECT_NE(section->size(), before);
}
