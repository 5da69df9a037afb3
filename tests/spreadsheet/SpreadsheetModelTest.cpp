#include "SheetFixture.h"

#include <QFont>

namespace {

// An identifier with all four ids of a board in hardware.
ItemIdentifier deepBoard(std::vector<int> ids)
{
    ItemIdentifier identifier(eBoardInHardwareInDoor, ids);
    identifier.setItemNumbers(static_cast<int>(ids.size()), false);
    return identifier;
}

// Project tree: assembly 0 holding board 0, door 1 (with board 0 and hardware 0 holding board
// 2) and drawer 2.
class SpreadsheetTree : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        sheet->setSpreadsheetType(eGeneralSpreadsheet);
        for (const ItemIdentifier& identifier :
             {ItemIdentifier(eProjectItem, {}), ItemIdentifier(0, eAssemblyItem),
              ItemIdentifier(0, 0, eBoardInAssembly), ItemIdentifier(0, 1, eDoorInAssembly),
              ItemIdentifier(0, 2, eDrawerInAssembly), ItemIdentifier(0, 1, 0, eBoardInDoor),
              ItemIdentifier(0, 1, 0, eHardwareInDoor), deepBoard({0, 1, 0, 2})})
            ASSERT_NE(sheet->insertItem(identifier), nullptr) << QString(identifier).toStdString();
    }
};

TEST_F(SpreadsheetTree, RowsAreFoundByTypeAndModelIdUnderTheirContainer)
{
    const SHItem* door = sheet->getItem(ItemIdentifier(0, 1, eDoorInAssembly));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->modelId(), 1);
    EXPECT_EQ(door->level(), eAssemblyLevel);
    EXPECT_EQ(door->parent(), sheet->getItem(ItemIdentifier(0, eAssemblyItem)));

    EXPECT_EQ(sheet->getItem(ItemIdentifier(0, 1, eDrawerInAssembly)), nullptr) << "a door id asked as a drawer";
    EXPECT_EQ(sheet->getItem(ItemIdentifier(0, 2, eDoorInAssembly)), nullptr);
    EXPECT_EQ(sheet->getItem(ItemIdentifier(0, 1, 0, eBoardInDrawer)), nullptr);

    const SHItem* deep = sheet->getItem(deepBoard({0, 1, 0, 2}));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->parent(), sheet->getItem(ItemIdentifier(0, 1, 0, eHardwareInDoor)));
    EXPECT_EQ(sheet->getProject()->level(), -1);
    EXPECT_EQ(sheet->getProject()->modelId(), -1);
}

TEST_F(SpreadsheetTree, ProjectAndBoardRowsEditTheirOwnColumns)
{
    const QModelIndex project = sheet->getProject()->index();
    auto flagsAt = [this](const QModelIndex& row, int column) { return sheet->flags(row.siblingAtColumn(column)); };
    for (int column : {1, 4, 7, 13, 14})
        EXPECT_FALSE(flagsAt(project, column) & Qt::ItemIsEditable) << column;
    for (int column : {10, 11, 12})
        EXPECT_FALSE(flagsAt(project, column) & Qt::ItemIsEnabled) << column;
    for (int column : {0, 2, 3, 5, 6, 8, 9, 15})
        EXPECT_TRUE(flagsAt(project, column) & Qt::ItemIsEditable) << column;

    const QModelIndex board = sheet->getItem(ItemIdentifier(0, 0, eBoardInAssembly))->index();
    for (int column : {13, 14})
        EXPECT_FALSE(flagsAt(board, column) & Qt::ItemIsEditable) << column;
    for (int column : {0, 1, 4, 7, 15})
        EXPECT_TRUE(flagsAt(board, column) & Qt::ItemIsEditable) << column;
}

TEST_F(SpreadsheetTree, TheNameColumnShowsTheExtensionButEditsTheBareName)
{
    SHItem* board = sheet->getItem(ItemIdentifier(0, 0, eBoardInAssembly));
    board->setName("Side");
    EXPECT_EQ(sheet->data(board->index()).toString(), "Side");
    board->setNameExtension("Oak [2800x2070x19]");
    EXPECT_EQ(sheet->data(board->index()).toString(), "Side - Oak [2800x2070x19]");
    EXPECT_EQ(sheet->data(board->index(), Qt::EditRole).toString(), "Side");
}

TEST_F(SheetFixture, AFlatInsertWithoutItsParentRowGivesATopLevelRow)
{
    SHItem* board = sheet->insertItem(ItemIdentifier(0, 1, 0, eBoardInDoor));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_EQ(sheet->rowCount(), 1);
    EXPECT_EQ(sheet->getItem(ItemIdentifier(0, 1, 0, eBoardInDoor)), board);
    EXPECT_EQ(board->level(), eDoorLevel);
    EXPECT_EQ(sheet->insertItem(ItemIdentifier(0, 0, eEdge)), nullptr);
    EXPECT_EQ(sheet->getColumnIndexesToHide(), std::vector<int>({14}));
}

TEST_F(SheetFixture, FilteredColumnsAreMarkedInTheHeader)
{
    sheet->setHeaderData(2, Qt::Horizontal, QFont("Verdana", 14), Qt::FontRole);
    sheet->setHeaderData(3, Qt::Horizontal, QColor(Qt::blue), Qt::ForegroundRole);
    filter().setValuesList({"450"}, 2);

    EXPECT_EQ(sheet->headerData(2, Qt::Horizontal).toString(), "Width");
    EXPECT_EQ(sheet->headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkMagenta));
    const QFont font = sheet->headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family(), "Verdana");

    EXPECT_EQ(sheet->headerData(3, Qt::Horizontal).toString(), "Right");
    EXPECT_EQ(sheet->headerData(3, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));

    sheet->setSpreadsheetType(eGeneralSpreadsheet);
    EXPECT_FALSE(sheet->headerData(2, Qt::Horizontal, Qt::ForegroundRole).isValid()) << "another kind's filter";
    EXPECT_FALSE(sheet->headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}

} // namespace

TEST_F(SheetFixture, AFlatTableKeepsRowsAtTheTopEvenWhenTheirContainerHasARow)
{
    sheet->insertItem(ItemIdentifier(eProjectItem, {}));
    SHItem* assembly = sheet->insertItem(ItemIdentifier(0, eAssemblyItem));
    SHItem* board = sheet->insertItem(ItemIdentifier(0, 0, eBoardInAssembly));
    EXPECT_EQ(assembly->parent(), nullptr) << "not under the project row";
    EXPECT_EQ(board->parent(), nullptr) << "not under the assembly row";
    EXPECT_EQ(sheet->rowCount(), 3);
    EXPECT_EQ(sheet->getItem(ItemIdentifier(0, eAssemblyItem)), assembly);
}
