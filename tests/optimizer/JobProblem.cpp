/*
 * Translates a CuttingJob into the engine's CutProblem and asks CutBound for its sheet count.
 */
#include "JobProblem.h"

#include "optimizer/CutBound.h"

namespace {

cut::CutStock stockOf(const CuttingJob::Sheet& sheet, long firstId, long count)
{
    cut::CutStock stock;
    stock.firstId = firstId;
    stock.count = count;
    stock.first = sheet.first;
    stock.second = sheet.second;
    for (cut::Length& trim : stock.trims)
        trim = sheet.trim;
    return stock;
}

} // namespace

cut::CutProblem JobProblem::of(const CuttingJob& job)
{
    cut::CutProblem problem;
    long id = 0;
    // Ids run through the offcuts first and end with the stock sheet: with two offcuts the stock
    // starts at id 2.
    for (const CuttingJob::Sheet& offcut : job.offcuts)
        problem.stocks.push_back(stockOf(offcut, id++, 1));
    // As many stock sheets as boards, enough to give each board its own sheet.
    problem.stocks.push_back(stockOf(job.stock, id, static_cast<long>(job.boards.size())));
    for (std::size_t i = 0; i < job.boards.size(); ++i) {
        cut::CutItem item;
        // Both ids are the board's index in the job.
        item.id = item.secondId = static_cast<long>(i);
        item.first = job.boards[i].first;
        item.second = job.boards[i].second;
        item.rotatable = job.boards[i].rotatable;
        problem.items.push_back(item);
    }
    problem.kerf = job.kerf;
    return problem;
}

long JobProblem::bound(const CuttingJob& job)
{
    return cut::CutBound(of(job)).sheets();
}
