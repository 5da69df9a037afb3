// The hole sheet loaded for a 600 x 400 x 19 board with 200 holes (180 on a face, 20 in its
// edges), with the board shown in a view and not shown, and one hole update record on the
// loaded sheet, which re-verifies every row.
#include "DrilledBoard.h"

#include "ui/holes/HoleSheet/HSForm.h"
#include "ui/holes/HoleSheet/HSModel.h"

#include "Tools/HoleViewSide.h"
#include "Tools/ModelHoleViewSide.h"
#include "Tools/ScratchBoard.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

// A view that shows the board: a render board of its own holding every hole.
class ShownBoard : public ModelHoleViewSide
{
public:
    // The view is filled once, here: a hole added to the board later has no entry in m_holes, and
    // shownHole gives null for it.
    explicit ShownBoard(const CBoard& board) : m_board(board)
    {
        const std::vector<CEdge*> edges = ScratchBoard::edgesInOrder(board);
        int id = -1;
        for (int n = 0; n < board.surfaces().size(); ++n)
            addFace(*board.getSurfaceByNumber(n, id), -1);
        // The position in edgesInOrder is the index handed to ScratchBoard::add, so the first edge
        // passes 0 and the second 1; the -1 above stands for a face.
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
        // Looked up with find, since operator[] would add a null entry for an unknown hole and
        // cannot be called in a const method.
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
            // Holes that are null or give no identifier are left out, as shownHole could not be
            // asked for them. The map does not own the render holes.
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
        CController::getController()->newModel();
        auto* project = new CProject;
        auto* assembly = new CAssembly;
        assembly->setDimensions({1000, 1000, 1000});
        project->insertAssembly(assembly, -1);
        board = drilledBoard().release();
        assembly->insertBoard(board, -1);
        CController::getController()->accessModel()->setCurrentProject(project);
    }
    // Members are destroyed after this body, so the view side is taken out and the model replaced
    // while the engine session still runs.
    ~Scene()
    {
        HoleViewSide::install(nullptr);
        CController::getController()->newModel();
    }

    HeadlessEngine engine;
    CBoard* board = nullptr;
};

void load(benchmark::State& state, bool shown)
{
    Scene scene;
    // Declared between scene and sheet, so the sheet is destroyed first, then the view, and the
    // engine last. When the board is not shown, get() is null and no view side is installed.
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
    // Surface 0 is where drilledBoard puts its 180 face holes, so the chained calls have a hole to
    // reach.
    scene.board->getSurfaceByNumber(0, id)->getHoleByNumber(0, id)->getIdentifier(&first);
    auto details = std::make_shared<ActionDetails>();
    details->actionType = ActionDetails::eUpdateAction;
    details->setIdentifier(first);
    // The same details object serves every pass, so the loop's own cost is one CActionInfo and the
    // list around it.
    for (auto _ : state)
        sheet.Update({CActionInfo(eHoleInSurface, details)});
}

BENCHMARK(loadShown)->Unit(benchmark::kMillisecond);
BENCHMARK(loadNotShown)->Unit(benchmark::kMillisecond);
BENCHMARK(updateRecord)->Unit(benchmark::kMillisecond);

} // namespace
