/*
 * Checks the providers that load library objects of one kind, or of all kinds, and count, rename,
 * save and delete them. The factory tests need no database: they compare the class made for each
 * type number and how a provider behaves before any load. The others store objects, load them into
 * a provider by a flag and then work on entities fetched by number. Loads add to what a provider
 * already holds, so a test that needs a known content starts with a new one. Results are read both
 * from the provider and from the tables, since a failed write has to leave the two in agreement.
 */
#include "LibraryFixture.h"

#include "Library/IStandardDataProvider.h"
#include "Library/StandardAssemblyDataProvider.h"
#include "Library/StandardBoardDataProvider.h"
#include "Library/StandardDataProvider.h"
#include "Library/StandardDataProviderFactory.h"
#include "Library/StandardDoorDataProvider.h"
#include "Library/StandardDrawerDataProvider.h"
#include "Library/StandardHardwareDataProvider.h"
#include "Persistence/Mappers/PixmapCodec.h"

#include <QImage>

#include <memory>
#include <typeinfo>

namespace {

using Provider = std::unique_ptr<IStandardDataProvider>;

// Takes ownership of what the factory creates. For a type the factory does not know the result is
// null, so callers check it before use.
Provider make(int type)
{
    return Provider(StandardDataProviderFactory::createStandardDataProvider(type));
}

// One type number and what the factory must return for it. A null made means that no provider is
// expected, and the help page is then not looked at.
struct FactoryRow
{
    int type;
    const std::type_info* made;
    const char* helpPage;
};

class Factory : public ::testing::TestWithParam<FactoryRow>
{
};

TEST_P(Factory, MakesTheKindsProviderWithItsHelpPageAndNothingForOtherTypes)
{
    const Provider provider = make(GetParam().type);
    if (!GetParam().made) {
        EXPECT_EQ(provider, nullptr);
        return;
    }
    ASSERT_NE(provider, nullptr);
    // typeid of the dereferenced pointer gives the class of the object itself, so a class derived
    // from the expected one would not pass.
    EXPECT_EQ(typeid(*provider), *GetParam().made);
    EXPECT_EQ(provider->getHelpUrl(), QString::fromLatin1(GetParam().helpPage));
    EXPECT_EQ(provider->getElemNumber(), 0);
    // Starts at a value other than -1 to show that a request for a missing element writes -1 and
    // does not merely leave the variable alone.
    int id = 5;
    EXPECT_EQ(provider->getElemByNumber(0, id), nullptr);
    EXPECT_EQ(id, -1);
    for (int flag : {-5, -1, 0, 1, 2, 4})
        EXPECT_EQ(provider->getStandardCount(flag), 0);
}

// Test names may hold only letters, digits and underscores, so a minus sign is not possible. The
// generator adds one to the type: -1 becomes Type0 and 6 becomes Type7, which has to be kept in
// mind when reading a failure.
INSTANTIATE_TEST_SUITE_P(
    Types, Factory,
    ::testing::Values(FactoryRow{0, &typeid(StandardDataProvider), ""},
                      FactoryRow{6, &typeid(StandardAssemblyDataProvider), "standardassemblies.html"},
                      FactoryRow{7, &typeid(StandardDoorDataProvider), "standarddrawers.html"},
                      FactoryRow{8, &typeid(StandardDrawerDataProvider), "standarddrawers.html"},
                      FactoryRow{9, &typeid(StandardHardwareDataProvider), "standardhardware.html"},
                      FactoryRow{10, &typeid(StandardBoardDataProvider), "standardboards.html"},
                      FactoryRow{1, nullptr, ""}, FactoryRow{5, nullptr, ""}, FactoryRow{11, nullptr, ""},
                      FactoryRow{-1, nullptr, ""}),
    [](const auto& row) { return "Type" + std::to_string(row.param.type + 1); });

class Providers : public LibraryTest
{
protected:
    // Assemblies marked 0 (a project's), 2 (library) and 6 (appliance).
    void storeThreeMarks()
    {
        // Inserted by SQL because storeAssembly makes library objects, with mark 2 or 6, and a
        // mark of 0 is needed too.
        execute("INSERT INTO assembly (assembly_assembly_name, assembly_standard) VALUES ('Ordinary', 0)");
        storeAssembly("Library");
        storeAssembly("Appliance", {700, 600, 500}, 1, true);
    }
};

TEST_F(Providers, CountsByMarkBitwiseOverWhatWasLoaded)
{
    storeThreeMarks();
    struct Row
    {
        int loadFlag;
        int countFlag;
        int expected;
    };
    // Counting tests the bits of each loaded mark, and 0 counts the marks that are 0. As -5 has
    // every bit but 4, it counts 2 and also 6, since 6 & -5 is 2. Loading reads -5 differently and
    // leaves the appliance out: loaded with -1 the count for -5 is 2, loaded with -5 it is 1.
    for (const Row& row : {Row{-1, 0, 0}, Row{-1, -5, 2}, Row{-1, 4, 1}, Row{-1, -1, 2}, Row{-1, 2, 2},
                           Row{0, 0, 1}, Row{-5, -5, 1}, Row{4, 4, 1}, Row{2, 2, 2}}) {
        // A new provider for each row; with a shared one the loads would add up and spoil the
        // counts.
        const Provider provider = make(StandardDataProviderFactory::kAssemblies);
        ASSERT_TRUE(provider->getByStandardFlag(row.loadFlag, false));
        EXPECT_EQ(provider->getStandardCount(row.countFlag), row.expected)
            << "loaded with " << row.loadFlag << ", counted with " << row.countFlag;
    }
    // Both readings of the flag over one load of every mark.
    const Provider every = make(StandardDataProviderFactory::kAssemblies);
    // The two calls add up to all three marks. Counting with 0 then finds the project's assembly,
    // with -5 the library one and the appliance, and with 4 the appliance alone.
    every->getByStandard(false, false);
    every->getByStandard(true, false);
    EXPECT_EQ(every->getStandardCount(0), 1);
    EXPECT_EQ(every->getStandardCount(-5), 2);
    EXPECT_EQ(every->getStandardCount(4), 1);
}

// A load neither clears the provider nor skips objects it already holds, so two assemblies loaded
// twice make four elements.
TEST_F(Providers, LoadingTwiceHoldsEveryObjectTwice)
{
    storeAssembly("A");
    storeAssembly("B");
    const Provider provider = make(StandardDataProviderFactory::kAssemblies);
    provider->getByStandardFlag(-5, false);
    provider->getByStandardFlag(-5, false);
    EXPECT_EQ(provider->getElemNumber(), 4);
}

TEST_F(Providers, DeletionRemovesTheTreeFromTheDatabaseAndRenumbersTheElements)
{
    storeAssembly("First", {700, 600, 500}, 2);
    storeAssembly("Second", {700, 600, 500}, 3);
    const Provider provider = make(StandardDataProviderFactory::kAssemblies);
    provider->getByStandardFlag(-5, true);
    int firstId = -1;
    IEntity* first = provider->getElemByNumber(0, firstId);
    ASSERT_EQ(provider->getName(first), "First");

    ASSERT_TRUE(provider->deleteWithChildren(firstId, first));

    EXPECT_EQ(names("assembly", "assembly_assembly_name"), QStringList({"Second"}));
    // Of the five boards stored, two belonged to First; three left means that its boards went and
    // those of Second stayed.
    EXPECT_EQ(count("board"), 3);
    EXPECT_EQ(provider->getElemNumber(), 1);
    int id = -1;
    EXPECT_EQ(provider->getName(provider->getElemByNumber(0, id)), "Second");
    // Still the provider's, so a drag that carried it stays safe.
    EXPECT_EQ(provider->getName(first), "First");
    EXPECT_FALSE(provider->holds(first));
}

TEST_F(Providers, ARefusedDeletionKeepsTheElementAndTheWholeTree)
{
    storeAssembly("Kept", {700, 600, 500}, 2);
    // The refusal is set on the assembly table only. That both boards are still there shows that a
    // deletion which fails at the assembly leaves nothing half removed.
    refuse("DELETE", "assembly");
    const Provider provider = make(StandardDataProviderFactory::kAssemblies);
    provider->getByStandardFlag(-5, true);
    int id = -1;
    IEntity* kept = provider->getElemByNumber(0, id);

    EXPECT_FALSE(provider->deleteWithChildren(id, kept));

    EXPECT_EQ(provider->getElemNumber(), 1);
    EXPECT_TRUE(provider->holds(kept));
    EXPECT_EQ(count("assembly"), 1);
    EXPECT_EQ(count("board"), 2);
}

TEST_F(Providers, RenameSavesTheOwnRowAndAFailedSaveKeepsTheOldName)
{
    storeItem<CDoor>("Shaker");
    const Provider provider = make(StandardDataProviderFactory::kDoors);
    provider->getByStandardFlag(-5, false);
    int id = -1;
    IEntity* door = provider->getElemByNumber(0, id);

    ASSERT_TRUE(provider->rename(door, "Slab"));
    EXPECT_EQ(names("door", "door_door_name"), QStringList({"Slab"}));

    refuse("UPDATE", "door");
    EXPECT_FALSE(provider->rename(door, "Beaded"));
    EXPECT_EQ(provider->getName(door), "Slab");
    EXPECT_EQ(names("door", "door_door_name"), QStringList({"Slab"}));
}

// A load that defers the previews leaves them encoded until one is asked for, and a save
// writes the stored preview back, not an empty one.
TEST_F(Providers, PreviewsLeftEncodedAreDecodedWhenAskedForOrSaved)
{
    storeAssembly("Shown", {700, 600, 500}, 1, false, picture(Qt::red));
    // Given another colour and size than the first, so the two previews cannot be mistaken for
    // each other below.
    storeAssembly("Renamed", {700, 600, 500}, 1, false, picture(Qt::blue, 30, 10));
    const Provider provider = make(StandardDataProviderFactory::kAssemblies);
    ASSERT_TRUE(provider->getByStandardFlagDeferringPreviews(-5, false));
    int id = -1;
    auto* shown = dynamic_cast<CAssembly*>(provider->getElemByNumber(0, id));
    IEntity* renamed = provider->getElemByNumber(1, id);
    ASSERT_TRUE(shown && renamed);
    EXPECT_TRUE(shown->getPreviewImage().isNull());

    const QImage asked = provider->getPreviewImage(shown).toImage();
    EXPECT_EQ(asked.size(), QSize(40, 20));
    EXPECT_EQ(asked.pixelColor(0, 0), QColor(Qt::red));
    // Asking the provider also puts the decoded picture into the entity, which had none a moment
    // before.
    EXPECT_EQ(shown->getPreviewImage().size(), QSize(40, 20));

    // No one has asked for the preview of this entity, so it is still encoded. A save that took
    // the entity's empty picture would wipe the stored one.
    ASSERT_TRUE(provider->rename(renamed, "Saved"));
    const QImage saved = persistence::decodeImage(
        stored("SELECT assembly_preview_image FROM assembly WHERE assembly_assembly_name = 'Saved'").toByteArray());
    EXPECT_EQ(saved.size(), QSize(30, 10));
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(Providers, EveryKindTogetherComeAssembliesBoardsDrawersDoorsHardwareAndNeitherSaveNorDelete)
{
    // Stored in exactly the reverse of the expected order, so the order of the result cannot come
    // from the order of storing.
    storeItem<CHardware>("Hinge");
    storeItem<CDoor>("Shaker");
    storeItem<CDrawer>("Box");
    storeItem<CBoard>("Shelf");
    storeAssembly("Cabinet");
    const Provider all = make(StandardDataProviderFactory::kAllKinds);
    ASSERT_TRUE(all->getByStandardFlag(-5, false));
    QStringList order;
    for (int n = 0; n < all->getElemNumber(); ++n) {
        int id = -1;
        order << all->getName(all->getElemByNumber(n, id));
    }
    EXPECT_EQ(order, QStringList({"Cabinet", "Shelf", "Box", "Shaker", "Hinge"}));
    int id = -1;
    IEntity* first = all->getElemByNumber(0, id);
    EXPECT_FALSE(all->save(first));
    EXPECT_FALSE(all->deleteWithChildren(id, first));
    EXPECT_EQ(all->getElemNumber(), 5);
    EXPECT_EQ(count("assembly"), 1);
}

} // namespace
