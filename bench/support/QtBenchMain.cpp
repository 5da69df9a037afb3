// The main of the benchmarks that need a Qt application: the platform is offscreen unless the
// benchmark is built for another (PV_BENCH_PLATFORM), numbers are read and written in the C
// locale, and what the benchmarks leave to end goes before the application object.
#include "SharedScene.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <clocale>
#include <vector>

#ifndef PV_BENCH_PLATFORM
#define PV_BENCH_PLATFORM "offscreen"
#endif

namespace {

std::vector<std::function<void()>>& endings()
{
    static std::vector<std::function<void()>> registered;
    return registered;
}

} // namespace

void atBenchmarksEnd(std::function<void()> ending)
{
    endings().push_back(std::move(ending));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", PV_BENCH_PLATFORM);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const std::function<void()>& ending : endings())
        ending();
    benchmark::Shutdown();
    return 0;
}
