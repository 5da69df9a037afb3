// The workspace's edit commands: adding boards, rotation refusals, the alignment panel's
// choices, Backspace in the special modes, the slanting mode switch and the property panel.

#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/DimensionDrawingLookups.h"
#include "commands/InsertUtilities.h"
#include "commands/ProjectEditModes.h"
#include "Forms/IItemFormPanels.h"
#include "Forms/ItemFormController.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "ui/actions/AlignType.h"

#include <QStatusBar>

namespace
{
class EditFixture : public WorkspaceFixture
{
protected:
    IModel* model() const { return controller->accessModel(); }

    CProject* openShop()
    {
        CProject* project = shop::build();
        static_cast<CModel*>(model())->setCurrentProject(project);
        return project;
    }

    void select(eHierarchyLevelType level, const ItemIdentifier& item)
    {
        model()->setCurrentLevel(level);
        model()->setCurrentItemIdentifier(item);
    }

    QStringList warningTexts() const
    {
        QStringList texts;
        for (const ScriptedPrompt::Question& warning : prompt->warnings)
            texts << warning.text;
        return texts;
    }
};

using AddBoard = EditFixture;

TEST_F(AddBoard, WithoutAssemblyTellsThatOneIsNeeded)
{
    static_cast<CModel*>(model())->setCurrentProject(new CProject);
    controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    ASSERT_TRUE(named("kAddBoard")->isEnabled());
    named("kAddBoard")->trigger();
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().text, "A board can only be added after an assembly has been created.");
}

TEST_F(AddBoard, WithAnAssemblyOpensTheNewBoardDialogAndAsksNothing)
{
    openShop();
    // The user cancels the dialog; only its opening is counted.
    int dialogs = 0;
    InsertUtilities::setNewBoardDialogFactory([&dialogs](QWidget*) {
        ++dialogs;
        return std::unique_ptr<INewBoardDialog>();
    });
    named("kAddBoard")->trigger();
    InsertUtilities::setNewBoardDialogFactory(nullptr);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(prompt->notes.empty());
}

struct RotationRow
{
    const char* name;
    eHierarchyLevelType level;
    ItemIdentifier item;
    const char* warning;
};

const RotationRow kRotationRows[] = {
    {"BoardLevel", eBoardInAssemblyLevel, shop::kSide, "No rotation available on board level."},
    {"TheAssemblyItselfAtItsLevel", eAssemblyLevel, shop::kBase, "Select an object to rotate."},
    {"TheDoorItselfAtItsLevel", eDoorLevel, shop::kFront, "Select an object to rotate."},
    {"TheProject", eProjectLevel, shop::kProject, "Select an object to rotate."},
    {"ABoardOfTheAssembly", eAssemblyLevel, shop::kTop, ""},
    {"AnAssemblyOfTheProject", eProjectLevel, shop::kWall, ""},
};

class Rotation : public EditFixture, public ::testing::WithParamInterface<RotationRow>
{
};

TEST_P(Rotation, IsRefusedWithoutAnItemToTurn)
{
    const RotationRow& row = GetParam();
    openShop();
    select(row.level, row.item);
    named("kRotateAction")->trigger();
    AbstractDockablePanelForm* panel = window->itemFormController()->getForm(ItemFormController::eRotationForm);
    ASSERT_NE(panel, nullptr);
    if (*row.warning) {
        EXPECT_EQ(warningTexts(), QStringList{QString::fromLatin1(row.warning)});
        ASSERT_EQ(prompt->warnings.size(), 1u);
        EXPECT_EQ(prompt->warnings.front().title, "Plankvane3D");
        EXPECT_FALSE(panel->isVisibleTo(window.get()));
    } else {
        EXPECT_TRUE(prompt->warnings.empty());
        EXPECT_TRUE(panel->isVisibleTo(window.get())) << "the rotation panel is on the dock";
    }
}

