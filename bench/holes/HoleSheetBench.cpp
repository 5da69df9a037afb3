// The hole sheet loaded for a 600 x 400 x 19 board with 200 holes (180 on a face, 20 in its
// edges), with the board shown in a view and not shown, and one hole update record on the
// loaded sheet, which re-verifies every row.
#include "Widgets/HoleSheet/HSForm.h"
#include "Widgets/HoleSheet/HSModel.h"

#include "Tools/HoleViewSide.h"
#include "Tools/ModelHoleViewSide.h"
#include "Tools/ScratchBoard.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"

#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

CHole* hole(int type, geometry::Vec3 at, geometry::Vec3 size, int number)
{
    auto* h = new CHole;
    h->setHoleType(type);
    h->setCoordinates(at);
    h->setDimensions(size);
    h->setDiameter(size.x);
    h->setDepthVal(size.z);
    h->setHoleName("Hole " + std::to_string(number));
    return h;
}

// Thick along its depth: the outline runs 400 along the width and 600 along the height.
CBoard* boardWithHoles()
{
    auto* board = new CBoard;
    board->setName("Drilled");
    board->setBoardThicknessDirection(eDepth);
    board->setDimensions({600, 400, 19});
    const double corners[4][2] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    int id = -1;
    for (int i = 0; i < 4; ++i) {
        CControlPoint* p = board->getControlPointByNumber(i, id);
        p->setLocationX(corners[i][0]);
        p->setLocationY(corners[i][1]);
    }
    CSurface* face = board->getSurfaceByNumber(0, id);
    for (int i = 0; i < 180; ++i)
        face->insertHole(hole(eRoundHole, {40.0 + 25 * (i / 14), 40.0 + 25 * (i % 14), 0}, {8, 8, 12}, i + 1), -1);
    for (int i = 0; i < 20; ++i) {
        board->getEdgeByIndex(i % 4)->insertHole(hole(eRoundHole, {9.5, 60.0 + 40 * (i / 4), 0}, {5, 5, 20}, 181 + i),
                                                 -1);
    }
    return board;
}

// A view that shows the board: a render board of its own holding every hole.
class ShownBoard : public ModelHoleViewSide
{
public:
    explicit ShownBoard(const CBoard& board) : m_board(board)
    {
        const std::vector<CEdge*> edges = ScratchBoard::edgesInOrder(board);
        int id = -1;
        for (int n = 0; n < board.surfaces().size(); ++n)
            addFace(*board.getSurfaceByNumber(n, id), -1);
        for (std::size_t i = 0; i < edges.size(); ++i)
            addFace(*edges[i], static_cast<int>(i));
        board.getIdentifier(&m_id);
    }

    render::Board* shownBoard(const ItemIdentifier& board) const override
    {
        return board == m_id ? &m_board.board() : nullptr;
    }
    render::Hole* shownHole(const AttributeIdentifier& hole) const override
    {
        const auto found = m_holes.find(hole);
        return found == m_holes.end() ? nullptr : found->second;
    }

private:
    void addFace(const CHoleMixinCollection& face, int edgeIndex)
    {
        int id = -1;
        for (int n = 0; n < face.getHoles().size(); ++n) {
            const CHole* h = face.getHoleByNumber(n, id);
            AttributeIdentifier identifier;
            if (h && h->getIdentifier(&identifier))
                m_holes[identifier] = m_board.add(*h, edgeIndex);
        }
    }

    mutable ScratchBoard m_board;
    ItemIdentifier m_id;
    std::map<AttributeIdentifier, render::Hole*> m_holes;
};

// The engine and a model whose current project holds the board.
struct Scene
{
    Scene()
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        session.start(dir.path() + "/ogre.log", std::move(setup));
        CController::getController()->newModel();
        auto* project = new CProject;
        auto* assembly = new CAssembly;
        assembly->setDimensions({1000, 1000, 1000});
        project->insertAssembly(assembly, -1);
        board = boardWithHoles();
        assembly->insertBoard(board, -1);
        CController::getController()->accessModel()->setCurrentProject(project);
    }
    ~Scene()
    {
        HoleViewSide::install(nullptr);
        CController::getController()->newModel();
        session.stop();
    }

    QTemporaryDir dir;
    render::EngineSession session;
    CBoard* board = nullptr;
};

void load(benchmark::State& state, bool shown)
{
    Scene scene;
    std::unique_ptr<ShownBoard> view = shown ? std::make_unique<ShownBoard>(*scene.board) : nullptr;
    HoleViewSide::install(view.get());
    HSForm sheet(nullptr, eInvalidItem);
    for (auto _ : state)
        sheet.loadHolesFromBoard(scene.board, true);
    state.counters["rows"] = sheet.sheetModel()->rowCount();
    HoleViewSide::install(nullptr);
}

void loadShown(benchmark::State& state)
{
    load(state, true);
}

void loadNotShown(benchmark::State& state)
{
    load(state, false);
}

void updateRecord(benchmark::State& state)
{
    Scene scene;
    HSForm sheet(nullptr, eInvalidItem);
    sheet.loadHolesFromBoard(scene.board, true);
    int id = -1;
    AttributeIdentifier first;
    scene.board->getSurfaceByNumber(0, id)->getHoleByNumber(0, id)->getIdentifier(&first);
    auto details = std::make_shared<ActionDetails>();
    details->actionType = ActionDetails::eUpdateAction;
    details->setIdentifier(first);
    for (auto _ : state)
        sheet.Update({CActionInfo(eHoleInSurface, details)});
}

BENCHMARK(loadShown)->Unit(benchmark::kMillisecond);
BENCHMARK(loadNotShown)->Unit(benchmark::kMillisecond);
BENCHMARK(updateRecord)->Unit(benchmark::kMillisecond);

} // namespace
