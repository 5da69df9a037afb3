#include "JobGenerator.h"
#include "JobProblem.h"
#include "ReadBack.h"

#include "optimizer/CutSolver.h"
#include "optimizer/Zav2UZ.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace {

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

struct WarningCapture
{
    WarningCapture() : previous(qInstallMessageHandler(collect)) { g_warnings.clear(); }
    ~WarningCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

TEST(EngineLog, NamesEveryBoardLeftOutWithItsSizes)
{
    CuttingJob job;
    job.stock = {1000, 500, 10};
    job.boards = {{300, 200, true}, {990, 20, true}, {200, 700, false}, {600, 400, true}};
    const WarningCapture capture;
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    EXPECT_EQ(result.placedCount(), 2);
    EXPECT_EQ(g_warnings, (QStringList{"Cutting: board 1 of 990 x 20 fits on no sheet and is left out",
                                       "Cutting: board 2 of 200 x 700 fits on no sheet and is left out"}));
}

TEST(EngineLog, AFullSearchStaysWithinItsStepsAndTheClockCapIsReported)
{
    const cut::CutProblem problem = JobProblem::of(JobGenerator::classic(40, 35, 100, 9));
    cut::CutSolver solver(problem);
    cut::SolveOptions options;
    options.steps = 200000;
    options.seconds = 60.0;
    for (int run = 0; run < 2; ++run) {
        solver.solve(options);
        EXPECT_FALSE(solver.stoppedByClock());
        // The search ends with the pass that uses up its steps.
        EXPECT_GE(solver.steps(), options.steps);
        EXPECT_LT(solver.steps(), options.steps + 50000);
    }

    options.steps = std::numeric_limits<std::uint64_t>::max();
    options.seconds = 0.0;
    solver.solve(options);
    EXPECT_TRUE(solver.stoppedByClock());
}

} // namespace
