#include "WasteCutter.h"

#include <algorithm>

namespace cut {

namespace {

template <typename Iterator>
CutRect boundsOf(Iterator first, Iterator last)
{
    Length x1 = first->x, y1 = first->y;
    Length x2 = first->right(), y2 = first->top();
    for (; first != last; ++first) {
        const CutRect& b = *first;
        x1 = std::min(x1, b.x);
        y1 = std::min(y1, b.y);
        x2 = std::max(x2, b.right());
        y2 = std::max(y2, b.top());
    }
    return {x1, y1, x2 - x1, y2 - y1};
}

} // namespace

WasteCutter::WasteCutter(Length kerf) : m_kerf(kerf) {}

bool WasteCutter::cut(const CutRect& region, std::vector<CutRect>& boards,
                      std::vector<CutRect>& waste)
{
    // An explicit stack: a sheet of many small boards would nest deeply.
    std::vector<Task>& tasks = m_tasks;
    tasks.clear();
    tasks.push_back({region, boards.begin(), boards.end()});
    while (!tasks.empty()) {
        Task task = tasks.back();
        tasks.pop_back();
        if (task.size() == 0) {
            addWaste(task.region, waste);
            continue;
        }
        trimMargins(task, waste);
        if (task.size() == 1)
            continue;
        if (!splitAlongX(task, tasks) && !splitAlongY(task, tasks))
            return false;
    }
    return true;
}

void WasteCutter::trimMargins(Task& task, std::vector<CutRect>& waste) const
{
    const CutRect box = boundsOf(task.first, task.last);
    for (;;) {
        CutRect& r = task.region;
        // The four strips between the boards and the region's sides; the cut that frees a
        // strip lies inside it, so a strip narrower than the blade yields nothing.
        const CutRect strips[4] = {
            {r.x, r.y, box.x - r.x - m_kerf, r.h},
            {box.right() + m_kerf, r.y, r.right() - box.right() - m_kerf, r.h},
            {r.x, r.y, r.w, box.y - r.y - m_kerf},
            {r.x, box.top() + m_kerf, r.w, r.top() - box.top() - m_kerf},
        };
        const bool present[4] = {box.x > r.x, box.right() < r.right(), box.y > r.y,
                                 box.top() < r.top()};
        int best = -1;
        for (int i = 0; i < 4; ++i) {
            if (!present[i])
                continue;
            const std::int64_t area = strips[i].isEmpty() ? 0 : strips[i].area();
            if (best < 0 || area > (strips[best].isEmpty() ? 0 : strips[best].area()))
                best = i;
        }
        if (best < 0)
            return;
        addWaste(strips[best], waste);
        switch (best) {
        case 0: r.w = r.right() - box.x; r.x = box.x; break;
        case 1: r.w = box.right() - r.x; break;
        case 2: r.h = r.top() - box.y; r.y = box.y; break;
        default: r.h = box.top() - r.y; break;
        }
    }
}

bool WasteCutter::splitAlongX(Task& task, std::vector<Task>& tasks) const
{
    const auto b = task.first;
    std::sort(task.first, task.last, [](const CutRect& l, const CutRect& r) { return l.x < r.x; });
    Length reach = b->right();
    for (std::size_t i = 1; i < task.size(); ++i) {
        if (b[i].x >= reach + m_kerf) {
            const CutRect& r = task.region;
            tasks.push_back({{r.x, r.y, reach - r.x, r.h}, b, b + i});
            tasks.push_back({{reach + m_kerf, r.y, r.right() - reach - m_kerf, r.h}, b + i, task.last});
            return true;
        }
        reach = std::max(reach, b[i].right());
    }
    return false;
}

bool WasteCutter::splitAlongY(Task& task, std::vector<Task>& tasks) const
{
    const auto b = task.first;
    std::sort(task.first, task.last, [](const CutRect& l, const CutRect& r) { return l.y < r.y; });
    Length reach = b->top();
    for (std::size_t i = 1; i < task.size(); ++i) {
        if (b[i].y >= reach + m_kerf) {
            const CutRect& r = task.region;
            tasks.push_back({{r.x, r.y, r.w, reach - r.y}, b, b + i});
            tasks.push_back({{r.x, reach + m_kerf, r.w, r.top() - reach - m_kerf}, b + i, task.last});
            return true;
        }
        reach = std::max(reach, b[i].top());
    }
    return false;
}

WasteCutter::Fit WasteCutter::smallestFit(const std::vector<CutRect>& waste, const CutItem& item)
{
    const bool turnable = item.rotatable && item.first != item.second;
    Fit best;
    for (std::size_t w = 0; w < waste.size(); ++w)
        for (int turn = 0; turn < (turnable ? 2 : 1); ++turn) {
            const Length bw = turn ? item.second : item.first;
            const Length bh = turn ? item.first : item.second;
            if (bw > waste[w].w || bh > waste[w].h)
                continue;
            if (best.piece < 0 || waste[w].area() < best.area) {
                best.piece = static_cast<int>(w);
                best.turned = turn != 0;
                best.area = waste[w].area();
            }
        }
    return best;
}

CutRect WasteCutter::takeCorner(std::vector<CutRect>& waste, int piece, Length w, Length h, Length kerf)
{
    const CutRect f = waste[piece];
    waste.erase(waste.begin() + piece);
    const Length rw = f.w - w - kerf, rh = f.h - h - kerf;
    const CutRect beside = rw <= rh ? CutRect{f.x + w + kerf, f.y, rw, h} : CutRect{f.x + w + kerf, f.y, rw, f.h};
    const CutRect above = rw <= rh ? CutRect{f.x, f.y + h + kerf, f.w, rh} : CutRect{f.x, f.y + h + kerf, w, rh};
    for (const CutRect& r : {beside, above})
        if (!r.isEmpty())
            waste.push_back(r);
    return {f.x, f.y, w, h};
}

void WasteCutter::addWaste(const CutRect& piece, std::vector<CutRect>& waste) const
{
    if (!piece.isEmpty())
        waste.push_back(piece);
}

} // namespace cut
