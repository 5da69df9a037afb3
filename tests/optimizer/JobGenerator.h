#pragma once

#include "CuttingJob.h"

#include <random>

// Cutting jobs for the tests and the benchmark, reproducible from their seeds.
class JobGenerator
{
public:
    // A random job: offcuts or none, blade and trims or none, some boards too large for every
    // sheet, some locked against turning; lengths up to the engine's 210000000 units.
    static CuttingJob random(unsigned seed);

    // The classic two-dimensional bin packing classes: square bins of side bin, items with
    // both sides uniform in [1, maxSide], all turnable, no blade, no trims.
    static CuttingJob classic(long bin, long maxSide, int items, unsigned seed);

    // The mixed classes on 100 x 100 sheets, locked to the grain: 70 % of the boards of one
    // type and 10 % of each other, the types being A wide and low, B narrow and high, C large
    // and D small; main is the main type, 0 to 3 for A to D.
    static CuttingJob mixed(int main, int items, unsigned seed);

    // The benchmark's ten classes, 0 to kClasses - 1: the classic ones by bin and largest side
    // (10/10, 30/10, 40/35, 100/35, 100/100, 300/100), then the mixed ones of main type A to D.
    static constexpr int kClasses = 10;
    static CuttingJob ofClass(int jobClass, int items, unsigned seed);

    // Kitchen furniture in millimetres times scale on 2800 x 2070 sheets with a 4 mm blade
    // and 10 mm trims; doors and fronts locked to the grain.
    static CuttingJob kitchen(long scale);
    static CuttingJob wardrobe(long scale);
    static CuttingJob parts(int count, long scale, unsigned seed);

    // Sheets cut into pieces by random full cuts, about one piece in six thrown away and the
    // rest shuffled: a job known to fit on that many sheets, with some slack.
    static CuttingJob puzzle(int sheets, int piecesPerSheet, unsigned seed);

private:
    static CuttingJob furnitureSheet(long scale);
    static void add(CuttingJob& job, long scale, long length, long width, bool rotatable,
                    int copies);
};
