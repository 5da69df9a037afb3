/*
 * Joins overlapping intervals in a list, so that summing the lengths of a list built this way
 * counts no shared stretch twice.
 */
#include "MainView/Interval.h"

#include <algorithm>

Interval::Interval(double start, double end)
    : m_start(start)
    , m_end(end)
{
}

double Interval::start() const
{
    return m_start;
}

double Interval::end() const
{
    return m_end;
}

double Interval::length() const
{
    return isEmpty() ? 0.0 : m_end - m_start;
}

bool Interval::isEmpty() const
{
    // Written as a negated comparison so that a NaN bound also makes the interval empty.
    return !(m_start < m_end);
}

bool Interval::overlaps(const Interval& other) const
{
    return !isEmpty() && !other.isEmpty() && other.m_start < m_end && m_start < other.m_end;
}

void addIntervalToList(QList<Interval>& list, Interval interval)
{
    // A joined interval may now reach ones it missed before, so the scan starts again.
    for (int i = 0; i < list.size();) {
        // A copy, because removeAt below would invalidate a reference into the list.
        const Interval item = list.at(i);
        if (!item.overlaps(interval)) {
            ++i;
            continue;
        }
        list.removeAt(i);
        // Adding 3..7 to {0..4, 6..9} first gives 0..7, and the new scan then takes in 6..9,
        // leaving 0..9. Each restart follows a removal, so the loop ends.
        interval = Interval(std::min(item.start(), interval.start()), std::max(item.end(), interval.end()));
        i = 0;
    }
    list.append(interval);
}

double calcIntervalsLength(const QList<Interval>& list)
{
    double length = 0.0;
    for (const Interval& interval : list)
        length += interval.length();
    return length;
}
