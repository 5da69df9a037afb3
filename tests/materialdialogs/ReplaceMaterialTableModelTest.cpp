// The replace-materials table model on its own: what its cells hold, the signals that ask for
// boards to change, and its scopes.

#include "ReplaceMaterialsFixture.h"

#include "ui/materials/Private/MaterialThumbnailStyledDelegate.h"
#include "ui/materials/Private/ReplaceMaterialTableModel.h"

#include <QPixmap>

#include <set>
#include <utility>
#include <vector>

namespace
{
using Model = ReplaceMaterialTableModel;

// The table only asks for a change by signal, so the tests record what it asked for and compare
// the whole sequence. Nothing here carries the request out: after an assignment the boards still
// have their old material unless the test sets it itself.
class ReplaceTable : public ReplaceMaterialsFixture
{
protected:
    // Every materialReplaced: the material and the names of its boards.
    using Emitted = std::vector<std::pair<int, std::set<std::string>>>;

    // Call this before the step under test, since earlier signals are not recorded. The connection
    // has no context object and captures the fixture; that holds because the tables are locals of
    // a test body and are gone before the fixture is.
    void listen(Model& table)
    {
        QObject::connect(&table, &Model::materialReplaced, [this](int material, const Model::BoardSet& boards) {
            // Names go into a set, so the order in which the table hands over the boards doesn't
            // matter, while the order of the signals themselves does.
            std::set<std::string> names;
            for (const CBoard* board : boards)
                names.insert(board->getName());
            emitted.emplace_back(material, names);
        });
    }

    // Finds a row by material id instead of a fixed position, because a row for boards without a
    // material shifts the others down. Gives -1 when no board in scope uses the material, as for
    // Douglas.
    static int rowOf(const Model& table, int materialId)
    {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.index(row, 0).data(Model::MaterialIdRole).toInt() == materialId)
                return row;
        return -1;
    }

    Emitted emitted;
};

TEST_F(ReplaceTable, CellsShowNamesThumbnailsAndIdsAndAMissingMaterialReadsInvalid)
{
    // Taking the material off one board before the table is built gives four rows: id 0, Alder,
    // Birch and Cherry. Alder keeps its row through its other four boards, and Douglas has none
    // because no board uses it.
    board("Hinge plate")->setTextureId(0);
    Model table(true);
    ASSERT_EQ(table.rowCount(), 4) << "the boards without a material are a row of their own";
    EXPECT_EQ(table.columnCount(), 5);
    const QStringList headers{"Material Name", "From Material", "To Material", "New Material Name", ""};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(table.headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(table.headerData(column, Qt::Vertical).toString(), headers[column]);
    }

    // The row for id 0 comes first. It has a readable name in both name columns but a null
    // picture, so code that paints it has to cope with an empty pixmap.
    const QModelIndex invalid = table.index(0, Model::kNameColumn);
    EXPECT_EQ(invalid.data(Model::MaterialIdRole).toInt(), 0);
    EXPECT_EQ(invalid.data().toString(), "Invalid Material");
    EXPECT_EQ(table.index(0, Model::kNewNameColumn).data().toString(), "Invalid Material");
    EXPECT_TRUE(invalid.data(Model::MaterialThumbnailRole).value<QPixmap>().isNull());

    const int row = rowOf(table, alder);
    const QModelIndex name = table.index(row, Model::kNameColumn);
    EXPECT_EQ(name.data().toString(), "Alder");
    EXPECT_EQ(name.data(Qt::TextAlignmentRole).toInt(), 132);
    EXPECT_EQ(name.data(Qt::SizeHintRole).toSize(), QSize(160, 0));
    // No replacement reads as -1, not 0, because 0 is already the id of the row without a
    // material.
    EXPECT_EQ(name.data(Model::ReplacementIdRole).toInt(), -1);
    for (int column : {Model::kFromColumn, Model::kToColumn, Model::kButtonColumn})
        EXPECT_FALSE(table.index(row, column).data().isValid()) << column;
    // The centre pixel is compared, well away from the edge of the thumbnail, so the colour seen
    // is the material's own.
    const QImage from = name.data(Model::MaterialThumbnailRole).value<QPixmap>().toImage();
    ASSERT_FALSE(from.isNull());
    EXPECT_EQ(from.pixelColor(from.width() / 2, from.height() / 2), QColor(Qt::red));
    EXPECT_EQ(name.data(Model::ReplacementThumbnailRole).value<QPixmap>().toImage(), from)
        << "without a replacement the row's own picture";

    // The index and row taken earlier are used again after this, so the test also relies on an
    // assignment leaving the row where it is.
    table.assignUpdateToMaterial(alder, cherry);
    const QImage to = name.data(Model::ReplacementThumbnailRole).value<QPixmap>().toImage();
    EXPECT_EQ(to.pixelColor(to.width() / 2, to.height() / 2), QColor(Qt::blue));
    EXPECT_EQ(name.data(Model::ReplacementIdRole).toInt(), cherry);
    EXPECT_EQ(table.index(row, Model::kNewNameColumn).data().toString(), "Cherry");
}

