// The property dock makes each of its forms when first needed, never at start-up: a panel
// when a selection asks for it, a setup form when its tool starts, each once, and the rotation
// panel's quick turns reach the window once the panel is made.

#include "RecordingSheetView.h"
#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "Forms/ItemFormController.h"
#include "Forms/RotationWidget.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

namespace
{
using Form = ItemFormController::FormType;

// Looks at the dock of a real workspace window and tells which forms exist, without causing any to
// be made.
class DockFormsWhenNeeded : public WorkspaceFixture
{
protected:
    ItemFormController& dock() const { return *window->itemFormController(); }

    QList<int> madeForms() const
    {
        QList<int> made;
        // Steps through the enumerators as integers, so it covers the forms numbered from
        // eProjectForm to eRotationForm. existingForm() gives null for a form not yet made, where
        // getForm() would make it and spoil the count.
        for (int type = ItemFormController::eProjectForm; type <= ItemFormController::eRotationForm; ++type)
            if (dock().existingForm(static_cast<Form>(type)))
                made << type;
        return made;
    }

    void openShopAt(eHierarchyLevelType level, const ItemIdentifier& item)
    {
        // The project goes straight into the model, with no command. Level and item are set before
        // the broadcast, since the dock picks its panel when that arrives.
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(shop::build());
        controller->accessModel()->setCurrentLevel(level);
        controller->accessModel()->setCurrentItemIdentifier(item);
        controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    }
};

TEST_F(DockFormsWhenNeeded, NoFormExistsWhenTheWindowIsBuilt)
{
    EXPECT_TRUE(madeForms().isEmpty()) << madeForms().size() << " forms made before any was needed";
    EXPECT_FALSE(dock().hasCurrentForm());
}

TEST_F(DockFormsWhenNeeded, ASelectionMakesOnlyItsPanelAndAgainNoOther)
{
    // A board at assembly level calls for the board form, which must be the one form made.
    openShopAt(eAssemblyLevel, shop::kTop);
    ASSERT_TRUE(dock().hasCurrentForm());
    const QList<int> first = madeForms();
    EXPECT_EQ(first, QList<int>{ItemFormController::eBoardForm});
    AbstractDockablePanelForm* panel = dock().currentForm();
    EXPECT_EQ(panel, dock().existingForm(ItemFormController::eBoardForm));

    // Repeats the same broadcast with nothing changed, so a second form could come only from
    // making one needlessly.
    controller->emitModelChanged({CActionInfo(eHierarchyLevel)});
    EXPECT_EQ(madeForms(), first);
    EXPECT_EQ(dock().currentForm(), panel) << "the same panel, not a second one";
}

TEST_F(DockFormsWhenNeeded, TheRotationPanelIsMadeOnceWhenItsToolStartsAndItsTurnsReachTheWindow)
{
    openShopAt(eAssemblyLevel, shop::kTop);
    // Shows that selecting the board has not made the rotation form, so the action below must be
    // what makes it.
    EXPECT_EQ(dock().existingForm(ItemFormController::eRotationForm), nullptr);
    named("kRotateAction")->trigger();
    auto* rotation = dynamic_cast<RotationWidget*>(dock().existingForm(ItemFormController::eRotationForm));
    ASSERT_NE(rotation, nullptr);
    EXPECT_TRUE(rotation->isVisibleTo(window.get()));

    // The window turns the selection through the general spreadsheet.
    RecordingSheetView sheet;
    // The sheet records the calls it receives, so the window's handling of a turn can be read as
    // text.
    window->setSpreadsheetView(eGeneralSpreadsheet, &sheet);
    emit rotation->rotation90Requested();
    EXPECT_EQ(sheet.calls, QStringList{QStringLiteral("rotate %1").arg(eRotate90)});

    // Ends the tool and starts it again with the form already made. Connecting the signals a
    // second time would double the next two turns and leave five entries in the list instead of
    // three.
    dock().endRotationSetup();
    named("kRotateAction")->trigger();
    EXPECT_EQ(dock().existingForm(ItemFormController::eRotationForm), rotation) << "made once";
    emit rotation->rotation180Requested();
    emit rotation->rotation270Requested();
    EXPECT_EQ(sheet.calls, (QStringList{QStringLiteral("rotate %1").arg(eRotate90),
                                        QStringLiteral("rotate %1").arg(eRotate180),
                                        QStringLiteral("rotate %1").arg(eRotate270)}))
        << "connected once: one turn per request";
    // The sheet is local and dies before the fixture's window, so the window must let go of its
    // pointer first.
    window->setSpreadsheetView(eGeneralSpreadsheet, nullptr);
}

TEST_F(DockFormsWhenNeeded, AFormAskedForIsMadeWithItsStyleAndOnlyOnce)
{
    // Asks for the form directly, with no project opened and no selection, so the style must come
    // with the making of the form.
    AbstractDockablePanelForm* board = dock().getForm(ItemFormController::eBoardForm);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->styleSheet().isEmpty()) << "the right panels' style sheet";
    EXPECT_EQ(dock().getForm(ItemFormController::eBoardForm), board);
    EXPECT_EQ(madeForms(), QList<int>{ItemFormController::eBoardForm});
}
} // namespace