INSTANTIATE_TEST_SUITE_P(Workspace, Rotation, ::testing::ValuesIn(kRotationRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct AlignRow
{
    AlignType panel;
    bool inside;
    V4::AlignType model;
};

const AlignRow kAlignRows[] = {
    {AlignLeft, true, V4::eAlignLeftInside},      {AlignLeft, false, V4::eAlignLeftOutside},
    {AlignMidX, true, V4::eAlignCenterX},         {AlignMidX, false, V4::eAlignCenterX},
    {AlignRight, true, V4::eAlignRightInside},    {AlignRight, false, V4::eAlignRightOutside},
    {AlignTop, true, V4::eAlignTopInside},        {AlignTop, false, V4::eAlignTopOutside},
    {AlignMidY, true, V4::eAlignCenterY},         {AlignMidY, false, V4::eAlignCenterY},
    {AlignBottom, true, V4::eAlignBottomInside},  {AlignBottom, false, V4::eAlignBottomOutside},
    {AlignBack, true, V4::eAlignBackInside},      {AlignBack, false, V4::eAlignBackOutside},
    {AlignMidZ, true, V4::eAlignCenterZ},         {AlignMidZ, false, V4::eAlignCenterZ},
    {AlignFront, true, V4::eAlignFrontInside},    {AlignFront, false, V4::eAlignFrontOutside},
};

class AlignmentMap : public ::testing::TestWithParam<AlignRow>
{
};

TEST_P(AlignmentMap, GivesTheModelAlignment)
{
    const AlignRow& row = GetParam();
    EXPECT_EQ(PV_V21::alignmentFor(QVariant::fromValue(AlignActionInfo(row.panel, row.inside))), row.model);
}

INSTANTIATE_TEST_SUITE_P(Workspace, AlignmentMap, ::testing::ValuesIn(kAlignRows), [](const auto& info) {
    return "Panel" + std::to_string(info.param.panel) + (info.param.inside ? "Inside" : "Outside");
});

TEST(AlignmentMapOutside, AnythingElseAlignsNothing)
{
    EXPECT_EQ(PV_V21::alignmentFor(QVariant()), V4::eAlignNone);
    EXPECT_EQ(PV_V21::alignmentFor(QVariant::fromValue(AlignActionInfo(static_cast<AlignType>(9), true))),
              V4::eAlignNone);
}

enum class Special
{
    None,
    ShrinkStretch,
    SurfaceEdit,
    Exploded,
    DrawingOpen
};

struct BackspaceRow
{
    const char* name;
    Special mode;
    bool deletes;
};

const BackspaceRow kBackspaceRows[] = {
    {"OutsideTheModesDeletes", Special::None, true},
    {"ShrinkStretchKeeps", Special::ShrinkStretch, false},
    {"SurfaceEditKeeps", Special::SurfaceEdit, false},
    {"ExplodedAssemblyKeeps", Special::Exploded, false},
    {"OpenDrawingKeeps", Special::DrawingOpen, false},
};

class Backspace : public EditFixture, public ::testing::WithParamInterface<BackspaceRow>
{
};

TEST_P(Backspace, DeletesTheSelectionOnlyOutsideTheSpecialModes)
{
    CProject* project = openShop();
    select(eAssemblyLevel, shop::kShelf);
    ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
    switch (GetParam().mode) {
    case Special::ShrinkStretch: modes.shrinkStretchMode = true; break;
    case Special::SurfaceEdit: modes.surfaceEditMode = true; break;
    case Special::Exploded: model()->getCurrentAssembly()->setExplodeMode(true); break;
    case Special::DrawingOpen: getDrawingCollection(model())->openDrawingPerView[0] = 3; break;
    case Special::None: break;
    }
    showWindow();
    window->centralWidget()->setFocus();
    QTest::keyClick(window->centralWidget(), Qt::Key_Backspace);
    CAssembly* wall = project->getAssemblyByID(1);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->boards().size() == 0, GetParam().deletes);
    EXPECT_EQ(controller->isUndoAvailable(), GetParam().deletes);
}

INSTANTIATE_TEST_SUITE_P(Workspace, Backspace, ::testing::ValuesIn(kBackspaceRows),
                         [](const auto& info) { return std::string(info.param.name); });

class Slanting : public EditFixture
{
protected:
    // A plain rectangular board of the assembly "Base", current at the assembly level.
    CProject* openWithPlainBoard()
    {
        CProject* project = openShop();
        const int id = project->getAssemblyByID(0)->insertBoard(fixture::board("Plain", eHeight, {500, 18, 400}), -1);
        select(eAssemblyLevel, ItemIdentifier(0, id, eBoardInAssembly));
        return project;
    }
};

TEST_F(Slanting, ABoardWithAHoleIsRefusedAndTheActionEndsUnchecked)
{
    CProject* project = openWithPlainBoard();
    int id = -1;
    model()->getCurrentBoard()->getSurfaceByNumber(0, id)->insertHole(
        fixture::hole(eRoundHole, {100, 50, 0}, {35, 35, 12}, 4, "cup"), -1);
    QAction* slanting = ui().miViewSlanting;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        slanting->setEnabled(true);
        slanting->trigger();
        EXPECT_FALSE(slanting->isChecked());
        ASSERT_EQ(prompt->notes.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(prompt->notes.back().title, "Warning");
        EXPECT_EQ(prompt->notes.back().text, "Can't enter slanting mode because the board has attributes applied.");
    }
    EXPECT_FALSE(ProjectEditModes::of(*project).slantingEditMode);
}

TEST_F(Slanting, APlainBoardSwitchesTheModeWhateverTheCheckSays)
{
    CProject* project = openWithPlainBoard();
    QAction* slanting = ui().miViewSlanting;
    slanting->trigger();
    EXPECT_TRUE(ProjectEditModes::of(*project).slantingEditMode);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Slanting mode ON.");
    EXPECT_FALSE(named("kAddBoard")->isEnabled());

    // A checked action toggled on again still leaves the mode.
    {
        const QSignalBlocker blocker(slanting);
        slanting->setChecked(false);
    }
    slanting->trigger();
    EXPECT_FALSE(ProjectEditModes::of(*project).slantingEditMode);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(named("kAddBoard")->isEnabled());
}

// Records what the window asks of the property panels.
struct RecordingFormPanels : IItemFormPanels
{
    void enableCurrentForm(bool enabled) override { calls.push_back(enabled); }
    std::vector<bool> calls;
};

struct PanelRow
{
    const char* name;
    eHierarchyLevelType level;
    int selected;
    bool shrinkStretch;
    bool slantingEdit;
    bool enabled;
};

const PanelRow kPanelRows[] = {
    {"OneItemAtAnAssembly", eAssemblyLevel, 1, false, false, true},
    {"TwoItemsAtAnAssembly", eAssemblyLevel, 2, false, false, false},
    {"TwoItemsAtABoard", eBoardInAssemblyLevel, 2, false, false, true},
    {"NothingAtTheProject", eProjectLevel, 0, false, false, false},
    {"ShrinkStretchAtTheProject", eProjectLevel, 0, true, false, true},
    {"SlantingEditAtAnAssembly", eAssemblyLevel, 2, false, true, true},
    {"HardwareInADoor", eHardwareInDoorLevel, 0, false, false, true},
    {"HardwareInAnAssembly", eHardwareInAssemblyLevel, 0, false, false, false},
    {"BoardInHardware", eBoardInHardwareLevel, 0, false, false, true},
    {"Drawer", eDrawerLevel, 0, false, false, false},
};

class PropertyPanel : public EditFixture, public ::testing::WithParamInterface<PanelRow>
{
};

TEST_P(PropertyPanel, IsEnabledAfterEachChangeAsTheSelectionModesAndLevelSay)
{
    const PanelRow& row = GetParam();
    CProject* project = openShop();
    RecordingFormPanels panels;
    window->setItemFormPanels(&panels);
    const std::vector<ItemIdentifier> items{shop::kSide, shop::kTop};
    model()->setCurrentSelection(std::vector<ItemIdentifier>(items.begin(), items.begin() + row.selected));
    model()->setCurrentLevel(row.level);
    ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
    modes.shrinkStretchMode = row.shrinkStretch;
    modes.slantingEditMode = row.slantingEdit;
    controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    window->setItemFormPanels(nullptr);
    ASSERT_EQ(panels.calls.size(), 1u);
    EXPECT_EQ(panels.calls.front(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(Workspace, PropertyPanel, ::testing::ValuesIn(kPanelRows),
                         [](const auto& info) { return std::string(info.param.name); });
}
