/*
 * Makes a save fail partway with a trigger that refuses inserts, then checks that the database and
 * the model in memory are as before. Each test then removes the trigger and saves the same objects
 * again, which must store everything. Row counts per table show what the database holds, while
 * dumps, ids and the list of pending deletions show the state of the model.
 */
#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"

#include "Model/CModel.h"
#include "Persistence/ModelPersistence.h"

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

// rowCounts() looks at these tables only, so rows left behind in a table missing here would go
// unnoticed.
const char* const kTables[] = {"customer_info", "project", "assembly", "board", "door", "drawer", "hardware",
                               "edge", "surface", "control_point", "hole", "contouring", "joinery", "edging",
                               "slanting_data", "nonslanted_control_point", "wall", "dimension_drawing",
                               "dimension_line"};

class SaveRollbackTest : public DatabaseTest
{
protected:
    bool save(ProjectFixture& fixture)
    {
        m_database->connect();
        ModelPersistence persistence(*m_context, nullptr);
        const bool saved = persistence.saveModel(*m_database, *fixture.customer, *fixture.project);
        m_database->disconnect();
        return saved;
    }

    std::map<std::string, int> rowCounts() const
    {
        std::map<std::string, int> counts;
        for (const char* table : kTables)
            counts[table] = count(table);
        return counts;
    }

    // Every insert into the table fails, as a full disk or a broken row would.
    void refuseInsertsInto(const char* table)
    {
        // ABORT undoes only the failing statement and leaves the transaction open, so rows written
        // earlier disappear only if the save itself rolls back. The trigger name is fixed, so one
        // table can be refused at a time.
        ASSERT_TRUE(execute(QString("CREATE TRIGGER refuse BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, "
                                    "'refused'); END")
                                .arg(table)));
    }
    void allowInserts() { ASSERT_TRUE(execute("DROP TRIGGER refuse")); }

    std::string reloaded(int projectId)
    {
        CModel model;
        model.load(0, projectId);
        return canonicalDump(*model.getCurrentProject());
    }
};

// The holes are written after the project, assemblies, boards and edges: a save that fails
// there must leave neither rows nor handed-out ids behind, and the next save stores it all.
TEST_F(SaveRollbackTest, FailedFirstSaveLeavesNothingAndTheNextSaveStoresEverything)
{
    ProjectFixture fixture;
    // Taken before any save, so ids left in the project by the failed save would show up as a
    // difference.
    const std::string before = canonicalDump(*fixture.project);
    const auto emptyCounts = rowCounts();
    refuseInsertsInto("hole");

    EXPECT_FALSE(save(fixture));

    EXPECT_EQ(rowCounts(), emptyCounts);
    EXPECT_EQ(canonicalDump(*fixture.project), before);
    // An id kept from a row that was rolled back would point to nothing.
    EXPECT_EQ(fixture.customer->getId(), 0);

    allowInserts();
    ASSERT_TRUE(save(fixture));
    EXPECT_EQ(count("hole"), 3);
    EXPECT_EQ(count("board"), 5);
    EXPECT_EQ(count("dimension_line"), 2);
    EXPECT_EQ(reloaded(fixture.project->getId()), canonicalDump(*fixture.project));
}

TEST_F(SaveRollbackTest, FailedSaveKeepsPendingDeletionsForTheNextSave)
{
    ProjectFixture fixture;
    ASSERT_TRUE(save(fixture));
    // Keeps the model id, because the new board has no database id until a save succeeds. This
    // board is the insert that gets refused.
    const int bottom = addBoard(*fixture.assembly, "spare")->modelId();
    fixture.assembly->deleteObject(ItemIdentifier(fixture.assembly->modelId(), fixture.board->modelId(),
                                                  eBoardInAssembly));
    // The deleted board already has a row, so the collection must remember it until a save has
    // removed that row.
    ASSERT_EQ(fixture.assembly->boards().savedDeletedElements().size(), 1u);
    const auto savedCounts = rowCounts();
    refuseInsertsInto("board");

    EXPECT_FALSE(save(fixture));

    EXPECT_EQ(rowCounts(), savedCounts);
    EXPECT_EQ(fixture.assembly->boards().savedDeletedElements().size(), 1u);
    EXPECT_EQ(fixture.assembly->getBoardByID(bottom)->getId(), 0);

    allowInserts();
    ASSERT_TRUE(save(fixture));
    // One board goes and one comes, so the count stays the same.
    EXPECT_EQ(count("board"), savedCounts.at("board"));
    // The counts from here on drop to zero because the rows below the deleted board must go with
    // it.
    EXPECT_EQ(count("hole"), 0);
    EXPECT_EQ(count("slanting_data"), 0);
    EXPECT_EQ(count("nonslanted_control_point"), 0);
    EXPECT_EQ(count("contouring"), 0);
    EXPECT_EQ(count("joinery"), 0);
    EXPECT_TRUE(fixture.assembly->boards().savedDeletedElements().empty());
    EXPECT_EQ(reloaded(fixture.project->getId()), canonicalDump(*fixture.project));
}

} // namespace
