// What the pages show of a loaded project: the tree with every item's values and texts, the
// level table of one level, the object table of a selected assembly.

#include "SheetsFixture.h"

#include "Model/CMaterial.h"
#include "Persistence/MaterialPersistence.h"
#include "Widgets/Spreadsheet/SHShowOrigin.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"

#include <QImage>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionViewItem>

using namespace sheets;

namespace {


// Lists column 0 under a parent, or the top rows when none is given. The edit role gives the bare
// name, so the lists stay the same when a board's displayed name carries its material.
QStringList names(QAbstractItemView* view, const QModelIndex& parent = QModelIndex())
{
    QStringList result;
    for (int row = 0; row < view->model()->rowCount(parent); ++row)
        result << view->model()->index(row, 0, parent).data(Qt::EditRole).toString();
    return result;
}

} // namespace

TEST_F(SheetsFixture, TheTreeShowsEveryItemNestedWithItsValuesAndTexts)
{
    // The expected numbers follow from buildShop, where dimensions run height, width, depth and
    // positions bottom, left, front. Top starts at 482 and is 500 high, so its top is 982; Side
    // starts at left 5 and is 18 wide, so its right is 23.
    openShop();
    const QModelIndex projectRow = tree()->model()->index(0, 0);
    EXPECT_EQ(names(tree()), QStringList({"Shop"}));
    EXPECT_EQ(names(tree(), projectRow), QStringList({"Base", "Wall"}));
    EXPECT_EQ(names(tree(), rowOf(tree(), kBase)->index()), QStringList({"Side", "Top", "Hinge", "Front", "Box"}))
        << "boards, hardware, doors, drawers";
    EXPECT_EQ(names(tree(), rowOf(tree(), kHinge)->index()), QStringList({"Plate"}));
    EXPECT_EQ(names(tree(), rowOf(tree(), kFront)->index()), QStringList({"Panel"}));

    EXPECT_EQ(textOf(tree(), kTop, col::bottom), "482");
    EXPECT_EQ(textOf(tree(), kTop, col::height), "500");
    EXPECT_EQ(textOf(tree(), kTop, col::top), "982");
    EXPECT_EQ(textOf(tree(), kSide, col::left), "5");
    EXPECT_EQ(textOf(tree(), kSide, col::right), "23");
    EXPECT_EQ(textOf(tree(), kPanel, col::thickness), "Depth");
    EXPECT_EQ(textOf(tree(), kSide, col::thickness), "Height");
    EXPECT_EQ(textOf(tree(), kProject, col::notes), "The shop");
    EXPECT_EQ(textOf(tree(), kProject, col::width), "3000");
    EXPECT_FALSE(rowOf(tree(), kHinge)->isHidden()) << "hardware has no Hidden box";
    EXPECT_TRUE(rowOf(tree(), kBottom)->originCell()->isCheckable()) << "a board in a drawer has an origin";
    EXPECT_FALSE(rowOf(tree(), kPanel)->originCell()->isCheckable());
}

// The displayed name and the edited name must stay apart: if the editor received the extended
// text, committing it would write the material into the board's name.
TEST_F(SheetsFixture, BoardNamesCarryTheMaterialTextOnlyWithTheSetting)
{
    openShop();
    CMaterial material;
    material.setName("Birch");
    material.setThickness(18);
    material.setWidth(0);
    material.setLength(2440);
    material.setTextureType(1);
    // The order is needed: the insert stores the material, loadTextures then lets the model find
    // it, and only after that can the board point to it by id and build its name extension.
    ASSERT_TRUE(persistence::insertMaterial(material));
    model()->loadTextures();
    CBoard* side = boardOf(kSide);
    side->setTextureId(material.getId());
    const QString extension = QString::fromStdString(side->getNameExtensionString());
    // The bracket holds width, length and thickness in that order, and a width of 0 is printed as
    // 0 instead of being left out.
    ASSERT_EQ(extension, "Birch [0x2440x18]");
    // reopen reads from the database, so the board's new material would be lost without this save.
    ASSERT_TRUE(controller->saveModel());

    reopen();
    EXPECT_EQ(textOf(tree(), kSide, col::name), "Side");
    QSettings().setValue("spreadsheet-show-material-info-in-board-name", true);
    reopen();
    EXPECT_EQ(textOf(tree(), kSide, col::name), "Side - " + extension);
    EXPECT_EQ(cellOf(tree(), kSide, col::name).data(Qt::EditRole).toString(), "Side") << "the editor gets the name";
    EXPECT_EQ(textOf(tree(), kBase, col::name), "Base") << "other items have no material";
}

