#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace reporting {

// Display name and ascending flag.
using field_ordering = std::pair<QString, bool>;

// A ready-made report request: columns and orderings by display name, and a filter.
class report_configuration
{
public:
    virtual ~report_configuration() = default;

    virtual QString get_name() const { return "Default configuration"; }
    virtual QStringList get_selected_items() const { return {}; }
    virtual std::vector<field_ordering> get_column_orderings() const { return {}; }
    virtual QString get_where_clause_condition() const { return QString(); }
};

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
