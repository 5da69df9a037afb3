#pragma once

// Time and peak memory of reading one picture, for benchmarks that set a hostile input against
// an ordinary one of the same run.

#include "PeakMemory.h"

#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>

struct ReadFigures
{
    double seconds = 0;
    long peakKiB = 0;
};

// One read per iteration; the peak is the largest growth of one read. read returns the picture
// it made (null when it refused the input).
template <typename Read>
ReadFigures measureReads(benchmark::State& state, Read read)
{
    ReadFigures figures;
    int reads = 0;
    for (auto _ : state) {
        PeakMemory peak;
        QElapsedTimer timer;
        timer.start();
        const QImage picture = read();
        figures.seconds += timer.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(picture);
        figures.peakKiB = std::max(figures.peakKiB, peak.growthKiB());
        state.counters["decoded"] = picture.isNull() ? 0 : 1;
        ++reads;
    }
    figures.seconds /= std::max(reads, 1);
    state.counters["ms"] = figures.seconds * 1e3;
    state.counters["peak_KiB"] = double(figures.peakKiB);
    return figures;
}

inline void reportRatios(benchmark::State& state, const ReadFigures& figures, const ReadFigures& ordinary)
{
    state.counters["time_ratio"] = ordinary.seconds > 0 ? figures.seconds / ordinary.seconds : 0;
    state.counters["peak_ratio"] = ordinary.peakKiB > 0 ? double(figures.peakKiB) / double(ordinary.peakKiB) : 0;
}
