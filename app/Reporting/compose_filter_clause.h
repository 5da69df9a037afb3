#pragma once

#include "Reporting/OperatorType.h"

#include <QString>

namespace reporting {

// The entry text of an operator ("=", "Starts With", ...); empty for None.
QString operator_text(OperatorType type);
// One filter clause over a column, in the filter language; a double quote in the value is
// written doubled. The value of a numeric column stays bare unless a pattern operator is used.
QString compose_filter_clause(const QString& columnName, OperatorType type, const QString& value, bool numeric);

} // namespace reporting
