// How long each bound of the cabinet wizard's transformation takes to stop a model that would
// otherwise keep the interface busy for seconds; the goal is under a second each. Also the
// bounded read of such a template when its model is opened.
#include "HostileTransforms.h"

#include "CabinetWizard/XSLUtils/CWAXsltEngine.h"
#include "Utils/BoundedXmlReader.h"

#include <QCoreApplication>
#include <QDomDocument>

#include <benchmark/benchmark.h>

namespace {

void StopOf(benchmark::State& state, const cabinetwizard_test::HostileTransform& row)
{
    for (auto _ : state) {
        const CabinetBuilder::CWAXsltEngine::Result run =
            CabinetBuilder::CWAXsltEngine::apply(row.stylesheet, row.templateXml, row.parameters);
        if (run.success || !run.error.contains(row.bound)) {
            state.SkipWithError("the run was not stopped by its bound");
            return;
        }
    }
}

void TemplateReadOf(benchmark::State& state, const cabinetwizard_test::HostileTransform& row)
{
    for (auto _ : state) {
        QDomDocument document;
        QString error;
        benchmark::DoNotOptimize(BoundedXmlReader::parse(row.templateXml, document, error, 1 << 20));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const cabinetwizard_test::HostileTransform& row : cabinetwizard_test::hostileTransforms()) {
        benchmark::RegisterBenchmark((std::string("Stop/") + row.name).c_str(), StopOf, row)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((std::string("TemplateRead/") + row.name).c_str(), TemplateReadOf, row)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
