/*
 * Collects runs and prints them next to each other, with a row for each class that has instances
 * and a last row for all. The set is held by reference and must outlive the table, while the runs
 * are copied. The bound column and the choice of rows come from the first run, so the runs added
 * must cover the same set.
 */
#include "ClassTable.h"

#include <string>

namespace {

std::string orDash(long value)
{
    return value < 0 ? std::string("-") : std::to_string(value);
}

} // namespace

ClassTable::ClassTable(const ClassSet& set, bool turnable) : m_set(set), m_turnable(turnable) {}

void ClassTable::add(const ClassRun& run)
{
    m_runs.push_back(run);
}

long ClassTable::publishedFor(int jobClass) const
{
    // Per-class counts are known for turnable parts; for fixed parts there is just the total.
    if (m_turnable)
        return m_set.published[jobClass];
    return jobClass == 0 ? m_set.publishedFixed : -1;
}

void ClassTable::print(std::FILE* out) const
{
    std::fprintf(out, "\nparts %s, guillotine cuts\n", m_turnable ? "free to turn" : "fixed");
    std::fprintf(out, "%-6s %9s %6s", "class", "published", "bound");
    for (const ClassRun& run : m_runs)
        std::fprintf(out, " | %-16s %6s %7s %9s %8s", qPrintable(ClassRun::nameOf(run.search)), "at bd", "invalid",
                     "longest s", "total s");
    std::fprintf(out, "\n");
    for (int c = 1; c <= ClassSet::kClasses + 1; ++c) {
        // c runs from 1 to 11, and 11 modulo 11 is 0, which puts the total last.
        const int index = c % (ClassSet::kClasses + 1); // the classes, then all
        // Skips classes without instances, such as those filtered out; with no runs, the heading
        // stands alone.
        if (m_runs.empty() || m_runs.front().figures[index].instances == 0)
            continue;
        std::fprintf(out, "%-6s %9s %6ld", index == 0 ? "all" : std::to_string(index).c_str(),
                     orDash(publishedFor(index)).c_str(), m_runs.front().figures[index].bound);
        for (const ClassRun& run : m_runs) {
            const ClassRun::Figures& f = run.figures[index];
            std::fprintf(out, " | %-16ld %6ld %7ld %9.3f %8.2f", f.sheets, f.atBound, f.invalid, f.longest, f.total);
        }
        std::fprintf(out, "\n");
    }
}
