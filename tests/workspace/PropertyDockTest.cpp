// The workspace window's property-panel dock and insert dialogs, clicked: the dock is kept by
// the window layouts, a selected board shows its panel, and Insert adds an assembly.

#include "WorkspaceFixture.h"

#include "Forms/AssemblyForm.h"
#include "Forms/BoardForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/ItemFormController.h"
#include "Forms/ProjectForm.h"
#include "Widgets/CalculatorSpinBox.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "ui/docks/DockWidget.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CWall.h"
#include "Model/EntityGraphOperations.h"

#include <QDataStream>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PropertyDock : public WorkspaceFixture
{
protected:
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    CAssembly* assembly(int position) const
    {
        int id = -1;
        return model()->getCurrentProject()->getAssemblyByNumber(position, id);
    }

    CBoard* boardNamed(const std::string& name) const
    {
        for (int i = 0;; ++i) {
            int id = -1;
            CBoard* board = assembly(0)->getBoardByNumber(i, id);
            if (!board || board->getName() == name)
                return board;
        }
    }

    static ItemIdentifier identifierOf(const IEntity& entity)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(entity, identifier);
        return identifier;
    }
};

TEST_F(PropertyDock, TheDockIsPartOfTheWindow)
{
    ItemFormController* forms = window->itemFormController();
    ASSERT_NE(forms, nullptr);
    auto* dock = window->findChild<DockWidget*>(QStringLiteral("ToolPanelDockWidget"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    // Saved window states name the dock, so a layout keeps it.
    QByteArray name;
    QDataStream stream(&name, QIODevice::WriteOnly);
    stream << QStringLiteral("ToolPanelDockWidget");
    EXPECT_TRUE(window->saveState().contains(name));
}

TEST_F(PropertyDock, ASelectedBoardShowsItsPanelAndAWidthEditIsOneUndoStep)
{
    openFixtureProject();
    showWindow();
    model()->setCurrentLevel(eAssemblyLevel);
    CBoard* bottom = boardNamed("Bottom");
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(identifierOf(*bottom), false), nullptr));
    auto* panel = dynamic_cast<BoardForm*>(window->itemFormController()->currentForm());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->text(), QStringLiteral("Bottom"));

    const int before = controller->commandCounter();
    auto* width = panel->getDimLocWidget()->findChild<CalculatorSpinBox*>(QStringLiteral("doubleSpinBoxWidth"));
    ASSERT_NE(width, nullptr);
    EXPECT_DOUBLE_EQ(width->value(), 564);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "500");
    QTest::keyClick(width, Qt::Key_Return);
    QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>(QStringLiteral("pushButtonRight")),
                      Qt::LeftButton);
    EXPECT_DOUBLE_EQ(bottom->getDimensions().y, 500);
    EXPECT_EQ(controller->commandCounter(), before + 1);
    controller->Undo();
    EXPECT_DOUBLE_EQ(bottom->getDimensions().y, 564);
}

TEST_F(PropertyDock, InsertAssemblyFromTheMenuAddsItSelected)
{
    openFixtureProject();
    // A room without walls, so that the new assembly at the origin fits.
    model()->getCurrentProject()->setWalls(std::vector<CWall*>{});
    model()->getCurrentProject()->setProjectDimension({2400, 3000, 2000});
    showWindow();
    const int assemblies = model()->getCurrentProject()->getAssembliesCount();
    // As the model-change handling does once a project is open.
    ui().miInsert->setEnabled(true);
    ui().miInsertNew->setEnabled(true);
    whenInsertDialogOpens("insertButton");
    clickInMenu(ui().miInsertNew, ui().miInsertAssembly);
    ASSERT_EQ(model()->getCurrentProject()->getAssembliesCount(), assemblies + 1);
    CAssembly* added = assembly(assemblies);
    EXPECT_EQ(added->getName(), "Assembly");
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{identifierOf(*added)});
}

// The program's own panels stand in the dock: a selected assembly shows the assembly panel with
// its name, and going back to the project shows the project panel.
TEST_F(PropertyDock, TheAssemblyAndProjectPanelsAreTheProgramsOwn)
{
    openFixtureProject();
    showWindow();
    CAssembly* cabinet = assembly(0);
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(identifierOf(*cabinet), false), nullptr));
    auto* panel = dynamic_cast<AssemblyForm*>(window->itemFormController()->currentForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto* name = panel->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), cabinet->getName());

    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>{}, false), nullptr));
    EXPECT_NE(dynamic_cast<ProjectForm*>(window->itemFormController()->currentForm()), nullptr);
}

} // namespace
