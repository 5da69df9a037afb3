#pragma once

#include "CuttingJob.h"
#include "ReadBack.h"

#include <string>
#include <vector>

// Checks a read-back solution against its job, independently of how the engine works: sheets
// as inserted, boards inside the trims, apart by the blade width, each at most once with its
// sides and rotation allowed, every board placed that fits a stock sheet, waste clear of the
// boards, and every sheet cuttable by straight full cuts.
class LayoutChecker
{
public:
    static std::vector<std::string> faults(const CuttingJob& job, const ReadBack& solution);

private:
    static void checkSheet(const CuttingJob& job, const ReadBack::Sheet& sheet,
                           std::vector<int>& seen, std::vector<std::string>& out);
    static bool guillotine(std::vector<ReadBack::Rect> boards, long kerf);
    static bool fits(const CuttingJob::Board& b, const CuttingJob::Sheet& s);
};
