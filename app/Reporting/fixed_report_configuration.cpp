/*
 * Keeps a given name and column list and turns each ordering name into an ascending sort key, in
 * the order given.
 */
#include "Reporting/fixed_report_configuration.h"

namespace reporting {

fixed_report_configuration::fixed_report_configuration(const QString& name, const QStringList& fields,
                                                       const QStringList& ascendingOrderings)
    : m_name(name), m_fields(fields)
{
    for (const QString& ordering : ascendingOrderings)
        m_orderings.emplace_back(ordering, true);
}

} // namespace reporting
