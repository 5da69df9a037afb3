#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"
#include "RandomProject.h"

#include "Model/CAssembly.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/StandardLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace persistence_test;

namespace {

// Library objects of every kind made from random projects, beside a saved project of the
// same tables: a listing's trees read in one pass per kind equal those read one at a time.
class LibraryBulkLoad : public DatabaseTest, public ::testing::WithParamInterface<unsigned>
{
protected:
    // Of each assembly its first door, drawer, hardware item and board become library objects
    // of their own, then the assembly with the rest of its tree.
    void makeLibrary(CProject& project)
    {
        for (const auto& entry : project.assemblies().liveElements()) {
            auto& assembly = static_cast<CAssembly&>(*entry.second);
            storeFirst(assembly.doors());
            storeFirst(assembly.drawers());
            storeFirst(assembly.hardwareItems());
            storeFirst(assembly.boards());
            ASSERT_TRUE(persistence::makeStandard(assembly, false));
        }
    }

    template <class Collection>
    void storeFirst(Collection& items)
    {
        if (items.liveElements().empty())
            return;
        auto item = items.extract(items.liveElements().begin()->first);
        ASSERT_TRUE(persistence::makeStandard(*item, true));
        m_taken.push_back(std::move(item));
    }

    void saveProject()
    {
        ProjectFixture fixture;
        std::vector<std::string> messages;
        ASSERT_TRUE(m_store->saveProject(*fixture.customer, *fixture.project, messages));
    }

    // The dumps of the kind's library objects, their trees read in one pass or one by one.
    template <class Interface>
    std::vector<std::string> libraryDumps(bool inOnePass)
    {
        EntityCollection<Interface> items;
        m_database->connect();
        persistence::loadByStandard(*m_database, true, items, false);
        std::vector<IEntity*> entities;
        for (const auto& entry : items.liveElements())
            entities.push_back(entry.second.get());
        bool loaded = true;
        if (inOnePass) {
            loaded = EntityTreePersistence::loadChildren(entities, *m_database, false);
        } else {
            for (IEntity* entity : entities)
                loaded = EntityTreePersistence::loadChildren(*entity, *m_database, false) && loaded;
        }
        m_database->disconnect();
        EXPECT_TRUE(loaded);
        std::vector<std::string> dumps;
        for (IEntity* entity : entities)
            dumps.push_back(canonicalDump(*entity));
        return dumps;
    }

    template <class Interface>
    void expectSameTrees(const char* kind)
    {
        const std::vector<std::string> oneByOne = libraryDumps<Interface>(false);
        EXPECT_FALSE(oneByOne.empty()) << kind;
        EXPECT_EQ(libraryDumps<Interface>(true), oneByOne) << kind;
    }

    std::vector<std::unique_ptr<IEntity>> m_taken;
};

TEST_P(LibraryBulkLoad, ReadsTheSameTreesAsOneReadPerObject)
{
    saveProject();
    for (unsigned seed = GetParam(); seed < GetParam() + 2; ++seed) {
        RandomProject random(seed, seed % 2 == 0);
        const std::unique_ptr<CProject> project = random.build();
        makeLibrary(*project);
    }

    expectSameTrees<IAssembly>("assemblies");
    expectSameTrees<IDoor>("doors");
    expectSameTrees<IDrawer>("drawers");
    expectSameTrees<IHardware>("hardware");
    expectSameTrees<IBoard>("boards");
    const std::vector<std::string> assemblies = libraryDumps<IAssembly>(true);
    EXPECT_NE(assemblies.front().find(" board"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LibraryBulkLoad, ::testing::Values(1u, 4u));

// An object listed twice reads its whole tree both times; a null entry is reported and the
// rest still read.
TEST_F(LibraryBulkLoad, AnObjectListedTwiceOrANullEntryChangesNoTree)
{
    RandomProject random(3);
    const std::unique_ptr<CProject> project = random.build();
    makeLibrary(*project);
    const std::vector<std::string> oneByOne = libraryDumps<IAssembly>(false);

    EntityCollection<IAssembly> items;
    m_database->connect();
    persistence::loadByStandard(*m_database, true, items, false);
    ASSERT_GE(items.size(), 2);
    IEntity* first = items.liveElements().begin()->second.get();
    IEntity* second = std::next(items.liveElements().begin())->second.get();
    const bool loaded = EntityTreePersistence::loadChildren({first, nullptr, first, second}, *m_database, false);
    m_database->disconnect();

    EXPECT_FALSE(loaded);
    EXPECT_EQ(canonicalDump(*first), oneByOne.at(0));
    EXPECT_EQ(canonicalDump(*second), oneByOne.at(1));
}

} // namespace
