#pragma once

#include <string>
#include <vector>

class CBoard;
class CHole;
class IUserPrompt;
class QLineEdit;

// The name rule of the hole forms: a hole's name is unique among every hole of its board, on
// its surfaces and edges alike, as namesSimilar compares names.
namespace HoleNameRule {

std::vector<std::string> holeNames(const CBoard& board);

// Whether the field's name may be used. An edited hole keeping its own name passes at once;
// without a board the rule fails. A taken name is replaced in the field by the proposed one,
// after asking when ask is set: "Retry" fails and leaves the field as typed.
bool check(QLineEdit& field, const CBoard* board, const CHole* edited, bool ask, IUserPrompt& prompt);

} // namespace HoleNameRule
