/*
 * Checks how library objects and materials pass between the application's database and exchange
 * files, and which names, marks and ids they have afterwards. The library tests first store
 * objects straight into the application's database, so that a name is already taken when another
 * object of that name is prepared or imported. Free names are tested at three levels: the name
 * generator alone, the preparation of an object tree, and a full export and import. The materials
 * tests compare snapshots of rows taken before and after an import, both for one that succeeds and
 * for one that must leave nothing behind.
 */
#include "ExchangeFixture.h"
#include "ProjectFixture.h"

#include "ImportExport/ProjectExportImport.h"
#include "ImportExport/DatabaseTransferHelper.h"
#include "ImportExport/StandardNames.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/EntityGraphOperations.h"
#include "Persistence/EntityTreePersistence.h"

#include <QFile>

using namespace exchange_test;

namespace {

class LibraryTest : public ExchangeTest
{
protected:
    // Saves the object with its children as a top-level row, with no parent id and no parent
    // table. The connection is opened and closed here, so callers need none of their own. The
    // object has an id afterwards.
    template <class T>
    void storeLibraryObject(T& object, int standard)
    {
        object.setStandard(standard);
        application().connect();
        EXPECT_TRUE(EntityTreePersistence::saveWithChildren(object, application(), 0, eNoTable));
        application().disconnect();
    }

