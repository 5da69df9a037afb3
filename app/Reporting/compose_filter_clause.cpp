/*
 * Builds the text of one filter condition from a column, an operator and a value. Pattern
 * operators become like or not like with % wildcards, and the comparison operators take their sign
 * from operator_text.
 */
#include "Reporting/compose_filter_clause.h"

namespace reporting {
namespace {

// Doubling the inner quotes keeps a quote in the text from ending it early: 3" pipe becomes "3""
// pipe".
QString quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace('"', "\"\"");
    return '"' + doubled + '"';
}

} // namespace

QString operator_text(OperatorType type)
{
    switch (type) {
    case OperatorType::Equal: return "=";
    case OperatorType::Greater: return ">";
    case OperatorType::GreaterOrEqual: return ">=";
    case OperatorType::Less: return "<";
    case OperatorType::LessOrEqual: return "<=";
    case OperatorType::NotEqual: return "<>";
    case OperatorType::StartsWith: return "Starts With";
    case OperatorType::Contains: return "Contains";
    case OperatorType::DoesNotContain: return "Does Not Contain";
    case OperatorType::None: break;
    }
    return QString();
}

// Column Part Name with Contains and oak gives "Part Name" like "%oak%". Part Width with Greater
// and a numeric 12 gives "Part Width" > 12, and the same value as text would be written "12".
QString compose_filter_clause(const QString& columnName, OperatorType type, const QString& value, bool numeric)
{
    const QString name = quoted(columnName);
    switch (type) {
    case OperatorType::StartsWith:
        return name + " like " + quoted(value + "%");
    case OperatorType::Contains:
        return name + " like " + quoted("%" + value + "%");
    case OperatorType::DoesNotContain:
        return name + " not like " + quoted("%" + value + "%");
    default:
        return name + " " + operator_text(type) + " " + (numeric ? value : quoted(value));
    }
}

} // namespace reporting
