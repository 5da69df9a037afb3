#pragma once

#include <QString>

#include <vector>

namespace reporting {

// One sort key of a saved column layout.
struct field_order
{
    QString name;
    bool ascending = true;
};

using fields_configuration = std::vector<QString>;
using order_by_fields_configuration = std::vector<field_order>;

} // namespace reporting
