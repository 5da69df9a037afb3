// Shop drawings printed to PDF through the main layout's Image view: 36 drawings of a project
// on A4 at 3 x 3 (four pages), seconds per cell (goal: under 1 s on llvmpipe) and the file's
// size; then one drawing alone on A0 first, with the process's peak resident memory and how much
// the cell raised it above the peak of the engine and window before it.
// Run: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/shopdrawings_bench

#include "LargeProject.h"
#include "ProjectDatabase.h"

#include "Drawings/DrawingPages.h"
#include "Engine/EngineSession.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CProject.h"
#include "Scene/GraphicsHolder.h"
#include "commands/CController.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include "Assembly.h"
#include "Project.h"
#include "View.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

// Prints a project's shop drawings to PDF through `ShopDrawingsDialog` and reports time, file size
// and, for a single A0 drawing, memory. `withWorkspace` starts the engine, builds a `Workspace`
// and a dialog over it, and hands the dialog to the benchmark's body, whose loop calls `printAll`.
// Setup stays outside the timed loop, and a failed step skips the benchmark with a message.
constexpr int kDrawings = 36;
constexpr render::View::ViewType kSides[] = {render::View::VT_FRONT, render::View::VT_BACK, render::View::VT_TOP,
                                             render::View::VT_BOTTOM, render::View::VT_LEFT, render::View::VT_RIGHT};

double peakResidentMegabytes()
{
    // On Linux `ru_maxrss` is in kilobytes, so 524,288 becomes 512 MB. It is a high-water mark:
    // freeing memory does not lower it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The workspace's views over a project of 3 assemblies of 10 boards with its drawings.
class Workspace
{
public:
    // The window is shown before the project is loaded, and the drawings are inserted before the
    // view mode is set and the dialog is built.
    explicit Workspace(int drawings)
    {
        CController* controller = CController::getController();
        controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        m_window.setCentralWidget(new MainViewProject(&m_window));
        m_window.resize(1400, 900);
        m_window.show();
        m_shown = QTest::qWaitForWindowExposed(&m_window);
        LargeProject::load(*controller, 3, 10);
        CProject* project = controller->accessModel()->getCurrentProject();
        for (int i = 0; i < drawings; ++i) {
            auto* drawing = new CDimensionDrawing;
            drawing->setName("Drawing " + std::to_string(i));
            // The sides are taken in turn: drawing 7 gets `kSides[1]`, the back, and 36 drawings
            // use each side six times.
            drawing->setViewType(kSides[i % 6]);
            drawing->setViewNumber(1);
            project->insertDimensionDrawing(drawing, -1);
        }
        // The project shown, as opening it in the workspace does.
        auto* assembly = GraphicsHolder::m_instance.getItem<render::Assembly>(ItemIdentifier(0, eAssemblyItem));
        // Without an assembly item or a layout the view mode stays as it was; `withWorkspace` then
        // ends the run if the dialog lists no container.
        if (assembly && OgreViewLayout::ms_pInstance)
            OgreViewLayout::ms_pInstance->setViewMode(dynamic_cast<render::Project*>(assembly->getParent()));
        QApplication::processEvents();
    }
    // Runs while the window and the database still exist, as members are destroyed only after this
    // body. The model is replaced before the graphics items are cleared.
    ~Workspace()
    {
        CController::getController()->newModel();
        GraphicsHolder::m_instance.clear();
    }
    // The destructor resets the shared controller and graphics holder, so a copy would reset them
    // a second time.
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    bool shown() const { return m_shown; }

private:
    // Declared ahead of the window, so it is constructed first and destroyed last.
    ProjectDatabase m_database;
    QMainWindow m_window;
    bool m_shown = false;
};

// Prints every drawing of the dialog's first container to the file; false when the printer failed.
bool printAll(ShopDrawingsDialog& dialog, const QString& file, const QString& format, int columns, int rows)
{
    // The widgets are looked up by object name, so these strings must match the names the dialog
    // gives its children.
    DrawingsTableModel* items = dialog.findChild<DrawingsTableView*>(QStringLiteral("tableView"))->drawingsModel();
    for (int row = 0; row < items->rowCount(); ++row)
        items->setItemChecked(row, true);
    dialog.findChild<QComboBox*>(QStringLiteral("pageFormatComboBox"))->setCurrentText(format);
    dialog.findChild<QSpinBox*>(QStringLiteral("gridColumnsSpinBox"))->setValue(columns);
    dialog.findChild<QSpinBox*>(QStringLiteral("gridRowsSpinBox"))->setValue(rows);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFileName(file);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The dialog's combo box and the printer's page size both come from `format`, so the layout
    // and the paper agree.
    reporting::DrawingPages::setupPrinter(printer, reporting::utilities::determine_page_size(format), QPrinter::Portrait);
    dialog.onPrint(&printer);
    return printer.printerState() != QPrinter::Error;
}

template <class Body>
void withWorkspace(benchmark::State& state, int drawings, const Body& body)
{
    // Declared before the session, so the folder holding the engine's log is removed only after
    // the session is destroyed.
    QTemporaryDir folder;
    render::EngineSession session;
    if (!session.start(folder.path() + "/ogre.log")) {
        state.SkipWithError("the engine did not start");
        return;
    }
    {
        // The inner block destroys the dialog first and then the workspace, both before
        // `session.stop()`, so the views go while the engine still runs.
        Workspace workspace(drawings);
        if (!workspace.shown()) {
            state.SkipWithError("the window was not shown");
            return;
        }
        ShopDrawingsDialog dialog(nullptr);
        if (dialog.findChild<QComboBox*>(QStringLiteral("containerComboBox"))->count() == 0) {
            state.SkipWithError("the project is not shown");
            return;
        }
        body(dialog, folder);
    }
    session.stop();
}

void OneDrawingOnA0(benchmark::State& state)
{
    withWorkspace(state, 1, [&](ShopDrawingsDialog& dialog, const QTemporaryDir& folder) {
        // Read once the engine, window and dialog exist, so the growth covers only what printing
        // adds to the peak. It is 0 if printing stays below a peak reached earlier.
        const double before = peakResidentMegabytes();
        for (auto _ : state)
            if (!printAll(dialog, folder.filePath("a0.pdf"), QStringLiteral("A0"), 1, 1))
                state.SkipWithError("the PDF was not written");
        state.counters["peak_rss_MB"] = peakResidentMegabytes();
        state.counters["rss_growth_MB"] = peakResidentMegabytes() - before;
        state.counters["file_kB"] = QFileInfo(folder.filePath("a0.pdf")).size() / 1024.0;
    });
}

void ThirtySixDrawingsOnA4ThreeByThree(benchmark::State& state)
{
    withWorkspace(state, kDrawings, [&](ShopDrawingsDialog& dialog, const QTemporaryDir& folder) {
        const QString file = folder.filePath("a4.pdf");
        for (auto _ : state)
            if (!printAll(dialog, file, QStringLiteral("A4"), 3, 3))
                state.SkipWithError("the PDF was not written");
        // The rate is 36 times the iterations over the measured time, and `kInvert` turns it into
        // seconds per drawing: 3 iterations in 54 s give 2 per second, reported as 0.5.
        state.counters["seconds_per_cell"] =
            benchmark::Counter(kDrawings, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.counters["file_kB"] = QFileInfo(file).size() / 1024.0;
    });
}

// Benchmarks run in the order they are registered. This one must stay first, since a larger peak
// left by the other would hide its growth.
BENCHMARK(OneDrawingOnA0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ThirtySixDrawingsOnA4ThreeByThree)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
