#include "JobGenerator.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Board by board: same sheets in the same order, every board with its place and turn.
void expectSameLayout(const ReadBack& a, const ReadBack& b, const char* what)
{
    ASSERT_EQ(a.sheets.size(), b.sheets.size()) << what;
    for (std::size_t s = 0; s < a.sheets.size(); ++s) {
        const ReadBack::Sheet& x = a.sheets[s];
        const ReadBack::Sheet& y = b.sheets[s];
        EXPECT_EQ(x.id, y.id) << what << ", sheet " << s;
        ASSERT_EQ(x.boards.size(), y.boards.size()) << what << ", sheet " << s;
        for (std::size_t i = 0; i < x.boards.size(); ++i) {
            const ReadBack::Board& p = x.boards[i];
            const ReadBack::Board& q = y.boards[i];
            EXPECT_TRUE(p.id == q.id && p.rotated == q.rotated && p.rect.x1 == q.rect.x1
                        && p.rect.y1 == q.rect.y1 && p.rect.x2 == q.rect.x2 && p.rect.y2 == q.rect.y2)
                << what << ", sheet " << s << ", board " << i;
        }
        EXPECT_EQ(x.waste.size(), y.waste.size()) << what << ", sheet " << s;
    }
}

std::vector<CuttingJob> jobs()
{
    return {JobGenerator::kitchen(10000), JobGenerator::wardrobe(10000),
            JobGenerator::mixed(1, 60, 7), JobGenerator::classic(40, 35, 80, 3),
            JobGenerator::parts(120, 10000, 5), JobGenerator::random(17)};
}

TEST(Repeatability, TheSameJobGivesTheSameLayout)
{
    Zav2UZ first, second;
    for (const CuttingJob& job : jobs()) {
        const ReadBack a = ReadBack::run(first, job);
        ReadBack::run(second, JobGenerator::classic(10, 10, 30, 1)); // another problem between
        expectSameLayout(a, ReadBack::run(second, job), "run twice");
    }
}

// The engine warns when the clock, not the steps, ended a search.
int g_clockStops = 0;
void countClockStops(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QStringLiteral("time cap")))
        ++g_clockStops;
}

// Every core busy with a spinning thread: the steps still end every search.
TEST(Repeatability, ABusyMachineGivesTheSameLayout)
{
    g_clockStops = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countClockStops);
    Zav2UZ engine;
    std::vector<ReadBack> quiet;
    for (const CuttingJob& job : jobs())
        quiet.push_back(ReadBack::run(engine, job));

    std::atomic<bool> stop{false};
    std::vector<std::thread> load;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        load.emplace_back([&stop] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    std::vector<ReadBack> busy;
    for (const CuttingJob& job : jobs())
        busy.push_back(ReadBack::run(engine, job));
    stop = true;
    for (std::thread& t : load)
        t.join();
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_clockStops, 0);
    for (std::size_t i = 0; i < busy.size(); ++i)
        expectSameLayout(quiet[i], busy[i], "under load");
}

} // namespace
