#pragma once

// Projects for the optimizer's benchmarks, their materials kept in a real database file: 1,000
// boards in ten groups of sheet materials, or a row of base cabinets as the wizard makes them.

#include "../../tests/commands/ProjectDatabase.h"
#include "../../tests/model/ProjectFixture.h"
#include "NullBoardRenderSide.h"
#include "../support/LargeProject.h"

#include "Model/CAssembly.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Shell/Config.h"
#include "commands/AddNewMaterialCommand.h"
#include "commands/CController.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr int kGroups = 10;
inline constexpr int kBigGroupBoards = 300;
inline constexpr int kBoards = 1000;
inline constexpr int kNamingGroups = 20;

struct CutProject
{
    // Ten sheet materials and a project whose first group holds 300 boards and the others the
    // rest, in assemblies of 100.
    CutProject()
    {
        start();
        std::vector<int> materials;
        for (int m = 0; m < kGroups; ++m)
            materials.push_back(addMaterial(QString("Sheet %1").arg(m), 18));
        auto* project = newProject();
        CAssembly* assembly = nullptr;
        for (int b = 0; b < kBoards; ++b) {
            if (b % 100 == 0)
                assembly = addAssembly(*project);
            const int group = b < kBigGroupBoards ? 0 : 1 + b % (kGroups - 1);
            addBoard(*assembly, "Board " + std::to_string(b), {100.0 + b % 300, 200.0 + b % 700, 18},
                     materials[group]);
        }
        setCurrent(project);
    }

    // 1,600 boards over twenty sheet materials in assemblies of 100. With boardsToName, 40 of
    // them have no material and 40 are a millimetre thinner than their sheet (one more group),
    // so that the material list names 80 boards; without, those boards are like the others.
    CutProject(int boards, bool boardsToName)
    {
        start();
        std::vector<int> materials;
        for (int m = 0; m < kNamingGroups; ++m)
            materials.push_back(addMaterial(QString("Sheet %1").arg(m), 18));
        auto* project = newProject();
        CAssembly* assembly = nullptr;
        for (int b = 0; b < boards; ++b) {
            if (b % 100 == 0) {
                assembly = addAssembly(*project);
                assembly->setName("Base cabinet " + std::to_string(b / 100 + 1));
            }
            const bool withoutMaterial = boardsToName && b % 40 == 0;
            const bool thinner = boardsToName && b % 40 == 21;
            addBoard(*assembly, "Board " + std::to_string(b), {100.0 + b % 300, 200.0 + b % 700, thinner ? 17.0 : 18.0},
                     withoutMaterial ? -1 : materials[b % kNamingGroups]);
        }
        setCurrent(project);
    }

    // That many base cabinets 720 high and 560 deep, 300 to 900 wide, of seven boards each: two
    // sides, a bottom, a top, a shelf (18 mm carcass sheet), a back (6 mm hardboard) and a
    // door (18 mm door sheet); three groups.
    explicit CutProject(int baseCabinets)
    {
        start();
        const int carcass = addMaterial("Carcass", 18);
        const int back = addMaterial("Hardboard", 6);
        const int door = addMaterial("Door", 18);
        const double widths[] = {300, 400, 450, 600, 800, 900};
        auto* project = newProject();
        for (int c = 0; c < baseCabinets; ++c) {
            CAssembly* cabinet = addAssembly(*project);
            const double width = widths[c % std::size(widths)];
            const double inner = width - 36;
            for (const char* side : {"Left side", "Right side"})
                addStoredBoard(*cabinet, side, {720, 560, 18}, carcass);
            addStoredBoard(*cabinet, "Bottom", {inner, 560, 18}, carcass);
            addStoredBoard(*cabinet, "Top", {inner, 560, 18}, carcass);
            addStoredBoard(*cabinet, "Shelf", {inner - 2, 540, 18}, carcass);
            addStoredBoard(*cabinet, "Back", {720, width, 6}, back);
            addStoredBoard(*cabinet, "Door panel", {716, width - 4, 18}, door);
        }
        setCurrent(project);
    }

    ~CutProject()
    {
        controller->newModel();
        CBoard::setRenderSide(nullptr);
    }

    void start()
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        CBoard::setRenderSide(&renderSide);
        controller = CController::getController();
        controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        controller->newModel();
    }

    static CProject* newProject()
    {
        auto* project = new CProject;
        project->setUnits(eUnits::eMetric);
        project->setProjectDimension({100000, 100000, 100000});
        return project;
    }

    static CAssembly* addAssembly(CProject& project)
    {
        auto* assembly = new CAssembly;
        assembly->setDimensions({5000, 5000, 5000});
        project.insertAssembly(assembly, -1);
        return assembly;
    }

    static void addBoard(CAssembly& assembly, const std::string& name, geometry::Vec3 size, int material)
    {
        CBoard* board = fixture::board(name, eDepth, size);
        board->setTextureId(material);
        assembly.insertBoard(board, -1);
    }

    // The fixture's board, its outline and edges, without the database ids it gives them, so
    // that the project can be stored and opened again.
    static void addStoredBoard(CAssembly& assembly, const std::string& name, geometry::Vec3 size, int material)
    {
        CBoard* board = fixture::board(name, eDepth, size);
        board->setId(0);
        int id = -1;
        for (int i = 0; i < 4; ++i) {
            board->getControlPointByNumber(i, id)->setId(0);
            board->getEdgeByIndex(i)->setId(0);
        }
        board->setTextureId(material);
        assembly.insertBoard(board, -1);
    }

    void setCurrent(CProject* project)
    {
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    }

    // A sheet material of 1220 x 2440 of that thickness; its id.
    int addMaterial(const QString& name, double thickness)
    {
        auto* command = new AddNewMaterialCommand;
        command->m_name = name;
        command->m_type = 1;
        command->m_width = 1220;
        command->m_length = 2440;
        command->m_thickness = thickness;
        command->m_units = eUnits::eMetric;
        command->m_grainDirection = 2;
        int id = 0;
        const auto connection = QObject::connect(controller, &IController::ModelChanged,
                                                 [&id](const std::vector<CActionInfo>& records) {
                                                     id = records.front().getDetails()->getIdentifier()->ids.at(0);
                                                 });
        controller->executeCommand(command, nullptr);
        QObject::disconnect(connection);
        return id;
    }

    ProjectDatabase database;
    NullBoardRenderSide renderSide;
    CController* controller = nullptr;
};
