#pragma once

#include <QList>

// A stretch along one dimension, from start to end.
class Interval
{
public:
    Interval() = default;
    Interval(double start, double end);

    double start() const;
    double end() const;
    // end - start, or 0 when the interval is empty (start not below end).
    double length() const;
    bool isEmpty() const;
    // Strict: intervals that only touch, and empty ones, do not overlap.
    bool overlaps(const Interval& other) const;

private:
    double m_start = 0.0;
    double m_end = 0.0;
};

// Adds the interval to a list kept merged: every interval it overlaps is taken out and joined
// with it before it is appended. Touching intervals stay apart; an empty one is appended as it is.
void addIntervalToList(QList<Interval>& list, Interval interval);
// The sum of the lengths of the list's intervals.
double calcIntervalsLength(const QList<Interval>& list);
