// The corner popup of the main view form: it shows the corner of the current item's render
// object, moves the item there as one undo step, lists refusals, asks for the rotation about
// the corner, and a new corner edit replaces it.

#include "FormFixture.h"
#include "SpinBoxTyping.h"

#include "MainView/EditCornerDialog.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/dialogs/BaseDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class CornerEdit : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        load();
        // The popup works on the current item, so the block is selected before a test opens a
        // corner.
        model()->setCurrentItemIdentifier(blockIdentifier());
    }

    // The popup the form shows now; null when there is none.
    EditCornerDialog* popup() const
    {
        const QList<EditCornerDialog*> popups = form->findChildren<EditCornerDialog*>();
        return popups.size() == 1 ? popups.front() : nullptr;
    }

    bool shown() const { return popup() && popup()->frame()->isVisible(); }

    // Rows follow the render object's x, y and z, not the entity's axes: typing into row 0 changes
    // the block's y coordinate. The popup is dereferenced unchecked, so a test has to be sure that
    // it is open first.
    FractionSpinBox& box(int row) const
    {
        static const char* const kNames[] = {"frSpBxFirstDim", "frSpBxSecDim", "frSpBxThirdDim"};
        return *popup()->findChild<FractionSpinBox*>(kNames[row]);
    }

    void click(const char* button) const { QTest::mouseClick(popup()->findChild<QPushButton*>(button), Qt::LeftButton); }

    Ogre::Vector3 renderCorner(int corner) const
    {
        return registry().getItem<render::Object>(blockIdentifier())->getCornerPointPosition(corner);
    }
};

TEST_F(CornerEdit, ShowsTheCornerOfTheRenderObjectBesideThePointer)
{
    form->onEditCornerPos(7, QPoint(200, 100));
    ASSERT_TRUE(shown());
    const Ogre::Vector3 corner = renderCorner(7);
    // The block's far right bottom corner: 100 + 400 wide, 100 high, 100 + 300 deep.
    EXPECT_NEAR(box(0).value(), corner.x, 1e-4);
    EXPECT_NEAR(box(1).value(), corner.y, 1e-4);
    EXPECT_NEAR(box(2).value(), corner.z, 1e-4);
    // Boxes and corner would also agree if both were zero, so this rules out a render object that
    // was never placed.
    EXPECT_GT(corner.length(), 0);
    // The frame opens 20 right of and 15 below the pointer: (200, 100) gives (220, 115).
    EXPECT_EQ(popup()->frame()->pos(), QPoint(220, 115));
    EXPECT_EQ(popup()->frame()->windowTitle(), "Edit Corner");
}

TEST_F(CornerEdit, MovingTheCornerMovesTheItemAsOneUndoStep)
{
    form->onEditCornerPos(0, QPoint(100, 100));
    ASSERT_TRUE(shown());
    // Counted after the popup has opened, so only commands run by the Ok button make the
    // difference.
    const int commands = controller->commandCounter();
    commit(box(0), QString::number(box(0).value() + 10, 'f', 3));
    click("btnOk");

    // Render x is the entity's y, so 100 + 10 gives 110 here, while x, z and the width of 400
    // stay: the item is moved, not stretched.
    EXPECT_DOUBLE_EQ(block->getCoordinates().y, 110);
    EXPECT_DOUBLE_EQ(block->getCoordinates().x, 100);
    EXPECT_DOUBLE_EQ(block->getCoordinates().z, 100);
    EXPECT_DOUBLE_EQ(block->getDimensions().y, 400);
    EXPECT_EQ(controller->commandCounter(), commands + 1);
    EXPECT_TRUE(prompt->warnings.isEmpty());
    // Its own move leaves the popup open; the next change from elsewhere closes it.
    EXPECT_TRUE(shown());
    // The undo serves twice: it takes the single step back to 100, and it is the foreign change
    // that has to close the popup.
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(block->getCoordinates().y, 100);
    EXPECT_FALSE(shown());
}

TEST_F(CornerEdit, AMoveBelowTheToleranceClosesWithoutACommand)
{
    form->onEditCornerPos(0, QPoint(100, 100));
    const int commands = controller->commandCounter();
    // Four decimals keep the 0.0005 in the typed text; the three used by the other tests would
    // round it away or up to 0.001.
    commit(box(2), QString::number(box(2).value() + 0.0005, 'f', 4));
    click("btnOk");
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_FALSE(shown());
}

TEST_F(CornerEdit, ARefusedMoveListsItsReasonsNumbered)
{
    // Refuses every command while it is set and supplies the texts that the popup has to number.
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages = {"Outside its assembly", "Overlaps the door", "Name too long"};
        return false;
    });
    form->onEditCornerPos(0, QPoint(100, 100));
    commit(box(1), QString::number(box(1).value() + 25, 'f', 3));
    click("btnOk");
    controller->setVerifier(nullptr);

    // The three reasons arrive as one warning, not as three.
    ASSERT_EQ(prompt->warnings.size(), 1);
    EXPECT_EQ(prompt->warnings.front(), "Warning: Unable to perform relocation due to following reasons:\n"
                                        "1. Outside its assembly\n2. Overlaps the door\n3. Name too long\n");
    EXPECT_DOUBLE_EQ(block->getCoordinates().x, 100);
    // A refusal keeps the popup open, unlike a move that is too small, which closes it.
    EXPECT_TRUE(shown());
}

TEST_F(CornerEdit, TheRotateButtonAsksToTurnAboutTheCorner)
{
    // The spy has to exist before the click, since it records only signals emitted after its
    // creation.
    QSignalSpy requests(form.get(), &OgreForm::rotateAroundCornerRequest);
    form->onEditCornerPos(5, QPoint(100, 100));
    click("rotateButton");
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.front().front().toInt(), 5);
    EXPECT_FALSE(shown());
}

TEST_F(CornerEdit, ASecondCornerEditReplacesTheFirstAndTakesItsCopy)
{
    form->onEditCornerPos(0, QPoint(100, 100));
    // A QPointer turns null when its object is destroyed, so the check below shows that the first
    // popup is deleted, not just hidden, by the time the second call returns.
    QPointer<EditCornerDialog> first = popup();
    // Read now because the boxes go away with the first popup. The paste further down also shows
    // that the copied position outlives the dialog it was copied from.
    const double x = box(0).value();
    const double y = box(1).value();
    const double z = box(2).value();
    click("copyPushButton");

    // A different corner starts with other values, so the equal values after the paste can come
    // only from the copy.
    form->onEditCornerPos(6, QPoint(100, 100));
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(popup(), nullptr);
    // Counted by the base class, so a leftover dialog of another kind would show up too.
    EXPECT_EQ(form->findChildren<BaseDialog*>().size(), 1);
    click("pastePushButton");
    EXPECT_DOUBLE_EQ(box(0).value(), x);
    EXPECT_DOUBLE_EQ(box(1).value(), y);
    EXPECT_DOUBLE_EQ(box(2).value(), z);
}

TEST_F(CornerEdit, WithoutACurrentItemNoPopupShows)
{
    // A default identifier names no item and undoes the selection made in SetUp.
    model()->setCurrentItemIdentifier(ItemIdentifier());
    form->onEditCornerPos(0, QPoint(100, 100));
    EXPECT_FALSE(shown());
}

} // namespace
