/*
 * Checks that the entity factory maps each item type to the right class, and that the hole counter
 * picks out round holes. The factory tests compare runtime types, so a wrong class is caught even
 * though the result is held as an IEntity. The counter is passed as a visitor, first to one
 * surface and then to a whole project.
 */
#include "ProjectFixture.h"

#include "Model/CEntityFactory.h"
#include "Model/CountRoundedHolesDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

TEST(EntityFactory, MakesAnEntityOfTheRightKindForEveryInsertableItemType)
{
    // The table holds pointers because std::type_info cannot be copied. Several item types share a
    // class, since a board is the same kind of entity whatever contains it.
    const std::vector<std::pair<eElementChangeSource, const std::type_info*>> cases = {
        {eProjectItem, &typeid(CProject)},
        {eAssemblyItem, &typeid(CAssembly)},
        {eBoardInAssembly, &typeid(CBoard)},
        {eHardwareInAssembly, &typeid(CHardware)},
        {eDoorInAssembly, &typeid(CDoor)},
        {eDrawerInAssembly, &typeid(CDrawer)},
        {eBoardInDoor, &typeid(CBoard)},
        {eBoardInDrawer, &typeid(CBoard)},
        {eHardwareInDoor, &typeid(CHardware)},
        {eHardwareInDrawer, &typeid(CHardware)},
        {eBoardInHardware, &typeid(CBoard)},
        {eBoardInHardwareInDoor, &typeid(CBoard)},
        {eBoardInHardwareInDrawer, &typeid(CBoard)},
        {eEdge, &typeid(CEdge)},
        {eSurface, &typeid(CSurface)},
    };
    for (const auto& [type, kind] : cases) {
        const std::unique_ptr<IEntity> entity(CEntityFactory::createEntity(type));
        // This stops the test on null, because typeid on a dereferenced null pointer throws
        // std::bad_typeid.
        ASSERT_TRUE(entity) << type;
        EXPECT_EQ(typeid(*entity), *kind) << type;
    }
    // A type the factory does not make gives null and no exception, so callers must check the
    // result.
    for (const eElementChangeSource type : {eInvalidItem, eAllItems, static_cast<eElementChangeSource>(3),
                                            eModelReset, eDimensionDrawing})
        EXPECT_EQ(CEntityFactory::createEntity(type), nullptr) << type;
}

TEST(CountRoundedHoles, CountsOnlyRoundHoles)
{
    CSurface surface;
    surface.insertHole(fixture::hole(eRoundHole, {10, 10, 0}, {8, 8, 5}, 4, "a"), -1);
    surface.insertHole(fixture::hole(eRectangularHole, {30, 10, 0}, {8, 4, 5}, 4, "b"), -1);
    surface.insertHole(fixture::hole(eRoundHole, {50, 10, 0}, {8, 8, 5}, 4, "c"), -1);
    surface.insertHole(fixture::hole(eOvalHole, {70, 10, 0}, {8, 4, 5}, 4, "d"), -1);
    CountRoundedHolesDelegate counter;
    // The counter keeps its total in itself and is passed as an object, so it can be read after
    // the walk. Two of these four holes are round.
    surface.getHoles().forEach(counter, false);
    EXPECT_EQ(counter.count, 2);

    ProjectFixture f;
    CountRoundedHolesDelegate all;
    f.project->forEachChild(all);
    // Two round holes (a cup and a dowel) on each of the four treated boards.
    EXPECT_EQ(all.count, 8);
}
