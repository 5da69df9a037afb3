/*
 * Saves a fixture project into a database file, changes that file behind the model's back, and
 * checks what a load and a later save make of it. One table of damages drives two tests, a load
 * and a save, and a second table of UPDATE statements covers sizes and places that must be
 * refused. The remaining tests cover broken outlines, who closes the connection, and the schema
 * check. The load tests read through a fresh CModel, so the result comes from the file and not
 * from the tree still in memory.
 */
#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"

#include "Model/CModel.h"
#include "SchemaCheck.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace persistence_test;

namespace {

// How the stored file is damaged after a project was saved into it.
struct Damage
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Gets both the path and a way to run SQL, because some damages replace the bytes of the file
    // and others change its schema.
    std::function<void(const QString& path, const std::function<bool(const QString&)>& execute)> apply;
    ModelLoadResult::eOutcome outcome;
    // Only a part of the load's message. An empty string is found in every message, so the eLoaded
    // rows check no text.
    const char* message;
    bool otherProject = false;
};

// Truncation lets an empty array leave a file of zero bytes. The QFile closes on return, so the
// bytes are written out before a load opens the path.
void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray randomBytes()
{
    // The fixed seed yields the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray bytes;
    for (int i = 0; i < 8192; ++i)
        bytes.append(static_cast<char>(random() & 0xff));
    return bytes;
}

// Wraps one statement as a damage that ignores the path. The lambda keeps just the pointer, so the
// text must outlive the table, as string literals do.
auto sql(const char* statement)
{
    return [statement](const QString&, const std::function<bool(const QString&)>& execute) {
        ASSERT_TRUE(execute(statement)) << statement;
    };
}

std::vector<Damage> damages()
{
    // SQLite opens a file of zero bytes as an empty database, which is why EmptyFile expects a
    // missing table while RandomBytes expects no database at all. NoSuchProject changes nothing
    // with its SELECT; its outcome comes from the id that the load test asks for.
    return {
        {"EmptyFile", [](const QString& path, const auto&) { overwrite(path, QByteArray()); },
         ModelLoadResult::eUnreadable, "lacks the table"},
        {"RandomBytes", [](const QString& path, const auto&) { overwrite(path, randomBytes()); },
         ModelLoadResult::eUnreadable, "cannot be read as a database"},
        {"MissingTable", sql("DROP TABLE hole"), ModelLoadResult::eUnreadable, "lacks the table 'hole'"},
        {"MissingColumn", sql("ALTER TABLE board DROP COLUMN board_board_notes"), ModelLoadResult::eUnreadable,
         "Its table 'board' lacks the column 'board_board_notes'"},
        {"ExtraTableOfANewerVersion", sql("CREATE TABLE board_finish (board_id INTEGER, finish TEXT)"),
         ModelLoadResult::eLoaded, ""},
        {"ExtraColumnOfANewerVersion", sql("ALTER TABLE edge ADD COLUMN edge_finish TEXT"), ModelLoadResult::eLoaded,
         ""},
        {"NoSuchProject", sql("SELECT 1"), ModelLoadResult::eNotFound, "is not in the database", true},
    };
}

class DamagedFile : public DatabaseTest, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedFile, LoadTellsWhatItFound)
{
    ProjectFixture fixture;
    CModel saved;
    saved.setCurrentProject(fixture.project.release());
    ASSERT_TRUE(saved.save());
    // Closed before the damage, so the load has to open the changed file itself.
    m_database->disconnect();
    GetParam().apply(m_path, [this](const QString& statement) { return execute(statement); });

    CModel model;
    // With otherProject set, a project saved as 1 is looked up as 101, an id that the save did not
    // hand out.
    const int projectId = saved.getCurrentProject()->getId() + (GetParam().otherProject ? 100 : 0);
    const ModelLoadResult result = model.load(0, projectId);

