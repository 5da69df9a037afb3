#include "Utils/LeadingDecimal.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace utilities
{
double leadingDecimal(const QString& text)
{
    static const QRegularExpression prefix(
        QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = prefix.match(text);
    if (!match.hasMatch())
        return 0.0;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.capturedRef(1), &ok);
    // Like atof, a number too large for a double reads as infinity, which a field bounds.
    return ok || std::isinf(value) ? value : 0.0;
}
}