TEST_F(ReplaceTable, ARowsOwnMaterialClearsItsReplacementAndStillAsksForItsBoards)
{
    Model table(true);
    listen(table);
    table.assignUpdateToMaterial(alder, douglas);
    EXPECT_TRUE(table.isModified());
    // Choosing the row's own material is how a pending replacement is taken back. It still has to
    // emit, because whoever listens may already have given the boards Douglas and needs to be told
    // to return them to Alder.
    table.assignUpdateToMaterial(alder, alder);
    EXPECT_FALSE(table.isModified());
    EXPECT_EQ(table.index(rowOf(table, alder), 0).data(Model::ReplacementIdRole).toInt(), -1);
    const std::set<std::string> alderBoards{"Hinge plate", "Knob plate", "Panel", "Side", "Tray bottom"};
    EXPECT_EQ(emitted, (Emitted{{douglas, alderBoards}, {alder, alderBoards}}));
}

TEST_F(ReplaceTable, ResetAsksForEveryRowToGoBackEvenWithoutReplacements)
{
    Model table(true);
    listen(table);
    table.reset();
    // One signal per row, in row order, each carrying the row's own material as the target.
    // Douglas is missing because it has no row.
    EXPECT_EQ(emitted, (Emitted{{alder, {"Hinge plate", "Knob plate", "Panel", "Side", "Tray bottom"}},
                                {birch, {"Top board"}},
                                {cherry, {"Glass", "Shelf"}}}));
    EXPECT_FALSE(table.isModified());
}

TEST_F(ReplaceTable, AnUndoneChangeOfABoardOutsideTheScopeChangesNothing)
{
    Model table(false);
    // The scope is reached through the board, since two doors share the name Front. Panel and the
    // Knob plate below this door are both Alder, so there is one row either way.
    table.setScope(board("Panel")->getParent());
    ASSERT_EQ(table.rowCount(), 1);
    int layouts = 0;
    QObject::connect(&table, &Model::layoutChanged, [&layouts] { ++layouts; });
    // The board gets its material first and the table is told afterwards, as the table reads the
    // change from the board. Top board sits in another assembly, so neither the layout nor the row
    // may react.
    board("Top board")->setTextureId(douglas);
    table.undoMaterialChange(board("Top board"));
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(table.index(0, 0).data(Model::ReplacementIdRole).toInt(), -1);

    board("Panel")->setTextureId(douglas);
    table.undoMaterialChange(board("Panel"));
    EXPECT_EQ(layouts, 1);
    // The row shows Douglas although nothing was assigned through the table: the replacement was
    // picked up from the board itself.
    EXPECT_EQ(table.index(0, 0).data(Model::ReplacementIdRole).toInt(), douglas);
    EXPECT_FALSE(table.isModified()) << "an undo leaves the pending state as it was";
}

TEST_F(ReplaceTable, AContainerWhoseBoardsAllSitInItsDoorsListsNoRowsAndAnUnstoredOneNone)
{
    // Drops the fixture's project, so that the one door panel built below is the sole board that
    // can make a row.
    controller->newModel();
    auto* project = new CProject;
    auto* carcass = container<CAssembly>("Carcass", {720, 600, 560});
    auto* door = container<CDoor>("Door", {700, 596, 18});
    door->insertBoard(plainBoard("Door panel", {700, 596, 18}), -1);
    carcass->insertDoor(door, -1);
    project->insertAssembly(carcass, -1);
    model()->setCurrentProject(project);

    Model table(false);
    EXPECT_EQ(table.rowCount(), 1);
    // A container's scope does not reach into its doors: the carcass has no board of its own and
    // lists nothing, while the door, taken as the scope, lists its panel.
    table.setScope(carcass);
    EXPECT_EQ(table.rowCount(), 0);
    table.setScope(door);
    EXPECT_EQ(table.rowCount(), 1);
    // This assembly was never inserted into the project, so the table has to accept a scope it
    // cannot find there and show no rows.
    CAssembly unstored;
    table.setScope(&unstored);
    EXPECT_EQ(table.rowCount(), 0);

    controller->newModel();
    Model empty(false);
    EXPECT_EQ(empty.rowCount(), 0) << "no project, no rows";
}

TEST(MaterialThumbnailPreview, ScalesToTheHeightKeepingTheAspectWithClearCornersAndADarkFrame)
{
    QPixmap picture(200, 100);
    picture.fill(Qt::white);
    const QImage preview = MaterialThumbnailStyledDelegate::materialPreview(picture, 80).toImage();
    // The height sets the scale: 100 becomes 80, a factor of 0.8, so the width of 200 becomes 160.
    ASSERT_EQ(preview.size(), QSize(160, 80));
    EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0) << "the rounded corner is cut off";
    EXPECT_EQ(preview.pixelColor(80, 40), QColor(Qt::white));
    // Taken at the middle of the top edge, clear of the rounded corners. The picture is pure
    // white, grey value 255, so a value under 160 can come only from the frame.
    EXPECT_LT(qGray(preview.pixel(80, 0)), 160) << "the frame along the edge";
}
}
