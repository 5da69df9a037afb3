#include "ClassRun.h"

#include "JobProblem.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/CutSolver.h"
#include "optimizer/Zav2UZ.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The solution as the layout widget would read it from the engine, for the checker.
ReadBack readBack(const cut::CutProblem& problem, const cut::CutSolution& solution)
{
    ReadBack out;
    out.finished = true;
    for (const cut::CutSheet& sheet : solution.sheets) {
        ReadBack::Sheet s;
        s.id = sheet.id;
        s.first = problem.stocks[sheet.stock].first;
        s.second = problem.stocks[sheet.stock].second;
        for (const cut::CutPlacement& piece : sheet.pieces) {
            ReadBack::Board b;
            b.id = problem.items[piece.item].id;
            b.rotated = piece.rotated;
            b.rect = {piece.rect.x, piece.rect.y, piece.rect.right(), piece.rect.top()};
            s.boards.push_back(b);
        }
        for (const cut::CutRect& w : sheet.waste)
            s.waste.push_back({w.x, w.y, w.right(), w.top()});
        out.sheets.push_back(std::move(s));
    }
    return out;
}

} // namespace

void ClassRun::Figures::add(long sheetCount, long lowerBound, bool valid, double seconds)
{
    ++instances;
    sheets += sheetCount;
    bound += lowerBound;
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
        CuttingJob job = instance.job;
        for (CuttingJob::Board& b : job.boards)
            b.rotatable = turnable;
        const cut::CutProblem problem = JobProblem::of(job);
        cut::SolveOptions options = Zav2UZ::searchOptions(problem.items.size(), 100);
        options.earlierSearch = search == Search::Old;
        const auto start = std::chrono::steady_clock::now();
        cut::CutSolver solver(problem);
        const cut::CutSolution solution = solver.solve(options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::vector<std::string> faults = LayoutChecker::faults(job, readBack(problem, solution));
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