    // The default 2 marks a library object. The tests also pass 6, which counts as one too, and 0
    // for an ordinary board, whose name stays free.
    void storeLibraryBoard(const std::string& name, int standard = 2)
    {
        CBoard board;
        board.setName(name);
        storeLibraryObject(board, standard);
    }
};

struct FreeNameRow
{
    const char* name;
    eTable table;
    const char* wanted;
    const char* given;
};

class FreeLibraryNameTest : public LibraryTest, public ::testing::WithParamInterface<FreeNameRow>
{
};

// Shelf and Shelf_import_1 are both taken among library boards, so Shelf becomes Shelf_import_2.
// Names are compared per table and with case: shelf is free among boards, and Shelf is free among
// assemblies.
TEST_P(FreeLibraryNameTest, IsFreeAmongTheTargetsLibraryObjectsOfThatKind)
{
    storeLibraryBoard("Shelf");
    storeLibraryBoard("Shelf_import_1", 6);
    storeLibraryBoard("Plain", 0);
    CDoor door;
    door.setName("Front");
    storeLibraryObject(door, 2);

    application().connect();
    StandardNames names;
    QSqlDatabase connection = application().getDatabase();
    // Must run while the connection is open. The connection is closed before generate_name() is
    // called, so the names have to be collected here.
    names.initialize(&connection);
    application().disconnect();
    EXPECT_EQ(names.generate_name(GetParam().wanted, GetParam().table).toStdString(), GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FreeLibraryNameTest,
    ::testing::Values(FreeNameRow{"TakenTwiceTakesTheNextNumber", eBoardTable, "Shelf", "Shelf_import_2"},
                      FreeNameRow{"CaseCounts", eBoardTable, "shelf", "shelf"},
                      FreeNameRow{"OrdinaryBoardsDoNotCount", eBoardTable, "Plain", "Plain"},
                      FreeNameRow{"ADoorLikeABoard", eDoorTable, "Front", "Front_import_1"},
                      FreeNameRow{"OtherKindsDoNotCount", eAssemblyTable, "Shelf", "Shelf"},
                      FreeNameRow{"NoLibraryTable", eProjectTable, "Shelf", "Shelf"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bit 4 is kept and any other mark becomes 1: 2 turns into 1, 6 (4 + 2) into 5 (4 + 1), and 5
// stays 5. An object with 0 stays at 0 and keeps its name.
struct StandardRow
{
    const char* name;
    int standard;
    int after;
    const char* renamed;
};

class LibraryMarkTest : public LibraryTest, public ::testing::WithParamInterface<StandardRow>
{
};

// The traversal of an assembly with a board and band edging, prepared for the application
// database itself: library objects take free names and keep only the appliance bit.
TEST_P(LibraryMarkTest, TraversalRenamesLibraryObjectsAndKeepsTheApplianceBit)
{
    CAssembly taken;
    taken.setName("Cabinet");
    // Occupies the name Cabinet, so a library assembly of that name must become Cabinet_import_1.
    storeLibraryObject(taken, 2);
    const int white = addColorMaterial("White", "#ffffff");

    CAssembly assembly;
    assembly.setName("Cabinet");
    // Any id but 0 will do here and for the board; the traversal must set both to 0, as for
    // objects not yet stored.
    assembly.setId(41);
    assembly.setStandard(GetParam().standard);
    CBoard* board = persistence_test::addBoard(assembly, "Side");
    board->setId(42);
    board->setTextureId(white);
    board->getEdgeByIndex(0)->setEdging(new CEdging());
    board->getEdgeByIndex(0)->edging()->setMaterialId(white);

    // A second connection to the application's own file, so source and target hold the same rows
    // and the id of White means the same on both sides.
    std::unique_ptr<CDatabase> copy(CDatabase::local(m_applicationPath));
    DatabaseTransferHelper helper(copy.get(), &application(), 0, true);
    copy->connect();
    application().connect();
    // Both connections must be open for the whole traversal, which gets them through the helper.
    EntityGraphOperations::prepareForTransfer(assembly, helper, true);
    application().disconnect();
    copy->disconnect();

    EXPECT_EQ(assembly.getName(), GetParam().renamed);
    EXPECT_EQ(assembly.getStandard(), GetParam().after);
    EXPECT_EQ(assembly.getId(), 0);
    EXPECT_EQ(board->getId(), 0);
    EXPECT_EQ(board->getTextureId(), 0) << "the flag leaves the board's material behind";
    EXPECT_EQ(board->getEdgeByIndex(0)->edging()->getMaterialId(), white) << "band edging keeps its material";
    // The traversal's result is not looked at here; the helper keeps a failure until it is asked.
    EXPECT_FALSE(helper.failed());
}

INSTANTIATE_TEST_SUITE_P(Marks, LibraryMarkTest,
                         ::testing::Values(StandardRow{"Ordinary", 0, 0, "Cabinet"},
                                           StandardRow{"LibraryObject", 2, 1, "Cabinet_import_1"},
                                           StandardRow{"Appliance", 6, 5, "Cabinet_import_1"},
                                           StandardRow{"CopiedAppliance", 5, 5, "Cabinet_import_1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryTest, ALibraryObjectTravelsWithItsMaterialAndTakesAFreeName)
{
    const int oak = addPictureMaterial("Oak", picture(qRgb(1, 100, 200)));
    CBoard shelf;
    shelf.setName("Shelf");
    shelf.setTextureId(oak);
    storeLibraryObject(shelf, 2);
    const QString file = filePath("shelf.db3");
    ASSERT_TRUE(ProjectExportImport::exportStandard(file, &shelf, m_prompt));
    EXPECT_NE(shelf.getId(), 0) << "the exported object itself is left as it was";
    // The name is unchanged because nothing in the new file competes for it, while the mark has
    // already gone from 2 to 1.
    EXPECT_EQ(valueIn(file, "SELECT board_board_name || ' ' || board_standard FROM board").toString(), "Shelf 1");
    EXPECT_EQ(valueIn(file, "SELECT count(*) FROM images WHERE image IS NOT NULL").toInt(), 1);

    // With Shelf stored above, this takes the first free name as well, so the import has to go on
    // to Shelf_import_2.
    storeLibraryBoard("Shelf_import_1");
    ASSERT_TRUE(ProjectExportImport::importStandard(file, m_prompt));
    // The material is matched with the Oak already present: the imported board carries the old id
    // and not that of a copy.
    EXPECT_EQ(value("SELECT board_standard || ' ' || material_id FROM board WHERE board_board_name = "
                    "'Shelf_import_2'")
                  .toString(),
              QString("1 %1").arg(oak));
}

TEST_F(LibraryTest, AFileWithoutLibraryObjectsIsReportedAndChangesNothing)
{
    const QString file = filePath("empty.db3");
    // A materials export is a valid exchange file without library objects, so the import gets as
    // far as looking for them.
    ASSERT_TRUE(ProjectExportImport::exportMaterials(file, m_prompt));
    const std::string before = everyApplicationRow();
    EXPECT_FALSE(ProjectExportImport::importStandard(file, m_prompt));
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_EQ(m_prompt.notes[0].title, "Import Object");
    EXPECT_EQ(m_prompt.notes[0].text, "File doesn't contain library objects.");
    EXPECT_TRUE(everyApplicationRow() == before);
}

TEST_F(LibraryTest, TheMaterialsFileRestoresTheRowsWithTheirIdsAndCarriesNothingDeleted)
{
    addPictureMaterial("Oak", picture(qRgb(5, 5, 5)));
    addColorMaterial("White", "#ffffff");
    const int gone = addColorMaterial("Secret red", "#ff0000");
    // Deleted by plain SQL after its text was written, so the bytes may still lie in free pages of
    // the application's file.
    runIn(m_applicationPath, "DELETE FROM material WHERE material_id = ?", {gone});
    CProject secret;
    secret.setName("Secret project");
    saveProject(secret, 0);
    // Puts id, name and picture id of the materials into one string, so a lost, added or
    // renumbered row shows as a difference.
    const QString rows = "SELECT group_concat(material_id || ':' || material_name || ':' || image_id, ',') FROM "
                         "material";
    const QString atExport = value(rows).toString();

    const QString file = filePath("materials.db3");
    ASSERT_TRUE(ProjectExportImport::exportMaterials(file, m_prompt));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Searches the raw bytes, since a query would not see leftovers in free pages. One word covers
    // both the deleted material and the project, which has no place in this file.
    EXPECT_FALSE(written.readAll().contains("Secret")) << "the file is vacuumed";
    EXPECT_EQ(valueIn(file, "SELECT count(*) FROM images").toInt(), 0);

    // Added after the export, so it must be gone after the import: the table is replaced, not
    // merged.
    addColorMaterial("Later", "#00ff00");
    ASSERT_TRUE(ProjectExportImport::importMaterials(file));
    EXPECT_EQ(value(rows).toString(), atExport);
}

TEST_F(LibraryTest, AMaterialsFileThatCannotBeCopiedChangesNothing)
{
    addColorMaterial("White", "#ffffff");
    const QString file = filePath("materials.db3");
    ASSERT_TRUE(ProjectExportImport::exportMaterials(file, m_prompt));
    // Two rows with one id: the second insert fails.
    runIn(file, "CREATE TABLE m2 AS SELECT * FROM material");
    // The copy made by CREATE TABLE AS has no primary key, so the file accepts the doubled ids
    // that the application's own table refuses.
    runIn(file, "DROP TABLE material");
    runIn(file, "ALTER TABLE m2 RENAME TO material");
    runIn(file, "INSERT INTO material SELECT * FROM material");
    // The import can fail after it has removed or inserted rows, so equality with this snapshot
    // shows that partial work was undone.
    const std::string before = everyApplicationRow();
    EXPECT_FALSE(ProjectExportImport::importMaterials(file));
    EXPECT_TRUE(everyApplicationRow() == before);
}

} // namespace
