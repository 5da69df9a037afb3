// The set-up wizard's intro page: its pictures, and the "Show at startup" box that is there only
// when asked for and keeps the configuration's flag at its own state.

#include "Onboarding/CApplicationIntroSetupPage.h"
#include "Shell/Config.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

namespace
{
// Gives each test a configuration whose startup flag is on, so that a box writing to it when it
// should not is noticed.
class IntroPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Created only when there is none yet; the instance is shared and outlives the test, which
        // is why TearDown puts the flag back to false.
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::instance()->m_showConfigurationAtStartup = true;
    }

    void TearDown() override { Config::instance()->m_showConfigurationAtStartup = false; }

    static QCheckBox* startupBox(const QWidget& page) { return page.findChild<QCheckBox*>("checkBoxShowAtStartup"); }
};
}

TEST_F(IntroPage, WithoutTheFlagShowsNoBoxAndLeavesTheConfiguration)
{
    QWizard wizard;
    // The page is created with new because the wizard takes ownership in addPage.
    auto* page = new CApplicationIntroSetupPage(false);
    wizard.addPage(page);
    wizard.show();
    EXPECT_FALSE(startupBox(*page)->isVisible());
    // The box exists even when hidden, and unticking it must not reach the configuration.
    startupBox(*page)->setChecked(false);
    EXPECT_TRUE(Config::instance()->m_showConfigurationAtStartup);
    EXPECT_EQ(page->title(), "  ");
    EXPECT_EQ(page->subTitle(), "  ");
    EXPECT_FALSE(page->pixmap(QWizard::BannerPixmap).isNull());
    EXPECT_FALSE(page->pixmap(QWizard::WatermarkPixmap).isNull());
    EXPECT_TRUE(page->findChild<QLabel*>("labelIntro")->text().startsWith("This wizard will help you"));
}

TEST_F(IntroPage, TickingAndUntickingLeavesTheFlagAtTheBoxsState)
{
    QWizard wizard;
    auto* page = new CApplicationIntroSetupPage(true);
    wizard.addPage(page);
    wizard.show();
    QCheckBox* box = startupBox(*page);
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isChecked());
    // Clicks near the left edge, on the tick mark itself: the middle of a stretched box may lie
    // beyond its label, where a click does nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(Config::instance()->m_showConfigurationAtStartup);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    // The third click in all: the flag went from true to false, back to true, and ends at false
    // with the box unticked.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_EQ(Config::instance()->m_showConfigurationAtStartup, box->isChecked());
    EXPECT_FALSE(box->isChecked());
}
