#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"

#include "Model/CDoor.h"
#include "Model/CModel.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Persistence/IStandardChildrenWarningPresenter.h"
#include "Persistence/ModelPersistence.h"
#include "Persistence/StandardChildren.h"
#include "Persistence/StandardLibrary.h"

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

struct RecordingPresenter : IStandardChildrenWarningPresenter
{
    void showWarning(StandardChildren& children, const std::string& kind, const std::string& name) override
    {
        calls.push_back(kind + ":" + name);
        for (const auto& entry : children.doors.liveElements())
            doors.push_back(entry.second->getName());
        for (const auto& entry : children.assemblies.liveElements())
            assemblies.push_back(entry.second->getName());
    }
    std::vector<std::string> calls;
    std::vector<std::string> doors;
    std::vector<std::string> assemblies;
};

class LibraryTest : public DatabaseTest
{
protected:
    // A customer with the fixture project, saved and linked.
    ProjectFixture& savedFixture()
    {
        connected([&] {
            ModelPersistence persistence(*m_context, nullptr);
            persistence.saveModel(*m_database, *fixture.customer, *fixture.project);
            fixture.project->setCustomerInfoId(fixture.customer->getId());
            return persistence.saveModel(*m_database, *fixture.customer, *fixture.project);
        });
        return fixture;
    }

    template <class Work>
    bool connected(Work work)
    {
        m_database->connect();
        const bool done = work();
        m_database->disconnect();
        return done;
    }

    // A library door whose row hangs below the fixture's assembly.
    int libraryDoorBelowAssembly()
    {
        execute(QString("INSERT INTO door (door_door_name, door_standard, assembly_id) VALUES ('Shaker', 2, %1)")
                    .arg(fixture.assembly->getId()));
        return stored("SELECT MAX(door_id) FROM door").toInt();
    }

    ProjectFixture fixture;
};

TEST_F(LibraryTest, LibraryObjectsBelowAProjectNeverEnterItsTree)
{
    savedFixture();
    libraryDoorBelowAssembly();
    execute(QString("INSERT INTO assembly (assembly_assembly_name, assembly_standard, project_id) VALUES ('Lib', 1, %1)")
                .arg(fixture.project->getId()));
    const std::string saved = canonicalDump(*fixture.project);

    CModel model;
    model.load(0, fixture.project->getId());

    EXPECT_EQ(canonicalDump(*model.getCurrentProject()), saved);
    EXPECT_EQ(model.getCurrentProject()->assemblies().size(), 1);
}

TEST_F(LibraryTest, DeletingAProjectWarnsAboutAndKeepsItsLibraryObjects)
{
    savedFixture();
    const int libraryDoor = libraryDoorBelowAssembly();
    RecordingPresenter presenter;

    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, &presenter).deleteProject(*m_database, fixture.project->getId(), true);
    }));

    EXPECT_EQ(presenter.calls, std::vector<std::string>{"project:Kitchen"});
    EXPECT_EQ(presenter.doors, std::vector<std::string>{"Shaker"});
    for (const char* table : {"project", "assembly", "board", "drawer", "hardware", "edge", "hole", "wall",
                              "dimension_drawing", "dimension_line", "slanting_data", "contouring"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(stored("SELECT door_id FROM door").toInt(), libraryDoor);
    EXPECT_EQ(count("customer_info"), 1);
}

TEST_F(LibraryTest, DeletingAProjectWithoutWarningNeverAsks)
{
    savedFixture();
    RecordingPresenter presenter;
    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, &presenter).deleteProject(*m_database, fixture.project->getId(), false);
    }));
    EXPECT_TRUE(presenter.calls.empty());
    EXPECT_FALSE(connected([&] { return ModelPersistence(*m_context, &presenter).deleteProject(*m_database, 99, true); }));
}

