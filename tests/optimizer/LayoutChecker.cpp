/*
 * Checks a solution against its job and returns one text per fault, an empty list meaning none was
 * found. The public method goes through the sheets, has each known one checked by checkSheet, and
 * then judges the boards as a whole. The two steps share the seen counters, which checkSheet
 * raises for each placement, so the verdict on missing and doubled boards has to come last. Faults
 * are collected rather than ending the check, so one run can report several.
 */
#include "LayoutChecker.h"

#include <algorithm>

namespace {

// A gap along one axis is enough, and exactly the gap counts as apart: with gap 2, a board ending
// at 25 and one starting at 27 pass.
bool apart(const ReadBack::Rect& a, const ReadBack::Rect& b, long gap)
{
    return a.x2 + gap <= b.x1 || b.x2 + gap <= a.x1 || a.y2 + gap <= b.y1 || b.y2 + gap <= a.y1;
}

std::string where(const ReadBack::Sheet& sheet)
{
    return "sheet " + std::to_string(sheet.id) + ": ";
}

// Splits boards by a full cut at the far side of one of them, along x or y; false if none.
bool splitOnce(const std::vector<ReadBack::Rect>& boards, long kerf,
               std::vector<ReadBack::Rect>& low, std::vector<ReadBack::Rect>& high)
{
    // Trying only the far sides of boards loses nothing: any clean full cut can be moved back to
    // the farthest side of the boards before it and still be clean.
    for (int axis = 0; axis < 2; ++axis) {
        for (const ReadBack::Rect& at : boards) {
            const long cut = axis == 0 ? at.x2 : at.y2;
            low.clear();
            high.clear();
            bool clean = true;
            for (const ReadBack::Rect& b : boards) {
                const long from = axis == 0 ? b.x1 : b.y1;
                const long to = axis == 0 ? b.x2 : b.y2;
                // With kerf 2 and a cut at 55, a board ending at 55 is low, one starting at 57 is
                // high, and one starting at 56 is hit by the blade.
                if (to <= cut)
                    low.push_back(b);
                else if (from >= cut + kerf)
                    high.push_back(b);
                else
                    clean = false;
            }
            // Both sides must hold a board. Otherwise a cut behind the last board would return the
            // whole group as low and guillotine would never finish.
            if (clean && !low.empty() && !high.empty())
                return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> LayoutChecker::faults(const CuttingJob& job, const ReadBack& solution)
{
    std::vector<std::string> out;
    if (!solution.finished)
        out.push_back("onFinish was not emitted");
    std::vector<int> seen(job.boards.size(), 0);
    std::vector<int> sheetUsed(static_cast<std::size_t>(job.sheetCount()), 0);
    for (const ReadBack::Sheet& sheet : solution.sheets) {
        // Tested before the id is used as an index. The boards of such a sheet are not counted, so
        // they may be reported as missing too.
        if (sheet.id < 0 || sheet.id >= job.sheetCount()) {
            out.push_back(where(sheet) + "unknown id");
            continue;
        }
        // The old count is tested, so the first use passes and each later one is reported.
        if (sheetUsed[sheet.id]++)
            out.push_back(where(sheet) + "used twice");
        checkSheet(job, sheet, seen, out);
    }
    for (std::size_t i = 0; i < job.boards.size(); ++i) {
        const bool fitsStock = fits(job.boards[i], job.stock);
        const bool fitsAny = fitsStock
            || std::any_of(job.offcuts.begin(), job.offcuts.end(),
                           [&](const CuttingJob::Sheet& s) { return fits(job.boards[i], s); });
        if (seen[i] > 1)
            out.push_back("board " + std::to_string(i) + " placed twice");
        // A board that fits only an offcut may be left out without a fault, since other boards may
        // have taken that offcut.
        if (seen[i] == 0 && fitsStock)
            out.push_back("board " + std::to_string(i) + " fits the stock but is missing");
        if (seen[i] > 0 && !fitsAny)
            out.push_back("board " + std::to_string(i) + " fits nowhere but is placed");
    }
    return out;
}

void LayoutChecker::checkSheet(const CuttingJob& job, const ReadBack::Sheet& sheet,
                               std::vector<int>& seen, std::vector<std::string>& out)
{
    const CuttingJob::Sheet& s = job.sheet(sheet.id);
    if (sheet.first != s.first || sheet.second != s.second)
        out.push_back(where(sheet) + "sides differ from the inserted ones");
    if (sheet.boards.empty())
        out.push_back(where(sheet) + "used without boards");
    // The trim comes off all four sides: a 100 x 100 sheet with trim 5 leaves 5 to 95 on both
    // axes.
    const ReadBack::Rect usable{s.trim, s.trim, s.first - s.trim, s.second - s.trim};
    std::vector<ReadBack::Rect> rects;
    for (const ReadBack::Board& b : sheet.boards) {
        const std::string name = where(sheet) + "board " + std::to_string(b.id) + " ";
        // An unknown id would index past seen and the job's boards, so such a board is skipped and
        // takes no part in the later checks.
        if (b.id < 0 || b.id >= static_cast<long>(job.boards.size())) {
            out.push_back(name + "has an unknown id");
            continue;
        }
        ++seen[b.id];
        const CuttingJob::Board& board = job.boards[b.id];
        // A rotated board must show its second side along x.
        const long w = b.rotated ? board.second : board.first;
        const long h = b.rotated ? board.first : board.second;
        if (b.rect.x2 - b.rect.x1 != w || b.rect.y2 - b.rect.y1 != h)
            out.push_back(name + "has other sides than inserted");
        if (b.rotated && !board.rotatable)
            out.push_back(name + "is turned but may not be");
        if (b.rect.x1 < usable.x1 || b.rect.y1 < usable.y1 || b.rect.x2 > usable.x2
            || b.rect.y2 > usable.y2)
            out.push_back(name + "lies outside the trims");
        // A board with faults is kept as well, so its overlaps and its effect on the cuts are
        // still checked.
        rects.push_back(b.rect);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (!apart(rects[i], rects[j], job.kerf))
                out.push_back(where(sheet) + "two boards closer than the blade width");
    for (const ReadBack::Rect& w : sheet.waste) {
        if (w.x1 >= w.x2 || w.y1 >= w.y2 || w.x1 < 0 || w.y1 < 0 || w.x2 > s.first
            || w.y2 > s.second)
            out.push_back(where(sheet) + "waste piece empty or outside the sheet");
        // The gap is 0, so waste may touch a board but not overlap it.
        for (const ReadBack::Rect& r : rects)
            if (!apart(w, r, 0))
                out.push_back(where(sheet) + "waste piece overlaps a board");
    }
    if (!guillotine(rects, job.kerf))
        out.push_back(where(sheet) + "not cuttable by full cuts");
}

// Splits groups of boards until each holds at most one. The first clean cut found can be taken
// without going back: cuts that separate a set also separate any part of it, so a good layout
// stays cuttable whichever clean cut comes first.
bool LayoutChecker::guillotine(std::vector<ReadBack::Rect> boards, long kerf)
{
    std::vector<std::vector<ReadBack::Rect>> open{std::move(boards)};
    while (!open.empty()) {
        std::vector<ReadBack::Rect> group = std::move(open.back());
        open.pop_back();
        if (group.size() < 2)
            continue;
        std::vector<ReadBack::Rect> low, high;
        if (!splitOnce(group, kerf, low, high))
            return false;
        // Both parts are smaller than the group, so the loop ends.
        open.push_back(std::move(low));
        open.push_back(std::move(high));
    }
    return true;
}

// A board with a side of zero or less fits nowhere, so it is not expected in the solution and is a
// fault if placed. A side equal to the usable length still fits.
bool LayoutChecker::fits(const CuttingJob::Board& b, const CuttingJob::Sheet& s)
{
    const long w = s.first - 2 * s.trim, h = s.second - 2 * s.trim;
    if (b.first <= 0 || b.second <= 0)
        return false;
    return (b.first <= w && b.second <= h) || (b.rotatable && b.second <= w && b.first <= h);
}
