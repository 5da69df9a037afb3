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

} // namespace reporting
