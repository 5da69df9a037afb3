/*
 * Builds cutting jobs, either drawn from a seeded generator or listed as fixed furniture parts.
 * The seeded methods each create their own std::mt19937 and take every number from it through
 * uniform, so a job depends on its arguments and on the order of the draws. Adding, removing or
 * reordering a draw changes what each seed gives from there on. The furniture jobs, parts and
 * puzzle start from the same sheet and then append boards.
 */
#include "JobGenerator.h"

#include <algorithm>

namespace {

// Both ends are included and low must not exceed high. The standard fixes the output of mt19937
// but not how the distribution maps it, so another standard library may give other jobs for a
// seed.
long uniform(std::mt19937& random, long low, long high)
{
    return std::uniform_int_distribution<long>(low, high)(random);
}

} // namespace

CuttingJob JobGenerator::random(unsigned seed)
{
    std::mt19937 rnd(seed);
    // The largest factor bounds the sheet sides: 3000 * 70000 = 210000000.
    const long scales[] = {1, 10, 1000, 70000};
    const long scale = scales[uniform(rnd, 0, 3)];
    CuttingJob job;
    job.stock.first = uniform(rnd, 200, 3000) * scale;
    job.stock.second = uniform(rnd, 200, 3000) * scale;
    // One job in three has no trim; the blade width is drawn the same way.
    job.stock.trim = uniform(rnd, 0, 2) == 0 ? 0 : uniform(rnd, 1, 20) * scale;
    job.kerf = uniform(rnd, 0, 2) == 0 ? 0 : uniform(rnd, 1, 8) * scale;
    // One job in four gets 1 to 4 offcuts.
    const long offcuts = uniform(rnd, 0, 3) == 0 ? uniform(rnd, 1, 4) : 0;
    // Stock sides are at least 200 before scaling, so the range from 100 is never empty. Draws
    // inside braces run left to right, which keeps their order fixed.
    for (long i = 0; i < offcuts; ++i)
        job.offcuts.push_back({uniform(rnd, 100, job.stock.first / scale) * scale,
                               uniform(rnd, 100, job.stock.second / scale) * scale,
                               job.stock.trim});
    const long boards = uniform(rnd, 1, 40);
    // Back in unscaled units, as the board sides below are scaled only after the draw.
    const long large = std::max(job.stock.first, job.stock.second) / scale;
    for (long i = 0; i < boards; ++i) {
        CuttingJob::Board b;
        // Mostly small parts, a few long ones and now and then one that fits nowhere.
        const long top = uniform(rnd, 0, 9) == 0 ? large + 50 : large / uniform(rnd, 1, 6);
        // With large = 3000 an ordinary board has top between 500 and 3000. The one in ten with
        // top = 3050 is too long only if the draw passes 3000.
        b.first = uniform(rnd, 1, std::max(1L, top)) * scale;
        b.second = uniform(rnd, 1, std::max(1L, top / uniform(rnd, 1, 3))) * scale;
        b.rotatable = uniform(rnd, 0, 3) != 0;
        job.boards.push_back(b);
    }
    return job;
}

CuttingJob JobGenerator::classic(long bin, long maxSide, int items, unsigned seed)
{
    std::mt19937 rnd(seed);
    CuttingJob job;
    job.stock = {bin, bin, 0};
    for (int i = 0; i < items; ++i)
        job.boards.push_back({uniform(rnd, 1, maxSide), uniform(rnd, 1, maxSide), true});
    return job;
}

CuttingJob JobGenerator::mixed(int main, int items, unsigned seed)
{
    struct Type
    {
        long wLow, wHigh, hLow, hHigh;
    };
    // The row number is the type that main selects, so the order of the rows matters.
    constexpr Type kTypes[] = {{67, 100, 1, 50}, {1, 50, 67, 100}, {50, 100, 50, 100}, {1, 50, 1, 50}};
    std::mt19937 rnd(seed);
    CuttingJob job;
    job.stock = {100, 100, 0};
    for (int i = 0; i < items; ++i) {
        const long draw = uniform(rnd, 0, 9);
        // Draws 0 to 6 take the main type and 7, 8 and 9 one of the other three each. For main = 2
        // and draw = 8 this gives (2 + 1 + 1) % 4 = 0.
        const int type = draw < 7 ? main : (main + 1 + static_cast<int>(draw - 7)) % 4;
        const Type& t = kTypes[type];
        job.boards.push_back({uniform(rnd, t.wLow, t.wHigh), uniform(rnd, t.hLow, t.hHigh), false});
    }
    return job;
}

// Classes 0 to 5 pick a row of kClassic and 6 to 9 become main types 0 to 3, so class 7 is mixed
// with main = 1. The number must stay in that range, as it is used as an index without a check. A
// new row in kClassic shifts the mixed classes and calls for a larger kClasses.
CuttingJob JobGenerator::ofClass(int jobClass, int items, unsigned seed)
{
    struct Classic
    {
        long bin;
        long maxSide;
    };
    constexpr Classic kClassic[] = {{10, 10}, {30, 10}, {40, 35}, {100, 35}, {100, 100}, {300, 100}};
    constexpr int kClassicCount = sizeof(kClassic) / sizeof(kClassic[0]);
    if (jobClass < kClassicCount)
        return classic(kClassic[jobClass].bin, kClassic[jobClass].maxSide, items, seed);
    return mixed(jobClass - kClassicCount, items, seed);
}

