// The spreadsheet dock over a project read back from its database, its three pages alive as in
// the program: the tree filled by a load, the level table filled by a level change into a big
// assembly, and one Width typed and committed with Enter (with Right, so the axis adds up and
// the edit applies), the model changed and every page refreshed.

#include "LargeProject.h"
#include "ProjectDatabase.h"

#include "Model/CModel.h"
#include "Shell/Config.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "ui/UiResources.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QMainWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

constexpr int kWidthColumn = 2;
constexpr int kRightColumn = 3;

// One assembly of the given number of boards, opened; the dock in a main window.
class Dock
{
public:
    explicit Dock(int boards)
    {
        initUiResources();
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        controller = CController::getController();
        controller->setVerifier(nullptr);
        controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        sheets = new SpreadsheetController(&window);
        sheets->initSpreadsheets(&window);
        window.resize(1600, 600);
        window.show();
        LargeProject::load(*controller, 1, boards);
    }

    ~Dock() { controller->newModel(); }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    SpreadsheetForm* page(eSpreadsheetType type) const { return sheets->getSpreadsheetForm<SpreadsheetForm>(type); }

    void enterAssembly()
    {
        controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, ItemIdentifier(0, eAssemblyItem),
                                                                      true),
                                   nullptr);
    }

    ProjectDatabase database;
    CController* controller = nullptr;
    QMainWindow window;
    SpreadsheetController* sheets = nullptr;
};

// The load schedules the fill after the views' first frame; the sheet's first reader fills it at
// once, so the figure is the whole fill and no timer is left behind.
void TreeFilledByALoad(benchmark::State& state)
{
    Dock dock(static_cast<int>(state.range(0)));
    SpreadsheetForm* tree = dock.page(eGeneralSpreadsheet);
    for (auto _ : state) {
        dock.controller->emitModelChanged({CActionInfo(eModelLoaded)});
        benchmark::DoNotOptimize(tree->sheet());
    }
    SHModel* sheet = tree->sheet();
    state.counters["tree rows"] = sheet->rowCount(sheet->index(0, 0, sheet->index(0, 0)));
}

// Milliseconds of the median of the tree fills of a project of that many boards.
double medianTreeFillMs(int boards, int fills)
{
    Dock dock(boards);
    SpreadsheetForm* tree = dock.page(eGeneralSpreadsheet);
    std::vector<double> times;
    for (int i = 0; i < fills; ++i) {
        const auto start = std::chrono::steady_clock::now();
        dock.controller->emitModelChanged({CActionInfo(eModelLoaded)});
        benchmark::DoNotOptimize(tree->sheet());
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + fills / 2, times.end());
    return times[fills / 2];
}

// The fill of 1,000 boards as a multiple of the fill of 100 (its anchor), both in the same run,
// in turns so that the machine's load weighs on both alike.
void TreeFillOf1000Over100(benchmark::State& state)
{
    std::vector<double> small;
    std::vector<double> large;
    for (auto _ : state) {
        small.push_back(medianTreeFillMs(100, 21));
        large.push_back(medianTreeFillMs(1000, 5));
    }
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    state.counters["100 boards ms"] = median(small);
    state.counters["1000 boards ms"] = median(large);
    state.counters["ratio"] = median(large) / median(small);
}

void LevelTableAtALevelChange(benchmark::State& state)
{
    Dock dock(static_cast<int>(state.range(0)));
    dock.sheets->showSpreadsheet(eLevelSpreadsheet, true);
    dock.enterAssembly();
    auto details = std::make_shared<ActionDetails>();
    details->actionType = ActionDetails::eUpdateAction;
    for (auto _ : state)
        dock.controller->emitModelChanged({CActionInfo(eHierarchyLevel, details)});
    state.counters["table rows"] = dock.page(eLevelSpreadsheet)->sheet()->rowCount();
}

// Width and Right of the middle board selected, the value typed into the editor and Enter.
void WidthTypedAndEntered(benchmark::State& state, eSpreadsheetType type)
{
    const int boards = static_cast<int>(state.range(0));
    Dock dock(boards);
    dock.enterAssembly();
    dock.sheets->showSpreadsheet(type, true);
    SpreadsheetForm* form = dock.page(type);
    auto* view = dynamic_cast<QAbstractItemView*>(form->view());
    const ItemIdentifier board(0, boards / 2, eBoardInAssembly);
    int broadcasts = 0;
    QObject::connect(dock.controller, &IController::ModelChanged, &dock.window, [&broadcasts] { ++broadcasts; });
    bool wide = false;
    int edits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SHItem* row = form->sheet()->getItem(board);
        const QModelIndex width = row->index().sibling(row->index().row(), kWidthColumn);
        const QModelIndex right = row->index().sibling(row->index().row(), kRightColumn);
        view->selectionModel()->select(right, QItemSelectionModel::ClearAndSelect);
        view->selectionModel()->setCurrentIndex(width, QItemSelectionModel::Select);
        view->edit(width);
        auto* editor = qobject_cast<QAbstractSpinBox*>(view->indexWidget(width));
        if (!editor) {
            state.SkipWithError("no editor opened");
            break;
        }
        wide = !wide;
        const int before = broadcasts;
        state.ResumeTiming();
        QTest::keyClicks(editor, wide ? "600" : "500");
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits an Enter on the next turn of the event loop.
        QCoreApplication::processEvents();
        edits += broadcasts - before;
    }
    // Each edit one command, or the figure means nothing.
    state.counters["broadcasts per edit"] = static_cast<double>(edits) / static_cast<double>(state.iterations());
    int id = -1;
    CAssembly* assembly = dock.model()->getCurrentProject()->getAssemblyByNumber(0, id);
    state.counters["board width"] = assembly->getBoardByNumber(boards / 2, id)->getDimensions().y;
}

void WidthInTheTree(benchmark::State& state)
{
    WidthTypedAndEntered(state, eGeneralSpreadsheet);
}

void WidthInTheLevelTable(benchmark::State& state)
{
    WidthTypedAndEntered(state, eLevelSpreadsheet);
}

} // namespace

BENCHMARK(TreeFilledByALoad)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TreeFillOf1000Over100)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelTableAtALevelChange)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(WidthInTheTree)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(WidthInTheLevelTable)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
