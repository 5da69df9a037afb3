#pragma once

#include "CuttingJob.h"

#include "optimizer/CutProblem.h"

// The engine's own problem for a job, as the engine builds it from the insertions, so that
// tests and the benchmark can bound the job.
struct JobProblem
{
    static cut::CutProblem of(const CuttingJob& job);
    static long bound(const CuttingJob& job);
};
