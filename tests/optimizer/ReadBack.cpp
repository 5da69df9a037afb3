#include "ReadBack.h"

#include "optimizer/CutProblem.h"
#include "optimizer/CutSolution.h"
#include "optimizer/IOptimizer.h"

namespace {

ReadBack readSolution(IOptimizer& e)
{
    ReadBack result;
    result.finished = true;
    const long used = e.getNumberOfUsedRepositoryItems();
    for (long i = 0; i < used; ++i) {
        ReadBack::Sheet sheet;
        long o[9] = {};
        e.getUsedMaterialSheetId(i, &sheet.id, &o[0]);
        e.getMaterialSheetInfo(sheet.id, &sheet.first, &sheet.second, &o[0], &o[1], &o[2], &o[3],
                               &o[4], &o[5], &o[6]);
        long boards = 0, waste = 0;
        e.getUsedBoardsInMaterialSheet(i, &boards, &o[0], &o[1]);
        e.getNumberOfWastePiecesInMaterialSheet(i, &waste, &o[0], &o[1]);
        for (long j = 0; j < boards; ++j) {
            ReadBack::Board b;
            long rotated = 0;
            e.getBoardInfoInMaterialSheet(i, j, &b.rect.x1, &b.rect.y1, &b.rect.x2, &b.rect.y2,
                                          &rotated, &o[0], &b.id, &o[1], &o[2]);
            b.rotated = rotated != 0;
            sheet.boards.push_back(b);
        }
        for (long j = 0; j < waste; ++j) {
            ReadBack::Rect r;
            e.getWastePieceInfoInMaterialSheet(i, j, &r.x1, &r.y1, &r.x2, &r.y2, &o[0], &o[1]);
            sheet.waste.push_back(r);
        }
        result.sheets.push_back(sheet);
    }
    return result;
}

} // namespace

ReadBack ReadBack::run(IOptimizer& engine, const CuttingJob& job, long level)
{
    const long n = static_cast<long>(job.boards.size());
    engine.setNumberOfAvailableMaterialSheets(n);
    long id = 0;
    for (const CuttingJob::Sheet& s : job.offcuts)
        engine.insertMaterialSheet(id++, s.first, s.second, s.trim, s.trim, s.trim, s.trim, 0, 0, 0);
    for (long i = 0; i < n; ++i)
        engine.insertMaterialSheet(id++, job.stock.first, job.stock.second, job.stock.trim,
                                   job.stock.trim, job.stock.trim, job.stock.trim, 0, 0, 0);
    engine.setNumberOfBoardsToCut(n);
    for (long i = 0; i < n; ++i)
        engine.insertBoard(i, job.boards[i].first, job.boards[i].second,
                           job.boards[i].rotatable ? 1 : 0, i, 0);
    engine.setBladeWidth(job.kerf);
    engine.set_OptimizationLevel(level);

    ReadBack result;
    const QMetaObject::Connection c = QObject::connect(
        &engine, &IOptimizer::onFinish, [&]() { result = readSolution(engine); });
    engine.StartGuillotine();
    QObject::disconnect(c);
    return result;
}

ReadBack ReadBack::of(const cut::CutProblem& problem, const cut::CutSolution& solution)
{
    ReadBack out;
    out.finished = true;
    for (const cut::CutSheet& sheet : solution.sheets) {
        Sheet s;
        s.id = sheet.id;
        s.first = problem.stocks[sheet.stock].first;
        s.second = problem.stocks[sheet.stock].second;
        for (const cut::CutPlacement& piece : sheet.pieces)
            s.boards.push_back({{piece.rect.x, piece.rect.y, piece.rect.right(), piece.rect.top()}, piece.rotated,
                                problem.items[piece.item].id});
        for (const cut::CutRect& w : sheet.waste)
            s.waste.push_back({w.x, w.y, w.right(), w.top()});
        out.sheets.push_back(std::move(s));
    }
    return out;
}

bool ReadBack::sameLayout(const ReadBack& a, const ReadBack& b)
{
    if (a.sheets.size() != b.sheets.size())
        return false;
    for (std::size_t s = 0; s < a.sheets.size(); ++s) {
        const Sheet& x = a.sheets[s];
        const Sheet& y = b.sheets[s];
        if (x.id != y.id || x.boards.size() != y.boards.size() || x.waste.size() != y.waste.size())
            return false;
        for (std::size_t j = 0; j < x.boards.size(); ++j) {
            const Board& p = x.boards[j];
            const Board& q = y.boards[j];
            if (p.id != q.id || p.rotated != q.rotated || p.rect.x1 != q.rect.x1 || p.rect.y1 != q.rect.y1
                || p.rect.x2 != q.rect.x2 || p.rect.y2 != q.rect.y2)
                return false;
        }
    }
    return true;
}

long ReadBack::placedCount() const
{
    long count = 0;
    for (const Sheet& s : sheets)
        count += static_cast<long>(s.boards.size());
    return count;
}

double ReadBack::wastePercent() const
{
    double total = 0.0, covered = 0.0;
    for (const Sheet& s : sheets) {
        total += static_cast<double>(s.first) * static_cast<double>(s.second);
        for (const Board& b : s.boards)
            covered += static_cast<double>(b.rect.x2 - b.rect.x1)
                * static_cast<double>(b.rect.y2 - b.rect.y1);
    }
    return total > 0.0 ? 100.0 * (total - covered) / total : 0.0;
}
