// The main of the benchmarks that need a Qt application: the platform is offscreen unless the
// benchmark is built for another (PV_BENCH_PLATFORM), numbers are read and written in the C
// locale.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <clocale>

#ifndef PV_BENCH_PLATFORM
#define PV_BENCH_PLATFORM "offscreen"
#endif

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", PV_BENCH_PLATFORM);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
