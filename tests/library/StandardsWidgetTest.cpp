/*
 * Drives the widget that shows library objects twice, as a grid of icons and as a list, with a
 * tick box for each kind. Ticking a box reloads both tables, and selecting an object enables the
 * buttons that work on it. Tests store their objects before open(), except the one that checks
 * reloading. The grid's width is fixed in open() because it decides the number of columns, and so
 * which cell an object falls into.
 */
#include "LibraryFixture.h"

#include "ui/library/StandardsTableWidget.h"
#include "ui/library/StandardsWidget.h"

#include <QCheckBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Standards : public LibraryTest
{
protected:
    // The width is set before the widget is shown and checked afterwards, since a layout that
    // changed it would also change the number of columns the tests count on.
    void open(int gridWidth)
    {
        widget = std::make_unique<StandardsWidget>();
        widget->resize(800, 700);
        widget->iconTable()->setFixedWidth(gridWidth);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        ASSERT_EQ(widget->iconTable()->width(), gridWidth);
    }

    // Read from the list even when the click was in the grid, so it also shows that the selection
    // is passed on. Empty when nothing is selected.
    QString selectedName() const
    {
        const QList<QTableWidgetItem*> selected = widget->listTable()->selectedItems();
        return selected.isEmpty() ? QString() : widget->listTable()->item(selected.first()->row(), 0)->text();
    }

    std::unique_ptr<StandardsWidget> widget;
};

TEST_F(Standards, TheGridHasOneColumnPer150PixelsAndNeverFewerThanThree)
{
    // Columns are added in steps of 150 pixels: 456 is the first width with four and 606 has five,
    // while 455 still has three.
    EXPECT_EQ(StandardsWidget::optimalColumnCount(455), 3);
    EXPECT_EQ(StandardsWidget::optimalColumnCount(456), 4);
    EXPECT_EQ(StandardsWidget::optimalColumnCount(606), 5);
    storeAssembly("Base Cabinet");
    open(606);
    EXPECT_EQ(widget->iconTable()->columnCount(), 5);
    // Narrowing the visible grid must lay it out again, from five columns to four. They share the
    // width evenly: 456 / 4 = 114.
    widget->iconTable()->setFixedWidth(456);
    EXPECT_EQ(widget->iconTable()->columnCount(), 4);
    EXPECT_EQ(widget->iconTable()->columnWidth(0), 114);
}

TEST_F(Standards, AssembliesAreTickedAtFirstAndTickingAddsAKindWithTheButtonsOffUntilASelection)
{
    storeAssembly("Base Cabinet");
    storeItem<CDoor>("Shaker");
    storeAssembly("Fridge", {1800, 600, 600}, 1, true);
    open(455);
    EXPECT_TRUE(widget->kindBox(0)->isChecked());
    EXPECT_EQ(widget->listTable()->rowCount(), 1);
    EXPECT_FALSE(widget->renameButton()->isEnabled());
    // Box 0 stands for assemblies, 1 for doors and 5 for appliances. The fridge is therefore
    // missing from the single row at first and appears only with box 5.
    widget->kindBox(1)->setChecked(true);
    widget->kindBox(5)->setChecked(true);
    EXPECT_EQ(widget->activeKinds(), std::vector<int>({0, 1, 5}));
    EXPECT_EQ(widget->listTable()->rowCount(), 3);
    widget->kindBox(0)->setChecked(false);
    widget->kindBox(1)->setChecked(false);
    widget->kindBox(5)->setChecked(false);
    EXPECT_EQ(widget->listTable()->rowCount(), 0);
    EXPECT_EQ(widget->iconTable()->rowCount(), 0);
    EXPECT_FALSE(widget->exportButton()->isEnabled());
}

TEST_F(Standards, AnEmptyCellOfTheLastRowSelectsTheLastObject)
{
    // Seven objects in three columns fill two rows and leave A7 alone in the third, so cell (2, 1)
    // has no item.
    for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6", "A7"})
        storeAssembly(name);
    open(455);
    StandardsTableWidget* grid = widget->iconTable();
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->item(2, 1), nullptr);
    // The place is taken from the model index, because a cell without an item has no item
    // rectangle to ask for.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 1)).center());

    EXPECT_EQ(selectedName(), "A7");
    EXPECT_TRUE(widget->deleteButton()->isEnabled());
    // The grid's cell now carries the entity for a drag of the right kind.
    std::unique_ptr<QMimeData> data(grid->mimeData({grid->item(2, 0)}));
    EXPECT_EQ(data->data("text/command"), QByteArray("Assembly"));
    IEntity* entity = grid->vouchedEntity(data->property("data"));
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getName(), "A7");
}

TEST_F(Standards, ExportWritesTheSelectedObjectToAFileThatReadsBack)
{
    storeAssembly("Base Cabinet", {700, 600, 500}, 2);
    open(455);
    widget->listTable()->selectRow(0);
    QTemporaryDir folder;
    // The file name picked in the prompt and the one that must then exist. The ending is compared
    // with case, so cabinet.DB3 gets .db3 added, while kept.db3 stays as it is.
    struct Case
    {
        QString chosen;
        QString written;
    };
    for (const Case& row : {Case{folder.filePath("cabinet.DB3"), folder.filePath("cabinet.DB3.db3")},
                            Case{folder.filePath("kept.db3"), folder.filePath("kept.db3")}}) {
        prompt->saveFiles = {row.chosen};
        QTest::mouseClick(widget->exportButton(), Qt::LeftButton);
        ASSERT_TRUE(QFile::exists(row.written)) << row.written.toStdString() << " "
                                                 << (prompt->warnings.empty() ? std::string() : prompt->warnings.back().text.toStdString());
        // Opens the written file as a database of its own. The row joins the name and the number
        // of boards, so "Base Cabinet 2" shows that the children were exported as well.
        const QStringList exported = onOwnConnection(row.written, [](QSqlDatabase& db) {
            QStringList found;
            QSqlQuery query("SELECT assembly_assembly_name, (SELECT COUNT(*) FROM board) FROM assembly", db);
            while (query.next())
                found << query.value(0).toString() + " " + query.value(1).toString();
            return found;
        });
        EXPECT_EQ(exported, QStringList({"Base Cabinet 2"}));
    }
    EXPECT_EQ(prompt->fileCaptions.back(), "Export Object");
    EXPECT_EQ(prompt->saveFilters.back(), "DB3 files (*.db3)");
    ASSERT_FALSE(prompt->notes.empty());
    EXPECT_EQ(prompt->notes.back().text, "Library object successfully exported");
}

TEST_F(Standards, ALibraryChangeOfTheControllerReloads)
{
    open(455);
    EXPECT_EQ(widget->listTable()->rowCount(), 0);
    // Stored only after the widget has loaded an empty library, so the row can appear only if the
    // signal makes it load again.
    storeAssembly("Base Cabinet");
    controller->emitStandartsChangedSignal();
    EXPECT_EQ(widget->listTable()->rowCount(), 1);
}

} // namespace
