#pragma once

#include "ClassSet.h"

#include <QString>

// One search over every instance of a set, with parts free to turn or fixed: the figures of each
// class (index 1 to ClassSet::kClasses) and of all (index 0).
struct ClassRun
{
    enum class Search { Old, New };

    struct Figures
    {
        long instances = 0;
        long sheets = 0;
        long bound = 0;
        long atBound = 0;
        long invalid = 0;
        double longest = 0.0;
        double total = 0.0;

        void add(long sheetCount, long lowerBound, bool valid, double seconds);
    };

    Search search = Search::New;
    Figures figures[ClassSet::kClasses + 1];

    static ClassRun of(const ClassSet& set, bool turnable, Search search);
    static QString nameOf(Search search);
};
