#pragma once

namespace cut {

// How the free rectangle left beside a placed board is cut in two.
enum class SplitRule {
    ShorterLeftover,
    LongerLeftover,
    MaxArea,
    MinArea,
    ShorterAxis,
    LongerAxis,
    Horizontal,
    Vertical
};

// Which free rectangle a board goes into.
enum class FitRule { BestArea, BestShortSide, BestLongSide };

// Whether a board takes the first open sheet where it fits or the best fit over all open sheets.
enum class SheetChoice { FirstFit, BestFit };

struct PackRules
{
    SplitRule split = SplitRule::ShorterLeftover;
    FitRule fit = FitRule::BestArea;
    SheetChoice sheets = SheetChoice::FirstFit;
};

} // namespace cut
