/*
 * Hands a filter text to FilterParser; blank text skips the parser and gives an empty
 * parsed_filter.
 */
#include "Reporting/parse_filter.h"

#include "Reporting/FilterParser.h"

namespace reporting {

parsed_filter parse_filter(const QString& text, const QHash<QString, QString>& vocabulary)
{
    if (text.trimmed().isEmpty())
        return {};
    return FilterParser(text, vocabulary).parse();
}

} // namespace reporting
