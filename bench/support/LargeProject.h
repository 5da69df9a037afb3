#pragma once

// A large project of assemblies full of boards, saved and read back by the controller, and a
// prompt that answers nothing, for the benchmarks that measure work on many items.

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <string>

namespace LargeProject
{
// The usual size: 2,000 boards.
constexpr int kAssemblies = 20;
constexpr int kBoardsPerAssembly = 100;

class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int, int escapeButton) override { return escapeButton; }
    void warn(const QString&, const QString&) override {}
    void inform(const QString&, const QString&) override {}
};

inline void load(CController& controller, int assemblies = kAssemblies, int boardsPerAssembly = kBoardsPerAssembly,
                 int customerId = 0)
{
    auto* project = new CProject;
    project->setName("Large");
    project->setCustomerInfoId(customerId);
    project->setProjectDimension({100000, 100000, 100000});
    for (int a = 0; a < assemblies; ++a) {
        auto* assembly = new CAssembly;
        assembly->setName("Assembly " + std::to_string(a));
        assembly->setDimensions({5000, 5000, 5000});
        project->insertAssembly(assembly, -1);
        for (int b = 0; b < boardsPerAssembly; ++b) {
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
