#pragma once

#include "Reporting/report_configuration.h"

namespace reporting {

// A configuration of fixed texts; the predefined ones are made from it.
class fixed_report_configuration : public report_configuration
{
public:
    fixed_report_configuration(const QString& name, const QStringList& fields, const QStringList& ascendingOrderings);

    QString get_name() const override { return m_name; }
    QStringList get_selected_items() const override { return m_fields; }
    std::vector<field_ordering> get_column_orderings() const override { return m_orderings; }

private:
    QString m_name;
    QStringList m_fields;
    std::vector<field_ordering> m_orderings;
};

} // namespace reporting
