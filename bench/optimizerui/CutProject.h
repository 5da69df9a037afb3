#pragma once

// A project of 1,000 boards in ten groups of sheet materials kept in a real database file.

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

// Ten sheet materials in a real database file and a project whose first group holds 300
// boards and the others the rest, in assemblies of 100.
struct CutProject
{
    CutProject()
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        CBoard::setRenderSide(&renderSide);
        controller = CController::getController();
        controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        controller->newModel();
        std::vector<int> materials;
        for (int m = 0; m < kGroups; ++m)
            materials.push_back(addMaterial(m));
        auto* project = new CProject;
        project->setUnits(eUnits::eMetric);
        project->setProjectDimension({100000, 100000, 100000});
        CAssembly* assembly = nullptr;
        for (int b = 0; b < kBoards; ++b) {
            if (b % 100 == 0) {
                assembly = new CAssembly;
                assembly->setDimensions({5000, 5000, 5000});
                project->insertAssembly(assembly, -1);
            }
            const int group = b < kBigGroupBoards ? 0 : 1 + b % (kGroups - 1);
            CBoard* board = fixture::board("Board " + std::to_string(b), eDepth,
                                           {100.0 + b % 300, 200.0 + b % 700, 18});
            board->setTextureId(materials[group]);
            assembly->insertBoard(board, -1);
        }
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    }

    ~CutProject()
    {
        controller->newModel();
        CBoard::setRenderSide(nullptr);
    }

    int addMaterial(int m)
    {
        auto* command = new AddNewMaterialCommand;
        command->m_name = QString("Sheet %1").arg(m);
        command->m_type = 1;
        command->m_width = 1220;
        command->m_length = 2440;
        command->m_thickness = 18;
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
