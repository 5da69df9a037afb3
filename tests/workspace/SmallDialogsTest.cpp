// The workspace's small dialogs: Setup > Graphical Options as one undo step over the model and
// the exploded views' spacing, and the Help menu's controls overview and about box.

#include "WorkspaceFixture.h"

#include "Model/CGraphicalOptions.h"
#include "Onboarding/CAboutDialog.h"
#include "Onboarding/CDesignToolsDialog.h"
#include "SettingsManager.h"

#include <QApplication>
#include <QSlider>
#include <QTest>

namespace
{
class SmallDialogs : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        openFixtureProject();
        controller->emitModelChanged({CActionInfo(eModelLoaded)});
        render::SettingsManager::instance().explosionDistance = 5.0f;
    }

    float modelDistance() const { return controller->accessModel()->getGraphicalOptions()->getExplosionDistance(); }
    static float viewDistance() { return render::SettingsManager::instance().explosionDistance; }

    // Moves the open options dialog's slider and presses the button.
    static void whenOptionsOpen(int distance, const char* button)
    {
        whenModal([distance, button] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QSlider*>("sliderExplosionDistance")->setValue(distance);
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }

    // The class of the dialog that runs when the item is triggered; the dialog is closed.
    static QString dialogOpenedBy(QAction* item)
    {
        QString opened;
        whenModal([&opened] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        });
        item->trigger();
        return opened;
    }
};
}

TEST_F(SmallDialogs, GraphicalOptionsIsEnabledWithAProjectAndSetsTheSpacingAsOneUndoStep)
{
    EXPECT_TRUE(ui().actionGraphicalOptions->isEnabled());
    whenOptionsOpen(8, "okButton");
    ui().actionGraphicalOptions->trigger();
    EXPECT_FLOAT_EQ(modelDistance(), 8.0f);
    EXPECT_FLOAT_EQ(viewDistance(), 8.0f);
    ASSERT_TRUE(controller->isUndoAvailable());

    named("kUndoAction")->trigger();
    EXPECT_FLOAT_EQ(modelDistance(), 5.0f);
    EXPECT_FLOAT_EQ(viewDistance(), 5.0f);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(SmallDialogs, GraphicalOptionsUnchangedOrCancelledAddsNoUndoStep)
{
    whenOptionsOpen(5, "okButton");
    ui().actionGraphicalOptions->trigger();
    whenOptionsOpen(9, "cancelButton");
    ui().actionGraphicalOptions->trigger();
    EXPECT_FALSE(controller->isUndoAvailable());
    EXPECT_FLOAT_EQ(modelDistance(), 5.0f);
}

TEST_F(SmallDialogs, HelpOpensTheControlsOverviewAndTheAboutBox)
{
    EXPECT_EQ(dialogOpenedBy(ui().miHelpDesignTools), "CDesignToolsDialog");
    EXPECT_EQ(dialogOpenedBy(ui().miHelpAbout), "CAboutDialog");
    EXPECT_TRUE(prompt->notes.empty());
}
