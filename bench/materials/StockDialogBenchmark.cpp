// The stock sizes dialog over 1,000 stored sizes of 20 materials:
// opening it, switching the material type and sorting by a column, on a real database file.

#include "../../tests/commands/ProjectDatabase.h"

#include "Model/CMaterial.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "ui/materials/StockSetupDialog.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// Holds the temporary folders and the database that the dialogs work on. The members are built
// before the constructor body runs, so the paths are ready when it redirects the settings and the
// Config to them.
struct StoredSizes
{
    StoredSizes()
    {
        // QSettings objects that already exist keep their old path, so this comes before the
        // controller and the dialogs are used.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config* config = Config::instance();
        config->m_dataFolder = folder.path();
        config->m_configFilePath = folder.filePath("PV_V21.config");
        // Leaves just the sizes added below: 20 materials times 50 is 1,000.
        config->m_sizes.clear();
        CController::getController()->newModel();
        for (int m = 0; m < 20; ++m) {
            CMaterial material;
            material.setName("Material " + std::to_string(m));
            // Types 0 to 3 get five materials each, so type 0 covers 250 of the 1,000 sizes.
            material.setTextureType(m % 4);
            persistence::insertMaterial(material);
            // The seven supplier names repeat, which gives the supplier sort long runs of equal
            // keys: Supplier 0 occurs 8 times per material, 160 times in all, and each other name
            // 140 times.
            for (int s = 0; s < 50; ++s)
                config->AddSize(material.getId(), 10 + s, 96, 0.75, 2, QString("Supplier %1").arg(s % 7), 1,
                                float(s), 0, "USD", true, "", false);
        }
    }

    QTemporaryDir settings;
    QTemporaryDir folder;
    ProjectDatabase database;
};

StoredSizes& sizes()
{
    // Built by the first benchmark that asks and shared by the rest. The benchmarks call this
    // before their loops, which keeps the filling out of the timing.
    static StoredSizes stored;
    return stored;
}

void BM_StockDialogOpen1000(benchmark::State& state)
{
    sizes();
    for (auto _ : state) {
        // Built and destroyed in each iteration, so the time covers the dialog's teardown as well.
        StockSetupDialog dialog;
        // What the dialog's event loop does before the user sees it.
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.table()->rowCount());
    }
}

void BM_StockDialogTypeSwitch1000(benchmark::State& state)
{
    sizes();
    // One dialog serves all iterations, opened before the loop, so that the switch alone is timed.
    StockSetupDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    int type = 0;
    for (auto _ : state) {
        dialog.onSwitchMaterialType(type);
        QCoreApplication::processEvents();
        // Alternates between type 0 and all types, so no iteration repeats the choice of the one
        // before; four iterations make two switches each way.
        type = type == 0 ? StockSetupDialog::kAllTypes : 0;
    }
}

void BM_StockDialogSort1000(benchmark::State& state)
{
    sizes();
    StockSetupDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        dialog.onSortMaterialSizes(StockSetupDialog::ColSupplier);
        QCoreApplication::processEvents();
    }
}
} // namespace

BENCHMARK(BM_StockDialogOpen1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StockDialogTypeSwitch1000)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_StockDialogSort1000)->Unit(benchmark::kMillisecond)->Iterations(4);
