/*
 * Saves a random project with slanted boards, then loads and saves it ten times, comparing a text
 * dump of the geometry tables with the one from the first save. The dump comes from the sqlite3
 * command line tool, which must be on the path.
 */
#include "PersistenceTestSupport.h"
#include "RandomProject.h"

#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

// Random projects with slanted boards of every kind, opened and saved ten times: the file holds
// the very same numbers after every save, as the sqlite3 tool prints them (to full precision).
class SlantedReopenProperty : public DatabaseTest, public ::testing::WithParamInterface<unsigned>
{
protected:
    std::string dumpOfProjectTables() const
    {
        QProcess sqlite;
        sqlite.start("sqlite3", {"-readonly", m_path, ".dump board slanting_data nonslanted_control_point control_point "
                                                      "edge surface hole"});
        // A failure comes back as text instead of a dump. The test searches its first dump for a
        // slanting_data insert, so two equal error texts cannot pass as equal tables.
        if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0)
            return "sqlite3 failed: " + sqlite.readAllStandardError().toStdString();
        return sqlite.readAllStandardOutput().toStdString();
    }

    bool save(CModel& model)
    {
        std::vector<std::string> messages;
        CCustomerInfo none;
        CCustomerInfo* customer = model.getCurrentCustomerInfo();
        return m_store->saveProject(customer ? *customer : none, *model.getCurrentProject(), messages);
    }
};

// Counts slanted boards at any depth of the walk; the test uses it to make sure that a seed has
// something to check.
int slantedBoards(CProject& project)
{
    int slanted = 0;
    project.forEachChild([&slanted](IEntity& entity) {
        if (auto* board = dynamic_cast<CBoard*>(&entity); board && board->isSlanted())
            ++slanted;
        return true;
    });
    return slanted;
}

TEST_P(SlantedReopenProperty, OpeningAndSavingTenTimesStoresTheSameNumbers)
{
    RandomProject random(GetParam(), true);
    CModel original;
    original.setCurrentProject(random.build().release());
    ASSERT_GT(slantedBoards(*original.getCurrentProject()), 0);
    ASSERT_TRUE(save(original));
    const int projectId = original.getCurrentProject()->getId();
    const std::string saved = dumpOfProjectTables();
    ASSERT_NE(saved.find("INSERT INTO slanting_data"), std::string::npos);

    // Every round loads into a new model, so nothing but the file carries over.
    for (int open = 1; open <= 10; ++open) {
        CModel model;
        const ModelLoadResult result = model.load(0, projectId);
        ASSERT_TRUE(result.loaded()) << result.message;
        ASSERT_TRUE(save(model));
        // Compares with the first save, not the previous round, so a small drift cannot creep in
        // step by step.
        ASSERT_EQ(dumpOfProjectTables(), saved) << "open " << open;
    }
}

// Seeds 1 to 20, the end being exclusive.
INSTANTIATE_TEST_SUITE_P(Seeds, SlantedReopenProperty, ::testing::Range(1u, 21u));

} // namespace
