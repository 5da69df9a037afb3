// Customers, projects and walls: name checks, names by id, reads by owner and own connections.
#include "RepositoryTestSupport.h"

using namespace dal_test;

namespace
{
// The helpers store rows through the fixture's connection and return the id that save writes into
// the row, so tests need not assume particular ids.
class ProjectTablesTest : public RepositoryTest
{
protected:
    int customer(const std::string& name)
    {
        dal::CustomerInfoRow row;
        row.name = name;
        EXPECT_TRUE(m_context->customerInfo().save(*m_database, row));
        return row.id;
    }

    int project(int customerId, const std::string& name)
    {
        dal::ProjectRow row;
        row.customerInfoId = customerId;
        row.name = name;
        EXPECT_TRUE(m_context->projects().save(*m_database, row));
        return row.id;
    }
};
} // namespace

TEST_F(ProjectTablesTest, CustomerNameIsUniqueUnlessAnotherCustomerHasIt)
{
    const int acme = customer("Acme");
    const int beta = customer("Beta");
    struct Case
    {
        int id;
        QString name;
        bool unique;
    };
    // Id 0 stands for a customer not yet stored. Any other id leaves that customer's own row out
    // of the comparison, so Acme may keep its name while Beta may not take it.
    const std::vector<Case> cases{
        {0, "Acme", false},   // a new customer against every stored one
        {0, "acme", true},    // letter case counts with the default collation
        {acme, "Acme", true}, // keeping one's own name
        {beta, "Acme", false},
        {0, "Gamma", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_context->customerInfo().isNameUnique(*m_database, c.id, c.name), c.unique)
            << c.id << " " << c.name.toStdString();
}

TEST_F(ProjectTablesTest, ProjectNameIsUniqueWithinItsCustomer)
{
    // No customer is stored here; a project can be saved with a customer id that has no row. Id 0
    // is the exception, as it is written as NULL.
    const int kitchen = project(1, "Kitchen");
    project(2, "Kitchen");
    project(0, "Bath");
    struct Case
    {
        int customerId;
        int projectId;
        QString name;
        bool unique;
    };
    const std::vector<Case> cases{
        {1, 0, "Kitchen", false},
        {1, kitchen, "Kitchen", true},
        {3, 0, "Kitchen", true},
        {0, 0, "Bath", true}, // projects without a customer hold NULL, which equals nothing
        {2, 0, "Bath", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_context->projects().isNameUnique(*m_database, c.customerId, c.projectId, c.name), c.unique)
            << c.customerId << " " << c.projectId << " " << c.name.toStdString();
}

// With the tables gone the queries cannot run, and the answer has to be "not unique", so that an
// error never lets a duplicate name through.
TEST_F(ProjectTablesTest, AFailedNameCheckNeverPasses)
{
    execute("DROP TABLE customer_info");
    execute("DROP TABLE project");
    EXPECT_FALSE(m_context->customerInfo().isNameUnique(*m_database, 0, "Anyone"));
    EXPECT_FALSE(m_context->projects().isNameUnique(*m_database, 1, 0, "Anything"));
}

TEST_F(ProjectTablesTest, NamesOverwriteStoredIdsAndKeepTheRest)
{
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the c of "che" would become part of \xbc.
    ASSERT_TRUE(execute("INSERT INTO project (project_id, project_project_name) VALUES (7, 'K\xc3\xbc" "che')"));
    // The keys are the ids to look up. 7 has a row and gets its name, while 99 has none and keeps
    // the text it came with.
    std::map<int, std::string> names{{7, "old"}, {99, "kept"}};
    ASSERT_TRUE(m_context->projects().getNames(*m_database, names));
    EXPECT_EQ(names, (std::map<int, std::string>{{7, "K\xc3\xbc" "che"}, {99, "kept"}}));
}

TEST_F(ProjectTablesTest, ReadsByOwnerAppendOnlyTheOwnersRows)
{
    const int first = project(1, "First");
    project(2, "Other");
    const int second = project(1, "Second");
    // The vector starts with one default row, whose id is 0. It has to stay in front, since reads
    // append and do not clear.
    std::vector<dal::ProjectRow> projects(1);
    ASSERT_TRUE(m_context->projects().getByCustomerInfoId(*m_database, 1, projects));
    EXPECT_EQ(idsOf(projects), (std::vector<int>{0, first, second}));

    dal::WallRow wall;
    wall.projectId = second;
    ASSERT_TRUE(m_context->walls().save(*m_database, wall));
    std::vector<dal::WallRow> walls;
    // An owner without rows is a success with nothing added, not a failure.
    ASSERT_TRUE(m_context->walls().getByProjectId(*m_database, first, walls));
    EXPECT_TRUE(walls.empty());
    ASSERT_TRUE(m_context->walls().getByProjectId(*m_database, second, walls));
    EXPECT_EQ(idsOf(walls), std::vector<int>{wall.id});
}

TEST_F(ProjectTablesTest, OwnConnectionReadsCloseTheConnectionAgain)
{
    const int acme = customer("Acme");
    project(acme, "Kitchen");
    // The overloads without a database argument open and close the connection themselves, so the
    // test begins with it closed. It must be closed again after a successful read, after an id
    // that is not found and after a name that is taken.
    m_database->disconnect();

    std::vector<dal::CustomerInfoRow> customers;
    EXPECT_TRUE(m_context->customerInfo().getAll(customers));
    EXPECT_EQ(customers.size(), 1u);
    EXPECT_FALSE(m_database->isConnected());

    dal::ProjectRow found;
    EXPECT_FALSE(m_context->projects().getById(12345, found));
    EXPECT_FALSE(m_database->isConnected());
    EXPECT_FALSE(m_context->projects().isNameUnique(acme, 0, "Kitchen"));
    EXPECT_FALSE(m_database->isConnected());
}
