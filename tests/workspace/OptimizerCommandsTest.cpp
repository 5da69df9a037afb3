// The optimizer window opened from the workspace's Tools and Reports menus.

#include "WorkspaceFixture.h"

#include "optimizer/ui/OptimizerDialog.h"

#include <QPointer>

namespace
{
class OptimizerCommands : public WorkspaceFixture
{
protected:
    // The windows are deleted while the workspace still exists, then the base takes that down. The
    // loop runs over a returned list, so deleting a window does not disturb it.
    void TearDown() override
    {
        for (OptimizerDialog* open : optimizerWindows())
            delete open;
        WorkspaceFixture::TearDown();
    }

    // Searches all top-level widgets of the application, hidden ones included, so the clean-up
    // also reaches windows that were closed but not destroyed.
    static QList<OptimizerDialog*> optimizerWindows()
    {
        QList<OptimizerDialog*> found;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<OptimizerDialog*>(top))
                found << dialog;
        return found;
    }

    static QList<OptimizerDialog*> shownWindows()
    {
        QList<OptimizerDialog*> shown;
        for (OptimizerDialog* dialog : optimizerWindows())
            if (dialog->isVisible())
                shown << dialog;
        return shown;
    }
};

TEST_F(OptimizerCommands, ToolsAndReportsOpenAWindowEachOverTheProject)
{
    openFixtureProject();
    showWindow();
    clickInMenu(ui().menuTools, ui().actionCutting_layout);
    ASSERT_EQ(shownWindows().size(), 1);
    OptimizerDialog* first = shownWindows().front();
    EXPECT_EQ(first->windowTitle(), "Optimizer");
    // Opening the window does not start a calculation: the result list is still empty.
    EXPECT_EQ(first->form().cuttingLayoutWidget->results.count(), 0);

    clickInMenu(ui().miReport, ui().actionPurchaseListReport);
    // The Reports item opens a second window and does not reuse the first.
    EXPECT_EQ(shownWindows().size(), 2);
    EXPECT_TRUE(first->isVisible()) << "the first window stays";
}

TEST_F(OptimizerCommands, WithoutAProjectNothingOpens)
{
    showWindow();
    ui().actionCutting_layout->trigger();
    ui().actionPurchaseListReport->trigger();
    EXPECT_TRUE(shownWindows().isEmpty());
    // Nothing is told to the user either; both commands simply return.
    EXPECT_TRUE(prompt->notes.empty());
}

TEST_F(OptimizerCommands, ClosingTheProjectClosesTheWindow)
{
    openFixtureProject();
    showWindow();
    ui().actionCutting_layout->trigger();
    ASSERT_EQ(shownWindows().size(), 1);
    // Becomes null when the window is destroyed, which a plain pointer could not show.
    QPointer<OptimizerDialog> optimizer = shownWindows().front();
    // Yes to closing, and Yes to going on without the save this fixture cannot make.
    prompt->answers = {0, 0};
    ui().actionClose_project->trigger();
    ASSERT_EQ(controller->accessModel()->getCurrentProject(), nullptr);
    // Runs the event loop while waiting, so a deletion that was only scheduled by the close can
    // take place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return optimizer.isNull(); }));
}
}