// The trims leave 2780 x 2050 usable at scale 1.
CuttingJob JobGenerator::furnitureSheet(long scale)
{
    CuttingJob job;
    job.stock = {2800 * scale, 2070 * scale, 10 * scale};
    job.kerf = 4 * scale;
    return job;
}

void JobGenerator::add(CuttingJob& job, long scale, long length, long width, bool rotatable,
                       int copies)
{
    for (int i = 0; i < copies; ++i)
        job.boards.push_back({length * scale, width * scale, rotatable});
}

CuttingJob JobGenerator::kitchen(long scale)
{
    CuttingJob job = furnitureSheet(scale);
    // Base cabinets 720 high and 560 deep, wall cabinets 720 high and 320 deep, one tall unit.
    const long baseWidths[] = {300, 400, 450, 600, 600, 800, 900};
    for (long w : baseWidths) {
        const long inner = w - 36;
        add(job, scale, 720, 560, true, 2);  // sides
        add(job, scale, inner, 560, true, 1); // bottom
        add(job, scale, inner, 100, true, 2); // rails
        add(job, scale, inner - 2, 540, true, 1); // shelf
        // For w = 800 there are two doors of 800 / 2 - 4 = 396, for w = 600 one of 596.
        const int doors = w > 600 ? 2 : 1;
        add(job, scale, 716, w / doors - 4, false, doors);
    }
    const long wallWidths[] = {400, 600, 600, 800};
    for (long w : wallWidths) {
        const long inner = w - 36;
        add(job, scale, 720, 320, true, 2);
        add(job, scale, inner, 320, true, 2); // top and bottom
        add(job, scale, inner - 2, 300, true, 2);
        const int doors = w > 600 ? 2 : 1;
        add(job, scale, 716, w / doors - 4, false, doors);
    }
    add(job, scale, 2100, 560, true, 2); // tall unit
    add(job, scale, 564, 560, true, 4);
    add(job, scale, 562, 540, true, 3);
    add(job, scale, 1396, 596, false, 1);
    add(job, scale, 696, 596, false, 1);
    return job;
}

// Makes the same 60 boards each time, with no seed; the longest, 2350, fits the usable 2780
// without turning.
CuttingJob JobGenerator::wardrobe(long scale)
{
    CuttingJob job = furnitureSheet(scale);
    add(job, scale, 2350, 580, true, 4);  // sides and dividers
    add(job, scale, 1000, 580, true, 6);  // tops and bottoms
    add(job, scale, 996, 560, true, 12);  // shelves
    add(job, scale, 2346, 496, false, 6); // doors
    add(job, scale, 996, 200, false, 8);  // drawer fronts
    add(job, scale, 500, 150, true, 16);  // drawer sides
    add(job, scale, 950, 150, true, 8);   // drawer backs
    return job;
}

// One part in five is long and, drawn separately, one in four is narrow. No part exceeds 2400 x
// 700, so each fits the sheet unturned.
CuttingJob JobGenerator::parts(int count, long scale, unsigned seed)
{
    std::mt19937 rnd(seed);
    CuttingJob job = furnitureSheet(scale);
    for (int i = 0; i < count; ++i) {
        const long length = uniform(rnd, 0, 4) == 0 ? uniform(rnd, 1000, 2400) : uniform(rnd, 150, 1000);
        const long width = uniform(rnd, 0, 3) == 0 ? uniform(rnd, 50, 150) : uniform(rnd, 150, 700);
        job.boards.push_back({length * scale, width * scale, uniform(rnd, 0, 4) != 0});
    }
    return job;
}

CuttingJob JobGenerator::puzzle(int sheets, int piecesPerSheet, unsigned seed)
{
    std::mt19937 rnd(seed);
    CuttingJob job = furnitureSheet(1);
    struct Piece
    {
        long w, h;
    };
    for (int s = 0; s < sheets; ++s) {
        std::vector<Piece> pieces = {{job.stock.first - 2 * job.stock.trim,
                                      job.stock.second - 2 * job.stock.trim}};
        while (static_cast<int>(pieces.size()) < piecesPerSheet) {
            // Cut the largest piece across its longer side, leaving both parts at least 60.
            auto it = std::max_element(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
                return a.w * a.h < b.w * b.h;
            });
            // A copy, because the element is overwritten below while both new parts are still
            // worked out from the old sides.
            Piece p = *it;
            const bool alongW = p.w >= p.h;
            const long side = alongW ? p.w : p.h;
            // With a blade of 4 a side under 124 cannot give two parts of 60, and the draw below
            // would have an empty range. The sheet then keeps fewer pieces than asked for.
            if (side < 2 * 60 + job.kerf)
                break;
            const long at = uniform(rnd, 60, side - 60 - job.kerf);
            // The blade eats its width between the parts: a side of 2780 cut at 1000 leaves 2780 -
            // 1000 - 4 = 1776.
            const long rest = side - at - job.kerf;
            *it = alongW ? Piece{at, p.h} : Piece{p.w, at};
            // Comes after the write through it, since growing the vector may invalidate that
            // iterator.
            pieces.push_back(alongW ? Piece{rest, p.h} : Piece{p.w, rest});
        }
        for (const Piece& p : pieces)
            if (uniform(rnd, 0, 5) != 0)
                job.boards.push_back({p.w, p.h, uniform(rnd, 0, 3) != 0});
    }
    // Mixes the boards of all sheets, so their order does not give the cutting plan away.
    std::shuffle(job.boards.begin(), job.boards.end(), rnd);
    return job;
}
