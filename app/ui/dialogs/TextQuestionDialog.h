#pragma once

#include <QString>

#include <optional>

// A line of text asked for in an input dialog hosted by the styled base dialog, over the
// active window; none when the user cancels.
std::optional<QString> askTextInBaseDialog(const QString& title, const QString& label, const QString& text);
