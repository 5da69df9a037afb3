// The table of a container's saved drawings and Tools > Shop Drawing > List Available over a
// real project in the workspace window.

#include "DrawingWorkspaceFixture.h"

#include "Dimensioning/DimensioningWidgets.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/shop-drawings/DrawingListDialog.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableHeader.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"
#include "ui/navigation-widget/NavigationModel.h"
#include "Workspace/NavigationWidget.h"
#include "Workspace/NavigationWidgetController.h"

#include "Views/OgreView.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Each test starts with the shop project open in the workspace. The helpers add drawings straight
// to the model, drive the table with real mouse clicks, and read back either the model's check
// marks or the painted pixels.
class DrawingList : public DrawingWorkspaceFixture
{
protected:
    // The base SetUp has to come first, because openShop needs the workspace it builds. The
    // returned id is kept so that a test can load the same project again.
    void SetUp() override
    {
        DrawingWorkspaceFixture::SetUp();
        projectId = openShop();
    }

    int projectId = 0;

    // The project is looked up at each call, so the reference belongs to the project that is
    // current then. Don't hold it across a reload.
    CDimensionDrawingMixinCollection& drawings() const { return *model()->getCurrentProject(); }

    // Only builds the drawing; the caller inserts it. It serves for drawings that go into an
    // assembly, while addDrawing below puts its drawing into the project.
    static CDimensionDrawing* newDrawing(const char* name, render::View::ViewType type)
    {
        auto* drawing = new CDimensionDrawing;
        drawing->setName(name);
        drawing->setViewType(type);
        drawing->setViewNumber(1);
        return drawing;
    }

    // Returns what the insertion returns, which the tests use as the drawing's id. With
    // withPreview false the drawing gets no image, so the table has to paint its placeholder.
    int addDrawing(const char* name, render::View::ViewType type, bool withPreview = true)
    {
        auto* drawing = new CDimensionDrawing;
        drawing->setName(name);
        drawing->setViewType(type);
        drawing->setViewNumber(1);
        if (withPreview) {
            // Solid red makes the stored preview recognisable in a grab of the table. The image
            // has 64 * 48 = 3072 pixels, well above the 1000 that a test asks for.
            QPixmap preview(64, 48);
            preview.fill(Qt::red);
            drawing->setPreviewImage(preview);
        }
        return drawings().insertDimensionDrawing(drawing, -1);
    }

    // Shows a table over the project's drawings, in the multiple mode.
    std::unique_ptr<DrawingsTableView> shownTable()
    {
        auto table = std::make_unique<DrawingsTableView>();
        table->resize(500, 420);
        table->show();
        // Cell rectangles and clicks depend on the laid out window, so the table must be on screen
        // before it is handed to a test.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        return table;
    }

