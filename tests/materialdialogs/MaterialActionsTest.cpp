// The Materials menu's actions through the main window controller: one kept dialog, refreshed
// and browsing at every opening, closed by "kCloseMaterialsDialog".

#include "DialogDriving.h"
#include "MaterialDialogsFixture.h"

#include "Application/MainWindowController.h"
#include "ui/actions/ActionFactory.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/Private/MaterialsTableColumns.h"
#include "ui/widgets/StyledTableView.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace
{
class MaterialActions : public MaterialDialogsFixture
{
protected:
    void SetUp() override
    {
        MaterialDialogsFixture::SetUp();
        windows = std::make_unique<MainWindowController>(*prompt, actions);
        // Needed before any trigger, since it is the controller that answers the actions.
        windows->init();
    }

    void TearDown() override
    {
        // The controller was built on the base fixture's prompt, so it goes first, while that
        // prompt still exists.
        windows.reset();
        MaterialDialogsFixture::TearDown();
    }

    void trigger(const char* name) { actions.get(QString::fromLatin1(name))->trigger(); }

    // What the callback saw while the dialog was up, checked after it has closed. The defaults are
    // the opposite of what the test expects, so a callback that never ran makes the checks fail.
    struct Seen
    {
        MaterialsDialog* dialog = nullptr;
        QString button;
        bool cancelShown = true;
        int rows = 0;
        bool openAfterDoubleClick = false;
    };

    // Opens the dialog from the menu's action, looks at it, double-clicks its first row and
    // closes it with the close action.
    Seen openAndClose()
    {
        Seen seen;
        // Prepared before the open action is triggered, because the look happens while that
        // trigger is still running. For the same reason the captured reference to the local result
        // stays valid.
        auto step = whenDialogUp<MaterialsDialog>([this, &seen](MaterialsDialog& dialog) {
            seen.dialog = &dialog;
            seen.button = child<QPushButton>(&dialog, "applyButton")->text();
            seen.cancelShown = child<QPushButton>(&dialog, "cancelButton")->isVisible();
            auto* table = child<StyledTableView>(&dialog, "materialsTable");
            seen.rows = table->model()->rowCount();
            if (seen.rows > 0) {
                // visualRect is in viewport coordinates, so the double-click is sent to the
                // viewport and not to the table itself.
                const QPoint centre =
                    table->visualRect(table->model()->index(0, MaterialsTableColumns::kType)).center();
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
            }
            // Read before the close action below, so a false here can only come from the
            // double-click.
            seen.openAfterDoubleClick = dialog.isVisible();
            // Ends the dialog from inside the callback, which lets the open action return.
            trigger("kCloseMaterialsDialog");
        });
        trigger("kOpenMaterialsDialog");
        return seen;
    }

    ActionFactory actions;
    std::unique_ptr<MainWindowController> windows;
};

TEST_F(MaterialActions, OneKeptDialogBrowsesTheFreshListAndTheCloseActionClosesIt)
{
    // Closing before any dialog exists has to be harmless: no window appears and the user is told
    // nothing.
    trigger("kCloseMaterialsDialog");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing to close before a first opening";
    EXPECT_TRUE(prompt->notes.empty());
    storeMaterial("Oak");

    const Seen first = openAndClose();
    ASSERT_NE(first.dialog, nullptr);
    EXPECT_EQ(first.button, "Ok");
    EXPECT_FALSE(first.cancelShown);
    EXPECT_EQ(first.rows, 1);
    EXPECT_TRUE(first.openAfterDoubleClick) << "a double-click does nothing while browsing";
    // The pointer may still be used after closing because the dialog is only hidden and kept for
    // the next opening.
    EXPECT_FALSE(first.dialog->isVisible());

    // Stored between the two openings, so the row count going from 1 to 2 proves that the kept
    // dialog does not show its old list.
    storeMaterial("Maple");
    const Seen second = openAndClose();
    EXPECT_EQ(second.dialog, first.dialog) << "the same dialog is kept";
    EXPECT_EQ(second.rows, 2) << "its data is read again before it is shown";
    EXPECT_TRUE(prompt->notes.empty());
}
}
