/*
 * Checks how library objects, rows whose standard column is not 0, live beside projects in the
 * same tables. A project tree is saved, plain SQL adds rows that refer to it without belonging to
 * it, and then a load, a delete or an overwrite runs and the tables are read back.
 * ModelPersistence is called between a connect and a disconnect, which the connected helper
 * supplies. The last tests store library objects, give them unique names and list them by flag.
 */
#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"

#include "Model/CDoor.h"
#include "Model/CModel.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Persistence/IStandardChildrenWarningPresenter.h"
#include "Persistence/ModelPersistence.h"
#include "Persistence/StandardChildren.h"
#include "Persistence/StandardLibrary.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

// Stands in for the warning dialog and keeps what it was shown. Names are copied during the call,
// since the children are only lent by reference. Each call adds one "kind:name" entry, such as
// "project:Kitchen".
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
        // Two saves are needed: the first gives the customer its id, which the project can only
        // then take over, and the second writes that link into the project's row.
        connected([&] {
            ModelPersistence persistence(*m_context, nullptr);
            persistence.saveModel(*m_database, *fixture.customer, *fixture.project);
            fixture.project->setCustomerInfoId(fixture.customer->getId());
            return persistence.saveModel(*m_database, *fixture.customer, *fixture.project);
        });
        return fixture;
    }

    // Runs the work with the connection open and hands back its result, so a test can assert on it
    // after the connection is closed again.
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
        // The 2 in door_standard marks a library door, the same value that makeStandard stores for
        // a door. Plain SQL is used so that the fixture's tree in memory knows nothing of the row.
        execute(QString("INSERT INTO door (door_door_name, door_standard, assembly_id) VALUES ('Shaker', 2, %1)")
                    .arg(fixture.assembly->getId()));
        return stored("SELECT MAX(door_id) FROM door").toInt();
    }

    // Keeps owning its project, as no model takes it over, so ids and collection sizes stay
    // readable after the rows are deleted.
    ProjectFixture fixture;
};

