#pragma once

#include "ClassRun.h"
#include "ClassSet.h"

#include <cstdio>
#include <vector>

// The runs of one set side by side, a row per class and one for all.
class ClassTable
{
public:
    ClassTable(const ClassSet& set, bool turnable);

    void add(const ClassRun& run);
    void print(std::FILE* out) const;

private:
    long publishedFor(int jobClass) const;

    const ClassSet& m_set;
    bool m_turnable;
    std::vector<ClassRun> m_runs;
};
