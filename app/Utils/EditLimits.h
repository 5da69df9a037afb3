#pragma once

#include <cstddef>

// The ranges the program's editing fields take, kept in one place so that what comes from
// outside (an exchange file, a cabinet model) is held to what a user may type.
namespace EditLimits {

// The general sheet's largest size; no position lies farther out, either way.
constexpr double kLargestLength = 999999999.999999;
// Length fields keep six decimals, so the smallest length above 0 they take is one millionth.
constexpr int kLengthDecimals = 6;
constexpr double kSmallestLength = 0.000001;
// The largest sheet size (a material's own or a stock size) and cost the stock sizes dialog
// takes: the cutting engine's scaled lengths stay within its integers up to it.
constexpr double kLargestStockValue = 4000000;
// An angle field's full turn, in degrees.
constexpr double kFullTurn = 360.0;
// A board's name, in UTF-8 bytes, as the board check counts it.
constexpr std::size_t kMaxBoardNameBytes = 150;
// The material table's name column.
constexpr int kMaxMaterialNameLength = 250;

} // namespace EditLimits
