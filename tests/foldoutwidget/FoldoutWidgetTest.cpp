#include "FoldoutWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
QWidget* pageWithButton(int height)
{
    auto page = new QWidget;
    auto layout = new QVBoxLayout(page);
    auto button = new QPushButton("inside");
    button->setFixedHeight(height);
    layout->addWidget(button);
    return page;
}

TEST(FoldoutWidget, SizeHintFollowsTheOpenState)
{
    FoldoutWidget foldout;
    EXPECT_TRUE(foldout.isOpen());
    EXPECT_EQ(foldout.sizeHint(), QSize(200, 150));
    EXPECT_EQ(foldout.minimumSizeHint(), QSize(200, 150));
    foldout.setOpenState(false);
    EXPECT_EQ(foldout.sizeHint(), QSize(200, 40));
    EXPECT_EQ(foldout.minimumSizeHint(), QSize(200, 40));
    EXPECT_FALSE(foldout.property("open").toBool());
}

TEST(FoldoutWidget, ReopeningRestoresTheLastOpenHeight)
{
    FoldoutWidget foldout;
    foldout.show();
    foldout.resize(320, 260);
    foldout.setOpenState(false);
    EXPECT_EQ(foldout.size(), QSize(320, 40));
    foldout.resize(350, 40);
    foldout.setOpenState(true);
    EXPECT_EQ(foldout.size(), QSize(350, 260));
}

TEST(FoldoutWidget, LeftClickOnTheTitleFoldsAndUnfoldsThePages)
{
    FoldoutWidget foldout;
    foldout.addPage(pageWithButton(30));
    foldout.show();
    auto label = foldout.findChild<QLabel*>();
    auto pages = foldout.findChild<QStackedWidget*>();
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_TRUE(foldout.isOpen());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(foldout.isOpen());
    EXPECT_FALSE(pages->isVisible());
    foldout.findChild<QCheckBox*>()->setChecked(true);
    EXPECT_TRUE(pages->isVisible());
}

TEST(FoldoutWidget, LastInsertedPageDrivesTheSizeHints)
{
    FoldoutWidget foldout;
    foldout.setTitle("Size");
    EXPECT_EQ(foldout.property("title").toString(), "Size");
    QWidget* first = pageWithButton(30);
    QWidget* second = pageWithButton(80);
    foldout.addPage(first);
    foldout.insertPage(0, second);
    EXPECT_EQ(foldout.count(), 2);
    EXPECT_EQ(foldout.widget(0), second);
    EXPECT_EQ(foldout.currentIndex(), 1);
    EXPECT_EQ(foldout.sizeHint().height(), second->sizeHint().height() + 40);
    EXPECT_EQ(foldout.minimumSizeHint().height(), second->minimumSizeHint().height() + 40);
    EXPECT_EQ(second->accessibleName(), "FW::contentWidget");
    foldout.setCurrentIndex(0);
    EXPECT_EQ(foldout.currentIndex(), 0);
}

TEST(FoldoutWidget, RemovedAndDeletedPageNoLongerDrivesTheSize)
{
    FoldoutWidget foldout;
    QWidget* page = pageWithButton(80);
    foldout.addPage(page);
    foldout.removePage(0);
    EXPECT_EQ(foldout.count(), 0);
    delete page;
    EXPECT_EQ(foldout.sizeHint(), QSize(200, 150));
}
}
