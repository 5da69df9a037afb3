// Children of one owner with the library filter, for assemblies, doors, drawers, hardware and boards.
#include "RepositoryTestSupport.h"

#include <functional>

using namespace dal_test;

namespace
{
// Matches standard 0 in these tests: rows saved with 1, 2, 4 or 6 are not returned.
const dal::StandardFilter kProject{0, 0};
// Matches the rows saved with 2 and 6, and leaves out 0.
const dal::StandardFilter kLibrary{1, 0};
// Matches 1 and 2 but neither 0 nor 6, as the getByStandard case below shows.
const dal::StandardFilter kNotAppliance{3, 4};

// Works for each row type with a name member and keeps the order of the rows, so the comparisons
// below also check the order in which a query returns them.
template <class Row>
std::vector<std::string> namesOf(const std::vector<Row>& rows)
{
    std::vector<std::string> names;
    for (const Row& row : rows)
        names.push_back(row.name);
    return names;
}

class ContainerTablesTest : public RepositoryTest
{
protected:
    // The row is taken by value, so a caller can use one row as a pattern for several saves; the
    // id given by the save does not reach the caller. A failed ASSERT leaves only this helper, and
    // the test itself goes on.
    template <class Row, class Repository>
    void add(Repository& repository, Row row, const std::string& name, int standard)
    {
        row.name = name;
        row.standard = standard;
        ASSERT_TRUE(repository.save(*m_database, row));
    }

    // Takes the four possible owners in a fixed order, with 0 for none. The tests set one of them
    // for each board.
    dal::BoardRow board(int assembly, int door, int drawer, int hardware)
    {
        dal::BoardRow row;
        row.assemblyId = assembly;
        row.doorId = door;
        row.drawerId = drawer;
        row.hardwareId = hardware;
        return row;
    }
};
} // namespace

TEST_F(ContainerTablesTest, AssembliesOfAProjectWithAndWithoutTheFilter)
{
    dal::AssemblyRow inProject;
    inProject.projectId = 5;
    add(m_context->assemblies(), inProject, "a0", 0);
    add(m_context->assemblies(), inProject, "a2", 2);
    dal::AssemblyRow elsewhere;
    elsewhere.projectId = 6;
    add(m_context->assemblies(), elsewhere, "other", 0);

    std::vector<dal::AssemblyRow> rows;
    // Without a filter both standards come back, in the order they were saved. The row of project
    // 6 stays out in all three queries.
    ASSERT_TRUE(m_context->assemblies().getByProjectId(*m_database, 5, rows));
    EXPECT_EQ(namesOf(rows), (std::vector<std::string>{"a0", "a2"}));
    rows.clear();
    ASSERT_TRUE(m_context->assemblies().getByProjectId(*m_database, 5, kProject, rows));
    EXPECT_EQ(namesOf(rows), std::vector<std::string>{"a0"});
    rows.clear();
    ASSERT_TRUE(m_context->assemblies().getByProjectId(*m_database, 5, kLibrary, rows));
    EXPECT_EQ(namesOf(rows), std::vector<std::string>{"a2"});
}

