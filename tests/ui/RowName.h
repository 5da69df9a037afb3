#pragma once

#include <string>

// Names each row of a table of cases by its own name field.
inline constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };
