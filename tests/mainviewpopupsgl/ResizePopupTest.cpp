// The resize popup of the main view form: a board is resized by the typed size as one undo
// step and redrawn; a container's typed size is one step and the end of a shrink/stretch
// resize, and no board stays hidden after it.

#include "FormFixture.h"
#include "SpinBoxTyping.h"

#include "MainView/ContainerPreviewManager.h"
#include "MainView/EditResizeDialog.h"
#include "MainView/IShrinkStretchManager.h"
#include "MainView/RegistryRenderSides.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/dialogs/BaseDialog.h"

#include <QPushButton>

#include <vector>

namespace {

// Takes every container resize and keeps its amount.
class AcceptingShrinkStretch : public IShrinkStretchManager
{
public:
    IEntity* getEntity() const override { return entity; }
    void toggleResizePoint(const Ogre::Vector3& direction) override { toggled.push_back(direction); }
    // Reports success without touching any entity, so tests check the recorded amount and not a
    // changed size.
    bool resizeEntity(float amount) override
    {
        resized.push_back(amount);
        return true;
    }
    void finishResize() override {}
    void resizePlane(const Ogre::Vector3&, float) override {}
    void toggleShrinkStretch(bool) override {}
    void toggleShrinkStretchAndBatchMove() override {}

    // Set by the test to the container being resized.
    IEntity* entity = nullptr;
    std::vector<Ogre::Vector3> toggled;
    std::vector<float> resized;
};

class TypedResize : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        load();
    }

    // Finds a hidden popup as well, so visibility has to be asked of its frame.
    EditResizeDialog* popup() const { return form->findChild<EditResizeDialog*>(); }
    FractionSpinBox& box(const char* name) const { return *popup()->findChild<FractionSpinBox*>(name); }
    void apply() const { QTest::mouseClick(popup()->findChild<QPushButton*>("btnOk"), Qt::LeftButton); }
    render::Board* shownBlock() const { return registry().getItem<render::Board>(blockIdentifier()); }
    // Null while no ghost is registered, which is how a test sees that it was taken away.
    render::Assembly* ghost() const
    {
        return registry().getItem<render::Assembly>(ContainerPreviewManager::ghostIdentifier());
    }
};

TEST_F(TypedResize, ABoardTakesTheTypedSizeAsOneUndoStepAndIsRedrawn)
{
    model()->setCurrentItemIdentifier(blockIdentifier());
    // The handle's direction is in render axes: UNIT_X changes the size that the entity keeps as
    // its y dimension.
    form->onEditResizePoint(Ogre::Vector3::UNIT_X, QPoint(300, 200));
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(popup()->frame()->isVisible());
    EXPECT_EQ(popup()->frame()->pos(), QPoint(320, 215));
    EXPECT_EQ(popup()->frame()->windowTitle(), "Edit Resize");
    // The block is 400 wide from 100: its right face lies at 500.
    EXPECT_DOUBLE_EQ(box("frSpBxResizeDim").value(), 400);
    EXPECT_DOUBLE_EQ(box("frSpBxResizePos").value(), 500);

    const int commands = controller->commandCounter();
    commit(box("frSpBxResizeDim"), QStringLiteral("425"));
    // The left face stays at 100, so typing 425 moves the right face to 100 + 425 = 525 before
    // anything is applied.
    EXPECT_DOUBLE_EQ(box("frSpBxResizePos").value(), 525);
    apply();
    EXPECT_DOUBLE_EQ(block->getDimensions().y, 425);
    EXPECT_EQ(controller->commandCounter(), commands + 1);
    // Looked up in the registry again after the command, so this checks the drawn board and not
    // only the model. Its x is the entity's y.
    EXPECT_NEAR(shownBlock()->getDimensions().x, 425, 1e-3);
    EXPECT_FALSE(popup()->frame()->isVisible());
    // Applying also releases the board from the form's transformer, so no resize is left running.
    EXPECT_EQ(form->transformer().getEntity(), nullptr);

    // The popup is kept for the next handle.
    EditResizeDialog* first = popup();
    form->onEditResizePoint(Ogre::Vector3::NEGATIVE_UNIT_Y, QPoint(300, 200));
    EXPECT_EQ(popup(), first);
    EXPECT_EQ(form->findChildren<EditResizeDialog*>().size(), 1);
}

TEST_F(TypedResize, AContainerSizeIsOneShrinkStretchStepAndLeavesNoBoardHidden)
{
    AcceptingShrinkStretch tool;
    CAssembly* cabinetEntity = project->getAssemblyByID(cabinetId);
    tool.entity = cabinetEntity;
    // The tool is a local of this test while the form belongs to the fixture, so the pointer is
    // taken back at the end, before the tool is destroyed.
    form->setShrinkStretchManager(&tool);
    form->setHideObjectsOnResize(true);
    const RegistryRenderSides sides(registry());
    model()->setCurrentItemIdentifier(cabinet());

    form->onEditResizePoint(Ogre::Vector3::UNIT_X, QPoint(300, 200));
    // Opening the popup already toggles the handle on the tool, once, before any size is typed.
    ASSERT_EQ(tool.toggled.size(), 1u);
    EXPECT_EQ(tool.toggled.front(), Ogre::Vector3::UNIT_X);
    // The boards inside are hidden as soon as the resize starts, since hiding was switched on
    // above. Without this check the later ones could pass with nothing ever hidden.
    EXPECT_TRUE(block->isHidden());
    const int commands = controller->commandCounter();
    commit(box("frSpBxResizeDim"), QStringLiteral("640"));
    apply();

    ASSERT_EQ(tool.resized.size(), 1u);
    // The tool receives the change and not the new size: from a width of 600, the typed 640
    // arrives as 40.
    EXPECT_FLOAT_EQ(tool.resized.front(), 40);
    // The tool runs its own commands; the popup adds none.
    EXPECT_EQ(controller->commandCounter(), commands);
    // The model's flag and the render object's flag are separate, and both have to be cleared for
    // the board to be seen again.
    EXPECT_FALSE(block->isHidden());
    EXPECT_FALSE(shownBlock()->isHidden());
    EXPECT_EQ(form->transformer().getEntity(), nullptr);
    form->setShrinkStretchManager(nullptr);
}

TEST_F(TypedResize, ClosingTheContainerPopupShowsItsBoardsAgainAndTakesItsGhostAway)
{
    AcceptingShrinkStretch tool;
    tool.entity = project->getAssemblyByID(cabinetId);
    form->setShrinkStretchManager(&tool);
    // With a preview manager set, opening the popup also creates a ghost of the container, which
    // the previous test does without.
    ContainerPreviewManager preview;
    form->setContainerPreviewManager(&preview);
    form->setHideObjectsOnResize(true);
    const RegistryRenderSides sides(registry());
    model()->setCurrentItemIdentifier(cabinet());

    form->onEditResizePoint(Ogre::Vector3::UNIT_Y, QPoint(300, 200));
    ASSERT_TRUE(block->isHidden());
    ASSERT_NE(ghost(), nullptr);
    // Closing the frame without Ok cancels the resize: boards and ghost are put right, yet the
    // tool is given no amount.
    popup()->frame()->close();
    EXPECT_FALSE(block->isHidden());
    EXPECT_EQ(ghost(), nullptr);
    EXPECT_TRUE(tool.resized.empty());
    // Both managers are locals that the form points to, so they are detached before they go out of
    // scope.
    form->setContainerPreviewManager(nullptr);
    form->setShrinkStretchManager(nullptr);
}

TEST_F(TypedResize, WithoutACurrentItemNoPopupIsMade)
{
    // With nothing selected the popup is not even created, so the lookup gives null and not a
    // hidden dialog.
    model()->setCurrentItemIdentifier(ItemIdentifier());
    form->onEditResizePoint(Ogre::Vector3::UNIT_X, QPoint(300, 200));
    EXPECT_EQ(popup(), nullptr);
}

} // namespace