    static void click(DrawingsTableView& table, int row, int column)
    {
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the table itself. In these tests column 0 carries the check box and column 3 deletes the
        // row.
        const QRect cell = table.visualRect(table.model()->index(row, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    }

    // How many pixels of a cell are red, and how many are neither red nor near white.
    static std::pair<int, int> previewPixels(DrawingsTableView& table, int row)
    {
        // Grabs column 1 as it is painted, so this tests the drawing of the cell and not only the
        // data behind it.
        const QImage cell = table.viewport()->grab(table.visualRect(table.model()->index(row, 1))).toImage();
        int red = 0;
        int other = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const QColor c = cell.pixelColor(x, y);
                // Red has to be tested first: the gray value of pure red is 255 * 11 / 32 = 87,
                // which is below 220 and would count it as other. A white background has gray 255
                // and is counted as neither.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    ++red;
                else if (qGray(c.rgb()) < 220)
                    ++other;
            }
        return {red, other};
    }

    static std::vector<int> checkedRows(const DrawingsTableView& table)
    {
        // Reads the check marks from the model, in rising row order, so a result can be compared
        // with a plain list such as {0, 2}.
        std::vector<int> rows;
        for (int row = 0; row < table.model()->rowCount(); ++row)
            if (table.drawingsModel()->isItemChecked(row))
                rows.push_back(row);
        return rows;
    }

};

TEST_F(DrawingList, MultipleChecksTellWhenAllAreCheckedAndTheHeaderFollows)
{
    const int first = addDrawing("Front view", render::View::VT_FRONT);
    addDrawing("Top view", render::View::VT_TOP);
    const int third = addDrawing("Side view", render::View::VT_LEFT);
    auto table = shownTable();
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->data(table->model()->index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("Side view"));
    // The spy is attached after the table is filled and before the first click, so it counts only
    // what the clicks cause.
    QSignalSpy toggled(table->drawingsModel(), &DrawingsTableModel::allCheckedToggled);

    for (int row = 0; row < 3; ++row)
        click(*table, row, 0);
    // The signal reports a change of the "all checked" state, not each click. Rows 0 and 1 leave
    // that state false, and only row 2 turns it true.
    ASSERT_EQ(toggled.size(), 1) << "once, at the third";
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(table->checkHeader()->isChecked(0));
    // The second drawing's id was not kept; first + 1 relies on the project giving consecutive ids
    // to drawings inserted one after another.
    EXPECT_EQ(table->getSelectedDrawingIDs(), (std::vector<int>{first, first + 1, third}));

    click(*table, 1, 0);
    ASSERT_EQ(toggled.size(), 2);
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
    EXPECT_FALSE(table->checkHeader()->isChecked(0));

    // Row 1 has just been unchecked, so the "all checked" state is already false. Setting it to
    // false again must not clear rows 0 and 2.
    table->drawingsModel()->setAllItemsChecked(false);
    EXPECT_EQ(checkedRows(*table), (std::vector<int>{0, 2})) << "not all were checked: nothing changes";

    // Takes the first 32 pixels of column 0's header as the area of the check box and clicks its
    // middle. The click goes to the header's own viewport, where section positions are measured.
    const QRect headerBox = QRect(table->checkHeader()->sectionViewportPosition(0), 0, 32, table->checkHeader()->height());
    QTest::mouseClick(table->checkHeader()->viewport(), Qt::LeftButton, {}, headerBox.center());
    EXPECT_EQ(checkedRows(*table), (std::vector<int>{0, 1, 2})) << "the header box checks every row";
    QTest::mouseClick(table->checkHeader()->viewport(), Qt::LeftButton, {}, headerBox.center());
    EXPECT_TRUE(checkedRows(*table).empty()) << "and unchecks them all";
}

TEST_F(DrawingList, AHeaderClickWithoutRowsChangesOnlyTheHeader)
{
    auto table = shownTable();
    ASSERT_EQ(table->model()->rowCount(), 0);
    QSignalSpy toggled(table->drawingsModel(), &DrawingsTableModel::allCheckedToggled);
    QTest::mouseClick(table->checkHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(table->checkHeader()->sectionViewportPosition(0) + 16, table->checkHeader()->height() / 2));
    // With no rows the box still flips in the header, but the model has nothing to check and so
    // must not report a change.
    EXPECT_TRUE(table->checkHeader()->isChecked(0));
    EXPECT_EQ(toggled.size(), 0);
}

TEST_F(DrawingList, DeletingARowAsksAndDeletesTheDrawingAsOneUndoStep)
{
    // The numbers in checked and deleted are row numbers in the table. Of toggles only the first
    // value is read: each signal seen during the deletion must carry it.
    struct Case
    {
        const char* name;
        std::vector<int> checked;
        int deleted;
        std::vector<bool> toggles;
    };
    // In the first case rows 0 and 1 are checked, so deleting row 2 leaves only checked rows and
    // the signal says true. In the second, deleting checked row 0 leaves one unchecked row and the
    // signal says false.
    const Case cases[] = {
        {"the unchecked row of two checked of three", {0, 1}, 2, {true}},
        {"the only checked row of two", {0}, 0, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addDrawing("A", render::View::VT_FRONT);
        addDrawing("B", render::View::VT_TOP);
        addDrawing("C", render::View::VT_LEFT);
        auto table = shownTable();
        if (c.checked.size() == 1)
            table->drawingsModel()->deleteItem(2);   // two rows, as the case says
        // Counted after the extra row is gone, so it is 3 in the first case and 2 in the second.
        const int rows = table->model()->rowCount();
        for (const int row : c.checked)
            click(*table, row, 0);
        // The id is read while the row still exists; after the deletion it is the only way to ask
        // the project for the drawing.
        const int id = table->drawingsModel()->getItem(c.deleted).id;
        QSignalSpy toggled(table->drawingsModel(), &DrawingsTableModel::allCheckedToggled);

        // The answer must be queued before the click, because the question is asked and answered
        // while the click is being handled.
        prompt->answers.push_back(1);   // No keeps the row and the drawing
        click(*table, c.deleted, 3);
        EXPECT_EQ(table->model()->rowCount(), rows);
        EXPECT_NE(drawings().getDimensionDrawingByID(id), nullptr);
        ASSERT_FALSE(prompt->questions.empty());
        EXPECT_EQ(prompt->questions.back().text,
                  QStringLiteral("Are you sure you want to delete '%1'?").arg(table->drawingsModel()->getItem(c.deleted).name));

        // Answer 0 confirms the question, so the same click now removes both the row and the
        // drawing.
        prompt->answers.push_back(0);
        click(*table, c.deleted, 3);
        EXPECT_EQ(table->model()->rowCount(), rows - 1);
        EXPECT_EQ(drawings().getDimensionDrawingByID(id), nullptr);
        ASSERT_GE(toggled.size(), 1);
        for (const auto& signal : toggled)
            EXPECT_EQ(signal.at(0).toBool(), c.toggles.front());
        // A single Undo has to be enough to restore the drawing.
        named("kUndoAction")->trigger();
        EXPECT_NE(drawings().getDimensionDrawingByID(id), nullptr) << "Undo brings the drawing back";

        // Goes from the last row down, so that removing one does not shift the numbers of the rows
        // still to be removed.
        for (int row = table->model()->rowCount() - 1; row >= 0; --row)
            table->drawingsModel()->deleteItem(row);
        // Without this the next case would find the old questions and its check for a new one
        // would prove nothing.
        prompt->questions.clear();
    }
}

TEST_F(DrawingList, AnEmptyListSaysSoAndEditNeedsACheckedDrawing)
{
    bool opened = false;
    // With no drawings the command shows a note and opens no dialog, so these steps must not run
    // and opened stays false.
    withList([&](DrawingListDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(opened);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, QStringLiteral("Plankvane3D"));
    EXPECT_EQ(prompt->notes[0].text, QStringLiteral("List of shop drawings is empty."));

    addDrawing("Front view", render::View::VT_FRONT);
    withList([&](DrawingListDialog& list) {
        // Nothing is checked yet, so Edit must answer with a note and leave the list open. The
        // steps then reject the dialog themselves.
        QTest::mouseClick(list.findChild<QPushButton*>(QStringLiteral("editButton")), Qt::LeftButton);
        EXPECT_EQ(prompt->notes.back().title, QStringLiteral("No Drawing Selected"));
        EXPECT_EQ(prompt->notes.back().text, QStringLiteral("Please select a drawing to edit."));
        EXPECT_TRUE(list.isVisible());
        return int(QDialog::Rejected);
    });
}

TEST_F(DrawingList, OneDrawingIsPickedAndOpensForEditingInTheTopLeftViewTurnedToItsType)
{
    addDrawing("Front view", render::View::VT_FRONT);
    const int top = addDrawing("Top view", render::View::VT_TOP, false);
    withList([&](DrawingListDialog& list) {
        DrawingsTableView& table = *list.tableView();
        EXPECT_EQ(list.getDrawingCount(), 2);
        // The bound of 1000 lies well under the 3072 pixels of the stored image, which leaves room
        // for scaling in the cell.
        EXPECT_GT(previewPixels(table, 0).first, 1000) << "the stored preview";
        EXPECT_EQ(previewPixels(table, 1).first, 0);
        EXPECT_GT(previewPixels(table, 1).second, 50) << "the placeholder for a drawing without one";
        // Inside this dialog the table allows one checked row, unlike the table that shownTable
        // makes. Row 1 must therefore take the mark from row 0.
        click(table, 0, 0);
        click(table, 1, 0);
        EXPECT_EQ(checkedRows(table), std::vector<int>{1}) << "checking one unchecks the other";
        EXPECT_EQ(list.getSelectedDrawingID(), top);
        QTest::mouseClick(list.findChild<QPushButton*>(QStringLiteral("editButton")), Qt::LeftButton);
        // Edit has already ended the dialog, so its own result is passed on and the menu command
        // goes on to open the drawing.
        return list.result();
    });
    render::OgreView* view = central->mainViewForm()->layout()->getTopLeftView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewType(), render::View::VT_TOP);
    // Both tables are indexed by the view's number: the first holds the id of the drawing open
    // there, and 0 in the second means that it can be edited.
    EXPECT_EQ(drawings().openDrawingPerView.at(static_cast<size_t>(view->viewNumber())), top);
    EXPECT_EQ(drawings().readOnlyPerView.at(static_cast<size_t>(view->viewNumber())), 0);
}

TEST_F(DrawingList, AnAssemblyEnteredFromItsFoldedRowAfterOpeningListsItsDrawings)
{
    // getAssemblyByNumber writes the assembly's id into this variable as well as returning the
    // assembly.
    int id = 0;
    CAssembly* base = model()->getCurrentProject()->getAssemblyByNumber(0, id);
    ASSERT_NE(base, nullptr);
    base->insertDimensionDrawing(newDrawing("Base front", render::View::VT_FRONT), -1);
    base->insertDimensionDrawing(newDrawing("Base top", render::View::VT_TOP), -1);
    // The drawings were put straight into the model, so they have to be saved before the project
    // is loaded again, or the load would not find them.
    ASSERT_TRUE(controller->saveModel());
    window->loadProjectById(projectId, false);
    QCoreApplication::processEvents();

    NavigationWidget* tree = window->navigator()->view();
    const QModelIndex baseRow = window->navigator()->model()->indexForIdentifier(shop::kBase);
    ASSERT_TRUE(baseRow.isValid());
    ASSERT_FALSE(tree->isExpanded(baseRow)) << "an opened project shows its assemblies folded";
    // A row outside the visible part of the tree could not be hit by the double click, so it is
    // scrolled into view before its rectangle is taken.
    tree->scrollTo(baseRow);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(baseRow).center());
    ASSERT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    // The assembly is fetched again from the current project, since base was taken before the
    // reload.
    ASSERT_EQ(model()->getCurrentAssembly(), model()->getCurrentProject()->getAssemblyByNumber(0, id));

    QStringList listed;
    withList([&](DrawingListDialog& list) {
        for (int row = 0; row < list.getDrawingCount(); ++row)
            listed << list.tableView()->drawingsModel()->getItem(row).name;
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(prompt->notes.empty()) << "no \"List of shop drawings is empty.\"";
    EXPECT_EQ(listed, QStringList({"Base front", "Base top"}));
}

} // namespace
