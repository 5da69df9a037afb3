#pragma once

// A project saved to a real database file and loaded back through the controller, as a project
// is opened: "Shop" with the assembly "Base" (boards "Side" and "Top", the door "Front" with its
// board "Panel") and the assembly "Wall" (board "Shelf"). The boards are 500 x 400 panels 18
// thick, their outlines of their size: along the width, the panel along the depth.

#include "../commands/ProjectDatabase.h"

#include "BoxBoard.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"

#include <gtest/gtest.h>

namespace shop
{
const ItemIdentifier kProject(eProjectItem, {});
const ItemIdentifier kBase(0, eAssemblyItem);
const ItemIdentifier kWall(1, eAssemblyItem);
const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kTop(0, 1, eBoardInAssembly);
const ItemIdentifier kFront(0, 0, eDoorInAssembly);
const ItemIdentifier kPanel(0, 0, 0, eBoardInDoor);
const ItemIdentifier kShelf(1, 0, eBoardInAssembly);

inline CBoard* board(const char* name)
{
    return boxBoard(name, {500, 18, 400}, {0, 0, 0}, eWidth);
}

inline CAssembly* assembly(const char* name)
{
    auto* assembly = new CAssembly;
    assembly->setName(name);
    assembly->setDimensions({1000, 600, 800});
    return assembly;
}

// The project in memory, owned by the caller.
inline CProject* build()
{
    auto* project = new CProject;
    project->setName("Shop");
    project->setProjectDimension({3000, 3000, 3000});
    CAssembly* base = assembly("Base");
    project->insertAssembly(base, -1);
    base->insertBoard(board("Side"), -1);
    base->insertBoard(board("Top"), -1);
    auto* front = new CDoor;
    front->setName("Front");
    front->setDimensions({500, 400, 18});
    base->insertDoor(front, -1);
    front->insertBoard(boxBoard("Panel", {500, 400, 18}, {0, 0, 0}, eDepth), -1);
    CAssembly* wall = assembly("Wall");
    project->insertAssembly(wall, -1);
    wall->insertBoard(board("Shelf"), -1);
    return project;
}

// Saves the project and loads it again; false when either fails.
inline bool saveAndLoad(CController& controller)
{
    CProject* project = build();
    controller.newModel();
    static_cast<CModel*>(controller.accessModel())->setCurrentProject(project);
    if (!controller.saveModel())
        return false;
    const int id = controller.accessModel()->getCurrentProject()->getId();
    controller.loadModel(0, id);
    CProject* loaded = controller.accessModel()->getCurrentProject();
    return loaded && loaded->getName() == "Shop";
}
}
