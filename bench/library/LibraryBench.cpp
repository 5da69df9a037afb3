// The library dialog over 500 library assemblies of 20 boards each, read from a real database
// file: the first listing of the full library (goal under 2 s), and a switch to Doors and back,
// whose assembly rows come from the cache while their children are read again (goal under 1 s).

#include "../../tests/commands/ProjectDatabase.h"

#include "Library/LibraryTableModel.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Persistence/EntityTreePersistence.h"
#include "ui/UiResources.h"
#include "ui/library/LibraryDialog.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kAssemblies = 500;
constexpr int kBoards = 20;

struct Library
{
    // Stored as makeStandard stores them, in one transaction so that the setup takes seconds.
    Library()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        initUiResources();
        IDatabase& file = CDatabaseServiceManager::context()->database();
        file.connect();
        file.beginTransaction();
        for (int i = 0; i < kAssemblies; ++i) {
            CAssembly assembly;
            assembly.setName("Cabinet " + std::to_string(i));
            assembly.setDimensions({700, 600, 500});
            QPixmap preview(256, 256);
            preview.fill(QColor::fromHsv(i % 360, 200, 200));
            assembly.setPreviewImage(preview);
            for (int b = 0; b < kBoards; ++b) {
                auto* board = new CBoard;
                board->setName("Board " + std::to_string(b));
                board->setAABB(geometry::Vec3{0, 0, 0}, {18, 500, 400}, eHeight, 0, nullptr, nullptr);
                assembly.insertBoard(board, -1);
            }
            assembly.setStandard(2);
            EntityTreePersistence::saveWithChildren(assembly, file, 0, eProjectTable);
        }
        file.commitTransaction();
        file.disconnect();
    }

    QTemporaryDir settings;
    ProjectDatabase database;
};

Library& library()
{
    static Library made;
    return made;
}

std::unique_ptr<LibraryDialog> shownDialog()
{
    auto dialog = std::make_unique<LibraryDialog>(new LibraryTableModel(LibraryTableModel::FullLibrary), true);
    dialog->show();
    benchmark::DoNotOptimize(dialog->grab());
    return dialog;
}

void BM_FirstListing(benchmark::State& state)
{
    library();
    for (auto _ : state)
        benchmark::DoNotOptimize(shownDialog());
}

void BM_SwitchToDoorsAndBack(benchmark::State& state)
{
    library();
    const std::unique_ptr<LibraryDialog> dialog = shownDialog();
    auto* doors = dialog->findChild<QPushButton*>("doorsButton");
    auto* assemblies = dialog->findChild<QPushButton*>("assembliesButton");
    for (auto _ : state) {
        doors->click();
        assemblies->click();
        benchmark::DoNotOptimize(dialog->grab());
    }
}

} // namespace

BENCHMARK(BM_FirstListing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SwitchToDoorsAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);