TEST_F(SheetsFixture, ProjectRelativeCoordinatesMoveNestedRowsOnly)
{
    openShop();
    controller->setProjectRelatedCoords(true);
    // Side lies at left 5 and bottom 0 inside Base, which lies at left 20 and bottom 10. The sums
    // are 25 and 10. Only the displayed text is changed.
    EXPECT_EQ(textOf(tree(), kSide, col::left), "25") << "Base's left 20 added";
    EXPECT_EQ(textOf(tree(), kSide, col::bottom), "10");
    EXPECT_EQ(textOf(tree(), kBase, col::left), "20") << "an assembly row stays as it was";
    EXPECT_EQ(rowOf(tree(), kSide)->getValue(SHCell::eLeftCell), 5) << "the stored value stays relative";
    controller->setProjectRelatedCoords(false);
    EXPECT_EQ(textOf(tree(), kSide, col::left), "5");
}

TEST_F(SheetsFixture, TheLevelTableShowsOneLevelFlat)
{
    openShop();
    // At the top level the table starts with the project's own row; once Base is entered, that row
    // is gone and only Base's children are listed.
    EXPECT_EQ(names(table()), QStringList({"Shop", "Base", "Wall"})) << "the project row, then the assemblies";
    EXPECT_EQ(table()->model()->rowCount(sheetOf(table())->index(0, 0)), 0) << "flat";
    EXPECT_TRUE(table()->isColumnHidden(col::colored));
    EXPECT_TRUE(table()->isColumnHidden(col::grain));

    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
    QCoreApplication::processEvents();
    // Plate, Panel and Bottom are missing because they sit one step deeper, inside the hinge, the
    // door and the drawer.
    EXPECT_EQ(names(table()), QStringList({"Side", "Top", "Hinge", "Front", "Box"})) << "Base's direct children";
    EXPECT_EQ(page(eLevelSpreadsheet)->windowTitle(), "Assembly Spreadsheet");
    // The same table changes its set of columns with the level, so both columns are checked before
    // and after the move.
    EXPECT_FALSE(table()->isColumnHidden(col::colored));
    EXPECT_FALSE(table()->isColumnHidden(col::grain));
    EXPECT_EQ(textOf(table(), kTop, col::bottom), "482");
}

// The table draws its grid itself: one line of the grid colour on each cell's last row and
// column of pixels, none below the last row.
TEST_F(SheetsFixture, TheLevelTableGridRunsOnTheCellsLastPixels)
{
    openShop();
    // The page has to be shown and laid out first, since the test compares painted pixels.
    dock->showSpreadsheet(eLevelSpreadsheet, true);
    QCoreApplication::processEvents();
    QStyleOptionViewItem option;
    option.initFrom(table());
    // The style returns the colour as a plain integer, so it is turned back into a QRgb before the
    // comparison.
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(table()->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, table())));
    const QImage image = table()->viewport()->grab().toImage();
    // Row 1 is Base, a cell with another row below it.
    const QRect cell = table()->visualRect(sheetOf(table())->index(1, col::width));
    // Makes sure that the picture reaches well below the cell, because a pixel outside the image
    // has no valid colour to compare.
    ASSERT_TRUE(image.rect().contains(cell.bottomRight() + QPoint(0, 40)));
    // QRect's bottom and right are the last pixels inside the rectangle, so the lines belong to
    // the cell itself. One pixel further in on both sides must already be free of them.
    EXPECT_EQ(image.pixelColor(cell.center().x(), cell.bottom()), grid);
    EXPECT_EQ(image.pixelColor(cell.right(), cell.center().y()), grid);
    EXPECT_NE(image.pixelColor(cell.right() - 1, cell.bottom() - 1), grid);
    const QRect last = table()->visualRect(sheetOf(table())->index(table()->model()->rowCount() - 1, col::width));
    EXPECT_NE(image.pixelColor(last.center().x(), last.bottom() + 3), grid) << "no grid below the last row";
}