TEST_F(LibraryTest, LibraryObjectsBelowAProjectNeverEnterItsTree)
{
    savedFixture();
    libraryDoorBelowAssembly();
    execute(QString("INSERT INTO assembly (assembly_assembly_name, assembly_standard, project_id) VALUES ('Lib', 1, %1)")
                .arg(fixture.project->getId()));
    // Dumped from memory, where the two inserted library rows do not appear, so it is the tree
    // that the load has to reproduce.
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

    // The last argument asks for the warning; the presenter is then told of the library objects
    // below the project.
    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, &presenter).deleteProject(*m_database, fixture.project->getId(), true);
    }));

    EXPECT_EQ(presenter.calls, std::vector<std::string>{"project:Kitchen"});
    EXPECT_EQ(presenter.doors, std::vector<std::string>{"Shaker"});
    // The door table is left out of this list because the library door has to survive, which the
    // next check confirms by its id.
    for (const char* table : {"project", "assembly", "board", "drawer", "hardware", "edge", "hole", "wall",
                              "dimension_drawing", "dimension_line", "slanting_data", "contouring"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(stored("SELECT door_id FROM door").toInt(), libraryDoor);
    EXPECT_EQ(count("customer_info"), 1);
}

// Rows that name the deleted project without being part of its tree: a library assembly of
// the project, a library door below its assembly, a drawing of an assembly that is gone, and
// a library assembly's drawing whose path happens to start with the project's id.
class DeletedProjectTest : public LibraryTest
{
protected:
    // Notes the project's id first, as the tests need it after the project's row is gone.
    void addStrayRows()
    {
        projectId = fixture.project->getId();
        libraryDoorBelowAssembly();
        execute(QString("INSERT INTO assembly (assembly_assembly_name, assembly_standard, project_id) "
                        "VALUES ('Lib', 1, %1)")
                    .arg(projectId));
        // The path runs from the project to an assembly id that has no row, so this drawing
        // belongs to the project and must go with it.
        drawing("Stray", eAssemblyItem, {projectId, 9999});
        // A path of one step names the assembly itself. Its id equals the project's only by
        // chance, so a delete that looked at the first path column alone would wrongly take this
        // drawing.
        drawing("Library drawing", eAssemblyItem, {projectId});
    }

    // Writes one path element per numbered column: {1, 9999} fills dimension_drawing_common_0 with
    // 1 and dimension_drawing_common_1 with 9999.
    void drawing(const char* name, int source, const std::vector<int>& path)
    {
        QStringList columns, values;
        for (std::size_t i = 0; i < path.size(); ++i) {
            columns << QString("dimension_drawing_common_%1").arg(i);
            values << QString::number(path[i]);
        }
        // The first arg call fills %1 and %2 together; each later call fills the lowest marker
        // left, so source goes to %3 and the values to %4.
        execute(QString("INSERT INTO dimension_drawing (dimension_drawing_name, dimension_drawing_change_source, %1) "
                        "VALUES ('%2', %3, %4)")
                    .arg(columns.join(", "), name)
                    .arg(source)
                    .arg(values.join(", ")));
        // Gives the newest drawing a line, so that lines left behind by a deleted drawing can be
        // counted.
        execute(QString("INSERT INTO dimension_line (dimension_drawing_id) SELECT MAX(dimension_drawing_id) "
                        "FROM dimension_drawing"));
    }

    int drawingsNamed(const char* name) const
    {
        return stored(QString("SELECT COUNT(*) FROM dimension_drawing WHERE dimension_drawing_name = '%1'").arg(name))
            .toInt();
    }

    // What a project with that id finds of library objects below it when it is deleted.
    std::vector<std::string> libraryObjectsOf(int id)
    {
        // Really deletes the project to learn what the presenter is told, so call it last in a
        // test. Assembly names come before door names in the result.
        RecordingPresenter presenter;
        connected([&] { return ModelPersistence(*m_context, &presenter).deleteProject(*m_database, id, true); });
        std::vector<std::string> names = presenter.assemblies;
        names.insert(names.end(), presenter.doors.begin(), presenter.doors.end());
        return names;
    }

    // The library objects are kept, named by nothing, and the project's own drawings are gone.
    void expectNothingNamesTheOldProject()
    {
        // Reads 1 when the row is kept and its parent column was cleared.
        EXPECT_EQ(stored("SELECT project_id IS NULL FROM assembly WHERE assembly_assembly_name = 'Lib'").toInt(), 1);
        EXPECT_EQ(stored("SELECT assembly_id IS NULL FROM door WHERE door_door_name = 'Shaker'").toInt(), 1);
        EXPECT_EQ(drawingsNamed("Stray"), 0);
        EXPECT_EQ(drawingsNamed("Library drawing"), 1) << "a library drawing is no drawing of the project";
        EXPECT_EQ(stored("SELECT COUNT(*) FROM dimension_line WHERE dimension_drawing_id NOT IN "
                         "(SELECT dimension_drawing_id FROM dimension_drawing)")
                      .toInt(),
                  0)
            << "no line of a deleted drawing";
    }

    int projectId = 0;
};

TEST_F(DeletedProjectTest, ANewProjectWithTheDeletedProjectsIdHasNoneOfItsRows)
{
    savedFixture();
    addStrayRows();
    // No warning is asked for, so no presenter is needed.
    ASSERT_TRUE(connected(
        [&] { return ModelPersistence(*m_context, nullptr).deleteProject(*m_database, projectId, false); }));

    CProject next;
    next.setName("Next");
    next.setCustomerInfoId(fixture.customer->getId());
    addAssembly(next, "Carcass");
    ASSERT_TRUE(connected(
        [&] { return ModelPersistence(*m_context, nullptr).saveModel(*m_database, *fixture.customer, next); }));
    // Reuse of the id is the point of the test: any row still naming the deleted project would now
    // turn up below the new one.
    ASSERT_EQ(next.getId(), projectId) << "SQLite gives the deleted id to the next project";

    expectNothingNamesTheOldProject();
    // Only the new Carcass may be counted; the kept library assembly would make it 2 if it still
    // named the old id.
    EXPECT_EQ(stored(QString("SELECT COUNT(*) FROM assembly WHERE project_id = %1").arg(projectId)).toInt(), 1);
    CModel model;
    model.load(0, projectId);
    ASSERT_NE(model.getCurrentProject(), nullptr);
    EXPECT_EQ(model.getCurrentProject()->assemblies().size(), 1);
    EXPECT_EQ(model.getCurrentProject()->dimensionDrawings().size(), 0);
    EXPECT_TRUE(libraryObjectsOf(projectId).empty());
}

TEST_F(DeletedProjectTest, ACopySavedOverTheProjectKeepsNoneOfItsOldRows)
{
    savedFixture();
    addStrayRows();
    std::unique_ptr<CProject> copy(dynamic_cast<CProject*>(fixture.project->clone(true, false)));
    ASSERT_TRUE(copy);
    // The copy carries the same name as the project it is about to replace.
    copy->setName("Kitchen");

    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, nullptr)
            .replaceWithCopy(*m_database, *copy, fixture.customer->getId(), projectId, false);
    }));

    ASSERT_EQ(copy->getId(), projectId) << "the copy takes the overwritten project's id";
    expectNothingNamesTheOldProject();
    EXPECT_EQ(count("project"), 1);
    CModel model;
    model.load(0, copy->getId());
    ASSERT_NE(model.getCurrentProject(), nullptr);
    // The fixture's tree in memory was not touched by the overwrite, so its sizes serve as the
    // expected ones.
    EXPECT_EQ(model.getCurrentProject()->assemblies().size(), fixture.project->assemblies().size());
    EXPECT_EQ(model.getCurrentProject()->dimensionDrawings().size(), fixture.project->dimensionDrawings().size());
    EXPECT_TRUE(libraryObjectsOf(copy->getId()).empty());
}

