// The about box (versions, product, the folded debug section and its data folder button) and the
// read-only overview of the 3D views' keyboard and mouse controls.

#include "FolderCatcher.h"
#include "OnboardingFixture.h"

#include "FoldoutWidget.h"
#include "Onboarding/CAboutDialog.h"
#include "Onboarding/CDesignToolsDialog.h"
#include "Shell/Config.h"

#include <QApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>


namespace
{
QString labelText(const QWidget& dialog, const char* name)
{
    return child<QLabel>(dialog, name)->text();
}

class About : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
    }
};
}

TEST_F(About, ShowsVersionsAndProductWithTheDebugSectionClosed)
{
    CAboutDialog dialog(true);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(labelText(dialog, "labelVersionTitle"), "Version:");
    EXPECT_EQ(labelText(dialog, "labelVersion"), Config::instance()->m_version);
    EXPECT_EQ(labelText(dialog, "labelDbVersionTitle"), "DB version:");
    EXPECT_EQ(labelText(dialog, "labelDbVersion"), "5008");
    EXPECT_EQ(labelText(dialog, "labelName"), "Product Name:");
    EXPECT_EQ(labelText(dialog, "labelProduct"), QCoreApplication::applicationName());
    EXPECT_TRUE(labelText(dialog, "labelUrl").startsWith("Learn more: <a href=\"https://"));

    auto* debug = child<FoldoutWidget>(dialog, "debugInfoWidget");
    EXPECT_TRUE(debug->isVisible());
    EXPECT_EQ(debug->getTitle(), "Debug Information");
    EXPECT_FALSE(debug->isOpen());
    EXPECT_FALSE(child(dialog, "btnOpenDataDir")->isVisible());
    debug->setOpenState(true);
    EXPECT_TRUE(child(dialog, "btnOpenDataDir")->isVisible());
}

TEST_F(About, OpensTheDataFolderAndClosesWithOk)
{
    FolderCatcher browser;
    CAboutDialog dialog(true);
    dialog.show();
    child<FoldoutWidget>(dialog, "debugInfoWidget")->setOpenState(true);
    QTest::mouseClick(child(dialog, "btnOpenDataDir"), Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened.front(), QUrl::fromLocalFile(Config::instance()->m_dataFolder));
    EXPECT_TRUE(browser.opened.front().isLocalFile());

    QTest::mouseClick(child(dialog, "btnOk"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(About, LeavesTheDebugSectionOutWithoutTheFlag)
{
    CAboutDialog dialog(false);
    dialog.show();
    EXPECT_FALSE(child<FoldoutWidget>(dialog, "debugInfoWidget")->isVisible());
    EXPECT_TRUE(child<QLabel>(dialog, "labelUrl")->isVisible());
}

TEST(DesignTools, ListsTheTenEntriesWithTheirSeparators)
{
    CDesignToolsDialog dialog;
    const QString text = child<QTextEdit>(dialog, "textEditDesignTools")->toPlainText();
    const QStringList blocks = text.split("\n\n");
    ASSERT_EQ(blocks.size(), 7);
    const QStringList first = blocks.at(0).split('\n');
    ASSERT_EQ(first.size(), 3);
    EXPECT_TRUE(first.at(0).startsWith("M - Pressing the key M"));
    EXPECT_TRUE(first.at(1).startsWith("R - Pressing the key R  on"));
    // The tape's switch is the Measure menu's item, and T is held for the first click only.
    EXPECT_TRUE(first.at(2).startsWith("T - Show measurement tape in the tool bar's Measure menu turns the tape on"));
    EXPECT_TRUE(first.at(2).contains("Hold the T key on your keyboard, place your cursor on the first point"));
    EXPECT_TRUE(first.at(2).contains("Release the key, move and click the second point"));
    EXPECT_FALSE(first.at(2).contains("top of the screen"));
    EXPECT_EQ(blocks.at(1), "Right mouse button on blue dot - opens location form.");
    EXPECT_EQ(blocks.at(2), "Shift Blue dot - moves object.");
    EXPECT_EQ(blocks.at(3), "Right mouse button on red dot - opens resize form.");
    EXPECT_EQ(blocks.at(4), "Shift Red Dot - resizes object by dragging, snapping to next object in resize direction.");
    EXPECT_EQ(blocks.at(5), "Control mouse over area - enlarges content of the moused over area.");
    EXPECT_EQ(blocks.at(6), "Shift left mouse button - moves content of image area with the cursor movement.\n"
                            "Shift left mouse button - rotate selected object.");
}

TEST(DesignTools, IsReadOnlyButSelectableAndSizedBetweenItsLimits)
{
    CDesignToolsDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Design Tools");
    EXPECT_EQ(dialog.size(), QSize(670, 500));
    auto* edit = child<QTextEdit>(dialog, "textEditDesignTools");
    const QString before = edit->toPlainText();
    edit->setFocus();
    QTest::keyClicks(edit, "xyz");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->toPlainText(), before);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->textInteractionFlags() & Qt::TextSelectableByMouse);
    const QRect line = edit->cursorRect(edit->textCursor());
    const QPoint end = line.center() + QPoint(200, 0);
    QTest::mousePress(edit->viewport(), Qt::LeftButton, {}, line.center());
    QMouseEvent drag(QEvent::MouseMove, end, edit->viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &drag);
    QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, end);
    EXPECT_TRUE(edit->textCursor().hasSelection());

    dialog.resize(100, 100);
    EXPECT_EQ(dialog.size(), QSize(339, 220));
    dialog.resize(2000, 2000);
    EXPECT_EQ(dialog.size(), QSize(670, 500));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);

    QTest::mouseClick(child(dialog, "btnDesignToolsOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}
