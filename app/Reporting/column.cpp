/*
 * Gathers a column's distinct values in sorted order and tracks whether they all parse as numbers:
 * "12" and "0.5" keep the numeric flag, "1/2" clears it.
 */
#include "Reporting/column.h"

namespace reporting {

column::column(const QString& name, const QVariant& type) : m_name(name), m_type(type) {}

void column::add_available_value(const QString& value)
{
    if (value.isEmpty())
        return;
    bool integer = false;
    bool floating = false;
    value.toLongLong(&integer, 10);
    value.toDouble(&floating);
    if (!integer && !floating)
        m_numeric = false;
    m_values.insert(value);
}

} // namespace reporting