TEST_F(LibraryTest, DeletingAProjectWithoutWarningNeverAsks)
{
    savedFixture();
    RecordingPresenter presenter;
    ASSERT_TRUE(connected([&] {
        return ModelPersistence(*m_context, &presenter).deleteProject(*m_database, fixture.project->getId(), false);
    }));
    EXPECT_TRUE(presenter.calls.empty());
    // Deleting an id that has no project answers false, even with the warning switched on.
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

    // One call covers both of the customer's projects.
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
    // ABORT undoes only the failing statement and leaves an open transaction standing, so the
    // deletes already done for Kitchen come back only if deleteCustomer rolls back itself.
    ASSERT_TRUE(execute("CREATE TRIGGER refuse BEFORE DELETE ON project WHEN old.project_project_name = 'Bath' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const int boards = count("board");

    EXPECT_FALSE(connected([&] {
        return ModelPersistence(*m_context, nullptr).deleteCustomer(*m_database, fixture.customer->getId());
    }));

    EXPECT_EQ(count("project"), 2);
    // Vanity was given no board here, so an unchanged count shows that Kitchen's tree is whole.
    EXPECT_EQ(count("board"), boards);
    EXPECT_EQ(count("customer_info"), 1);
}

TEST_F(LibraryTest, MakingALibraryDoorStoresItAloneWithItsBoards)
{
    CDoor door;
    door.setName("Glass door");
    // A parent is set on purpose: the stored library door must have NULL in assembly_id.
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
    // Only the door itself carries the library mark. Its boards are stored with board_standard 0
    // and are reached through door_id.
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
    // Storing the first board takes the name Side_Standard_1, which makes the next call count on
    // to 2.
    ASSERT_TRUE(persistence::makeStandard(side, false));

    CBoard another;
    another.setName("Side");
    persistence::makeUniqueStandardName(another);
    EXPECT_EQ(another.getName(), "Side_Standard_2");
    EXPECT_FALSE(persistence::isStandardBoardNameUnique("Side_Standard_1"));
    // Plain "Side" is still free, because the library holds the board only under its longer name.
    EXPECT_TRUE(persistence::isStandardBoardNameUnique("Side"));
}

TEST_F(LibraryTest, LibraryObjectsLoadByTheirFlags)
{
    // Each row is named after its own flag, so the expected lists can be read as flags.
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
    // The positive flags match by bits: 5 is 4+1 and 6 is 4+2, so flag 1 finds b1 and b5, and flag
    // 4 finds b4, b5 and b6. Flag 0 finds only rows that are not in the library, -1 all that are,
    // and -5 those without the 4.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {-5, {"b1", "b2"}}, {-1, {"b1", "b2", "b4", "b5", "b6"}}, {0, {"b0"}},
        {1, {"b1", "b5"}},        {2, {"b2", "b6"}},                    {4, {"b4", "b5", "b6"}}};
    for (const auto& [flag, expected] : cases)
        EXPECT_EQ(namesFor(flag), expected) << "flag " << flag;
}

} // namespace
