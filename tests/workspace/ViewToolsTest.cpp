// The workspace window's view tools without the 3D engine: the menus reach the dock's shape
// and hole setups, the tape measure runs its switch command, and the project panel's
// Generate, with no views to make a picture, keeps the stored preview and says so.

#include "WorkspaceFixture.h"

#include "Forms/ItemFormController.h"
#include "Forms/ProjectForm.h"
#include "Forms/ProjectPreviewImageWidget.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ProjectEditModes.h"
#include "ui/actions/ActionType.h"
#include "ui/holes/HolesForm.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/EntityGraphOperations.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>

namespace {

// The preview widget's controls live in its scene, not among its children.
QPushButton* optionsButtonOf(const ProjectPreviewImageWidget& preview)
{
    for (QGraphicsItem* item : preview.scene()->items())
        if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item))
            if (proxy->widget()->objectName() == QLatin1String("optionsButton"))
                return qobject_cast<QPushButton*>(proxy->widget());
    return nullptr;
}

class ViewTools : public WorkspaceFixture
{
protected:
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    CProject* project() const { return model()->getCurrentProject(); }

    void select(const std::vector<ItemIdentifier>& items)
    {
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(items, false), nullptr));
    }

    // The board "Bottom" selected at the assembly level, a plain edge of it current.
    CBoard* selectBottomWithAPlainEdge()
    {
        model()->setCurrentLevel(eAssemblyLevel);
        int id = -1;
        CAssembly* cabinet = project()->getAssemblyByNumber(0, id);
        CBoard* bottom = nullptr;
        for (int i = 0; !bottom; ++i) {
            CBoard* board = cabinet->getBoardByNumber(i, id);
            if (!board)
                return nullptr;
            if (board->getName() == "Bottom")
                bottom = board;
        }
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(*bottom, identifier);
        select({identifier});
        for (const auto& entry : bottom->edges().liveElements()) {
            auto* edge = static_cast<CEdge*>(entry.second.get());
            if (!edge->hasContouring() && !edge->isCurved()) {
                bottom->edges().setCurrentId(entry.first);
                bottom->surfaces().setCurrentId(-1);
                return bottom;
            }
        }
        return nullptr;
    }

    // Clicks the options button of the project panel's picture and the menu entry.
    void chooseFromPictureOptions(const QString& entry)
    {
        auto* preview = window->findChild<ProjectPreviewImageWidget*>(QStringLiteral("projectPreviewImageWidget"));
        ASSERT_NE(preview, nullptr);
        QPushButton* options = optionsButtonOf(*preview);
        ASSERT_NE(options, nullptr);
        clickInPopup(options, entry);
    }
};

TEST_F(ViewTools, GenerateWithoutViewsKeepsTheStoredPreviewAndSaysSo)
{
    openFixtureProject();
    QPixmap stored(40, 30);
    stored.fill(Qt::darkGreen);
    project()->setPreviewImage(stored);
    showWindow();
    select({});
    ASSERT_NE(dynamic_cast<ProjectForm*>(window->itemFormController()->currentForm()), nullptr);
    const int steps = controller->commandCounter();

    chooseFromPictureOptions(QStringLiteral("Auto Generate"));

    EXPECT_EQ(project()->getPreviewImage().toImage(), stored.toImage());
    EXPECT_EQ(controller->commandCounter(), steps) << "nothing was stored";
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().text, "No picture of the project could be made; the preview is unchanged.");
}

TEST_F(ViewTools, TheMeasuringTapeSwitchesThroughItsUndoableCommand)
{
    openFixtureProject();
    showWindow();
    QAction* tape = named(ActionType::kShowMeasurementTape);
    tape->setChecked(false);
    const int steps = controller->commandCounter();

    tape->trigger();

    EXPECT_TRUE(tape->isChecked());
    EXPECT_TRUE(ProjectEditModes::of(*project()).tapeMeasureMode);
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    controller->Undo();
    EXPECT_FALSE(ProjectEditModes::of(*project()).tapeMeasureMode);
}

struct SetupAction
{
    const char* name;
    QAction* Ui_PV_V21Class::*action;
    // How the note the user is shown begins.
    const char* note;
};

class SetupFromTheMenu : public ViewTools, public ::testing::WithParamInterface<SetupAction>
{
};

// The holes form comes later, and without 3D views no outline editor exists for the shape
// form: the dock's setup says so and the action is left unchecked.
TEST_P(SetupFromTheMenu, ReachesTheDocksSetup)
{
    openFixtureProject();
    showWindow();
    ASSERT_NE(selectBottomWithAPlainEdge(), nullptr);
    // Opening the Insert menu brings the tool actions in step with the current edge.
    ui().miInsert->popup(QPoint(0, 0));
    ui().miInsert->close();
    QAction* action = ui().*(GetParam().action);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    int notes = 0;
    for (const ScriptedPrompt::Question& note : prompt->notes)
        notes += note.text.startsWith(QString::fromLatin1(GetParam().note)) ? 1 : 0;
    EXPECT_EQ(notes, 1);
    EXPECT_FALSE(action->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Tools, SetupFromTheMenu,
    ::testing::Values(SetupAction{"Shape", &Ui_PV_V21Class::miViewAttributesShape,
                                  "The board's outline cannot be edited"}),
    [](const ::testing::TestParamInfo<SetupAction>& info) { return std::string(info.param.name); });

TEST_F(ViewTools, AddHoleShowsTheHolesPanelForTheCurrentFace)
{
    openFixtureProject();
    showWindow();
    ASSERT_NE(selectBottomWithAPlainEdge(), nullptr);
    ui().miInsert->popup(QPoint(0, 0));
    ui().miInsert->close();
    ASSERT_TRUE(ui().miViewAddHole->isEnabled());
    ui().miViewAddHole->trigger();
    auto* panel = window->findChild<HolesForm*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(ui().miViewAddHole->isChecked());
}

} // namespace
