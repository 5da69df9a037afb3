/*
 * Checks LibraryTableModel against a test database: objects are stored first, a model is opened on
 * one category, and its rows, cells and entities are compared with what was stored. The order
 * matters, because the model already has its rows when the constructor returns. Changes go through
 * the model and are then looked up in the tables by SQL, so the view and the database are checked
 * separately. Where a save or deletion has to fail, refuse() is called beforehand for that
 * operation and table.
 */
#include "LibraryFixture.h"
#include "KeptNote.h"
#include "Utils/EditLimits.h"

#include "Library/LibraryTableModel.h"

#include <QSignalSpy>

namespace {

class TableModel : public LibraryTest
{
protected:
    QStringList shownNames(const LibraryTableModel& model) const
    {
        QStringList found;
        for (int row = 0; row < model.rowCount(); ++row)
            found << model.data(model.index(row, LibraryTableModel::NameColumn)).toString();
        return found;
    }

    // Only for entities that are a CAssembly: the result of the cast is dereferenced without a
    // check, so a door or a board must not be passed here.
    int boardsOf(IEntity* entity) const { return dynamic_cast<CAssembly*>(entity)->boards().size(); }
};

TEST_F(TableModel, TheFullLibraryOpensOnAssembliesAndAppliancesAreListedApart)
{
    storeAssembly("Base Cabinet");
    // The last argument marks the assembly as an appliance. That mark alone moves it from the
    // Assembly list to the Appliance list, though both are rows of the same table.
    storeAssembly("Fridge", {1800, 600, 600}, 1, true);
    storeItem<CDoor>("Shaker");

    LibraryTableModel model(LibraryTableModel::FullLibrary);
    EXPECT_EQ(model.getActiveItemType(), LibraryTableModel::Assembly);
    EXPECT_EQ(shownNames(model), QStringList({"Base Cabinet"}));
    model.setActiveItemType(LibraryTableModel::Appliance);
    EXPECT_EQ(shownNames(model), QStringList({"Fridge"}));
    model.setActiveItemType(LibraryTableModel::Door);
    EXPECT_EQ(shownNames(model), QStringList({"Shaker"}));
    model.setActiveItemType(LibraryTableModel::Board);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(TableModel, CellsShowThePreviewTheSizesInSixDigitsAndTheNotes)
{
    // The sizes are height, width and depth. 1234567 has seven digits, so six significant digits
    // turn it into 1.23457e+06, while 19.05 and 600 fit and stay as they are.
    storeAssembly("Tall", {1234567, 19.05, 600}, 1, false, picture(Qt::red));
    LibraryTableModel model(LibraryTableModel::Assembly);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(qvariant_cast<QPixmap>(model.data(model.index(0, LibraryTableModel::PreviewColumn))).isNull());
    EXPECT_EQ(model.data(model.index(0, LibraryTableModel::HeightColumn)).toString(), "1.23457e+06");
    EXPECT_EQ(model.data(model.index(0, LibraryTableModel::WidthColumn)).toString(), "19.05");
    EXPECT_EQ(model.data(model.index(0, LibraryTableModel::DepthColumn)).toString(), "600");
    EXPECT_EQ(model.data(model.index(0, LibraryTableModel::NotesColumn)).toString(), "Tall notes");
    EXPECT_FALSE(model.data(model.index(0, LibraryTableModel::RenameColumn)).isValid());
    EXPECT_EQ(model.data(model.index(0, 3), Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignCenter));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Name");
    // The orientation makes no difference to the header text, only the section number does;
    // section 8 has no header at all.
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "Name");
    EXPECT_FALSE(model.headerData(8, Qt::Horizontal).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
}

// The rows of a category are built once per model; its entities come from a new provider each
// time, with their children read again.
TEST_F(TableModel, SwitchingBackShowsTheCachedRowsWithTheirChildrenLoadedAgain)
{
    const int id = storeAssembly("Base Cabinet", {700, 600, 500}, 2, false, picture(Qt::red));
    storeItem<CDoor>("Shaker");
    LibraryTableModel model(LibraryTableModel::Assembly);
    EXPECT_EQ(boardsOf(model.getLibraryItemEntity(0)), 2);
    model.setActiveItemType(LibraryTableModel::Door);

    // Both updates go past the model, to tell cached data from data read anew. The preview is
    // erased in the table but must still be in the row, which comes from the cache; the boards are
    // renamed and must show the new name, since the children are read again.
    execute(QString("UPDATE assembly SET assembly_preview_image = NULL WHERE assembly_id = %1").arg(id));
    execute(QString("UPDATE board SET board_board_name = 'Renamed' WHERE assembly_id = %1").arg(id));
    // Created after the switch to doors, so that it counts the switch back alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setActiveItemType(LibraryTableModel::Assembly);

    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(shownNames(model), QStringList({"Base Cabinet"}));
    EXPECT_FALSE(model.getLibraryItem(0).previewImage.isNull());
    int boardId = -1;
    auto* assembly = dynamic_cast<CAssembly*>(model.getLibraryItemEntity(0));
    ASSERT_EQ(assembly->boards().size(), 2);
    EXPECT_EQ(assembly->getBoardByNumber(0, boardId)->getName(), "Renamed");

    // Choosing the category that is already active must not reset the model, so the count stays at
    // 1.
    model.setActiveItemType(LibraryTableModel::Assembly);
    EXPECT_EQ(resets.count(), 1);
}

// Rows from the cache need no previews of the entities; one handed out for a copy has its own.
TEST_F(TableModel, AnEntityHandedOutAfterSwitchingBackCarriesItsStoredPreview)
{
    storeAssembly("Base Cabinet", {700, 600, 500}, 1, false, picture(Qt::red));
    storeItem<CDoor>("Shaker");
    LibraryTableModel model(LibraryTableModel::Assembly);
    model.setActiveItemType(LibraryTableModel::Door);
    model.setActiveItemType(LibraryTableModel::Assembly);
    const auto* assembly = dynamic_cast<CAssembly*>(model.getLibraryItemEntity(0));
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->getPreviewImage().size(), QSize(40, 20));
}

TEST_F(TableModel, OfTwoObjectsOfOneNameOnlyTheFirstIsListedAndLaterRowsKeepTheirObjects)
{
    storeAssembly("Twin", {700, 600, 500}, 1);
    storeAssembly("Twin", {800, 600, 500}, 1);
    storeAssembly("Third", {900, 600, 500}, 1);
    LibraryTableModel model(LibraryTableModel::Assembly);
    // Heights 700, 800 and 900 tell the objects apart. The second Twin gets no row, so row 1 is
    // the third stored object; taking the row number as the object's position would give 800
    // instead of 900.
    ASSERT_EQ(shownNames(model), QStringList({"Twin", "Third"}));
    EXPECT_DOUBLE_EQ(model.getLibraryItemEntity(1)->getDimensions().x, 900);

    // Deletes the Twin of height 700 only. The other one stays in the table and still gets no row,
    // so row 0 must now lead to the object of height 900.
    ASSERT_TRUE(model.deleteItem(0));
    EXPECT_EQ(shownNames(model), QStringList({"Third"}));
    EXPECT_DOUBLE_EQ(model.getLibraryItemEntity(0)->getDimensions().x, 900);
    EXPECT_EQ(names("assembly", "assembly_assembly_name"), QStringList({"Twin", "Third"}));
}

// The second argument asks for the whole name instead of a part, the third for matching case. The
// result is the row, or -1 when nothing matches: "door" is a part of "Front Door" only while case
// is ignored.
TEST_F(TableModel, FindsByNameExactlyOrByPartInEitherCase)
{
    storeItem<CDoor>("Front Door");
    LibraryTableModel model(LibraryTableModel::Door);
    EXPECT_EQ(model.findItemByName("door", false, false), 0);
    EXPECT_EQ(model.findItemByName("door", false, true), -1);
    EXPECT_EQ(model.findItemByName("door", true, false), -1);
    EXPECT_EQ(model.findItemByName("front door", true, false), 0);
}

TEST_F(TableModel, ARenameIsSavedAndShownAndAFailedOneChangesNothing)
{
    storeItem<CBoard>("Shelf");
    LibraryTableModel model(LibraryTableModel::Board);
    ASSERT_TRUE(model.renameItem(0, "Top"));
    EXPECT_EQ(shownNames(model), QStringList({"Top"}));
    EXPECT_EQ(names("board", "board_board_name"), QStringList({"Top"}));

    // Set after the first rename, so the name to fall back on is "Top". Both the cell and the
    // entity have to keep it; a new name left in either would differ from the table.
    refuse("UPDATE", "board");
    EXPECT_FALSE(model.renameItem(0, "Bottom"));
    EXPECT_EQ(shownNames(model), QStringList({"Top"}));
    EXPECT_EQ(QString::fromStdString(model.getLibraryItemEntity(0)->getName()), "Top");
}

TEST_F(TableModel, ARefusedDeletionKeepsTheRow)
{
    storeItem<CHardware>("Hinge");
    refuse("DELETE", "hardware");
    LibraryTableModel model(LibraryTableModel::Hardware);
    EXPECT_FALSE(model.deleteItem(0));
    EXPECT_EQ(shownNames(model), QStringList({"Hinge"}));
    EXPECT_NE(model.getLibraryItemEntity(0), nullptr);
    EXPECT_EQ(count("hardware"), 1);
}

} // namespace

// A note an older version let in, as the file holds it: the row shows its start.
TEST_F(TableModel, AKeptNoteIsShownInPart)
{
    storeAssembly("Tall");
    // Writes to the database file by its path, not through the model. It has to return 1 before
    // the cell is worth looking at.
    ASSERT_EQ(kept_note::store(databasePath(), "assembly", "assembly_assembly_notes", "assembly_assembly_name = 'Tall'"),
              1);
    LibraryTableModel model(LibraryTableModel::Assembly);
    ASSERT_EQ(model.rowCount(), 1);
    const QString shown = model.data(model.index(0, LibraryTableModel::NotesColumn)).toString();
    // The margin of 200 leaves room for the text that follows the cut, and still fails if the
    // whole of a much longer note is shown.
    EXPECT_LT(shown.size(), EditLimits::kMaxShownNoteLength + 200);
    EXPECT_TRUE(shown.startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"));
}
