// One change-to-assembly cycle of the cabinet wizard: a parameter change, the XSL
// transformation and the build of the preview assembly, for a model of 60 boards.
#include "SixtyBoardCabinet.h"

#include "Model/CAssembly.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void ChangeToAssemblyCycle(benchmark::State& state)
{
    SixtyBoardCabinet cabinet;
    if (!cabinet.opened()) {
        state.SkipWithError("the model did not open");
        return;
    }
    for (auto _ : state)
        cabinet.change();
    CabinetBuilder::CWAProducer& producer = cabinet.producer();
    int id = -1;
    int boards = 0;
    while (producer.currentModel() && producer.currentModel()->getBoardByNumber(boards, id))
        ++boards;
    state.counters["boards"] = boards;
}
BENCHMARK(ChangeToAssemblyCycle)->Unit(benchmark::kMillisecond);

} // namespace

// The cycle's log lines are formatted as in the program but not printed, so the figures stay readable.
void discardLog(QtMsgType, const QMessageLogContext&, const QString&) {}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(discardLog);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