TEST_F(LibraryTest, DeletingACustomerDeletesEveryProjectTree)
{
    savedFixture();
    CProject second;
    second.setName("Bath");
    second.setCustomerInfoId(fixture.customer->getId());
    addBoard(*addAssembly(second, "Vanity"), "Top");
    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, nullptr).saveModel(*m_database, *fixture.customer, second);
    }));
    RecordingPresenter presenter;

    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, &presenter).deleteCustomer(*m_database, fixture.customer->getId());
    }));

    EXPECT_EQ(presenter.calls.size(), 1u);
    for (const char* table : {"customer_info", "project", "assembly", "board", "edge", "hole"})
        EXPECT_EQ(count(table), 0) << table;
}

// A failing delete of the second project rolls the first one back too.
TEST_F(LibraryTest, FailedCustomerDeleteLeavesEveryProject)
{
    savedFixture();
    CProject second;
    second.setName("Bath");
    second.setCustomerInfoId(fixture.customer->getId());
    addAssembly(second, "Vanity");
    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, nullptr).saveModel(*m_database, *fixture.customer, second);
    }));
    ASSERT_TRUE(execute("CREATE TRIGGER refuse BEFORE DELETE ON project WHEN old.project_project_name = 'Bath' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const int boards = count("board");

    EXPECT_FALSE(connected([&] {
        return ModelPersistence(*m_context, nullptr).deleteCustomer(*m_database, fixture.customer->getId());
    }));

    EXPECT_EQ(count("project"), 2);
    EXPECT_EQ(count("board"), boards);
    EXPECT_EQ(count("customer_info"), 1);
}

TEST_F(LibraryTest, MakingALibraryDoorStoresItAloneWithItsBoards)
{
    CDoor door;
    door.setName("Glass door");
    door.setAssemblyId(7);
    for (const char* name : {"Rail", "Stile", "Panel"}) {
        auto* board = new CBoard();
        board->setName(name);
        door.insertBoard(board, -1);
    }

    ASSERT_TRUE(persistence::makeStandard(door, false));

    EXPECT_EQ(stored("SELECT door_standard FROM door").toInt(), 2);
    EXPECT_EQ(stored("SELECT assembly_id IS NULL FROM door").toInt(), 1);
    EXPECT_EQ(count("door"), 1);
    EXPECT_EQ(stored(QString("SELECT COUNT(*) FROM board WHERE door_id = %1 AND board_standard = 0").arg(door.getId()))
                  .toInt(),
              3);
}

TEST_F(LibraryTest, UniqueLibraryNamesCountUpFromOne)
{
    CBoard side;
    side.setName("Side");
    persistence::makeUniqueStandardName(side);
    EXPECT_EQ(side.getName(), "Side_Standard_1");
    ASSERT_TRUE(persistence::makeStandard(side, false));

    CBoard another;
    another.setName("Side");
    persistence::makeUniqueStandardName(another);
    EXPECT_EQ(another.getName(), "Side_Standard_2");
    EXPECT_FALSE(persistence::isStandardBoardNameUnique("Side_Standard_1"));
    EXPECT_TRUE(persistence::isStandardBoardNameUnique("Side"));
}

TEST_F(LibraryTest, LibraryObjectsLoadByTheirFlags)
{
    for (int standard : {0, 1, 2, 4, 5, 6})
        execute(QString("INSERT INTO board (board_board_name, board_standard) VALUES ('b%1', %1)").arg(standard));
    auto namesFor = [](int flag) {
        EntityCollection<IBoard> boards;
        persistence::loadByStandardFlag(flag, boards, false);
        std::vector<std::string> names;
        for (const auto& entry : boards.liveElements())
            names.push_back(entry.second->getName());
        return names;
    };
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {-5, {"b1", "b2"}}, {-1, {"b1", "b2", "b4", "b5", "b6"}}, {0, {"b0"}},
        {1, {"b1", "b5"}},        {2, {"b2", "b6"}},                    {4, {"b4", "b5", "b6"}}};
    for (const auto& [flag, expected] : cases)
        EXPECT_EQ(namesFor(flag), expected) << "flag " << flag;
}

} // namespace
