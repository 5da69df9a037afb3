/*
 * Drives real, shown widgets through TetherLayout and its anchor lines and checks the geometry
 * they end up with. The fixture puts two children at known rectangles in a shown parent; a test
 * then ties edges, centres or custom lines together. Layouts apply from the event loop, so
 * settle() has to run between changing an anchor or a widget and reading a geometry that depends
 * on it. The expected numbers follow QRect, whose right() is left + width - 1 and whose bottom()
 * is top + height - 1.
 */
#include "AnchorLine.h"
#include "TetherLayout.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// A shown parent of 400 x 300 with two children; layouts apply once the event loop runs.
class Tethering : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(400, 300);
        // In QRect terms first covers x 10 to 109 and y 10 to 59, second x 200 to 259 and y 100 to
        // 139.
        first->setGeometry(10, 10, 100, 50);
        second->setGeometry(200, 100, 60, 40);
        parent.show();
        settle();
    }

    static void settle()
    {
        // Handling one event can post others, so the queue is run several times.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QWidget parent;
    // The parent owns both children. A test may still delete one earlier, since a QObject takes
    // itself out of its parent's list.
    QWidget* first = new QWidget(&parent);
    QWidget* second = new QWidget(&parent);
};

TEST_F(Tethering, GetReturnsTheSameLayoutForAWidget)
{
    EXPECT_EQ(TetherLayout::get(nullptr), nullptr);
    TetherLayout* layout = TetherLayout::get(first);
    EXPECT_EQ(TetherLayout::get(first), layout);
    EXPECT_EQ(layout->parent(), first);
}

TEST_F(Tethering, EdgeAnchoredToTheParentKeepsItsOffset)
{
    TetherLayout* layout = TetherLayout::get(first);
    layout->right()->anchorTo(TetherLayout::get(&parent)->right());
    // A positive offset on a right edge points inwards: 399 - 10 = 389, which puts the left edge
    // of a 100 wide widget at 290.
    layout->right()->setOffset(10);
    layout->bottom()->anchorTo(TetherLayout::get(&parent)->bottom());
    settle();
    // Only the right and bottom edges are anchored, so the widget moves and keeps its size.
    EXPECT_EQ(first->geometry(), QRect(QPoint(290, 250), QSize(100, 50)));
}

TEST_F(Tethering, BothEdgesAnchoredResizeWhileOneEdgeMoves)
{
    TetherLayout* moving = TetherLayout::get(first);
    moving->left()->anchorTo(TetherLayout::get(second)->right());
    TetherLayout* stretching = TetherLayout::get(new QWidget(&parent));
    QWidget* stretched = stretching->widget();
    stretched->setGeometry(0, 200, 50, 20);
    // A child made after its parent was shown stays hidden until it is shown itself.
    stretched->show();
    stretching->left()->anchorTo(TetherLayout::get(&parent)->left());
    stretching->right()->anchorTo(TetherLayout::get(second)->right());
    settle();
    // The left edge takes the very coordinate of second's right edge, 200 + 60 - 1 = 259, not the
    // column after it.
    EXPECT_EQ(first->geometry(), QRect(259, 10, 100, 50));
    EXPECT_EQ(stretched->geometry(), QRect(QPoint(0, 200), QPoint(259, 219)));

    second->move(220, 100);
    settle();
    EXPECT_EQ(first->geometry(), QRect(279, 10, 100, 50));
    EXPECT_EQ(stretched->geometry(), QRect(QPoint(0, 200), QPoint(279, 219)));
}

TEST_F(Tethering, CentreFollowsTheParentCentre)
{
    TetherLayout::get(second)->centerIn(TetherLayout::get(&parent));
    settle();
    // QRect::center() halves the inclusive corners: (0 + 399) / 2 = 199 and (0 + 299) / 2 = 149.
    EXPECT_EQ(second->geometry().center(), QPoint(199, 149));
    parent.resize(600, 300);
    settle();
    EXPECT_EQ(second->geometry().center(), QPoint(299, 149));
    EXPECT_EQ(second->size(), QSize(60, 40));
}

