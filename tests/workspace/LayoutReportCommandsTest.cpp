// The optimized layouts report and the page template opened from the workspace's Reports menu.

#include "WorkspaceFixture.h"

#include "Reporting/ui/CustomizeTemplateDialog.h"
#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "ui/dialogs/ModalDialogs.h"

#include <QComboBox>

namespace
{
class LayoutReportCommands : public WorkspaceFixture
{
protected:
    void TearDown() override
    {
        ModalDialogs::install(nullptr);
        WorkspaceFixture::TearDown();
    }
};

TEST_F(LayoutReportCommands, CustomizeReportsRunsTheTemplateDialogOverTheWindow)
{
    openFixtureProject();
    showWindow();
    int combos = -1;
    QWidget* parent = nullptr;
    ModalDialogs::install([&](QDialog& dialog) {
        if (auto* shown = qobject_cast<CustomizeTemplateDialog*>(&dialog)) {
            combos = shown->findChildren<QComboBox*>().size();
            parent = shown->parentWidget();
        }
        return int(QDialog::Rejected);
    });
    clickInMenu(ui().miReport, ui().actionCustomizeReport);
    EXPECT_EQ(combos, 6);
    EXPECT_EQ(parent, window.get());
}

TEST_F(LayoutReportCommands, OptimizedLayoutsReportAsksForTheMaterialGroups)
{
    openFixtureProject();
    showWindow();
    int groupDialogs = 0;
    ModalDialogs::install([&](QDialog& dialog) {
        if (dialog.findChild<MaterialOptimizationWidget*>())
            ++groupDialogs;
        return int(QDialog::Rejected);
    });
    clickInMenu(ui().miReport, ui().actionOptimizedLayoutsReport);
    EXPECT_EQ(groupDialogs, 1);
}
} // namespace
