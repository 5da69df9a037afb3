/*
 * Runs one of two searches over each instance of a set and sums the outcome. For each instance it
 * copies the job, sets whether the boards may turn, solves the problem, reads the layout back and
 * has it checked. The figures then go to the instance's class and to index 0, which stands for all
 * classes. A faulty layout is reported on stderr and counted as invalid, yet its sheets stay in
 * the sums.
 */
#include "ClassRun.h"

#include "JobProblem.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/CutSolver.h"
#include "optimizer/Zav2UZ.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

void ClassRun::Figures::add(long sheetCount, long lowerBound, bool valid, double seconds)
{
    ++instances;
    sheets += sheetCount;
    bound += lowerBound;
    // Five sheets against a bound of five count, six do not.
    atBound += sheetCount <= lowerBound ? 1 : 0;
    invalid += valid ? 0 : 1;
    longest = std::max(longest, seconds);
    total += seconds;
}

ClassRun ClassRun::of(const ClassSet& set, bool turnable, Search search)
{
    ClassRun run;
    run.search = search;
    for (const ClassSet::Instance& instance : set.instances) {
        // A copy, so the set stays unchanged for further runs with the other turning rule.
        CuttingJob job = instance.job;
        for (CuttingJob::Board& b : job.boards)
            b.rotatable = turnable;
        const cut::CutProblem problem = JobProblem::of(job);
        cut::SolveOptions options = Zav2UZ::searchOptions(problem.items.size(), 100);
        options.earlierSearch = search == Search::Old;
        // The clock covers building the solver and solving, not the conversion before or the
        // checks after.
        const auto start = std::chrono::steady_clock::now();
        cut::CutSolver solver(problem);
        const cut::CutSolution solution = solver.solve(options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::vector<std::string> faults = LayoutChecker::faults(job, ReadBack::of(problem, solution));
        for (const std::string& fault : faults)
            std::fprintf(stderr, "%s (%s): %s\n", qPrintable(instance.name), qPrintable(nameOf(search)), fault.c_str());
        const long sheets = static_cast<long>(solution.sheets.size());
        const long bound = JobProblem::bound(job);
        run.figures[instance.jobClass].add(sheets, bound, faults.empty(), seconds);
        run.figures[0].add(sheets, bound, faults.empty(), seconds);
    }
    return run;
}

QString ClassRun::nameOf(Search search)
{
    return search == Search::Old ? QStringLiteral("earlier search") : QStringLiteral("today's search");
}