    EXPECT_EQ(result.outcome, GetParam().outcome) << result.message;
    EXPECT_NE(result.message.find(GetParam().message), std::string::npos) << result.message;
    // A refused load must still leave a current project in the model, one without assemblies,
    // since it is dereferenced here for each outcome.
    EXPECT_EQ(result.loaded(), !model.getCurrentProject()->assemblies().toStdVector().empty());
}

// A save into the damaged file refuses what the load refuses, with the load's message; a file
// the load takes is saved into.
TEST_P(DamagedFile, SaveTellsWhatTheLoadTells)
{
    ProjectFixture fixture;
    CModel saved;
    saved.setCurrentProject(fixture.project.release());
    ASSERT_TRUE(saved.save());
    m_database->disconnect();
    GetParam().apply(m_path, [this](const QString& statement) { return execute(statement); });
    // Asks for the saved id even when otherProject is set, so the NoSuchProject row serves here as
    // an undamaged file that loads and takes the save.
    const ModelLoadResult load = CModel().load(0, saved.getCurrentProject()->getId());

    const bool stored = saved.save();

    EXPECT_EQ(stored, load.outcome != ModelLoadResult::eUnreadable);
    if (!stored) {
        // Compares the whole list: the refusal gives exactly one message, word for word that of
        // the load.
        EXPECT_EQ(saved.getSaveMessages(), std::vector<std::string>{load.message});
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return std::string(info.param.name); });

// Sizes and places the views cannot draw, written into the file by another tool after every
// check at its doors: the load refuses the project naming the row, and the model holds nothing of
// it, so no view is handed such a size.
struct Undrawable
{
    const char* name;
    const char* statement;
    // Part of the load's message, with the refused value as the message prints it, such as 1e+300
    // for 1e300.
    const char* message;
};

class UndrawableRow : public DatabaseTest, public ::testing::WithParamInterface<Undrawable>
{
};

TEST_P(UndrawableRow, LoadRefusesTheProjectNamingTheRowAndTheModelHoldsNone)
{
    ProjectFixture fixture;
    CModel saved;
    saved.setCurrentProject(fixture.project.release());
    ASSERT_TRUE(saved.save());
    m_database->disconnect();
    ASSERT_TRUE(execute(GetParam().statement)) << GetParam().statement;

    CModel model;
    const ModelLoadResult result = model.load(0, saved.getCurrentProject()->getId());

    EXPECT_EQ(result.outcome, ModelLoadResult::eUnreadable);
    EXPECT_NE(result.message.find(GetParam().message), std::string::npos) << result.message;
    EXPECT_TRUE(model.getCurrentProject()->assemblies().toStdVector().empty());
}

// SQLite stores no NaN as a number, so those rows write the text 'nan', while 9e999 is beyond the
// range of a double and becomes infinity. The board statements have no WHERE and hit every board,
// so their messages are matched from the column on; the assembly row also pins the table and row
// number.
INSTANTIATE_TEST_SUITE_P(Rows, UndrawableRow, ::testing::Values(
    Undrawable{"BoardWidthNaN", "UPDATE board SET board_width = 'nan'",
               "column \"board_width\": nan, not a size the views can draw."},
    Undrawable{"BoardDepthInfinite", "UPDATE board SET board_depth = 9e999",
               "column \"board_depth\": inf, not a size the views can draw."},
    Undrawable{"BoardHeightPastTheLargest", "UPDATE board SET board_height = 1e300",
               "column \"board_height\": 1e+300, not a size the views can draw."},
    Undrawable{"BoardWidthNegative", "UPDATE board SET board_width = -600",
               "column \"board_width\": -600, not a size the views can draw."},
    Undrawable{"BoardWidthZero", "UPDATE board SET board_width = 0",
               "column \"board_width\": 0, not a size the views can draw."},
    Undrawable{"AssemblyDepthNegative", "UPDATE assembly SET assembly_depth = -1",
               "table \"assembly\", row 1, column \"assembly_depth\": -1, not a size the views can draw."},
    Undrawable{"BoardPlaceNaN", "UPDATE board SET board_left = 'nan'",
               "column \"board_left\": nan, not a place the views can draw."}),
    [](const auto& info) { return std::string(info.param.name); });