TEST_F(Tethering, FillWithMarginsCoversTheParent)
{
    TetherLayout* layout = TetherLayout::get(first);
    layout->setMargins(5);
    layout->fill(TetherLayout::get(&parent));
    settle();
    EXPECT_EQ(first->geometry(), QRect(QPoint(5, 5), QPoint(394, 294)));
}

TEST_F(Tethering, RuleBreakingAnchorsAreIgnored)
{
    TetherLayout* layout = TetherLayout::get(first);
    TetherLayout* sibling = TetherLayout::get(second);
    layout->top()->anchorTo(sibling->left());
    EXPECT_EQ(layout->top()->anchor(), nullptr);
    layout->top()->anchorTo(layout->bottom());
    EXPECT_EQ(layout->top()->anchor(), nullptr);
    // A custom line can be an anchor's owner in name only: it refuses an anchor of its own.
    AnchorLine* custom = layout->customLine(Qt::Horizontal, 0.5, TetherLayout::PositiveDirection);
    custom->anchorTo(sibling->top());
    EXPECT_EQ(custom->anchor(), nullptr);

    QWidget stranger;
    EXPECT_FALSE(layout->isAnchorAllowed(TetherLayout::get(&stranger)));
    EXPECT_TRUE(layout->isAnchorAllowed(sibling));
    EXPECT_TRUE(layout->isAnchorAllowed(TetherLayout::get(&parent)->left()));
    layout->centerIn(TetherLayout::get(&stranger));
    settle();
    EXPECT_EQ(first->geometry(), QRect(10, 10, 100, 50));
}

TEST_F(Tethering, CustomLinesClampTheirFraction)
{
    TetherLayout* layout = TetherLayout::get(second);
    // A negative fraction counts back from the far edge: 1 - 0.25 = 0.75, so y = 100 + 0.75 * 40 =
    // 130.
    AnchorLine* threeQuarters = layout->customLine(Qt::Horizontal, -0.25, TetherLayout::FractionSignDirection);
    EXPECT_DOUBLE_EQ(threeQuarters->fraction(), 0.75);
    EXPECT_EQ(threeQuarters->offsetDirection(), -1);
    EXPECT_EQ(threeQuarters->line(AnchorLine::ParentCoordinates), QLine(200, 130, 260, 130));
    AnchorLine* clamped = layout->customLine(Qt::Vertical, 1.5, TetherLayout::PositiveDirection);
    EXPECT_DOUBLE_EQ(clamped->fraction(), 1.0);
    EXPECT_EQ(clamped->line(AnchorLine::WidgetCoordinates), QLine(60, 0, 60, 40));
}

TEST_F(Tethering, GeometryChangesAreAnnounced)
{
    TetherLayout* layout = TetherLayout::get(first);
    QSignalSpy changed(layout, &TetherLayout::geometryChanged);
    first->move(30, 40);
    // No settle() here: the signal must already have come when move() returns.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toRect(), QRect(30, 40, 100, 50));
}

TEST_F(Tethering, DestroyedAnchorDetachesItsDependents)
{
    TetherLayout* layout = TetherLayout::get(first);
    layout->left()->anchorTo(TetherLayout::get(second)->right());
    settle();
    delete second;
    EXPECT_EQ(layout->left()->anchor(), nullptr);
    parent.resize(500, 300);
    settle();
    // With the anchor gone the widget stays where the last layout put it.
    EXPECT_EQ(first->geometry(), QRect(259, 10, 100, 50));
}

TEST_F(Tethering, RingOfAnchorsDoesNotRecurseForever)
{
    TetherLayout::get(first)->left()->anchorTo(TetherLayout::get(second)->left());
    TetherLayout::get(second)->left()->anchorTo(TetherLayout::get(first)->left());
    settle();
    // Only agreement is required; which of the two positions wins is left open.
    EXPECT_EQ(first->x(), second->x());
}
}
