#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/FractionSpinBox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Reading and checking a length text should grow linearly with its length: the time per
// character stays flat from 1,000 to 16,000 digits.
namespace {

QString digits(benchmark::State& state)
{
    return QString(static_cast<int>(state.range(0)), QLatin1Char('1'));
}

void ImperialReading(benchmark::State& state)
{
    const QString text = digits(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(FractionSpinBox::s_valueFromText(text, true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ImperialReading)->RangeMultiplier(4)->Range(1000, 16000)->Complexity();

void CalculatorValidation(benchmark::State& state)
{
    CalculatorSpinBox box;
    box.setImperial(true);
    const QString text = digits(state);
    for (auto _ : state) {
        QString copy = text;
        int pos = 0;
        benchmark::DoNotOptimize(box.validate(copy, pos));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CalculatorValidation)->RangeMultiplier(4)->Range(1000, 16000)->Complexity();

void CalculatorSum(benchmark::State& state)
{
    CalculatorSpinBox box;
    QString text = QStringLiteral("1");
    while (text.size() < state.range(0))
        text += QStringLiteral("+1");
    for (auto _ : state)
        benchmark::DoNotOptimize(box.valueFromText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CalculatorSum)->RangeMultiplier(4)->Range(1000, 16000)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