class LoadAndSave : public DatabaseTest
{
};

// One board whose stored edges do not close: its siblings still load whole, the board is
// reported, and the next save adds no edge or surface to any board.
TEST_F(LoadAndSave, BrokenOutlineStopsNoSiblingAndNoSaveDuplicatesRows)
{
    ProjectFixture fixture;
    CAssembly* assembly = fixture.assembly;
    CBoard* broken = addBoard(*assembly, "Broken");
    CBoard* after = addBoard(*assembly, "After");
    int surfaceId = -1;
    // The hole gives the sibling something below its surface, so a load that stops early at the
    // broken board would show.
    after->getSurfaceByNumber(0, surfaceId)->insertHole(new CHole(), -1);
    CModel saved;
    saved.setCurrentProject(fixture.project.release());
    ASSERT_TRUE(saved.save());
    // One missing edge is enough to leave the outline open. The lowest edge_id of the board is
    // taken, so exactly one row goes.
    ASSERT_TRUE(execute(QString("DELETE FROM edge WHERE edge_id = (SELECT MIN(edge_id) FROM edge WHERE board_id = %1)")
                            .arg(broken->getId())));
    // Counted after the delete, so a save that put the missing edge back would fail the test just
    // as one that stored edges twice.
    const int edges = count("edge");
    const int surfaces = count("surface");

    CModel model;
    const ModelLoadResult result = model.load(0, saved.getCurrentProject()->getId());
    ASSERT_TRUE(result.loaded());
    // The broken board is a note on a load that succeeded, not a reason to refuse the project.
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_NE(result.notes.front().find("'Broken'"), std::string::npos);
    CBoard* loadedAfter = nullptr;
    for (IBoard* board : model.getCurrentAssembly()->boards().toStdVector())
        if (board->getName() == "After")
            loadedAfter = static_cast<CBoard*>(board);
    ASSERT_NE(loadedAfter, nullptr);
    EXPECT_EQ(loadedAfter->getId(), after->getId());
    int loadedSurfaceId = -1;
    EXPECT_EQ(loadedAfter->getSurfaceByNumber(0, loadedSurfaceId)->getHoles().size(), 1);

    // Saves the loaded model, not the one that first wrote the rows, because duplicates would come
    // from a tree read back incompletely.
    ASSERT_TRUE(model.save());
    EXPECT_EQ(count("edge"), edges);
    EXPECT_EQ(count("surface"), surfaces);
}

TEST_F(LoadAndSave, ConnectionTheCallerOpenedStaysOpen)
{
    ProjectFixture fixture;
    CModel model;
    model.setCurrentProject(fixture.project.release());
    // The caller opens the connection here, so neither the save nor the load may close it.
    ASSERT_TRUE(m_database->connect());
    ASSERT_TRUE(model.save());
    EXPECT_TRUE(m_database->isConnected());
    CModel loaded;
    EXPECT_TRUE(loaded.load(0, model.getCurrentProject()->getId()).loaded());
    EXPECT_TRUE(m_database->isConnected());
    m_database->disconnect();
    // Now nobody has opened the connection: the save must open its own and close it again.
    EXPECT_TRUE(loaded.save());
    EXPECT_FALSE(m_database->isConnected());
}

// After migration the file must have every table and column of the prepared database.
TEST_F(LoadAndSave, UpToDateRefusesAFileThatLacksAColumn)
{
    const SchemaCheck check = SchemaCheck::ofPreparedDatabase(preparedDatabasePath());
    ASSERT_TRUE(check.knowsTables());
    QString message;
    // The untouched file has to pass first, so that the later refusal can only come from the
    // dropped column.
    EXPECT_TRUE(check.upToDate(*m_database, message)) << message.toStdString();
    ASSERT_TRUE(execute("ALTER TABLE wall DROP COLUMN wall_wall_notes"));
    EXPECT_FALSE(check.upToDate(*m_database, message));
    EXPECT_TRUE(message.contains("'wall_wall_notes'")) << message.toStdString();
}

} // namespace
