#include "WorkspaceFixture.h"

#include "Library/LibraryTableModel.h"
#include "ui/library/CSelectStandardDialog.h"
#include "ui/library/LibraryDialog.h"

#include <QPointer>

#include <functional>

namespace {

class LibrarySlots : public WorkspaceFixture
{
protected:
    // Triggers the item and inspects the modal dialog it runs, which is then closed.
    template <class Dialog>
    Dialog* runModal(QAction* item, const std::function<void(Dialog&)>& inspect)
    {
        Dialog* seen = nullptr;
        QTimer::singleShot(0, window.get(), [&] {
            seen = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (seen) {
                inspect(*seen);
                seen->reject();
            }
        });
        item->trigger();
        return seen;
    }
};

struct TableRow
{
    const char* name;
    QAction* Ui_PV_V21Class::*item;
    const char* title;
    const char* helpPage;
};

class LibraryTables : public LibrarySlots, public ::testing::WithParamInterface<TableRow>
{
};

TEST_P(LibraryTables, EachKindsTableRunsModallyWithItsTitleAndHelpAndNoCancel)
{
    bool cancelShown = true;
    QString title;
    QString help;
    CSelectStandardDialog* dialog =
        runModal<CSelectStandardDialog>(ui().*GetParam().item, [&](CSelectStandardDialog& shown) {
            cancelShown = shown.cancelButton()->isVisible();
            title = shown.windowTitle();
            help = shown.helpTopic();
        });
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(title, GetParam().title);
    EXPECT_EQ(help, GetParam().helpPage);
    EXPECT_TRUE(prompt->notes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LibraryTables,
    ::testing::Values(
        TableRow{"Assemblies", &Ui_PV_V21Class::actionView_Databases_Standards_Assemblies, "Library Assemblies",
                 "standardassemblies.html"},
        TableRow{"Doors", &Ui_PV_V21Class::actionView_Databases_Standards_Doors, "Library Doors", "standarddrawers.html"},
        TableRow{"Drawers", &Ui_PV_V21Class::actionView_Databases_Standards_Drawers, "Library Drawers",
                 "standarddrawers.html"},
        TableRow{"Hardware", &Ui_PV_V21Class::actionView_Databases_Standards_Hardwares, "Library Hardware",
                 "standardhardware.html"},
        TableRow{"Boards", &Ui_PV_V21Class::actionView_Databases_Standards_Boards, "Library Boards",
                 "standardboards.html"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LibrarySlots, TheInsertItemsKeepOneNonModalDialogTheLastOneOpened)
{
    ui().miInsertStandardDoor->trigger();
    QPointer<CSelectStandardDialog> first = window->libraryInsertDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "Library Doors");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->cancelButton()->isVisibleTo(first));

    ui().miInsertStandardDoor->trigger();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(window->libraryInsertDialog(), nullptr);
    EXPECT_EQ(window->libraryInsertDialog()->windowTitle(), "Library Doors");
    EXPECT_EQ(window->findChildren<CSelectStandardDialog*>().size(), 1);

    const std::vector<std::pair<QAction*, QString>> items = {{ui().miInsertStandardAssembly, "Library Assemblies"},
                                                             {ui().miInsertStandardBoard, "Library Boards"},
                                                             {ui().miInsertStandardDrawer, "Library Drawers"},
                                                             {ui().miInsertStandardHardware, "Library Hardware"}};
    for (const auto& [item, title] : items) {
        item->trigger();
        EXPECT_EQ(window->libraryInsertDialog()->windowTitle(), title);
    }
    EXPECT_TRUE(prompt->notes.empty());
}

TEST_F(LibrarySlots, FromLibraryRunsTheFullLibraryOnAssemblies)
{
    LibraryTableModel::ItemType shown = static_cast<LibraryTableModel::ItemType>(0);
    bool categories = false;
    LibraryDialog* dialog = runModal<LibraryDialog>(named("kFromLibraryAction"), [&](LibraryDialog& library) {
        shown = library.model()->getActiveItemType();
        categories = library.findChild<QWidget*>("typeSelectionButtonsWidget")->isVisibleTo(&library);
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shown, LibraryTableModel::Assembly);
    EXPECT_TRUE(categories);
    EXPECT_TRUE(prompt->notes.empty());
}

} // namespace
