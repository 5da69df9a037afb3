// "Resize Assembly" of the general spreadsheet in the workspace window, which installs its own
// shrink and stretch tool: the tool follows the assembly of the row and draws its handles.

#include "EngineWorkspaceFixture.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "Scene/GraphicsHolder.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "commands/ProjectEditModes.h"
#include "ui/resize/ShrinkStretchManager.h"

#include "Assembly.h"

#include <QAbstractItemView>
#include <QTest>
#include <QTreeView>

namespace {

class ResizeAssemblyFromTheSheet : public EngineWorkspaceFixture
{
protected:
    // The row of the project's assembly of that name in the general sheet's tree.
    static QModelIndex assemblyRow(QAbstractItemView& view, const QString& name)
    {
        const QModelIndex project = view.model()->index(0, 0);
        for (int row = 0; row < view.model()->rowCount(project); ++row) {
            const QModelIndex index = view.model()->index(row, 0, project);
            if (index.data().toString() == name)
                return index;
        }
        return {};
    }
};

TEST_F(ResizeAssemblyFromTheSheet, TheWindowsToolFollowsTheRowsAssemblyAndDrawsItsHandles)
{
    openShop();
    ASSERT_NE(ShrinkStretchManager::instance(), nullptr) << "the window installs its tool";
    ISHView* general = window->getSHView(eGeneralSpreadsheet);
    auto* view = dynamic_cast<QTreeView*>(general);
    ASSERT_NE(view, nullptr);
    view->expandAll();
    const QModelIndex wall = assemblyRow(*view, QStringLiteral("Wall"));
    ASSERT_TRUE(wall.isValid());
    view->scrollTo(wall);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(wall).center());
    QCoreApplication::processEvents();

    // The shop's boards name no stored material: that warning comes with the loading.
    prompt->warnings.clear();
    prompt->notes.clear();
    general->itemShrinkStretchAssemblyAction();
    QCoreApplication::processEvents();

    EXPECT_TRUE(prompt->notes.empty()) << prompt->notes.front().text.toStdString();
    EXPECT_TRUE(prompt->warnings.empty()) << prompt->warnings.front().text.toStdString();
    EXPECT_TRUE(ProjectEditModes::of(*model()->getCurrentProject()).shrinkStretchMode);
    EXPECT_EQ(ShrinkStretchManager::instance()->getEntity(), model()->getEntityFromId(shop::kWall));
    auto* shown = central->mainViewForm()->registry().getItem<render::Assembly>(shop::kWall);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->getPlaneResizePointsVisible()) << "the handles are drawn";
}

} // namespace
