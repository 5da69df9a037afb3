#pragma once

#include <QString>

namespace utilities
{
// The number at the start of a text, as the C library's atof reads it (leading blanks skipped,
// the longest prefix that forms a decimal number, 0 when there is none), but always with a
// decimal point, whatever the user's locale.
double leadingDecimal(const QString& text);
}