TEST_F(ContainerTablesTest, BoardsAndHardwareAreFoundOnlyUnderTheirOwnOwner)
{
    auto& boards = m_context->boards();
    // The owner numbers 3, 8, 9 and 10 differ by kind, so a lookup in the wrong column finds
    // nothing. The standards 0, 2, 6 and 1 are spread so that each filter picks different boards.
    add(boards, board(3, 0, 0, 0), "in assembly", 0);
    add(boards, board(3, 0, 0, 0), "library in assembly", 2);
    add(boards, board(0, 8, 0, 0), "in door", 0);
    add(boards, board(0, 0, 9, 0), "in drawer", 6);
    add(boards, board(0, 0, 0, 10), "in hardware", 1);
    auto& hardware = m_context->hardware();
    dal::HardwareRow doorHardware;
    doorHardware.doorId = 8;
    add(hardware, doorHardware, "door hinge", 0);
    dal::HardwareRow drawerHardware;
    drawerHardware.drawerId = 9;
    add(hardware, drawerHardware, "drawer pull", 4);
    dal::HardwareRow assemblyHardware;
    assemblyHardware.assemblyId = 3;
    add(hardware, assemblyHardware, "leg", 0);

    using Names = std::vector<std::string>;
    using BoardQuery = std::function<bool(std::vector<dal::BoardRow>&)>;
    IDatabase& db = *m_database;
    // Owner 0 finds nothing, although the boards in the door, drawer and hardware have no
    // assembly. The drawer board, with standard 6, passes kLibrary and {2, 4} but not
    // kNotAppliance. getByStandard looks at no owner and so returns boards from an assembly and
    // from hardware together.
    const std::vector<std::pair<BoardQuery, Names>> boardCases{
        {[&](auto& r) { return boards.getByAssemblyId(db, 3, kProject, r); }, {"in assembly"}},
        {[&](auto& r) { return boards.getByAssemblyId(db, 3, kLibrary, r); }, {"library in assembly"}},
        {[&](auto& r) { return boards.getByAssemblyId(db, 0, kProject, r); }, {}},
        {[&](auto& r) { return boards.getByDoorId(db, 8, kProject, r); }, {"in door"}},
        {[&](auto& r) { return boards.getByDoorId(db, 3, kProject, r); }, {}},
        {[&](auto& r) { return boards.getByDrawerId(db, 9, kLibrary, r); }, {"in drawer"}},
        {[&](auto& r) { return boards.getByDrawerId(db, 9, kNotAppliance, r); }, {}},
        {[&](auto& r) { return boards.getByHardwareId(db, 10, kNotAppliance, r); }, {"in hardware"}},
        {[&](auto& r) { return boards.getByStandard(db, kNotAppliance, r); }, {"library in assembly", "in hardware"}},
        {[&](auto& r) { return boards.getByStandard(db, {2, 4}, r); }, {"in drawer"}},
    };
    for (std::size_t i = 0; i < boardCases.size(); ++i) {
        // A fresh vector for each case keeps the rows of one query out of the next comparison.
        std::vector<dal::BoardRow> rows;
        ASSERT_TRUE(boardCases[i].first(rows)) << i;
        EXPECT_EQ(namesOf(rows), boardCases[i].second) << "board case " << i;
    }

    using HardwareQuery = std::function<bool(std::vector<dal::HardwareRow>&)>;
    // The same rules for hardware: the drawer pull has standard 4, so kProject misses it under its
    // own drawer and {2, 4} finds it.
    const std::vector<std::pair<HardwareQuery, Names>> hardwareCases{
        {[&](auto& r) { return hardware.getByAssemblyId(db, 3, kProject, r); }, {"leg"}},
        {[&](auto& r) { return hardware.getByAssemblyId(db, 0, kProject, r); }, {}},
        {[&](auto& r) { return hardware.getByDoorId(db, 8, kProject, r); }, {"door hinge"}},
        {[&](auto& r) { return hardware.getByDrawerId(db, 9, kProject, r); }, {}},
        {[&](auto& r) { return hardware.getByDrawerId(db, 9, {2, 4}, r); }, {"drawer pull"}},
    };
    for (std::size_t i = 0; i < hardwareCases.size(); ++i) {
        std::vector<dal::HardwareRow> rows;
        ASSERT_TRUE(hardwareCases[i].first(rows)) << i;
        EXPECT_EQ(namesOf(rows), hardwareCases[i].second) << "hardware case " << i;
    }
    // The first hardware row belongs to a door. Its other owners must be stored as NULL and not as
    // 0.
    EXPECT_TRUE(storedIsNull("hardware", "assembly_id", "hardware_id", 1));
    EXPECT_TRUE(storedIsNull("hardware", "drawer_id", "hardware_id", 1));
}

TEST_F(ContainerTablesTest, DoorsAndDrawersOfAnAssemblyPassTheFilter)
{
    dal::DoorRow door;
    door.assemblyId = 12;
    add(m_context->doors(), door, "front", 0);
    add(m_context->doors(), door, "library front", 2);
    dal::DrawerRow drawer;
    drawer.assemblyId = 12;
    add(m_context->drawers(), drawer, "top", 0);
    // The same row is used again with another assembly, which works because add saved a copy and
    // left this one unchanged.
    drawer.assemblyId = 13;
    add(m_context->drawers(), drawer, "elsewhere", 0);

    std::vector<dal::DoorRow> doors;
    ASSERT_TRUE(m_context->doors().getByAssemblyId(*m_database, 12, kProject, doors));
    EXPECT_EQ(namesOf(doors), std::vector<std::string>{"front"});
    doors.clear();
    ASSERT_TRUE(m_context->doors().getByAssemblyId(*m_database, 12, kLibrary, doors));
    EXPECT_EQ(namesOf(doors), std::vector<std::string>{"library front"});
    std::vector<dal::DrawerRow> drawers;
    // The filter {7, 0} lets the drawer with standard 0 through, but the owner still counts: the
    // drawer of assembly 13 is not returned.
    ASSERT_TRUE(m_context->drawers().getByAssemblyId(*m_database, 12, {7, 0}, drawers));
    EXPECT_EQ(namesOf(drawers), std::vector<std::string>{"top"});
}
