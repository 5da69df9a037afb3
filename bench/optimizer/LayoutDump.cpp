// Prints every layout the engine gives for the benchmark's jobs and more, board by board, with
// the steps each search took. Two builds' outputs compared with diff show whether a change to
// the engine kept its layouts.
#include "JobGenerator.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <string>

namespace {

// Written by the message handler while the engine runs and read by dump afterwards.
long long g_steps = 0;

// Picks the step count out of the engine's log line, so one ending in "in 512 steps" sets 512.
// Other messages are dropped, which keeps them out of the compared output.
void takeSteps(QtMsgType, const QMessageLogContext&, const QString& text)
{
    static const QRegularExpression steps(QStringLiteral("^Cutting: .* in (\\d+) steps$"));
    const QRegularExpressionMatch match = steps.match(text);
    if (match.hasMatch())
        g_steps = match.captured(1).toLongLong();
}

void print(const ReadBack::Rect& r)
{
    std::printf(" %ld %ld %ld %ld", r.x1, r.y1, r.x2, r.y2);
}

// Runs one job and prints one line per job, sheet, board and waste piece, so a diff points at the
// piece that moved. The rectangles are printed as whole numbers, without rounding.
void dump(Zav2UZ& engine, const std::string& name, const CuttingJob& job, long level = 100)
{
    // Reset for each job, so that a run that logs no count shows -1 and not the count of the job
    // before.
    g_steps = -1;
    const ReadBack result = ReadBack::run(engine, job, level);
    std::printf("job %s level %ld: %zu sheets in %lld steps\n", name.c_str(), level,
                result.sheets.size(), g_steps);
    for (const ReadBack::Sheet& sheet : result.sheets) {
        std::printf(" sheet %ld, %zu boards, %zu waste\n", sheet.id, sheet.boards.size(),
                    sheet.waste.size());
        for (const ReadBack::Board& b : sheet.boards) {
            std::printf("  board %ld%s", b.id, b.rotated ? " turned" : "");
            print(b.rect);
            std::printf("\n");
        }
        for (const ReadBack::Rect& w : sheet.waste) {
            std::printf("  waste");
            print(w);
            std::printf("\n");
        }
    }
}

} // namespace

int main()
{
    // Installed before the first job, since the step counts arrive through the log alone.
    qInstallMessageHandler(takeSteps);
    // One engine takes all jobs in turn, so their order is part of what two outputs have in
    // common.
    Zav2UZ engine;
    for (int c = 0; c < JobGenerator::kClasses; ++c) {
        for (int items = 20; items <= 100; items += 20)
            for (unsigned seed = 1; seed <= 10; ++seed) {
                // The same seeds as the tuned class benchmark: 1020 for seed 1 with 20 items,
                // 10100 for seed 10 with 100 items.
                const unsigned s = seed * 1000 + items;
                dump(engine, "class " + std::to_string(c) + " items " + std::to_string(items) + " seed " + std::to_string(s),
                     JobGenerator::ofClass(c, items, s));
            }
    }
    // The kitchen, the wardrobe and the next two parts jobs are those of the realistic benchmarks.
    dump(engine, "kitchen", JobGenerator::kitchen(10000));
    dump(engine, "wardrobe", JobGenerator::wardrobe(10000));
    dump(engine, "parts 200 seed 7", JobGenerator::parts(200, 10000, 7));
    dump(engine, "parts 1000 seed 11", JobGenerator::parts(1000, 10000, 11));
    // Seed 3 gives the two jobs that are timed against the waiting goals.
    dump(engine, "parts 200 seed 3", JobGenerator::parts(200, 10000, 3));
    dump(engine, "parts 1000 seed 3", JobGenerator::parts(1000, 10000, 3));
    dump(engine, "parts 120 seed 5", JobGenerator::parts(120, 10000, 5));
    // Offcuts, blades, trims, boards too large and boards locked against turning.
    for (unsigned seed = 1; seed <= 40; ++seed)
        dump(engine, "random " + std::to_string(seed), JobGenerator::random(seed));
    // The first argument cycles through 1 to 5 and the second grows from 5 to 14: seed 5 gives 1
    // and 9, seed 6 gives 2 and 10.
    for (unsigned seed = 1; seed <= 10; ++seed)
        dump(engine, "puzzle " + std::to_string(seed),
             JobGenerator::puzzle(1 + static_cast<int>(seed % 5), 4 + static_cast<int>(seed), seed));
    // Repeats a job already dumped at the default level of 100; the level in the printed line
    // tells the entries apart.
    for (long level : {0L, 1L, 30L})
        dump(engine, "parts 200 seed 7", JobGenerator::parts(200, 10000, 7), level);
    return 0;
}
