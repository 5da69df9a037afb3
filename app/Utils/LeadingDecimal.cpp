#include "Utils/LeadingDecimal.h"

#include <QLocale>
#include <QRegularExpression>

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
    return ok ? value : 0.0;
}
}
