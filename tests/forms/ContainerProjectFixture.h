#pragma once

// The loaded project of LoadedProjectFixture whose "Base" also holds the door "Front" (with the
// hardware "Hinge" and the board "Panel"), the drawer "Box" (with the hardware "Runner" and the
// board "Liner") and the hardware "Handle"; beside it the assembly "Twin", 300 wide.

#include "LoadedProjectFixture.h"

#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"

#include <string>

class ContainerProjectFixture : public LoadedProjectFixture
{
protected:
    void addItems() override
    {
        auto* door = place(new CDoor, "Front", {700, 580, 18}, {0, 0, 0});
        door->insertHardware(place(new CHardware, "Hinge", {50, 20, 10}, {100, 10, 0}), -1);
        door->insertBoard(board("Panel", {600, 500, 18}), -1);
        base->insertDoor(door, -1);
        auto* drawer = place(new CDrawer, "Box", {150, 560, 500}, {100, 10, 20});
        drawer->insertHardware(place(new CHardware, "Runner", {20, 20, 400}, {0, 0, 0}), -1);
        drawer->insertBoard(board("Liner", {18, 500, 400}), -1);
        base->insertDrawer(drawer, -1);
        base->insertHardware(place(new CHardware, "Handle", {20, 100, 20}, {300, 250, 0}), -1);
        saved->insertAssembly(place(new CAssembly, "Twin", {100, 300, 100}, {0, 1000, 0}), -1);
    }

    // The first item of that name, depth first from the project.
    IEntity* find(const std::string& name) const
    {
        IEntity* found = nullptr;
        auto visit = [&](IEntity& entity) {
            if (!found && entity.getName() == name)
                found = &entity;
            return true;
        };
        model()->getCurrentProject()->forEachChild(EntityVisitor(visit));
        return found;
    }

    template <class Item>
    Item* find(const std::string& name) const
    {
        return dynamic_cast<Item*>(find(name));
    }

private:
    template <class Item>
    static Item* place(Item* item, const std::string& name, geometry::Vec3 size, geometry::Vec3 at)
    {
        item->setName(name);
        item->setDimensions(size);
        item->setCoordinates(at);
        return item;
    }

    static CBoard* board(const std::string& name, geometry::Vec3 size)
    {
        return place(new CBoard, name, size, {});
    }
};