TEST_F(SheetsFixture, ARecordForAnotherContainersItemAddsNoTableRow)
{
    openShop();
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
    ASSERT_TRUE(controller->executeCommand(CDeleteObjectCommand::create(kShelf), nullptr));
    // Undoing the deletion announces an inserted board while the table shows Base. The board
    // belongs to Wall, so the table has to compare the container before it adds a row, whereas the
    // tree takes every item.
    controller->Undo(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(names(table()), QStringList({"Side", "Top", "Hinge", "Front", "Box"}));
    EXPECT_NE(rowOf(tree(), kShelf), nullptr) << "the tree shows the shelf again";
}

TEST_F(SheetsFixture, TheObjectTableFollowsTheSelectedAssemblyAndEmptiesWhenItGoes)
{
    openShop();
    SpreadsheetForm* objects = page(eObjectSpreadsheet);
    auto* view = dynamic_cast<QAbstractItemView*>(objects->view());
    // Nothing is selected after a load, so the page has neither rows nor a title.
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_EQ(objects->windowTitle(), "");

    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(kWall, false), nullptr));
    EXPECT_EQ(names(view), QStringList({"Shelf"}));
    // Wall is deleted while it is the shown object; the rows must go with it, as they would
    // otherwise stand for items no longer in the project.
    ASSERT_TRUE(controller->executeCommand(CDeleteObjectCommand::create(kWall), nullptr));
    EXPECT_EQ(view->model()->rowCount(), 0);
}

// The tree is not loaded again between the two moves, so rows that already exist must change their
// origin box as the level changes.
TEST_F(SheetsFixture, OriginBoxesAreDisabledAtBoardLevels)
{
    openShop();
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, kSide, true),
                                           nullptr));
    EXPECT_FALSE(rowOf(tree(), kBox)->originCell()->isEnabled());
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
    EXPECT_TRUE(rowOf(tree(), kBox)->originCell()->isEnabled());
}

// One kind of item and the place it goes to. Only an assembly goes into the project; the others go
// into Wall.
struct InsertRow
{
    const char* name;
    eElementChangeSource kind;
    bool intoProject;
};

class InsertedItem : public SheetsFixture, public ::testing::WithParamInterface<InsertRow>
{
};

// As Insert > New does it: the insert, then the move to the new item.
TEST_P(InsertedItem, GetsItsOwnRowInTheGeneralSheetAtOnce)
{
    openShop();
    const InsertRow& row = GetParam();
    // Wall has no drawer yet, so a new one takes the first place there, just as Box does in Base.
    // A row looked up by that place alone would hit Box, which is why Box is checked at the end.
    const ItemIdentifier target = row.intoProject ? kProject : kWall;
    CNestedCommands* insert = CInsertObjectCommand::create(row.kind, "New one", target, [](IEntity* entity) {
        entity->setDimensions({100, 200, 300});
        entity->setCoordinates({1, 2, 3});
    });
    // The cast is unchecked and relies on the insert being the last child of the nested command.
    auto* step = static_cast<CInsertObjectCommand*>(insert->children().back());
    ASSERT_TRUE(controller->executeCommand(insert, nullptr));
    // Read only after the command has run, because the new item has no place in the model before
    // that.
    const ItemIdentifier inserted = step->getNewItemIdentifier();
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(inserted, false), nullptr));
    QCoreApplication::processEvents();

    SHItem* shown = rowOf(tree(), inserted);
    ASSERT_NE(shown, nullptr) << "a row for the new item";
    EXPECT_EQ(cellOf(tree(), inserted, col::name).data(Qt::EditRole).toString(), "New one");
    // Dimensions run height, width, depth, so the width is the 200 in the middle.
    EXPECT_EQ(textOf(tree(), inserted, col::width), "200") << "its own values";
    EXPECT_EQ(textOf(tree(), kBox, col::name), "Box") << "the drawer already there keeps its row";
    // The one child is Bottom; a second would mean that the new item had been put under the wrong
    // row.
    EXPECT_EQ(rowOf(tree(), kBox)->rowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sheets, InsertedItem,
                         ::testing::Values(InsertRow{"Assembly", eAssemblyItem, true},
                                           InsertRow{"Board", eBoardInAssembly, false},
                                           InsertRow{"Door", eDoorInAssembly, false},
                                           InsertRow{"Drawer", eDrawerInAssembly, false},
                                           InsertRow{"Hardware", eHardwareInAssembly, false}),
                         [](const auto& info) { return std::string(info.param.name); });
