#pragma once

// A project of 2,000 boards (20 assemblies of 100), saved and read back by the controller.

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <string>

namespace LargeProject
{
constexpr int kAssemblies = 20;
constexpr int kBoardsPerAssembly = 100;

class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int, int escapeButton) override { return escapeButton; }
    void warn(const QString&, const QString&) override {}
    void inform(const QString&, const QString&) override {}
};

inline void load(CController& controller, int customerId = 0)
{
    auto* project = new CProject;
    project->setName("Large");
    project->setCustomerInfoId(customerId);
    project->setProjectDimension({100000, 100000, 100000});
    for (int a = 0; a < kAssemblies; ++a) {
        auto* assembly = new CAssembly;
        assembly->setName("Assembly " + std::to_string(a));
        assembly->setDimensions({5000, 5000, 5000});
        project->insertAssembly(assembly, -1);
        for (int b = 0; b < kBoardsPerAssembly; ++b) {
            auto* board = new CBoard;
            board->setName("Board " + std::to_string(b));
            board->setDimensions({500, 18, 400});
            assembly->insertBoard(board, -1);
        }
    }
    controller.newModel();
    static_cast<CModel*>(controller.accessModel())->setCurrentProject(project);
    controller.saveModel();
    controller.loadModel(customerId, controller.accessModel()->getCurrentProject()->getId());
}
} // namespace LargeProject
