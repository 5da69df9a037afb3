// The clone-and-space holes dialog after one keystroke in its gap box: 99 copies of a 2 wide
// hole re-placed and each checked on a scratch copy of a 300 x 400 x 18 board (no view shows
// it) that also holds 40 other holes. Goal: under 100 ms.

#include "ProjectFixture.h"

#include "ui/holes/CloneHoleDialog.h"

#include "Widgets/FractionSpinBox.h"
#include "commands/CController.h"

#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CHole.h"
#include "Model/CModel.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

CHole* roundHole(geometry::Vec3 at, double diameter, const std::string& name)
{
    CHole* hole = fixture::hole(eRoundHole, at, {diameter, diameter, 8}, 0, name);
    hole->setDiameter(diameter);
    return hole;
}

// The source hole on surface 0 and a row of others above the copies' row.
CHole* boardInModel()
{
    CController* controller = CController::getController();
    controller->newModel();
    auto* project = new CProject;
    auto* assembly = new CAssembly;
    assembly->setDimensions({1000, 1000, 1000});
    project->insertAssembly(assembly, -1);
    CBoard* board = fixture::board("panel", eDepth, {300, 400, 18});
    assembly->insertBoard(board, -1);
    controller->accessModel()->setCurrentProject(project);
    int id = -1;
    CSurface* face = board->getSurfaceByNumber(0, id);
    for (int i = 0; i < 40; ++i)
        face->insertHole(roundHole({200, 10.0 + 9 * i, 0}, 5, "Pin " + std::to_string(i + 1)), -1);
    auto* source = fixture::hole(eRectangularHole, {50, 20, 0}, {2, 2, 8}, 0, "Source");
    face->insertHole(source, -1);
    return source;
}

void cloneHolesKeystroke(benchmark::State& state)
{
    QTemporaryDir dir;
    render::EngineSession session;
    render::EngineSetup setup;
    setup.rendering = render::EngineSetup::Rendering::None;
    session.start(dir.path() + "/ogre.log", std::move(setup));
    {
        AttributeIdentifier source;
        EntityGraphOperations::buildIdentifier(*boardInModel(), source);
        CloneHoleDialog dialog(source, nullptr);
        dialog.findChild<QSpinBox*>(QStringLiteral("cloneCountSpinBox"))->setValue(99);
        auto* gap = dialog.findChild<FractionSpinBox*>(QStringLiteral("fixedSpaceSpinBox"));
        QLineEdit* edit = gap->findChild<QLineEdit*>();
        edit->setText(QStringLiteral("1"));
        gap->setFocus();
        bool appended = false;
        for (auto _ : state) {
            // "1" and "10" in turn: each keystroke places and checks the 99 copies again.
            QTest::keyClick(gap, appended ? Qt::Key_Backspace : Qt::Key_0);
            appended = !appended;
        }
        state.counters["cloneEnabled"] =
            dialog.findChild<QPushButton*>(QStringLiteral("cloneButton"))->isEnabled() ? 1 : 0;
    }
    CController::getController()->newModel();
    session.stop();
}

BENCHMARK(cloneHolesKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
